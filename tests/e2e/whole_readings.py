#!/usr/bin/python3
"""Whole readings of all eight spreads, as a person does them with the mouse, heard over AT-SPI.

Run by whole_readings_test.sh inside a private X server and D-Bus session, with the program's
window open and its title intro over. For every spread: pick it in the menu, drag a back onto every
position, Open (every pile shows a face and a name), Outcome, Next round the whole ring checking
number, title and interpretation against the catalogue, Prev twice, Help, Exit Text; after the
last reading, Shuffle (all 78 backs come back). Prints a line per reading and a count at the end; exits 1 on any fault.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from match_face import read_bmp, read_ppm  # noqa: E402

HELP_START = "Many years of experience"
HELP_END = "Have fun and good luck!"
WINDOW_TITLE = "Velora's Vudove"
# Where the backs stand in their rows (twips): the first back's corner, the step to the next one
# and the rows' tops; and how far the layout shifts the piles up and left.
LAYOUTS = {
    15: {"name": "Standard", "offset": 0, "first_left": 240, "spacing": 360, "row_tops": (5520, 6600, 7680)},
    12: {"name": "Large", "offset": 80, "first_left": 240, "spacing": 324, "row_tops": (5280, 6120, 6960)},
}
# A back is dropped with its corner this far inside the pile's corner; the drop window reaches 120
# twips right and 220 down, so whole-pixel rounding cannot push it out.
DROP_INSET = 40
# The shuffle animation: 79 hide ticks and 78 show ticks, 80 ms apart.
SHUFFLE_SECONDS = 12.56
READER = re.compile(r"^Position (\d+)$")
PILE = re.compile(r"^Position (\d+)(?:, (.*))?: (.*)$")


class Fault(Exception):
    pass


faults = []


def fault(text):
    print("FAULT: " + text, file=sys.stderr)
    faults.append(text)


# ---- the pointer -------------------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def move(x, y):
    xdotool("mousemove", x, y)
    time.sleep(0.05)


def click(x, y):
    """A pointer comes to rest on what it clicks: two small moves, then press and release."""
    move(x - 1, y)
    move(x, y)
    xdotool("mousedown", 1)
    time.sleep(0.05)
    xdotool("mouseup", 1)
    time.sleep(0.15)


def drag(x1, y1, x2, y2, steps=8):
    move(x1 - 1, y1)
    move(x1, y1)
    xdotool("mousedown", 1)
    time.sleep(0.05)
    for i in range(1, steps + 1):
        move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
    xdotool("mouseup", 1)
    time.sleep(0.1)


# ---- the accessibility tree ----------------------------------------------------------------------

def find_app(timeout=15.0):
    """The program's application, once it has registered on the accessibility bus."""
    deadline = time.time() + timeout
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name and "velora" in app.name.lower():
                return app
        if time.time() > deadline:
            return None
        time.sleep(0.3)


def showing_nodes():
    """Every accessible of the window that is showing, as (name, node)."""
    app = find_app()
    if app is None:
        raise Fault("the program is not on the accessibility bus")
    found = []

    def walk(node, depth):
        if node is None or depth > 12:
            return
        if node.getState().contains(pyatspi.STATE_SHOWING):
            found.append((node.name or "", node))
        for child in node:
            walk(child, depth + 1)

    walk(app, 0)
    return found


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name or ""


# The tree gives places in the toolkit's own pixels, which a scale factor makes larger on the screen.
scale = 1.0


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return tuple(round(v * scale) for v in (e.x, e.y, e.width, e.height))


def wait_for(read, expected, what, timeout=4.0):
    """Polls read() until it gives expected; a fault names what was read last."""
    deadline = time.time() + timeout
    while True:
        value = read()
        if value == expected or time.time() > deadline:
            break
        time.sleep(0.1)
    if value != expected:
        fault(f"{what}: read {shorten(value)!r}, expected {shorten(expected)!r}")
    return value


def shorten(value):
    return value[:70] + "..." if isinstance(value, str) and len(value) > 70 else value


def is_button(node):
    return node.getRole() == pyatspi.ROLE_PUSH_BUTTON


def node_named(name, timeout=4.0, kind=lambda node: True):
    deadline = time.time() + timeout
    while True:
        for n, node in showing_nodes():
            if n == name and kind(node):
                return node
        if time.time() > deadline:
            raise Fault(f"no showing \"{name}\" in the accessibility tree")
        time.sleep(0.2)


def click_named(name, kind=is_button):
    x, y, w, h = extents(node_named(name, kind=kind))
    click(x + w // 2, y + h // 2)


# ---- the screen -------------------------------------------------------------------------------

class Screen:
    def __init__(self, args):
        self.work = args.work
        self.client = f"{args.size[0]}x{args.size[1]}+{args.origin[0]}+{args.origin[1]}"

    def shot(self, keep=None):
        """The whole screen as a PPM (width, height, pixels); the client area kept as PNG if asked."""
        png, ppm = os.path.join(self.work, "root.png"), os.path.join(self.work, "root.ppm")
        subprocess.run(["import", "-window", "root", png], check=True)
        subprocess.run(["convert", png, ppm], check=True)
        if keep:
            subprocess.run(["convert", png, "-crop", self.client, "+repage", keep], check=True)
        return read_ppm(ppm)


def region(shot, x, y, w, h):
    width, height, pixels = shot
    rows = []
    for r in range(max(0, y), min(height, y + h)):
        start = (r * width + max(0, x)) * 3
        rows.append(pixels[start:start + (min(width, x + w) - max(0, x)) * 3])
    return rows


def mean_colour(rows):
    total, count = [0, 0, 0], 0
    for row in rows:
        for i in range(0, len(row), 3):
            for c in range(3):
                total[c] += row[i + c]
            count += 1
    return [t / max(count, 1) for t in total]


def yellow_pixels(rows):
    """Pixels of the names' yellow, also where small letters are smoothed into a light face."""
    return sum(1 for row in rows for i in range(0, len(row), 3)
               if row[i] > 150 and row[i + 1] > 140 and row[i + 2] < row[i] - 80)


# ---- one reading --------------------------------------------------------------------------------

class Reading:
    def __init__(self, args, catalogue):
        self.args = args
        self.layout = LAYOUTS[args.twips_per_pixel]
        self.tpp = args.twips_per_pixel
        self.x0, self.y0 = args.origin
        self.spreads = catalogue["spreads"]
        self.cards = {c["name"]: c for c in catalogue["cards"]}
        self.screen = Screen(args)
        self.faces = {}
        self.positions_read = 0

    def px(self, twips_x, twips_y):
        return self.x0 + twips_x // self.tpp, self.y0 + twips_y // self.tpp

    def back_corner(self, slot):
        row, column = divmod(slot, 26)
        return self.layout["first_left"] + column * self.layout["spacing"], self.layout["row_tops"][row]

    def pile_corner(self, spread, p):
        left, top = spread["piles"][p]
        return left - self.layout["offset"], top - self.layout["offset"]

    def piles(self):
        """The positions in the tree: {k: (title, state, node)}."""
        found = {}
        for name, node in showing_nodes():
            m = PILE.match(name)
            if m:
                found[int(m.group(1))] = (m.group(2), m.group(3), node)
        return found

    def expect_positions(self, spread, state, what):
        """Every position of the spread showing with its title and the given state, and no other."""
        n = len(spread["piles"])
        expected = {k: (spread["titles"][k - 1], state) for k in range(1, n + 1)}
        read = lambda: {k: (t, s) for k, (t, s, _) in self.piles().items()}  # noqa: E731
        wait_for(read, expected, f"{spread['name']}: positions {what}")

    def place_backs(self, index, spread):
        n = len(spread["piles"])
        for p in range(n):
            # Backs from all three rows, a different set for every spread.
            slot = (5 * index + 6 * p) % 78
            back_left, back_top = self.back_corner(slot)
            pile_left, pile_top = self.pile_corner(spread, p)
            hold = 100  # where the back is taken, inside its corner
            x1, y1 = self.px(back_left + hold, back_top + hold)
            x2 = x1 + round((pile_left + DROP_INSET - back_left) / self.tpp)
            y2 = y1 + round((pile_top + DROP_INSET - back_top) / self.tpp)
            drag(x1, y1, x2, y2)
        self.expect_positions(spread, "face down", "after the drops")

    def check_pile_places(self, spread):
        """The piles stand where the catalogue puts them, less the layout's offsets."""
        for k, (_, _, node) in sorted(self.piles().items()):
            x, y, _, _ = extents(node)
            want = self.px(*self.pile_corner(spread, k - 1))
            if abs(x - want[0]) > 1 or abs(y - want[1]) > 1:
                fault(f"{spread['name']}: position {k} stands at ({x}, {y}), the catalogue puts it at {want}")

    def face(self, stem):
        if stem not in self.faces:
            self.faces[stem] = read_bmp(os.path.join(self.args.cards, stem + ".bmp"))
        return self.faces[stem]

    def check_face(self, shot, spread, k, card, node):
        """The pile shows the face of the card it names: pixel for pixel at 96 DPI, by its colours
        when scaled up (the name label lies over the face's lower edge, so the top rows count)."""
        x, y, w, h = extents(node)
        fw, fh, rows = self.face(card["stem"])
        top = fh * 3 // 5
        if self.tpp == 15:
            ok = region(shot, x, y, fw, top) == rows[:top]
        else:
            seen = mean_colour(region(shot, x, y, w, h * 3 // 5))
            drawn = mean_colour(rows[:top])
            ok = max(abs(a - b) for a, b in zip(seen, drawn)) < 16
        if not ok:
            fault(f"{spread['name']}: position {k} does not show the face of {card['name']} ({card['stem']})")

    def open_cards(self, index, spread):
        click_named("Open")
        time.sleep(0.8)  # the faces come 280 ms after the click
        n = len(spread["piles"])
        deadline = time.time() + 4
        while True:
            piles = self.piles()
            if all(k in piles and piles[k][1] != "face down" for k in range(1, n + 1)) or time.time() > deadline:
                break
            time.sleep(0.2)
        slug = re.sub(r"[^a-z0-9]+", "-", spread["name"].lower()).strip("-")
        shot = self.screen.shot(os.path.join(self.args.shots, f"{index + 1}-{slug}.png"))
        names = {}
        labels = {}
        for name, node in showing_nodes():
            m = re.match(r"^Card on position (\d+)$", node.description or "")
            if m:
                labels[int(m.group(1))] = (name, node)
        for k in range(1, n + 1):
            title, card_name, node = piles.get(k, (None, None, None))
            if card_name not in self.cards:
                fault(f"{spread['name']}: position {k} reads {card_name!r}, no card's name")
                continue
            if title != spread["titles"][k - 1]:
                fault(f"{spread['name']}: position {k} is titled {title!r}")
            names[k] = card_name
            self.check_face(shot, spread, k, self.cards[card_name], node)
            label = labels.get(k)
            if label is None or label[0] != card_name:
                fault(f"{spread['name']}: the name under position {k} reads {label and label[0]!r}, not {card_name}")
            elif k != 13:  # the thirteenth pile lies over its own name, by design
                lx, ly, lw, lh = extents(label[1])
                if yellow_pixels(region(shot, lx, ly, lw, lh)) < 20:
                    fault(f"{spread['name']}: the name {card_name} under position {k} is not seen on the screen")
        if len(set(names.values())) != len(names):
            fault(f"{spread['name']}: one card lies on two positions: {names}")
        return names

    def read_reader(self, spread, k, names, nodes, step):
        number, title, text = nodes
        what = f"{spread['name']}: {step} to position {k}"
        wait_for(lambda: number.name, f"Position {k}", f"{what}, the number")
        wait_for(lambda: text_of(title), spread["titles"][k - 1], f"{what}, the title")
        card = self.cards.get(names.get(k, ""), {})
        wait_for(lambda: text_of(text), card.get("meaning"), f"{what}, the interpretation of {names.get(k)}")
        self.positions_read += 1

    def read_through(self, spread, names):
        click_named("Outcome")
        number = title = text = None
        deadline = time.time() + 4
        while not (number and title and text):
            for name, node in showing_nodes():
                if READER.match(name):
                    number = node
                elif name == "Position title":
                    title = node
                elif name == "Interpretation":
                    text = node
            if time.time() > deadline:
                raise Fault(f"{spread['name']}: Outcome opened no reader")
            time.sleep(0.2)
        nodes = (number, title, text)
        next_button, prev_button = node_named("Next"), node_named("Prev")
        n = len(spread["piles"])
        self.read_reader(spread, 1, names, nodes, "Outcome")
        for k in list(range(2, n + 1)) + [1]:  # round the ring and back to the start
            x, y, w, h = extents(next_button)
            click(x + w // 2, y + h // 2)
            self.read_reader(spread, k, names, nodes, "Next")
        for k in [n, n - 1] if n > 1 else [1]:
            x, y, w, h = extents(prev_button)
            click(x + w // 2, y + h // 2)
            self.read_reader(spread, k, names, nodes, "Prev")

    def help_and_exit(self, spread):
        click_named("Help")
        # The help text box is named as the Help button is.
        help_text = text_of(node_named("Help", kind=lambda node: not is_button(node)))
        if not (help_text.startswith(HELP_START) and help_text.endswith(HELP_END)):
            fault(f"{spread['name']}: Help shows {shorten(help_text)!r}")
        wait_for(lambda: text_of(node_named("Title")), WINDOW_TITLE, f"{spread['name']}: the help title")
        click_named("Exit Text")
        panel = {"Title", "Exit Text", "Next", "Prev", "Interpretation", "Position title"}
        wait_for(lambda: sorted(panel & {n for n, _ in showing_nodes()}), [],
                 f"{spread['name']}: side panel controls in sight after Exit Text")

    def backs_showing(self):
        return sum(1 for name, _ in showing_nodes() if name.startswith("Face-down card, "))

    def shuffle(self, spread):
        click_named("Shuffle")
        clicked = time.time()
        time.sleep(3)  # about 37 backs have vanished by now
        midway = self.backs_showing()
        if midway >= 78:
            fault(f"{spread['name']}: 3 s into Shuffle all {midway} backs are still showing")
        time.sleep(max(0.0, clicked + SHUFFLE_SECONDS + 0.5 - time.time()))
        back = wait_for(self.backs_showing, 78, f"{spread['name']}: backs showing after Shuffle", timeout=3)
        self.expect_positions(spread, "empty", "after Shuffle")
        return midway, back

    def run(self, index, spread, last):
        click_named(spread["name"], kind=lambda node: True)
        self.expect_positions(spread, "empty", "after the pick")
        self.check_pile_places(spread)
        self.place_backs(index, spread)
        names = self.open_cards(index, spread)
        self.read_through(spread, names)
        self.help_and_exit(spread)
        # The next pick starts a new reading anyway; the shuffle's 13 s are watched once, at the end.
        if not last:
            print(f"{spread['name']}: {len(names)} cards opened and read", flush=True)
            return
        midway, back = self.shuffle(spread)
        print(f"{spread['name']}: {len(names)} cards opened and read; "
              f"{midway} backs showing midway through Shuffle, {back} after it", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--cards", required=True)
    parser.add_argument("--origin", type=int, nargs=2, required=True)
    parser.add_argument("--size", type=int, nargs=2, required=True)
    parser.add_argument("--twips-per-pixel", type=int, choices=sorted(LAYOUTS), required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    with open(args.catalogue) as f:
        catalogue = json.load(f)
    global scale
    scale = 15 / args.twips_per_pixel
    reading = Reading(args, catalogue)
    completed = 0
    started = time.time()
    for index, spread in enumerate(catalogue["spreads"]):
        before = len(faults)
        try:
            reading.run(index, spread, index == len(catalogue["spreads"]) - 1)
        except Fault as e:
            fault(str(e))
        if len(faults) == before:
            completed += 1
    mode = reading.layout["name"]
    print(f"{mode}: {completed} of {len(catalogue['spreads'])} readings completed, "
          f"{reading.positions_read} reader steps checked, in {time.time() - started:.0f} s")
    return 0 if not faults else 1


if __name__ == "__main__":
    sys.exit(main())
