#pragma once

#include "Failure.h"
#include "GdipStatus.h"

namespace gdiplus {

// The status a failed file operation is reported with.
inline Status statusOf(const Failure& failure)
{
    switch (failure.number) {
    case FailureNumber::PermissionDenied:
        return AccessDenied;
    default:
        return Win32Error; // the system refused: disk full, missing folder, I/O error
    }
}

} // namespace gdiplus
