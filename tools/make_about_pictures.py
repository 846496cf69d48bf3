#!/usr/bin/env python3
"""Draws the about window's pictures and writes them into resources/.

about.jpg (resource "ABOUT_PICTURE"): 400 x 160, the program's name on a blue
ground beside a sheet of answers with ticked boxes. Drawn with ImageMagick
(installed by tools/setup.sh) in the Liberation Sans font.

The 16 x 16 bitmaps, 24 bits a pixel, each on a magenta ground that the lower
left pixel marks as transparent where a glyph button shows them:
  about_profile.bmp ("ABOUT_PROFILE"): a person on a blue badge
  about_money.bmp   ("ABOUT_MONEY"):   a gold coin
  about_ok.bmp      ("ABOUT_OK"):      a green tick
  about_help.bmp    ("ABOUT_HELP"):    a blue question mark
  about_update.bmp  ("ABOUT_UPDATE"):  a green arrow down onto a tray

Run it again after changing a drawing; the files are kept in the tree.
"""
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources")
FONTS = "/usr/share/fonts/truetype/liberation"

MAGENTA = (255, 0, 255)


def write_bmp(name, pixels):
    """pixels: 16 rows of 16 (r, g, b), top row first."""
    height = len(pixels)
    width = len(pixels[0])
    row_bytes = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_bytes - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(header + info + data)


def canvas():
    return [[MAGENTA] * 16 for _ in range(16)]


def disc(pixels, cx, cy, radius, color):
    for y in range(16):
        for x in range(16):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2:
                pixels[y][x] = color


def plot(pixels, points, color):
    for x, y in points:
        if 0 <= x < 16 and 0 <= y < 16:
            pixels[y][x] = color


def profile():
    p = canvas()
    for y in range(1, 15):
        for x in range(1, 15):
            p[y][x] = (30, 90, 170)
    disc(p, 8, 6, 2.6, (250, 250, 250))
    for y in range(10, 14):
        for x in range(4, 12):
            if abs(x + 0.5 - 8) <= 1.5 + (y - 10) * 0.8:
                p[y][x] = (250, 250, 250)
    return p


def money():
    p = canvas()
    disc(p, 8, 8, 7.2, (150, 110, 10))
    disc(p, 8, 8, 6.0, (240, 190, 40))
    # The stamp of the coin: two bars crossed by a stroke.
    plot(p, [(x, 6) for x in range(5, 11)] + [(x, 9) for x in range(5, 11)], (150, 110, 10))
    plot(p, [(7, y) for y in range(4, 12)], (150, 110, 10))
    return p


def tick():
    p = canvas()
    green = (20, 140, 40)
    points = []
    for i in range(4):
        points += [(3 + i, 8 + i), (3 + i, 9 + i)]
    for i in range(7):
        points += [(7 + i, 10 - i), (7 + i, 11 - i)]
    plot(p, points, green)
    return p


def question():
    p = canvas()
    disc(p, 8, 8, 7.2, (30, 90, 170))
    white = (255, 255, 255)
    plot(p, [(6, 4), (7, 3), (8, 3), (9, 3), (10, 4), (10, 5), (9, 6), (8, 7), (8, 8),
             (7, 4), (9, 4), (10, 6), (8, 9)], white)
    plot(p, [(8, 11), (8, 12), (7, 11), (7, 12)], white)
    return p


def arrow_down():
    p = canvas()
    green = (20, 140, 40)
    for y in range(1, 8):
        plot(p, [(7, y), (8, y)], green)
    for i in range(5):
        plot(p, [(x, 8 + i) for x in range(3 + i, 13 - i)], green)
    plot(p, [(x, 14) for x in range(1, 15)] + [(1, 12), (1, 13), (14, 12), (14, 13)],
         (60, 60, 90))
    return p


def about_picture():
    bold = os.path.join(FONTS, "LiberationSans-Bold.ttf")
    regular = os.path.join(FONTS, "LiberationSans-Regular.ttf")
    draw_sheet = []
    # A sheet of answers: five rows, each a box (two ticked) and a line.
    for i in range(5):
        top = 34 + i * 20
        draw_sheet += ["-fill", "white", "-stroke", "#27406e", "-strokewidth", "1",
                       "-draw", f"rectangle 296,{top} 306,{top + 10}",
                       "-stroke", "#9aa8c0", "-draw", f"line 314,{top + 5} 366,{top + 5}"]
        if i in (1, 3):
            draw_sheet += ["-stroke", "#168c2a", "-strokewidth", "2", "-fill", "none",
                           "-draw", f"polyline 297,{top + 5} 300,{top + 9} 308,{top - 2}"]
    subprocess.run(
        ["convert", "-size", "400x160", "gradient:#183a78-#4f86d0",
         "-fill", "#f4f6fb", "-stroke", "#27406e", "-draw", "roundrectangle 282,20 380,140 6,6",
         *draw_sheet,
         "-stroke", "none", "-fill", "white", "-font", bold, "-pointsize", "38",
         "-annotate", "+22+78", "Testomir 2002",
         "-fill", "#d8e4f8", "-font", regular, "-pointsize", "16",
         "-annotate", "+24+106", "Brenvik - egzaminy testowe",
         "-quality", "90", os.path.join(OUT, "about.jpg")],
        check=True)


def main():
    write_bmp("about_profile.bmp", profile())
    write_bmp("about_money.bmp", money())
    write_bmp("about_ok.bmp", tick())
    write_bmp("about_help.bmp", question())
    write_bmp("about_update.bmp", arrow_down())
    about_picture()


if __name__ == "__main__":
    main()
