#!/usr/bin/python3
"""Writes a 1920x1080 picture as a screenshot is: a coloured background with lines of text on it, which text
recognition reads. The text is the clipboard tests' two-line picture (English and Russian), drawn three times its
size in the middle, or ROUND times 20 pixels lower (from the middle again once it would leave the picture), so that
each round of a benchmark copies another picture. Usage: screenshot-with-text.py OUT.png [ROUND]"""

import os
import struct
import sys
import zlib

WIDTH, HEIGHT, SCALE = 1920, 1080, 3
TEXT = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "Clipboard", "fixtures",
                    "english-and-russian-lines.png")


def chunks(data):
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def unfiltered(raw, height, stride, step):
    rows, prior = [], bytearray(stride)
    for y in range(height):
        at = y * (stride + 1)
        kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up, corner = prior[i], prior[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[i] = (row[i] + nearest[2]) & 255
        rows.append(row)
        prior = row
    return rows


def text_pixels():
    """Whether each pixel of the text picture is ink, row by row. It is a one-bit picture with a palette."""
    data = open(TEXT, "rb").read()
    header = dict(chunks(data))[b"IHDR"]
    width, height, depth, colour = struct.unpack(">IIBB", header[:10])
    if depth != 1 or colour != 3:
        sys.exit("the text picture is no longer one bit deep with a palette")
    palette = dict(chunks(data))[b"PLTE"]
    ink_index = 0 if sum(palette[0:3]) < sum(palette[3:6]) else 1
    raw = zlib.decompress(b"".join(body for kind, body in chunks(data) if kind == b"IDAT"))
    rows = unfiltered(raw, height, (width + 7) // 8, 1)
    return [[((row[x // 8] >> (7 - x % 8)) & 1) == ink_index for x in range(width)] for row in rows]


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and not sys.argv[2].isdigit()):
        sys.exit(__doc__)
    ink = text_pixels()
    left = (WIDTH - len(ink[0]) * SCALE) // 2
    # Past the picture's lower half the text starts again from the middle.
    shift = int(sys.argv[2]) * 20 % (HEIGHT // 2 - len(ink) * SCALE) if len(sys.argv) == 3 else 0
    top = (HEIGHT - len(ink) * SCALE) // 2 + shift
    lines = []
    for y in range(HEIGHT):
        # A light background that changes down the picture and across it, as a window's does.
        row = bytearray()
        for x in range(0, WIDTH, 8):
            row += bytes((235 - y * 20 // HEIGHT, 238 - x * 16 // WIDTH, 245)) * 8
        source = (y - top) // SCALE
        if 0 <= source < len(ink):
            for x, inked in enumerate(ink[source]):
                if inked:
                    at = (left + x * SCALE) * 3
                    row[at:at + SCALE * 3] = b"\x20\x20\x28" * SCALE
        lines.append(b"\x00" + bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(sys.argv[1], "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(b"".join(lines), 6)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
