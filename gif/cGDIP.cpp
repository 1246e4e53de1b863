/*
 * Starts the graphics library when the object is created and shuts it down when it is destroyed,
 * holding the start-up token in m_token. After a good start the encoder list is read once into the
 * encoders' class identifiers and a case-blind map from file pattern to encoder index. Callers
 * look up a pattern with ExtensionExists, then take its identifier with GetEncoderClsid. The
 * wrapper classes report failing statuses through error, which turns each status into its English
 * text and emits the Error signal.
 */
#include "cGDIP.h"

#include "RuntimeError.h"

#include <array>

cGDIP::cGDIP(QObject* parent)
    : QObject(parent)
{
    gdiplus::StartupInput input;
    input.version = 1;
    input.debugCallback = nullptr;
    input.suppressBackgroundThread = false;
    input.suppressExternalCodecs = false;
    gdiplus::Token token = 0;
    if (gdiplus::GdiplusStartup(&token, &input, nullptr) != gdiplus::Success)
        return;
    m_token = token;
    try {
        LoadEncoders();
    } catch (...) {
        gdiplus::GdiplusShutdown(m_token); // the destructor of a half-made object never runs
        m_token = 0;
        throw;
    }
}

cGDIP::~cGDIP()
{
    if (m_token != 0)
        gdiplus::GdiplusShutdown(m_token);
}

namespace {

RuntimeError encoderListFailure(gdiplus::Status status, const QString& statusText)
{
    return RuntimeError(Failure{status,
                                {QStringLiteral("Senarai pengekod gambar tidak dapat dibaca: ") + statusText,
                                 QStringLiteral("Cannot read the list of image encoders: ") + statusText},
                                QStringLiteral("cGDIP")});
}

} // namespace

void cGDIP::LoadEncoders()
{
    uint32_t count = 0;
    uint32_t byteSize = 0;
    // A nonzero status counts as failure, and the RuntimeError carries the status as its number.
    if (const gdiplus::Status status = gdiplus::GdipGetImageEncodersSize(&count, &byteSize))
        throw encoderListFailure(status, StatusText(status));
    std::vector<gdiplus::EncoderRecord> records(count);
    if (const gdiplus::Status status = gdiplus::GdipGetImageEncoders(count, byteSize, records.data()))
        throw encoderListFailure(status, StatusText(status));

    m_encoderIds.assign(count, gdiplus::Guid());
    m_encoderCount = int32_t(count);
    // The map is created only here, so ExtensionExists answers -1 until the encoders are read.
    m_extensions.emplace();
    // Filling from the last index to the first lets a lower index overwrite a pattern that several
    // encoders share: if encoders 1 and 3 both list "*.TIF", the lookup gives 1.
    for (int32_t i = m_encoderCount - 1; i >= 0; --i) {
        m_encoderIds[size_t(i)] = records[size_t(i)].classId;
        m_extensions->AddExtensionKeys(PtrToString(records[size_t(i)].extensions),
                                       QStringLiteral(";"), i);
    }
}

void cGDIP::error(int32_t lGdiError, const QString& sClassName)
{
    emit Error(lGdiError, StatusText(lGdiError), sClassName);
}

int32_t cGDIP::ExtensionExists(const QString& sKey) const
{
    // Without a map, as after a failed start-up, every key gives -1.
    return m_extensions ? m_extensions->ExtensionExists(sKey) : -1;
}

gdiplus::Guid cGDIP::GetEncoderClsid(int32_t index) const
{
    // With no encoders read, m_encoderCount is 0, so every index throws.
    if (index < 0 || index >= m_encoderCount)
        throw RuntimeError(Failure{9,
                                   {QStringLiteral("Subskrip di luar julat"),
                                    QStringLiteral("Subscript out of range")},
                                   QStringLiteral("cGDIP")});
    return m_encoderIds[size_t(index)];
}

gdiplus::Guid cGDIP::GuidFromString(const QString& text) { return gdiplus::Guid::fromString(text); }

QString cGDIP::PtrToString(const char16_t* text)
{
    // A null pointer gives a null QString, which AddExtensionKeys treats as a list with nothing to
    // add.
    return text ? QString::fromUtf16(text) : QString();
}

QString cGDIP::StatusText(int32_t status)
{
    static const std::array<const char*, 21> texts = {
        "Unknown GDI+ Error", // 0 is no failure, and has no text of its own
        "Generic Error",
        "Invalid Parameter",
        "Out Of Memory",
        "Object Busy",
        "Insufficient Buffer",
        "Not Implemented",
        "Win32 Error",
        "Wrong State",
        "Aborted",
        "File Not Found",
        "Value Overflow",
        "Access Denied",
        "Unknown Image Format",
        "FontFamily Not Found",
        "FontStyle Not Found",
        "Not TrueType Font",
        "Unsupported Gdiplus Version",
        "Gdiplus Not Initialized",
        "Property Not Found",
        "Property Not Supported",
    };
    // Negative statuses and statuses past the end of the table get the generic first text, just as
    // 0 does.
    if (status < 0 || size_t(status) >= texts.size())
        return QString::fromLatin1(texts[0]);
    // Within range, the status is the table index: 2 gives "Invalid Parameter".
    return QString::fromLatin1(texts[size_t(status)]);
}
