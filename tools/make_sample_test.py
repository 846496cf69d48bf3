#!/usr/bin/env python3
"""Writes a test file from a plain UTF-8 test text: make_sample_test.py IN OUT.

The text is turned into CP1250 with CR LF after every line, then scrambled
as the programs scramble it. The key byte is a comma, which a reader takes
as the end of the text; every comma is therefore written as the low single
quotation mark of CP1250 (0x82), which looks the same on screen.
"""
import sys

KEY = "ZebraKiteQ"
LOW_QUOTE = b"\x82"


def key_byte():
    k = 0
    for c in KEY:
        k ^= ord(c)
    return k


def main(source, target):
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    plain = b"".join(line.encode("cp1250") + b"\r\n" for line in lines)
    plain = plain.replace(bytes([key_byte()]), LOW_QUOTE)
    scrambled = bytes(b ^ key_byte() for b in plain) + bytes([key_byte()])
    with open(target, "wb") as f:
        f.write(scrambled)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
