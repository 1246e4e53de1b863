#pragma once

#include "FontRequest.h"
#include "Language.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class ParsedArguments;

// The values of the command line, read and checked before any work starts;
// each throws UsageError naming the option when the value will not do.
namespace ArgumentValues {

// The preview areas the command line accepts, each side in pixels.
inline constexpr int kMinAreaSide = 16;
inline constexpr int kMaxAreaSide = 8192;
inline constexpr double kMinFontSize = 1;
inline constexpr double kMaxFontSize = 1000;

// The absolute, cleaned path of an existing folder or plain file, as the
// folder chooser or the file dialog would hand it over.
QString existingFolder(const QString& value);
QString existingFile(const QString& value);

// "WxH" ("1280x900").
QSize area(const QString& option, const QString& value);
// "X,Y" inside an area of that size.
QPoint position(const QString& option, const QString& value, QSize area);
// The transparency level as its menu command reads: "70" or "70%" gives
// "70%"; `levels` lists them for the message.
QString level(const QString& option, const QString& value, const QString& levels);
// An option's value refused: what the option takes, filled with arguments.
[[noreturn]] void refuse(const QString& option, const QString& value, const BilingualText& takes,
    const QStringList& takesArguments = {});
// --font, --size, --bold, --italic.
FontRequest font(const ParsedArguments& arguments);

} // namespace ArgumentValues
