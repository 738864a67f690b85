#!/usr/bin/env python3
"""Makes the programs' icon from its pixel drawing, kvod-icon.txt.

Writes, beside this script:
  kvod.ico      three images, each with its transparency mask: 32 x 32 in
                2 colours (black and white), 32 x 32 and 16 x 16 in the
                standard 16-colour palette
  kvod-32.png   the 16-colour pictures as PNG, for the desktop's icon theme
  kvod-16.png

Run it again after changing the drawing, and commit what it writes.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The standard 16-colour palette, in its usual order.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
PALETTE2 = [(0, 0, 0), (255, 255, 255)]
# Drawing letters to palette indices; "." is transparent (index 0 under the mask).
COLOURS16 = {"K": 0, "G": 8, "C": 14, "W": 15}


def read_drawing(path):
    pictures, name = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") or not line:
                continue
            if line.startswith("["):
                name = int(line.strip("[]"))
                pictures[name] = []
            else:
                pictures[name].append(line)
    for size, rows in pictures.items():
        if len(rows) != size or any(len(r) != size for r in rows):
            raise SystemExit(f"the {size} x {size} drawing is not {size} x {size}")
    return pictures


def indices16(rows):
    return [[COLOURS16.get(c, 0) for c in row] for row in rows]


def indices2(rows):
    """Cyan and black become black, white stays white, grey is a chequer."""
    def one(c, x, y):
        if c == "W":
            return 1
        if c == "G":
            return (x + y) % 2
        return 0
    return [[one(c, x, y) for x, c in enumerate(row)] for y, row in enumerate(rows)]


def mask(rows):
    return [[1 if c == "." else 0 for c in row] for row in rows]


def packed_rows(pixels, bits):
    """Bottom-up rows of `bits`-bit values, each padded to 4 bytes."""
    out = bytearray()
    for row in reversed(pixels):
        acc, n, line = 0, 0, bytearray()
        for value in row:
            acc = (acc << bits) | value
            n += bits
            if n == 8:
                line.append(acc)
                acc, n = 0, 0
        if n:
            line.append(acc << (8 - n))
        line.extend(b"\0" * (-len(line) % 4))
        out += line
    return bytes(out)


def dib(pixels, transparent, bits, palette):
    size = len(pixels)
    xor = packed_rows(pixels, bits)
    andmask = packed_rows(transparent, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0,
                         len(xor) + len(andmask), 0, 0, len(palette), 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + xor + andmask


def ico(images):
    """images: (size, bits, palette, dib bytes) in file order."""
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    data = b""
    for size, bits, palette, body in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, len(palette) % 256, 0,
                                 1, bits, len(body), offset + len(data))
        data += body
    return directory + data


def png(rows):
    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for c in row:
            if c == ".":
                raw += bytes((0, 0, 0, 0))
            else:
                raw += bytes(PALETTE16[COLOURS16[c]]) + b"\xff"

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    pictures = read_drawing(os.path.join(HERE, "kvod-icon.txt"))
    big, small = pictures[32], pictures[16]
    images = [
        (32, 1, PALETTE2, dib(indices2(big), mask(big), 1, PALETTE2)),
        (32, 4, PALETTE16, dib(indices16(big), mask(big), 4, PALETTE16)),
        (16, 4, PALETTE16, dib(indices16(small), mask(small), 4, PALETTE16)),
    ]
    with open(os.path.join(HERE, "kvod.ico"), "wb") as f:
        f.write(ico(images))
    for size, rows in ((32, big), (16, small)):
        with open(os.path.join(HERE, f"kvod-{size}.png"), "wb") as f:
            f.write(png(rows))


if __name__ == "__main__":
    main()
