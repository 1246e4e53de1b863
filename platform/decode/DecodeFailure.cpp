/*
 * Builds the decode failures: each carries a failure number and a sentence in both languages
 * naming the file. Fixed texts go through one helper; damaged and cannotOpen wrap a LocalText
 * reason, which endsEarly, badHeader, noPicture, unsupportedKind and quoted supply, and
 * tooManyScans is cannotOpen with the scan limit as its reason.
 */
#include "DecodeFailure.h"

namespace DecodeFailure {

namespace {

// Used only by outOfMemory below.
constexpr long kOutOfMemory = 7;

// All arguments are put in at once, so a "%2" inside a file name stays as it is.
template <typename... Args>
Failure failure(long number, const char* bm, const char* eng, const Args&... args)
{
    // The multi-argument arg takes only strings, which is why numbers below are converted with
    // QString::number first.
    return Failure { number,
        { QString::fromUtf8(bm).arg(args...), QString::fromUtf8(eng).arg(args...) }, QString() };
}

} // namespace

Failure fileNotFound(const QString& path)
{
    return failure(
        FailureNumber::FileNotFound, "Fail tidak dijumpai: %1", "File not found: %1", path);
}

Failure notAFile(const QString& path)
{
    return failure(FailureNumber::FileIo, "%1 bukan fail", "%1 is not a file", path);
}

Failure cannotRead(const QString& path, int error)
{
    // The system's own text for the errno value fills %2.
    return failure(FailureNumber::FileIo, "Tidak dapat membaca %1: %2", "Cannot read %1: %2", path,
        systemErrorText(error));
}

Failure fileTooLarge(const QString& path, qint64 bytes)
{
    return failure(FailureNumber::InvalidPicture, "%1 terlalu besar untuk dibuka: %2 bait",
        "%1 is too large to open: %2 bytes", path, QString::number(bytes));
}

Failure notAPicture(const QString& path)
{
    return failure(FailureNumber::InvalidPicture,
        "%1 bukan gambar yang boleh dibaca oleh Lumaro (JPEG, BMP, PNG, GIF atau TIFF)",
        "%1 is not a picture Lumaro can read (JPEG, BMP, PNG, GIF or TIFF)", path);
}

Failure tooLarge(const QString& path, qint64 width, qint64 height)
{
    return failure(FailureNumber::InvalidPicture,
        "%1 terlalu besar untuk dibuka: ia menyatakan %2 x %3 piksel",
        "%1 is too large to open: it declares %2 x %3 pixels", path, QString::number(width),
        QString::number(height));
}

Failure damaged(const QString& path, const LocalText& why)
{
    // The path goes into %1 and the reason's text for each language into %2, in one pass.
    return Failure { FailureNumber::InvalidPicture,
        { QStringLiteral("%1 rosak: %2").arg(path, why.bm),
            QStringLiteral("%1 is damaged: %2").arg(path, why.eng) },
        QString() };
}

Failure outOfMemory(const QString& path)
{
    // Has its own number, unlike the size and content failures here, which use InvalidPicture.
    return failure(kOutOfMemory, "%1 tidak dapat dibuka: memori tidak mencukupi",
        "%1 cannot be opened: there is not enough memory", path);
}

Failure cannotOpen(const QString& path, const LocalText& why)
{
    return Failure { FailureNumber::InvalidPicture,
        { QStringLiteral("%1 tidak dapat dibuka: %2").arg(path, why.bm),
            QStringLiteral("%1 cannot be opened: %2").arg(path, why.eng) },
        QString() };
}

Failure tooManyScans(const QString& path, int limit)
{
    const QString scans = QString::number(limit);
    // Too many scans is a file that may well be whole, so it is reported as cannot open rather
    // than damaged.
    return cannotOpen(path,
        { QStringLiteral("ia mempunyai lebih daripada %1 imbasan").arg(scans),
            QStringLiteral("it has more than %1 scans").arg(scans) });
}

LocalText endsEarly()
{
    return { QStringLiteral("fail berakhir sebelum gambar habis"),
        QStringLiteral("the file ends before the picture does") };
}

LocalText badHeader()
{
    return { QStringLiteral("pengepalanya tidak sah"), QStringLiteral("its header is not valid") };
}

LocalText noPicture()
{
    return { QStringLiteral("ia tidak mengandungi gambar"), QStringLiteral("it holds no picture") };
}

LocalText unsupportedKind()
{
    return { QStringLiteral("Lumaro tidak membaca gambar jenis ini"),
        QStringLiteral("Lumaro does not read pictures of this kind") };
}

LocalText quoted(const QString& message) { return { message, message }; }

} // namespace DecodeFailure
