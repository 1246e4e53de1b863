#!/usr/bin/python3
"""The Rotate job (+90 degrees) done with Pillow, for comparison with Lumaro.

One process, one picture at a time, with Lumaro's arithmetic: the picture is
fitted (reduce only, keeping its aspect) into the work box of 16000 twips
(1066 2/3 pixels at 96 dpi), decoded at the smallest DCT scale that still
covers that size (Image.draft), turned with transpose, and doubled with a
bilinear resize when it would not fit the preview box of 8000 twips
(533 1/3 pixels) unshrunk; then a temporary BMP is written and read back, the
final JPEG is saved at quality 75 and the BMP deleted. Prints pictures per
second by the wall clock and by processor time.
"""
import os

from PIL import Image

import pillow_common

WORK_BOX = 16000 / 15
PREVIEW_BOX = 8000 / 15


def fit(width, height, box):
    """Reduce only: the fitted size and whether it had to shrink."""
    shrunk = False
    if width > box:
        height = height * box / width
        width = box
        shrunk = True
    if height > box:
        width = width * box / height
        height = box
        shrunk = True
    return width, height, shrunk


def rotate(source, target):
    name = os.path.basename(source)
    base, extension = os.path.splitext(name)
    temporary = os.path.join(target, "rotx-" + base + ".jpg")
    final = os.path.join(target, "rot-" + base + extension.lower())
    with Image.open(source) as decoded:
        width, height, _ = fit(*decoded.size, WORK_BOX)
        picture = pillow_common.decoded_at(decoded, (max(1, round(width)), max(1, round(height))))
    picture = picture.transpose(Image.Transpose.ROTATE_270)  # a clockwise quarter turn
    if fit(*Image.open(source).size, PREVIEW_BOX)[2]:
        picture = picture.resize((2 * picture.width, 2 * picture.height), Image.Resampling.BILINEAR)
    pillow_common.write_through_bmp(picture, temporary, final)


def main():
    args = pillow_common.arguments(__doc__)

    def job(sources):
        for source in sources:
            rotate(source, args.target)

    pillow_common.run(args.source, args.target, ".jpg", job)


if __name__ == "__main__":
    main()
