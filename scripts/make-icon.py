#!/usr/bin/env python3
"""Draws Orthavel's icon, an upright exercise book: ui/resources/orthavel.xpm for the
window, and for the desktop packaging/icons/orthavel-32.png and orthavel.svg (the same
picture, with each run of pixels a rectangle, so it scales cleanly).

32 x 32, in black, dark grey and white only: a speckled grey-and-white cover, a black
spine down the left side and a white, black-framed label near the top. The speckles
come from a fixed seed, so the picture is the same every time.
"""
import pathlib
import random
import struct
import zlib

SIZE = 32
rng = random.Random(1999)
pixels = [[" "] * SIZE for _ in range(SIZE)]  # " " is transparent

LEFT, RIGHT, TOP, BOTTOM = 5, 27, 1, 30  # the book, inclusive
for y in range(TOP, BOTTOM + 1):
    for x in range(LEFT, RIGHT + 1):
        edge = x in (LEFT, RIGHT) or y in (TOP, BOTTOM)
        if edge:
            pixels[y][x] = "#"
        elif x <= LEFT + 4:
            pixels[y][x] = "#"  # the spine
        else:
            pixels[y][x] = "+" if rng.random() < 0.45 else "."
    # a dark grey shadow down the right-hand side
    if y > TOP:
        pixels[y][RIGHT + 1] = "+"
for x in range(LEFT + 1, RIGHT + 2):
    pixels[BOTTOM + 1][x] = "+"

# the label: white, framed in black
LX0, LX1, LY0, LY1 = 12, 24, 5, 11
for y in range(LY0, LY1 + 1):
    for x in range(LX0, LX1 + 1):
        frame = x in (LX0, LX1) or y in (LY0, LY1)
        pixels[y][x] = "#" if frame else "."
# two ruled lines on the label
for x in range(LX0 + 2, LX1 - 1):
    pixels[LY0 + 2][x] = "+"
    pixels[LY0 + 4][x] = "+"

rows = ",\n".join('"' + "".join(row) + '"' for row in pixels)
xpm = f"""/* XPM */
static const char *orthavel_icon[] = {{
/* width height colours chars-per-pixel */
"{SIZE} {SIZE} 4 1",
"  c None",
"# c #000000",
"+ c #808080",
". c #FFFFFF",
{rows}
}};
"""
root = pathlib.Path(__file__).resolve().parent.parent
(root / "ui" / "resources" / "orthavel.xpm").write_text(xpm)

COLOURS = {"#": (0, 0, 0, 255), "+": (128, 128, 128, 255), ".": (255, 255, 255, 255),
           " ": (0, 0, 0, 0)}


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + b"".join(bytes(COLOURS[c]) for c in row) for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg(rows):
    fills = {"#": "#000000", "+": "#808080", ".": "#ffffff"}
    rects = []
    for y, row in enumerate(rows):
        x = 0
        while x < SIZE:
            c = row[x]
            end = x
            while end < SIZE and row[end] == c:
                end += 1
            if c != " ":
                rects.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="{fills[c]}"/>')
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
            'viewBox="0 0 32 32" shape-rendering="crispEdges">\n'
            '  <title>Orthavel: an exercise book</title>\n' + "\n".join(rects) + "\n</svg>\n")


icons = root / "packaging" / "icons"
icons.mkdir(parents=True, exist_ok=True)
(icons / "orthavel-32.png").write_bytes(png(pixels))
(icons / "orthavel.svg").write_text(svg(pixels))
