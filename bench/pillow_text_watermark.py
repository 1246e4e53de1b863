#!/usr/bin/python3
"""The Text Watermark job done with Pillow, for comparison with Lumaro.

One process, one picture at a time: scaled JPEG decoding (Image.draft), a
resize that fits the picture into the box keeping its aspect, the text drawn
white on a black layer sized to it, the layer scaled by the blend level and
added to the picture (ImageChops.add) at the mark position, a temporary BMP
written; when the fit reduced both the width and the height, the BMP is read
back, doubled (bilinear) and written again; then it is read back, saved as
the final JPEG (quality 75) or BMP, and deleted. Prints pictures per second
by the wall clock and by processor time.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

import pillow_common


def text_layer(font, text, alpha):
    """White text on black, sized to the text, scaled by alpha / 255."""
    ascent, descent = font.getmetrics()
    size = (max(1, math.ceil(font.getlength(text))), ascent + descent)
    layer = Image.new("RGB", size, (0, 0, 0))
    ImageDraw.Draw(layer).text((0, 0), text, fill=(255, 255, 255), font=font)
    return pillow_common.scaled(layer, alpha)


def text_watermark(source, target, box, font, text, alpha, position):
    name = os.path.basename(source)
    base, extension = os.path.splitext(name)
    temporary = os.path.join(target, "adwt-" + base + ".jpg")  # BMP data
    final = os.path.join(target, "awtx-" + base + extension.lower())
    with Image.open(source) as decoded:
        size, narrowed, shortened = pillow_common.fitted(decoded.size, box)
        picture = pillow_common.decoded_at(decoded, size)
    pillow_common.add_at(picture, text_layer(font, text, alpha), position)
    pillow_common.write_through_bmp(picture, temporary, final, narrowed and shortened)


def add_options(parser):
    pillow_common.add_text_options(parser, 19, "pixels (14 points at 96 dpi)")
    parser.add_argument("--alpha", type=int, default=76, help="blend level (70 %% gives 76)")
    pillow_common.add_mark_options(parser)


def main():
    args = pillow_common.arguments(__doc__, add_options)
    font = ImageFont.truetype(args.font, args.size)

    def job(sources):
        for source in sources:
            text_watermark(source, args.target, args.box, font, args.text, args.alpha,
                           (args.x, args.y))

    pillow_common.run(args.source, args.target, (".jpg", ".bmp"), job)


if __name__ == "__main__":
    main()
