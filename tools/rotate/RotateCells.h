#pragma once

#include "PixelGrid.h"

#include <cstdint>

// The grid turned clockwise by angle degrees: 0, 90, 180 or 270. Sides swap
// for 90 and 270. For a 2 x 2 grid
//
//   AB  ->  0: AB    90: CA    180: DC    270: BD
//   CD         CD        DB         BA         AC
//
// Any other angle is a programming error: std::invalid_argument.
PixelGrid rotateCells(const PixelGrid& source, int16_t angle);
