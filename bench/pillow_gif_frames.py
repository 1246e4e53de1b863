#!/usr/bin/python3
"""Makes the GIF benchmark's frames: each photo reduced to cover 800 x 600
(keeping its aspect) and cropped to 800 x 600 around its centre, saved as a
JPEG of quality 95 under a number, in the photos' sorted order."""
import os
import sys

from PIL import Image

WIDTH, HEIGHT = 800, 600


def main():
    source, target = sys.argv[1], sys.argv[2]
    os.makedirs(target, exist_ok=True)
    names = sorted(n for n in os.listdir(source) if n.lower().endswith(".jpg"))
    for number, name in enumerate(names):
        with Image.open(os.path.join(source, name)) as photo:
            photo.draft("RGB", (WIDTH, HEIGHT))
            photo = photo.convert("RGB")
            scale = max(WIDTH / photo.width, HEIGHT / photo.height)
            size = (max(WIDTH, round(photo.width * scale)), max(HEIGHT, round(photo.height * scale)))
            photo = photo.resize(size, Image.Resampling.LANCZOS)
            left = (photo.width - WIDTH) // 2
            top = (photo.height - HEIGHT) // 2
            photo.crop((left, top, left + WIDTH, top + HEIGHT)).save(
                os.path.join(target, "%02d.jpg" % number), "JPEG", quality=95)


if __name__ == "__main__":
    main()
