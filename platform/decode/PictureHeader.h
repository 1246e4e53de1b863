#pragma once

#include "DecodeBudget.h"
#include "Failure.h"

#include <QString>

#include <optional>

// What a picture's header declares, read before any pixel is decoded.
struct PictureHeader {
    qint64 width = 0; // 0 when the header is too broken to tell
    qint64 height = 0;
    // What the reader will hold while it decodes, the file's own bytes excluded.
    qint64 decodeBytes = 0;
    // Set when the structure shows the data cannot be whole.
    std::optional<LocalText> damage;
    // Set for a kind of picture Lumaro does not read.
    std::optional<LocalText> unsupported;

    // Why the picture must not be decoded, if it must not: too large for the
    // budget (checked first, so a huge declared size is named as such), else
    // damaged, else of a kind not read.
    std::optional<Failure> refusal(
        const QString& path, qint64 fileBytes, const DecodeBudget& budget) const;
};
