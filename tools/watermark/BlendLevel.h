#pragma once

#include <QString>

#include <cstdint>

// The constant alpha a transparency level blends with: the percentage T is
// read from the level's first two characters ("70%" gives 70) and the result
// is 255 x (100 - T) / 100, halves rounded to the even neighbour, so "70%"
// gives 76 and "50%" gives 128. A level without digits reads as 0 % (255).
uint8_t BlendLevel(const QString& level);
