#pragma once

#include "Encoders.h"
#include "ExtensionMap.h"
#include "Guid.h"
#include "Startup.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// The graphics library for as long as the object lives: creation starts it
// with a token of its own and reads the encoder list, destruction shuts it
// down. Failures of the wrapper classes reach the holder through Error, with
// English texts; nothing here shows a message.
class cGDIP : public QObject {
    Q_OBJECT

public:
    // A failed start-up leaves the object without token and encoders (every
    // extension answers -1). A failed encoder query after a good start-up
    // throws RuntimeError carrying the status as its number.
    explicit cGDIP(QObject* parent = nullptr);
    ~cGDIP() override;

    gdiplus::Token token() const { return m_token; }

    // Raises Error with the status, its text and the class name.
    void error(int32_t lGdiError, const QString& sClassName);
    // The index of the encoder that registered the pattern ("*.gif" finds
    // "*.GIF"), or -1.
    int32_t ExtensionExists(const QString& sKey) const;
    // The class identifier of encoder index; RuntimeError 9 for an index
    // outside the list.
    gdiplus::Guid GetEncoderClsid(int32_t index) const;
    // "{292266FC-AC40-47BF-8CFC-A85B89A655DE}"; text that is not an
    // identifier in braces gives the null identifier.
    static gdiplus::Guid GuidFromString(const QString& text);

signals:
    void Error(int32_t lGdiError, const QString& sErrorDesc, const QString& sClassName);

private:
    static QString StatusText(int32_t status);
    static QString PtrToString(const char16_t* text);
    void LoadEncoders();

    gdiplus::Token m_token = 0;
    int32_t m_encoderCount = 0;
    std::vector<gdiplus::Guid> m_encoderIds;
    std::optional<ExtensionMap> m_extensions; // absent until start-up succeeded
};
