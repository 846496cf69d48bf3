#!/usr/bin/env python3
"""Draws the odometer counter's bitmaps and writes them as .bmp files into resources/.

digits.bmp (resource "DIGITS"): 15 x 340 pixels, 8 bits per pixel with a
palette. 17 cells of 15 x 20 pixels stacked from the top: "0" to "9", "A" to
"F" and a blank cell. Each cell is a dark number wheel, shaded darker towards
its top and bottom edge, with a light seven-segment glyph ("b" and "d" in
their lower-case segment forms); the blank cell has no glyph.

todometer.bmp (resource "TODOMETER"): 24 x 24 pixels, 16 colours: a small
counter whose last wheel is half-way between two digits.

Run it again after changing a drawing; the .bmp files are kept in the tree.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources")

CELL_W = 15
CELL_H = 20
CELLS = "0123456789ABCDEF "

# Segments a (top) to g (middle) as (x0, y0, x1, y1), inclusive, thickness 2;
# the corners stay open so that the segments read as separate bars.
SEGMENTS = {
    "a": (5, 2, 9, 3),
    "b": (10, 4, 11, 8),
    "c": (10, 11, 11, 15),
    "d": (5, 16, 9, 17),
    "e": (3, 11, 4, 15),
    "f": (3, 4, 4, 8),
    "g": (5, 9, 9, 10),
}

GLYPHS = {
    "0": "abcdef",
    "1": "bc",
    "2": "abdeg",
    "3": "abcdg",
    "4": "bcfg",
    "5": "acdfg",
    "6": "acdefg",
    "7": "abc",
    "8": "abcdefg",
    "9": "abcdfg",
    "A": "abcefg",
    "B": "cdefg",
    "C": "adef",
    "D": "bcdeg",
    "E": "adefg",
    "F": "aefg",
    " ": "",
}

WHEEL = (46, 46, 52)
INK = (244, 240, 222)


def shade(colour, y, depth):
    """The colour on a wheel row: full in the middle, darker by depth at the edges."""
    light = (1 - depth) + depth * math.sin(math.pi * (y + 0.5) / CELL_H)
    return tuple(int(round(c * light)) for c in colour)


def digit_cell(char):
    lit = set()
    for name in GLYPHS[char]:
        x0, y0, x1, y1 = SEGMENTS[name]
        lit.update((x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))
    return [
        [shade(INK, y, 0.3) if (x, y) in lit else shade(WHEEL, y, 0.6) for x in range(CELL_W)]
        for y in range(CELL_H)
    ]


def digit_strip():
    rows = []
    for char in CELLS:
        rows += digit_cell(char)
    return rows


# The 16 colours of the standard VGA palette.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# 3 x 5 glyphs for the palette picture, one string a row.
SMALL = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
}


def palette_picture():
    silver, grey, black, white = VGA[7], VGA[8], VGA[0], VGA[15]
    img = [[silver] * 24 for _ in range(24)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                img[y][x] = colour

    def glyph(char, x0, y0, first=0, last=4):
        for row in range(first, last + 1):
            for col, mark in enumerate(SMALL[char][row]):
                if mark == "#":
                    img[y0 + row - first][x0 + col] = white

    # A sunken frame round three wheels of 5 x 9 pixels.
    rect(2, 6, 21, 6, grey)
    rect(2, 6, 2, 17, grey)
    rect(3, 17, 21, 17, white)
    rect(21, 7, 21, 17, white)
    rect(3, 7, 20, 16, grey)
    for x0 in (4, 10, 16):
        rect(x0, 7, x0 + 4, 16, black)
    glyph("0", 5, 9)
    glyph("1", 11, 9)
    # The last wheel between 7 and 8: the foot of the 7 leaves at the top
    # while the head of the 8 comes in from below.
    glyph("7", 17, 7, first=2)
    glyph("8", 17, 13, last=2)
    return img


def write_bmp(path, rows, bits, palette):
    """A BMP3 file, bottom-up rows, with the given palette (a list of RGB)."""
    width, height = len(rows[0]), len(rows)
    index = {colour: i for i, colour in enumerate(palette)}
    stride = ((width * bits + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, colour in enumerate(row):
            i = index[colour]
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        pixels += line
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels),
                       2835, 2835, len(palette), 0)
    with open(path, "wb") as f:
        f.write(header + info + table + bytes(pixels))


if __name__ == "__main__":
    strip = digit_strip()
    colours = sorted({colour for row in strip for colour in row})
    assert len(colours) <= 256
    write_bmp(os.path.join(OUT, "digits.bmp"), strip, 8, colours)
    write_bmp(os.path.join(OUT, "todometer.bmp"), palette_picture(), 4, VGA)
