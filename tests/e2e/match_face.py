#!/usr/bin/python3
"""Which face picture of the cards folder a screenshot shows at a place, pixel for pixel.

Usage: match_face.py SHOT.ppm CARDS_FOLDER X Y ROWS [--turned] [--columns=N]
(X, Y: the picture's top-left corner in the shot.) Prints the stem of the 24-bit bitmap whose
every pixel of its top ROWS rows the shot shows there, or "none". The card's name label lies over
the lower edge of the face, so the rows beneath it are left out. With --turned, the bitmaps are
matched turned half round, as a reversed card shows them; with --columns, only the first N columns
are compared (a scaled screen draws only the whole device pixels inside a box).
"""
import os
import struct
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", "a binary 8-bit PPM"
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        return None
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        return None
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        row = y if height < 0 else abs(height) - 1 - y
        start = offset + row * stride
        bgr = data[start:start + width * 3]
        rows.append(bytes(b for i in range(0, len(bgr), 3) for b in (bgr[i + 2], bgr[i + 1], bgr[i])))
    return width, abs(height), rows


def half_turned(face):
    width, height, rows = face
    return width, height, [b"".join(row[i:i + 3] for i in range(len(row) - 3, -1, -3)) for row in reversed(rows)]


def main():
    shot, folder, x, y, top_rows = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
    options = sys.argv[6:]
    turned = "--turned" in options
    columns = next((int(o.split("=")[1]) for o in options if o.startswith("--columns=")), None)
    width, height, pixels = read_ppm(shot)
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".bmp") or name == "Bck.bmp":
            continue
        face = read_bmp(os.path.join(folder, name))
        if face is None:
            continue
        fw, fh, rows = half_turned(face) if turned else face
        if x + fw > width or y + fh > height:
            continue
        if columns is not None and columns < fw:
            fw, rows = columns, [row[:columns * 3] for row in rows]
        if all(pixels[((y + r) * width + x) * 3:((y + r) * width + x + fw) * 3] == rows[r] for r in range(min(fh, top_rows))):
            print(name[:-4])
            return 0
    print("none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
