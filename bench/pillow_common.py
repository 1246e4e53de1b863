"""What the Pillow side of the picture tools' benchmarks shares: the command
line, the timed run over a folder with the lines bench/*.sh read, the scaled
decode, and the write through a temporary BMP as Lumaro does it."""
import argparse
import os
import sys
import time

from PIL import Image, ImageChops


def arguments(description, add_options=None):
    """SOURCE TARGET and the tool's own options."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("source")
    parser.add_argument("target")
    if add_options:
        add_options(parser)
    return parser.parse_args()


def add_text_options(parser, size, size_help):
    """The text and its font, `size` pixels high by default."""
    parser.add_argument("--font", required=True, help="TrueType file")
    parser.add_argument("--size", type=int, default=size, help=size_help)
    parser.add_argument("--text", default="Lumaro")


def box_of(text):
    """A box written "1280x900", as (1280, 900)."""
    return tuple(int(v) for v in text.split("x"))


def add_mark_options(parser):
    """Where the mark goes on the fitted picture, and the box ("WxH") it is
    fitted into."""
    parser.add_argument("--x", type=int, default=102)
    parser.add_argument("--y", type=int, default=53)
    parser.add_argument("--box", type=box_of, default="1280x900")


def run(source, target, extensions, job):
    """Calls job(pictures) on the source folder's pictures (sorted) with the
    clock running and prints pictures per second and the "result:" line."""
    os.makedirs(target, exist_ok=True)
    sources = sorted(os.path.join(source, n) for n in os.listdir(source)
                     if n.lower().endswith(extensions))
    if not sources:
        sys.exit("no pictures in " + source)
    start = time.perf_counter()
    processor_start = time.process_time()
    job(sources)
    seconds = time.perf_counter() - start
    processor = time.process_time() - processor_start
    print("pictures: %d in %.3f s (processor time %.3f s)" % (len(sources), seconds, processor))
    print("Pillow pictures/s: %.2f (by processor time %.2f)"
          % (len(sources) / seconds, len(sources) / processor))
    # pictures, wall seconds, processor seconds: read by the bench scripts
    print("result: %d %.4f %.4f" % (len(sources), seconds, processor))


def decoded_at(decoded, size):
    """The open picture as RGB at `size`, decoded at the smallest DCT scale
    that still covers it."""
    decoded.draft("RGB", size)
    decoded.load()
    picture = decoded if decoded.mode == "RGB" else decoded.convert("RGB")
    if picture.size != size:
        picture = picture.resize(size)
    return picture


def fitted(size, box):
    """The size fitted into the box (reduce only, keeping the aspect), and
    whether the width, then the height, was reduced."""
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


def scaled(layer, alpha):
    """Every channel of the layer scaled by alpha / 255, rounded."""
    return layer.point([(v * alpha + 127) // 255 for v in range(256)] * 3)


def add_at(picture, layer, position):
    """The layer added to the picture (saturating) at position, cut at the picture's edges."""
    x, y = position
    width = min(layer.width, picture.width - x)
    height = min(layer.height, picture.height - y)
    if width <= 0 or height <= 0:
        return
    box = (x, y, x + width, y + height)
    picture.paste(ImageChops.add(picture.crop(box), layer.crop((0, 0, width, height))), box)


def write_through_bmp(picture, temporary, final, doubled=False):
    """The picture written as a temporary BMP, doubled through it (bilinear)
    when asked, read back and saved as the final BMP or JPEG (quality 75);
    the BMP deleted."""
    picture.save(temporary, "BMP")
    if doubled:
        with Image.open(temporary) as reread:
            reread.load()
            twice = reread.resize((2 * reread.width, 2 * reread.height), Image.BILINEAR)
        twice.save(temporary, "BMP")
    with Image.open(temporary) as reread:
        reread.load()
        if final.lower().endswith(".bmp"):
            reread.save(final, "BMP")
        else:
            reread.save(final, "JPEG", quality=75)
    os.remove(temporary)
