/*
 * Turns an errno value into a failure: a number from a fixed mapping, where any value not listed
 * counts as a general file error, and both language sentences followed by ": " and the system's
 * text for the error.
 */
#include "SystemFailure.h"

#include <cerrno>

long failureNumberFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FailureNumber::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FailureNumber::PermissionDenied;
    case ENOENT:
        return FailureNumber::FileNotFound;
    case ENOTDIR:
        return FailureNumber::PathNotFound;
    default:
        return FailureNumber::FileIo;
    }
}

Failure systemFailure(int error, const QString& bm, const QString& eng, const QString& source)
{
    const QString why = QStringLiteral(": ") + systemErrorText(error);
    return Failure{failureNumberFor(error), {bm + why, eng + why}, source};
}
