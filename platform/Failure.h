#pragma once

#include "Language.h"

#include <QString>

#include <optional>

// A description the program composes, held in both languages; the window
// picks one when it shows it. A text that comes from the system (an errno
// text, a library's message) is quoted inside both.
struct LocalText {
    QString bm;
    QString eng;

    QString pick(const QString& language) const { return isMalay(language) ? bm : eng; }
    bool isEmpty() const { return bm.isEmpty() && eng.isEmpty(); }
};

// What a platform call that can fail returns instead of showing anything:
// a number, a description and the source that met the failure.
struct Failure {
    long number = 0;
    LocalText description;
    QString source;
};

// The outcome of a call that returns nothing else: no value means success.
using MaybeFailure = std::optional<Failure>;

// Common failure numbers.
namespace FailureNumber {
inline constexpr long FileNotFound = 53;
inline constexpr long PathNotFound = 76;
inline constexpr long DiskFull = 61;
inline constexpr long PermissionDenied = 70;
inline constexpr long FileIo = 75;
inline constexpr long InvalidPicture = 481;
} // namespace FailureNumber

// The system's text for an errno value, in the locale's language.
QString systemErrorText(int error);
