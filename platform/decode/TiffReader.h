#pragma once

#include "DecodeBudget.h"
#include "DecodedPicture.h"

#include <QByteArray>
#include <QString>

// Decodes a TIFF (its first page) with FreeImage, the one format Qt cannot
// read here: our probe checks the directory, FreeImage reads the header alone
// and its size is checked against the budget, then the real load, which is
// whole only when FreeImage reported nothing on the way.
DecodeResult readTiff(const QByteArray& bytes, const QString& path, const DecodeBudget& budget);
