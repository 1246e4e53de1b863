#pragma once

#include <cstdint>

// What every operation of the graphics-library stand-in returns: 0 for
// success, otherwise one of the library's twenty failure codes. Nothing in
// the library shows a message; the caller decides what the user sees.
namespace gdiplus {

using Status = int32_t;

inline constexpr Status Success = 0;
inline constexpr Status GenericError = 1;
inline constexpr Status InvalidParameter = 2;
inline constexpr Status OutOfMemory = 3;
inline constexpr Status ObjectBusy = 4;
inline constexpr Status InsufficientBuffer = 5;
inline constexpr Status NotImplemented = 6;
inline constexpr Status Win32Error = 7; // the system refused (a write, a rename, ...)
inline constexpr Status WrongState = 8;
inline constexpr Status Aborted = 9;
inline constexpr Status FileNotFound = 10;
inline constexpr Status ValueOverflow = 11;
inline constexpr Status AccessDenied = 12;
inline constexpr Status UnknownImageFormat = 13;
inline constexpr Status FontFamilyNotFound = 14;
inline constexpr Status FontStyleNotFound = 15;
inline constexpr Status NotTrueTypeFont = 16;
inline constexpr Status UnsupportedVersion = 17;
inline constexpr Status NotInitialized = 18;
inline constexpr Status PropertyNotFound = 19;
inline constexpr Status PropertyNotSupported = 20;

} // namespace gdiplus
