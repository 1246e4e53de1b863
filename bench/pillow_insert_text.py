#!/usr/bin/python3
"""The Insert Text job done with Pillow, for comparison with Lumaro.

One process, one picture at a time: scaled JPEG decoding (Image.draft), a
resize that fits the picture into the box keeping its aspect, the text in
Liberation Serif, a temporary BMP written and read back, the final JPEG at
quality 75, the BMP deleted. Prints pictures per second by the wall clock
and by processor time.
"""
import os

from PIL import Image, ImageDraw, ImageFont

import pillow_common


def fitted(size, box):
    width, height = size
    scale = min(1.0, box[0] / width, box[1] / height)
    return max(1, round(width * scale)), max(1, round(height * scale))


def insert_text(source, target, box, font, text, position):
    name = os.path.basename(source)
    base, extension = os.path.splitext(name)
    temporary = os.path.join(target, "adtx-" + base + ".bmp")
    final = os.path.join(target, "adt-" + base + extension)
    with Image.open(source) as decoded:
        picture = pillow_common.decoded_at(decoded, fitted(decoded.size, box))
    ImageDraw.Draw(picture).text(position, text, fill=(0, 0, 0), font=font)
    pillow_common.write_through_bmp(picture, temporary, final)


def add_options(parser):
    pillow_common.add_text_options(parser, 16, "pixels")
    pillow_common.add_mark_options(parser)


def main():
    args = pillow_common.arguments(__doc__, add_options)
    font = ImageFont.truetype(args.font, args.size)

    def job(sources):
        for source in sources:
            insert_text(source, args.target, args.box, font, args.text, (args.x, args.y))

    pillow_common.run(args.source, args.target, ".jpg", job)


if __name__ == "__main__":
    main()
