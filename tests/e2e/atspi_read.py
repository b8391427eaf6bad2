#!/usr/bin/python3
"""Reads the program's window the way an assistive technology does, over AT-SPI.

Usage: atspi_read.py NAME...   For each accessible whose name is NAME (the controls' names today),
prints one line: NAME<TAB>x y width height (screen pixels)<TAB>its text, with tabs and newlines
escaped. The text is what the Text interface gives, else the description. Exits 1 when a name is
not found within a few seconds.
"""
import sys
import time

import pyatspi


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and "velora" in app.name.lower():
            return app
    return None


def walk(node, found, wanted, depth=0):
    if node is None or depth > 12:
        return
    if node.name in wanted and node.name not in found:
        found[node.name] = node
    for child in node:
        walk(child, found, wanted, depth + 1)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.description or ""


def main():
    wanted = set(sys.argv[1:])
    found = {}
    deadline = time.time() + 20
    while time.time() < deadline:
        app = find_app()
        if app is not None:
            found.clear()
            walk(app, found, wanted)
            if len(found) == len(wanted):
                break
        time.sleep(0.5)
    missing = wanted - set(found)
    if missing:
        print("not found over AT-SPI: " + ", ".join(sorted(missing)), file=sys.stderr)
        return 1
    for name in sys.argv[1:]:
        node = found[name]
        ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        text = text_of(node).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
        print(f"{name}\t{ext.x} {ext.y} {ext.width} {ext.height}\t{text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
