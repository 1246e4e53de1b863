#!/usr/bin/python3
"""The LOGO Watermark job done with Pillow, for comparison with Lumaro.

One process, one picture at a time: scaled JPEG decoding (Image.draft), a
resize that fits the picture into the box keeping its aspect, the logo
(read once, its transparent parts made black, cut to 353 x 321 and scaled by
the blend level) added to the picture (ImageChops.add) at the mark position,
a temporary BMP written; when the fit reduced both the width and the height,
the BMP is read back, doubled (bilinear) and written again; then it is read
back, saved as the final JPEG (quality 75) or BMP, and deleted. Prints
pictures per second by the wall clock and by processor time.
"""
import os

from PIL import Image

import pillow_common


def logo_layer(path, alpha, surface=(353, 321)):
    """The logo over black, cut to the surface, scaled by alpha / 255."""
    with Image.open(path) as logo:
        logo = logo.convert("RGBA")
    black = Image.new("RGBA", logo.size, (0, 0, 0, 255))
    layer = Image.alpha_composite(black, logo).convert("RGB")
    layer = layer.crop((0, 0, min(layer.width, surface[0]), min(layer.height, surface[1])))
    return pillow_common.scaled(layer, alpha)


def logo_watermark(source, target, box, layer, position):
    name = os.path.basename(source)
    base, extension = os.path.splitext(name)
    temporary = os.path.join(target, "adwl-" + base + ".jpg")  # BMP data
    final = os.path.join(target, "awlo-" + base + extension.lower())
    with Image.open(source) as decoded:
        size, narrowed, shortened = pillow_common.fitted(decoded.size, box)
        picture = pillow_common.decoded_at(decoded, size)
    pillow_common.add_at(picture, layer, position)
    pillow_common.write_through_bmp(picture, temporary, final, narrowed and shortened)


def add_options(parser):
    parser.add_argument("--logo", required=True, help="PNG, JPEG or BMP file")
    parser.add_argument("--alpha", type=int, default=254, help="blend level (0 %% gives 254)")
    pillow_common.add_mark_options(parser)


def main():
    args = pillow_common.arguments(__doc__, add_options)

    def job(sources):
        layer = logo_layer(args.logo, args.alpha)  # read once, inside the clock
        for source in sources:
            logo_watermark(source, args.target, args.box, layer, (args.x, args.y))

    pillow_common.run(args.source, args.target, (".jpg", ".bmp"), job)


if __name__ == "__main__":
    main()
