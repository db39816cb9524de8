#!/usr/bin/env python3
"""Draws Orthavel's icon, an upright exercise book, as ui/resources/orthavel.xpm.

32 x 32, in black, dark grey and white only: a speckled grey-and-white cover, a black
spine down the left side and a white, black-framed label near the top. The speckles
come from a fixed seed, so the picture is the same every time.
"""
import pathlib
import random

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
out = pathlib.Path(__file__).resolve().parent.parent / "ui" / "resources" / "orthavel.xpm"
out.write_text(xpm)
