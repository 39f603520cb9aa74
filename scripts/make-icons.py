#!/usr/bin/env python3
"""Draws the two program icons and writes them as 16-colour .ico files.

Each icon holds a 32x32 and a 16x16 image, 4 bits per pixel, with the
standard 16-colour palette. The pictures are drawn on a 32-unit grid and
sampled down, so both sizes show the same shapes.

Run from anywhere: python3 scripts/make-icons.py
"""
import os
import struct

# The standard 16-colour palette (RGB). Index 0 doubles as the transparent
# colour behind the AND mask.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_YELLOW, DARK_GREEN, GREY, DARK_GREY = 0, 3, 2, 7, 8
GREEN, YELLOW, WHITE, DARK_BLUE, BLUE = 10, 11, 15, 4, 12
TRANSPARENT = None


def folder(x, y):
    """A yellow folder with a tab, outlined in dark yellow (32-unit grid)."""
    tab = 3 <= x <= 13 and 5 <= y <= 9
    body = 2 <= x <= 29 and 8 <= y <= 27
    if not (tab or body):
        return TRANSPARENT
    edge = x in (2, 29) or y == 27 or (tab and (y == 5 or x in (3, 13)) and y < 8) \
        or (body and y == 8 and not 3 <= x <= 13) or (body and y == 10)
    return DARK_YELLOW if edge else YELLOW


def plus(x, y):
    """A green plus sign in the lower right corner, outlined in dark green."""
    cx, cy, arm, half = 22, 21, 7, 2
    dx, dy = abs(x - cx), abs(y - cy)
    inside = (dx <= half and dy <= arm) or (dy <= half and dx <= arm)
    outline = (dx <= half + 1 and dy <= arm + 1) or (dy <= half + 1 and dx <= arm + 1)
    if inside:
        return GREEN
    if outline:
        return DARK_GREEN
    return TRANSPARENT


def key(x, y):
    """A blue key lying across the folder: a ring on the left, teeth on the right."""
    cx, cy = 12, 21
    d2 = (x - cx) ** 2 + (y - cy) ** 2
    if d2 <= 4:
        return TRANSPARENT
    if d2 <= 25:
        return BLUE if d2 <= 16 else DARK_BLUE
    shaft = 16 <= x <= 30 and 19 <= y <= 22
    teeth = (22 <= x <= 24 or 27 <= x <= 29) and 23 <= y <= 26
    if shaft or teeth:
        edge = y in (19, 26) or x == 30 or (teeth and x in (22, 24, 27, 29)) \
            or (shaft and y == 22 and not (teeth and y >= 23))
        return DARK_BLUE if edge else BLUE
    return TRANSPARENT


def layered(*layers):
    def draw(x, y):
        for layer in reversed(layers):
            colour = layer(x, y)
            if colour is not TRANSPARENT:
                return colour
        return TRANSPARENT
    return draw


def key_over_folder(x, y):
    colour = key(x, y)
    if colour is TRANSPARENT and (x - 12) ** 2 + (y - 21) ** 2 <= 4:
        return folder(x, y)  # the ring's hole shows the folder behind it
    return colour if colour is not TRANSPARENT else folder(x, y)


def render(picture, size):
    """Samples the 32-unit picture at the given size; rows top to bottom."""
    scale = 32 // size
    return [[picture(x * scale + scale // 2, y * scale + scale // 2) for x in range(size)]
            for y in range(size)]


def row_bytes(bits_per_pixel, width):
    return ((bits_per_pixel * width + 31) // 32) * 4


def image_data(pixels):
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colour_rows, mask_rows = [], []
    for row in reversed(pixels):  # DIBs are stored bottom-up
        colour = bytearray(row_bytes(4, size))
        mask = bytearray(row_bytes(1, size))
        for x, index in enumerate(row):
            if index is TRANSPARENT:
                mask[x // 8] |= 0x80 >> (x % 8)
                index = 0
            colour[x // 2] |= index << (4 if x % 2 == 0 else 0)
        colour_rows.append(bytes(colour))
        mask_rows.append(bytes(mask))
    return header + palette + b"".join(colour_rows) + b"".join(mask_rows)


def write_icon(path, picture):
    images = [image_data(render(picture, size)) for size in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write_icon(os.path.join(root, "folder_tool", "res", "zolt.ico"), layered(folder, plus))
    write_icon(os.path.join(root, "setup_tool", "res", "setup_zolt.ico"), key_over_folder)
