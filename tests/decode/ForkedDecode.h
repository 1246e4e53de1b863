#pragma once

#include "TestSupport.h" // underAddressSanitizer

#include <QImage>
#include <QSize>
#include <QString>

// One DecodePicture run in a child process, so that a crash, a hang or a
// runaway allocation cannot take the test program with it, and the child's
// own peak memory can be read.
struct ForkedDecode {
    enum class End { Decoded, Failed, Crashed, Hung };
    End end = End::Crashed;
    long number = 0; // the failure's
    QString english;
    QString malay;
    QSize natural;
    QImage image; // the decoded picture, when it is small enough to send back
    QSize decodedSize;
    double peakGrowthMiB = 0; // the child's peak resident memory above where it started
    double processorSeconds = 0;

    // Runs it. The child may reserve `addressSpaceMiB` more than it holds at
    // the start (a fence for the machine, not the measure: that is the peak).
    static ForkedDecode run(const QString& path, QSize fitBox, qint64 addressSpaceMiB = 4096);
};

