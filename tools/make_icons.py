#!/usr/bin/env python3
"""Draws the programs' icons and writes them as .ico files into resources/.

Ludvar: an exam sheet with answer boxes and a tick. Pennato: a sheet with a
pencil. Each holds a 32 x 32 and a 16 x 16 image in 32-bit colour. The
unfinished-test icon that Pennato writes for the shell: a half-written sheet
with a pencil, three 24-bit images of 40 x 40, 20 x 20 and 32 x 32. The
test-file icon that Ludvar writes for the shell: a sheet with a folded
corner and answer lines, one 32 x 32 image only.
Run it again after changing a drawing; the .ico files are kept in the tree.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources")

PAPER = (255, 255, 250, 255)
EDGE = (60, 60, 90, 255)
LINE = (150, 160, 190, 255)
BOX = (40, 70, 160, 255)
TICK = (20, 150, 40, 255)
WOOD = (240, 190, 60, 255)
LEAD = (70, 70, 70, 255)
TIP = (250, 220, 170, 255)
NONE = (0, 0, 0, 0)


def canvas(size):
    return [[NONE for _ in range(size)] for _ in range(size)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img), x1)):
            img[y][x] = colour


def line(img, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0)) * 4 or 1
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        for dy in range(width):
            for dx in range(width):
                px, py = int(round(x)) + dx, int(round(y)) + dy
                if 0 <= px < len(img) and 0 <= py < len(img):
                    img[py][px] = colour


def sheet(img, s):
    """A sheet of paper covering most of the icon, s = size / 32."""
    rect(img, int(5 * s), int(2 * s), int(25 * s), int(30 * s), EDGE)
    rect(img, int(5 * s) + 1, int(2 * s) + 1, int(25 * s) - 1, int(30 * s) - 1, PAPER)


def ludvar(size):
    s = size / 32
    img = canvas(size)
    sheet(img, s)
    for row in range(3):
        y = int((8 + row * 7) * s)
        box = max(2, int(4 * s))
        rect(img, int(8 * s), y, int(8 * s) + box, y + box, BOX)
        rect(img, int(8 * s) + 1, y + 1, int(8 * s) + box - 1, y + box - 1, PAPER)
        rect(img, int(14 * s), y + box // 2, int(22 * s), y + box // 2 + 1, LINE)
    # The tick over the middle box runs past the sheet, as if just written.
    w = max(1, int(2 * s))
    line(img, int(8 * s), int(17 * s), int(11 * s), int(21 * s), TICK, w)
    line(img, int(11 * s), int(21 * s), int(29 * s), int(6 * s), TICK, w)
    return img


def pennato(size):
    s = size / 32
    img = canvas(size)
    sheet(img, s)
    for row in range(5):
        y = int((7 + row * 4) * s)
        rect(img, int(8 * s), y, int(21 * s), y + 1, LINE)
    w = max(2, int(4 * s))
    line(img, int(28 * s), int(8 * s), int(14 * s), int(24 * s), WOOD, w)
    line(img, int(14 * s), int(24 * s), int(11 * s), int(28 * s), TIP, max(1, w - 1))
    line(img, int(11 * s), int(28 * s), int(10 * s), int(29 * s), LEAD, max(1, w // 2))
    line(img, int(29 * s), int(7 * s), int(28 * s), int(8 * s), LEAD, w)
    return img


def unfinished(size):
    s = size / 32
    img = canvas(size)
    sheet(img, s)
    # Two written lines and a dashed third one: the sheet is not full yet.
    for row in range(2):
        y = int((7 + row * 4) * s)
        rect(img, int(8 * s), y, int(21 * s), y + max(1, int(s)), LINE)
    for dash in range(3):
        x = int((8 + dash * 4) * s)
        rect(img, x, int(15 * s), x + max(1, int(2 * s)), int(15 * s) + max(1, int(s)), LINE)
    w = max(2, int(4 * s))
    line(img, int(28 * s), int(6 * s), int(18 * s), int(18 * s), WOOD, w)
    line(img, int(18 * s), int(18 * s), int(16 * s), int(21 * s), TIP, max(1, w - 1))
    line(img, int(16 * s), int(21 * s), int(15 * s), int(22 * s), LEAD, max(1, w // 2))
    return img


def ts2(size):
    s = size / 32
    img = canvas(size)
    sheet(img, s)
    # The folded top right corner, then five answer lines, the second marked.
    fold = int(6 * s)
    for i in range(fold):
        rect(img, int(25 * s) - fold + i, int(2 * s), int(25 * s), int(2 * s) + i + 1, NONE)
        img[int(2 * s) + i][int(25 * s) - fold + i] = EDGE
    rect(img, int(25 * s) - fold, int(2 * s) + fold, int(25 * s), int(2 * s) + fold + 1, EDGE)
    for row in range(5):
        y = int((9 + row * 4) * s)
        colour = TICK if row == 1 else BOX
        rect(img, int(8 * s), y, int(10 * s), y + 2, colour)
        rect(img, int(12 * s), y, int(22 * s), y + 1, LINE)
    return img


def dib(img, bits=32):
    size = len(img)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in reversed(range(size)):
        row = bytearray()
        for r, g, b, a in img[y]:
            if bits == 32:
                row += bytes((b, g, r, a))
            else:
                row += bytes((b, g, r) if a else (0, 0, 0))
        row += bytes(-len(row) % 4)
        pixels += row
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        bits = bytearray(mask_row)
        for x in range(size):
            if img[y][x][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, images, bits=32):
    blobs = [dib(img, bits) for img in images]
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for img, blob in zip(images, blobs):
        size = len(img)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    write_ico(os.path.join(OUT, "ludvar.ico"), [ludvar(32), ludvar(16)])
    write_ico(os.path.join(OUT, "pennato.ico"), [pennato(32), pennato(16)])
    write_ico(os.path.join(OUT, "tsx.ico"), [unfinished(40), unfinished(20), unfinished(32)], 24)
    write_ico(os.path.join(OUT, "ts2.ico"), [ts2(32)])
