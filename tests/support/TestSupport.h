#pragma once

#include "ScriptedDialogs.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <QTest>

#include <gtest/gtest.h>

// Lets events run (up to five seconds) until actual equals expected, then
// checks it with GoogleTest. QtTest's own QTRY_ and QVERIFY macros report to
// QtTest only, where a failure would pass unseen: tests here use this.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                         \
    do {                                                                               \
        const auto lumaroExpected = (expected);                                        \
        (void)QTest::qWaitFor([&] { return (actual) == lumaroExpected; }, 5000);       \
        EXPECT_EQ((actual), lumaroExpected);                                           \
    } while (false)

// Installs scripted dialogs for one test; an unscripted dialog fails the test
// and is answered No/Cancel, and answers left over at the end fail it too.
class ScopedDialogs {
public:
    ScopedDialogs();
    ~ScopedDialogs();
    ScriptedDialogs* operator->() { return &m_dialogs; }
    ScriptedDialogs& operator*() { return m_dialogs; }

private:
    ScriptedDialogs m_dialogs;
};

// A temporary folder that is also the Lumaro home ($LUMARO_HOME) for the test.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Whether this build runs under AddressSanitizer, whose shadow memory and
// quarantine make peak-memory figures meaningless.
inline bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Small fixture pictures made by the tests themselves.
QImage solidImage(int width, int height, QColor color);
void writeImage(const QString& path, const QImage& image, const char* format);
void writeText(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);
