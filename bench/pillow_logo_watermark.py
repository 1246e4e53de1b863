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
import argparse
import os
import sys
import time

from PIL import Image, ImageChops


def fitted(size, box):
    """The fitted size and whether the width, then the height, was reduced."""
    width, height = size
    narrowed = width > box[0]
    if narrowed:
        height = height * box[0] / width
        width = box[0]
    shortened = height > box[1]
    if shortened:
        width = width * box[1] / height
        height = box[1]
    return (max(1, round(width)), max(1, round(height))), narrowed, shortened


def logo_layer(path, alpha, surface=(353, 321)):
    """The logo over black, cut to the surface, scaled by alpha / 255."""
    with Image.open(path) as logo:
        logo = logo.convert("RGBA")
    black = Image.new("RGBA", logo.size, (0, 0, 0, 255))
    layer = Image.alpha_composite(black, logo).convert("RGB")
    layer = layer.crop((0, 0, min(layer.width, surface[0]), min(layer.height, surface[1])))
    return layer.point([(v * alpha + 127) // 255 for v in range(256)] * 3)


def add_at(picture, layer, position):
    x, y = position
    width = min(layer.width, picture.width - x)
    height = min(layer.height, picture.height - y)
    if width <= 0 or height <= 0:
        return
    box = (x, y, x + width, y + height)
    picture.paste(ImageChops.add(picture.crop(box), layer.crop((0, 0, width, height))), box)


def logo_watermark(source, target, box, layer, position):
    name = os.path.basename(source)
    base, extension = os.path.splitext(name)
    extension = extension.lower()
    temporary = os.path.join(target, "adwl-" + base + ".jpg")  # BMP data
    final = os.path.join(target, "awlo-" + base + extension)
    with Image.open(source) as decoded:
        size, narrowed, shortened = fitted(decoded.size, box)
        decoded.draft("RGB", size)  # smallest DCT scale still covering size
        decoded.load()
        picture = decoded if decoded.mode == "RGB" else decoded.convert("RGB")
        if picture.size != size:
            picture = picture.resize(size)
    add_at(picture, layer, position)
    picture.save(temporary, "BMP")
    if narrowed and shortened:
        with Image.open(temporary) as reread:
            reread.load()
            doubled = reread.resize((2 * reread.width, 2 * reread.height), Image.BILINEAR)
        doubled.save(temporary, "BMP")
    with Image.open(temporary) as reread:
        reread.load()
        if extension == ".jpg":
            reread.save(final, "JPEG", quality=75)
        else:
            reread.save(final, "BMP")
    os.remove(temporary)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--logo", required=True, help="PNG, JPEG or BMP file")
    parser.add_argument("--alpha", type=int, default=254, help="blend level (0 %% gives 254)")
    parser.add_argument("--x", type=int, default=102)
    parser.add_argument("--y", type=int, default=53)
    parser.add_argument("--box", default="1280x900")
    args = parser.parse_args()

    box = tuple(int(v) for v in args.box.split("x"))
    os.makedirs(args.target, exist_ok=True)
    sources = sorted(os.path.join(args.source, n) for n in os.listdir(args.source)
                     if n.lower().endswith((".jpg", ".bmp")))
    if not sources:
        sys.exit("no pictures in " + args.source)
    start = time.perf_counter()
    processor_start = time.process_time()
    layer = logo_layer(args.logo, args.alpha)
    for source in sources:
        logo_watermark(source, args.target, box, layer, (args.x, args.y))
    seconds = time.perf_counter() - start
    processor = time.process_time() - processor_start
    print("pictures: %d in %.3f s (processor time %.3f s)" % (len(sources), seconds, processor))
    print("Pillow pictures/s: %.2f (by processor time %.2f)"
          % (len(sources) / seconds, len(sources) / processor))
    # pictures, wall seconds, processor seconds: read by run_logowatermark.sh
    print("result: %d %.4f %.4f" % (len(sources), seconds, processor))


if __name__ == "__main__":
    main()
