#pragma once

#include <cstdint>

class PictureSurface;

// Turns the persistent image of fr_pic clockwise by angle degrees (0, 90, 180
// or 270) into to_pic: to_pic's drawing area becomes exactly the turned size
// in pixels (its border stays as it was), gets the turned pixels in the
// display's format, and keeps them as its picture. Raises what DDBHelper
// raises; another angle throws std::invalid_argument before anything changes.
void RotatePicture(PictureSurface& fr_pic, PictureSurface& to_pic, int16_t angle);
