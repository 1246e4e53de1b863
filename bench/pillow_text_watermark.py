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
import argparse
import math
import os
import sys
import time

from PIL import Image, ImageChops, ImageDraw, ImageFont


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


def text_layer(font, text, alpha):
    """White text on black, sized to the text, scaled by alpha / 255."""
    ascent, descent = font.getmetrics()
    size = (max(1, math.ceil(font.getlength(text))), ascent + descent)
    layer = Image.new("RGB", size, (0, 0, 0))
    ImageDraw.Draw(layer).text((0, 0), text, fill=(255, 255, 255), font=font)
    return layer.point([(v * alpha + 127) // 255 for v in range(256)] * 3)


def add_at(picture, layer, position):
    x, y = position
    width = min(layer.width, picture.width - x)
    height = min(layer.height, picture.height - y)
    if width <= 0 or height <= 0:
        return
    box = (x, y, x + width, y + height)
    picture.paste(ImageChops.add(picture.crop(box), layer.crop((0, 0, width, height))), box)


def text_watermark(source, target, box, font, text, alpha, position):
    name = os.path.basename(source)
    base, extension = os.path.splitext(name)
    extension = extension.lower()
    temporary = os.path.join(target, "adwt-" + base + ".jpg")  # BMP data
    final = os.path.join(target, "awtx-" + base + extension)
    with Image.open(source) as decoded:
        size, narrowed, shortened = fitted(decoded.size, box)
        decoded.draft("RGB", size)  # smallest DCT scale still covering size
        decoded.load()
        picture = decoded if decoded.mode == "RGB" else decoded.convert("RGB")
        if picture.size != size:
            picture = picture.resize(size)
    add_at(picture, text_layer(font, text, alpha), position)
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
    parser.add_argument("--font", required=True, help="TrueType file")
    parser.add_argument("--size", type=int, default=19, help="pixels (14 points at 96 dpi)")
    parser.add_argument("--text", default="Lumaro")
    parser.add_argument("--alpha", type=int, default=76, help="blend level (70 %% gives 76)")
    parser.add_argument("--x", type=int, default=102)
    parser.add_argument("--y", type=int, default=53)
    parser.add_argument("--box", default="1280x900")
    args = parser.parse_args()

    box = tuple(int(v) for v in args.box.split("x"))
    font = ImageFont.truetype(args.font, args.size)
    os.makedirs(args.target, exist_ok=True)
    sources = sorted(os.path.join(args.source, n) for n in os.listdir(args.source)
                     if n.lower().endswith((".jpg", ".bmp")))
    if not sources:
        sys.exit("no pictures in " + args.source)
    start = time.perf_counter()
    processor_start = time.process_time()
    for source in sources:
        text_watermark(source, args.target, box, font, args.text, args.alpha, (args.x, args.y))
    seconds = time.perf_counter() - start
    processor = time.process_time() - processor_start
    print("pictures: %d in %.3f s (processor time %.3f s)" % (len(sources), seconds, processor))
    print("Pillow pictures/s: %.2f (by processor time %.2f)"
          % (len(sources) / seconds, len(sources) / processor))
    # pictures, wall seconds, processor seconds: read by run_textwatermark.sh
    print("result: %d %.4f %.4f" % (len(sources), seconds, processor))


if __name__ == "__main__":
    main()
