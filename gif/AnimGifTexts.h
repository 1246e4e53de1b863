#pragma once

#include "Language.h"

// The Animated GIF window's messages and limits, shared by the window and
// the command line's gif subcommand.
namespace AnimGifTexts {

inline constexpr const char* title = "Lumaro";
inline constexpr BilingualText noDelay { "Sila nyatakan nilai Tempoh!",
    "Please specify Delay value!" };
inline constexpr BilingualText delayLimit { "Mlebihi had (60000)!",
    "Exceeding the limit (60000)!" };
inline constexpr BilingualText noFiles { "Tiada fail yang dipilih.", "No files selected." };
inline constexpr BilingualText created { "Fail GIF Animasi berjaya dibina!",
    "Animated GIF file created successfully!" };

// The delay box: its largest value and the text it starts with.
inline constexpr int kDelayLimit = 60000;
inline constexpr const char* kDefaultDelay = "100";

} // namespace AnimGifTexts
