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
import argparse
import os
import sys
import time

from PIL import Image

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
        size = (max(1, round(width)), max(1, round(height)))
        decoded.draft("RGB", size)  # smallest DCT scale still covering size
        decoded.load()
        picture = decoded if decoded.mode == "RGB" else decoded.convert("RGB")
        if picture.size != size:
            picture = picture.resize(size)
    picture = picture.transpose(Image.Transpose.ROTATE_270)  # a clockwise quarter turn
    if fit(*Image.open(source).size, PREVIEW_BOX)[2]:
        picture = picture.resize((2 * picture.width, 2 * picture.height), Image.Resampling.BILINEAR)
    picture.save(temporary, "BMP")
    with Image.open(temporary) as reread:
        reread.load()
        reread.save(final, "JPEG", quality=75)
    os.remove(temporary)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source")
    parser.add_argument("target")
    args = parser.parse_args()

    os.makedirs(args.target, exist_ok=True)
    sources = sorted(os.path.join(args.source, n) for n in os.listdir(args.source)
                     if n.lower().endswith(".jpg"))
    if not sources:
        sys.exit("no pictures in " + args.source)
    start = time.perf_counter()
    processor_start = time.process_time()
    for source in sources:
        rotate(source, args.target)
    seconds = time.perf_counter() - start
    processor = time.process_time() - processor_start
    print("pictures: %d in %.3f s (processor time %.3f s)" % (len(sources), seconds, processor))
    print("Pillow pictures/s: %.2f (by processor time %.2f)"
          % (len(sources) / seconds, len(sources) / processor))
    # pictures, wall seconds, processor seconds: read by run_rotate.sh
    print("result: %d %.4f %.4f" % (len(sources), seconds, processor))


if __name__ == "__main__":
    main()
