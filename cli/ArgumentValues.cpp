/*
 * Turns raw option values into checked paths, sizes, points, levels and font requests, throwing
 * UsageError with a message in both languages when a value will not do. Range and form failures go
 * through refuse, which fills the option's "takes" text and sets it into CliTexts::badValue; path
 * failures throw notAFolder or notAFile directly. Paths are made absolute and cleaned only after
 * the existence check passes. position needs the size that area has already read, since its bounds
 * and its message come from that size.
 */
#include "ArgumentValues.h"

#include "CliTexts.h"
#include "ParsedArguments.h"
#include "UsageError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ArgumentValues {

namespace {

// A relative path is resolved against the working directory, then cleanPath folds "." and ".." and
// drops a trailing separator, so "pics/../out/" becomes the working directory followed by "/out".
QString absolute(const QString& value)
{
    return QDir::cleanPath(QFileInfo(value).absoluteFilePath());
}

} // namespace

[[noreturn]] void refuse(const QString& option, const QString& value, const BilingualText& takes,
    const QStringList& takesArguments)
{
    // The "takes" text is filled first and then set in as %3 in one multi-place arg call, so a "%"
    // inside the option or the value is never read as a place.
    const LocalText what = CliTexts::filled(takes, takesArguments);
    throw UsageError { { QString::fromUtf8(CliTexts::badValue.bm).arg(option, value, what.bm),
        QString::fromUtf8(CliTexts::badValue.eng).arg(option, value, what.eng) } };
}

QString existingFolder(const QString& value)
{
    // An empty value is refused outright rather than being resolved against the working directory.
    if (value.isEmpty() || !QFileInfo(value).isDir())
        throw UsageError::of(CliTexts::notAFolder, { value });
    return absolute(value);
}

QString existingFile(const QString& value)
{
    if (value.isEmpty() || !QFileInfo(value).isFile())
        throw UsageError::of(CliTexts::notAFile, { value });
    return absolute(value);
}

QSize area(const QString& option, const QString& value)
{
    // One to five digits on each side and a lower- or upper-case x with nothing else, so
    // "1280x900" and "1280X900" match but "1280 x 900" and "-5x10" do not; "99999x100" matches and
    // is then refused by the range test.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = form.match(value);
    const QSize size
        = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (!match.hasMatch() || size.width() < kMinAreaSide || size.height() < kMinAreaSide
        || size.width() > kMaxAreaSide || size.height() > kMaxAreaSide)
        refuse(option, value, CliTexts::takesArea,
            { QString::number(kMinAreaSide), QString::number(kMaxAreaSide) });
    return size;
}

QPoint position(const QString& option, const QString& value, QSize area)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5}),([0-9]{1,5})$"));
    const QRegularExpressionMatch match = form.match(value);
    // No sign is allowed, so only the upper bounds need checking; with an area of 1280 x 900,
    // "1279,899" is the last point accepted, and the message names 1279,899 as the far corner.
    const QPoint point = match.hasMatch()
        ? QPoint(match.captured(1).toInt(), match.captured(2).toInt())
        : QPoint();
    // The pointer is over the preview, which never outgrows the area.
    if (!match.hasMatch() || point.x() >= area.width() || point.y() >= area.height())
        refuse(option, value, CliTexts::takesPosition,
            { QString::number(area.width() - 1), QString::number(area.height() - 1) });
    return point;
}

QString level(const QString& option, const QString& value, const QString& levels)
{
    // One or two digits with an optional "%": toInt drops a leading zero, so "07" gives "7%", and
    // "100" fails the form. Whether the level is one of `levels` is not checked here.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})%?$"));
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        refuse(option, value, CliTexts::takesOneOf, { levels });
    return QString::number(match.captured(1).toInt()) + QLatin1Char('%');
}

FontRequest font(const ParsedArguments& arguments)
{
    FontRequest request;
    if (arguments.has(QStringLiteral("--font"))) {
        // Trimmed first, so a name of only spaces counts as a missing value.
        const QString name = arguments.value(QStringLiteral("--font")).trimmed();
        if (name.isEmpty())
            throw UsageError::of(CliTexts::missingValue, { QStringLiteral("--font") });
        request.name = name;
    }
    if (arguments.has(QStringLiteral("--size"))) {
        const QString text = arguments.value(QStringLiteral("--size"));
        bool number = false;
        const double size = text.toDouble(&number);
        // Decimals such as "10.5" pass; the test is written as a negated range, so a value that
        // fails either comparison, NaN included, is refused.
        if (!number || !(size >= kMinFontSize && size <= kMaxFontSize))
            refuse(QStringLiteral("--size"), text, CliTexts::takesFontSize,
                { QString::number(kMinFontSize), QString::number(kMaxFontSize) });
        request.size = size;
    }
    // These flags are only ever set to true; when they are absent, FontRequest's own defaults
    // stand.
    if (arguments.has(QStringLiteral("--bold")))
        request.bold = true;
    if (arguments.has(QStringLiteral("--italic")))
        request.italic = true;
    return request;
}

} // namespace ArgumentValues
