#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>

// A picture of 16 x 16 blocks in distinct colours (black and white
// included), cols x rows blocks large: lossy formats keep each block's centre
// close to its colour, lossless ones keep every pixel.
QImage blockPattern(int cols = 4, int rows = 3);
// The colour of block (col, row) and the centre of that block in pixels.
QRgb blockColour(int col, int row);
QPoint blockCentre(int col, int row);

// The first `percent` % of the bytes.
QByteArray truncated(const QByteArray& bytes, int percent);
