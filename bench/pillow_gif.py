#!/usr/bin/python3
"""The animated GIF built with Pillow, for comparison with Lumaro: every
frame reduced to its own 256-colour palette by libimagequant, all frames
saved into one GIF shown one second each, looping endlessly.

    pillow_gif.py TARGET.gif PICTURE...
    pillow_gif.py --method mediancut TARGET.gif PICTURE...

Prints "result: frames wall-seconds processor-seconds".
"""
import argparse
import time

from PIL import Image, features

METHODS = {
    "libimagequant": Image.Quantize.LIBIMAGEQUANT,
    "mediancut": Image.Quantize.MEDIANCUT,
    "fastoctree": Image.Quantize.FASTOCTREE,
}


def frame(path, method):
    with Image.open(path) as picture:
        return picture.convert("RGB").quantize(256, method=METHODS[method],
                                               dither=Image.Dither.FLOYDSTEINBERG)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--method", default="libimagequant", choices=sorted(METHODS))
    parser.add_argument("target")
    parser.add_argument("pictures", nargs="+")
    args = parser.parse_args()
    if args.method == "libimagequant" and not features.check("libimagequant"):
        raise SystemExit("this Pillow is built without libimagequant")

    wall, processor = time.perf_counter(), time.process_time()
    first = frame(args.pictures[0], args.method)
    # The other frames are made one at a time as the writer asks for them.
    rest = (frame(p, args.method) for p in args.pictures[1:])
    first.save(args.target, "GIF", save_all=True, append_images=rest, duration=1000, loop=0)
    print("result: %d %.4f %.4f" % (len(args.pictures), time.perf_counter() - wall,
                                    time.process_time() - processor))


if __name__ == "__main__":
    main()
