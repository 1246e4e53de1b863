/*
 * Turns a probed header into the reason, if any, to refuse the decode.
 */
#include "PictureHeader.h"

#include "DecodeFailure.h"

std::optional<Failure> PictureHeader::refusal(
    const QString& path, qint64 fileBytes, const DecodeBudget& budget) const
{
    const bool sizeKnown = width > 0 && height > 0;
    // The decoder's needs and the file's own bytes are checked together, summed without overflow.
    if (sizeKnown && !budget.allows(width, height, saturatingSum(decodeBytes, fileBytes)))
        return DecodeFailure::tooLarge(path, width, height);
    if (damage)
        return DecodeFailure::damaged(path, *damage);
    if (unsupported)
        return DecodeFailure::cannotOpen(path, *unsupported);
    // A header with no size and no reported damage is still refused as a bad header.
    if (!sizeKnown)
        return DecodeFailure::damaged(path, DecodeFailure::badHeader());
    return std::nullopt;
}
