#!/usr/bin/python3
"""Which face picture of the cards folder a screenshot shows at a place, by its colours: for a face
drawn scaled, where no pixel need match.

Usage: nearest_face.py SHOT.ppm CARDS_FOLDER X Y
(X, Y: the picture's top-left corner in the shot.) Prints the stem of the 24-bit bitmap whose mean
colour over its top three fifths (the name label lies over the lower edge) is nearest to the shot's
there, or "none" when no face is clearly nearer than every other.
"""
import os
import sys

from match_face import read_bmp, read_ppm


def mean(rows):
    count = sum(len(row) for row in rows) // 3
    return [sum(row[i] for row in rows for i in range(c, len(row), 3)) / count for c in range(3)]


def main():
    shot, folder, x, y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    width, height, pixels = read_ppm(shot)
    distances = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".bmp") or name == "Bck.bmp":
            continue
        face = read_bmp(os.path.join(folder, name))
        if face is None:
            continue
        fw, fh, rows = face
        top = fh * 3 // 5
        if x + fw > width or y + top > height:
            continue
        seen = mean([pixels[((y + r) * width + x) * 3:((y + r) * width + x + fw) * 3] for r in range(top)])
        drawn = mean(rows[:top])
        distances.append((max(abs(a - b) for a, b in zip(seen, drawn)), name[:-4]))
    distances.sort()
    # Clearly the one: close in every channel, and the next face well behind.
    if len(distances) >= 2 and distances[0][0] < 6 and distances[1][0] > 2 * distances[0][0] + 4:
        print(distances[0][1])
    else:
        print("none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
