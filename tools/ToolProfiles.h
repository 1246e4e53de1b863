#pragma once

#include "ToolProfile.h"

// The profile of each picture tool, kept in the tool's own folder.
namespace ToolProfiles {
const ToolProfile& insertText();
const ToolProfile& textWatermark();
const ToolProfile& logoWatermark();
const ToolProfile& rotate();
} // namespace ToolProfiles
