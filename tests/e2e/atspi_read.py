#!/usr/bin/python3
"""Reads the program's window the way an assistive technology does, over AT-SPI.

Usage: atspi_read.py NAME...   For each accessible whose name is NAME (or starts with NAME less a
final '*'), prints one line: its name<TAB>x y width height (screen pixels)<TAB>its text<TAB>
"showing" or "hidden", with tabs and newlines escaped. The text is what the Text interface gives,
else the name (a label is named by its text). Exits 1 when a name is not found within a few seconds.
       atspi_read.py --focused   prints the focused accessible's name<TAB>description.
       atspi_read.py --state NAME   prints "showing", "hidden", or "absent" when the tree holds no
                                    accessible of that name (hidden controls are left out of it).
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


def matches(name, wanted):
    return name == wanted or (wanted.endswith("*") and name.startswith(wanted[:-1]))


def walk(node, visit, depth=0):
    if node is None or depth > 12:
        return
    visit(node)
    for child in node:
        walk(child, visit, depth + 1)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name or ""


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def focused():
    deadline = time.time() + 10
    while time.time() < deadline:
        found = []
        app = find_app()
        if app is not None:
            walk(app, lambda n: found.append(n) if n.getState().contains(pyatspi.STATE_FOCUSED) else None)
        # The window is focused too; the control is the one deepest in the tree.
        controls = [n for n in found if n.getRole() != pyatspi.ROLE_FRAME]
        if controls:
            node = controls[-1]
            print(f"{escaped(node.name)}\t{escaped(node.description or '')}")
            return 0
        time.sleep(0.3)
    print("nothing has the focus over AT-SPI", file=sys.stderr)
    return 1


def state(wanted):
    deadline = time.time() + 10
    app = find_app()
    while app is None and time.time() < deadline:
        time.sleep(0.3)
        app = find_app()
    found = []
    walk(app, lambda n: found.append(n) if matches(n.name or "", wanted) else None)
    if not found:
        print("absent")
    elif any(n.getState().contains(pyatspi.STATE_SHOWING) for n in found):
        print("showing")
    else:
        print("hidden")
    return 0


def main():
    if sys.argv[1:] == ["--focused"]:
        return focused()
    if len(sys.argv) == 3 and sys.argv[1] == "--state":
        return state(sys.argv[2])
    wanted = sys.argv[1:]
    found = {}
    deadline = time.time() + 20
    while time.time() < deadline:
        app = find_app()
        if app is not None:
            found.clear()

            def visit(node):
                for w in wanted:
                    if w not in found and matches(node.name or "", w):
                        found[w] = node

            walk(app, visit)
            if len(found) == len(wanted):
                break
        time.sleep(0.5)
    missing = set(wanted) - set(found)
    if missing:
        print("not found over AT-SPI: " + ", ".join(sorted(missing)), file=sys.stderr)
        return 1
    for w in wanted:
        node = found[w]
        ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        showing = "showing" if node.getState().contains(pyatspi.STATE_SHOWING) else "hidden"
        print(f"{escaped(node.name)}\t{ext.x} {ext.y} {ext.width} {ext.height}\t{escaped(text_of(node))}\t{showing}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
