#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// A GIF file read back with giflib, independently of the writer under test.
struct GifFileContents {
    struct Frame {
        QRect rect; // where the frame sits on the logical screen
        QImage image; // RGB32, the frame's own colours
        int delay = -1; // hundredths of a second; -1 without a control extension
        int colorCount = 0; // entries of the colour table the frame uses
    };
    QString version; // the signature the file starts with, "GIF89a"
    QSize screen;
    std::optional<int> loopCount; // from the looping application extension
    std::vector<Frame> frames;
};

// nullopt when giflib cannot read the file as a whole.
std::optional<GifFileContents> readGifFile(const QString& path);

// Peak signal-to-noise ratio of b against a (same size), in dB over red,
// green and blue; 99 for identical pictures.
double psnr(const QImage& a, const QImage& b);
