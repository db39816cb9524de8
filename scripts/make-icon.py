#!/usr/bin/env python3
"""Draws Orthavel's icon, an upright exercise book: ui/resources/orthavel.xpm for the
window, and for the desktop packaging/icons/orthavel-32.png and orthavel.svg (the same
book drawn as vector shapes, sharp at any size).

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


def svg():
    """The same book drawn as vector shapes on a 256 grid, sharp at any size: the cover
    with a speckle pattern, the spine, the shadow and the framed, ruled label."""
    # Speckles: small rounded dots in a fixed pseudo-random scatter over one tile.
    speckle = random.Random(1999)
    dots = []
    for _ in range(130):
        x, y = speckle.uniform(1, 63), speckle.uniform(1, 63)
        r = speckle.uniform(1.2, 2.4)
        dots.append(f'      <circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>')
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Orthavel: an exercise book</title>
  <defs>
    <pattern id="speckle" width="64" height="64" patternUnits="userSpaceOnUse">
      <rect width="64" height="64" fill="#ffffff"/>
      <g fill="#808080">
{chr(10).join(dots)}
      </g>
    </pattern>
  </defs>
  <!-- shadow down the right and along the bottom -->
  <path d="M 224 16 H 232 V 256 H 48 V 248 H 224 Z" fill="#808080"/>
  <!-- the cover, speckled grey and white, framed in black -->
  <rect x="44" y="12" width="180" height="236" rx="6" fill="url(#speckle)"
        stroke="#000000" stroke-width="8"/>
  <!-- the black spine down the left side -->
  <path d="M 46 14 H 84 V 246 H 46 Z" fill="#000000"/>
  <!-- the label: white, framed in black, two ruled lines -->
  <rect x="100" y="44" width="96" height="52" fill="#ffffff" stroke="#000000" stroke-width="8"/>
  <path d="M 114 62 H 182 M 114 80 H 182" stroke="#808080" stroke-width="6"/>
</svg>
"""


icons = root / "packaging" / "icons"
icons.mkdir(parents=True, exist_ok=True)
(icons / "orthavel-32.png").write_bytes(png(pixels))
(icons / "orthavel.svg").write_text(svg())
