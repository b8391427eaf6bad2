#!/usr/bin/python3
"""Reads the journal window's list of readings over AT-SPI, as a screen reader reads it.

Usage: journal_rows.py   prints one line per reading shown: its cells' texts joined by tabs.
Waits a few seconds for the list to appear; exits 1 when it does not.
"""
import sys
import time

import pyatspi

LIST_NAME = "Readings, newest first"


def find(node, wanted, depth=0):
    if node is None or depth > 14:
        return None
    if node.name == wanted:
        return node
    for child in node:
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def main():
    deadline = time.time() + 10
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or not app.name or "velora" not in app.name.lower():
                continue
            listed = find(app, LIST_NAME)
            if listed is None:
                continue
            table = listed.queryTable()
            for row in range(table.nRows):
                cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
                print("\t".join((cell.name or "") if cell is not None else "" for cell in cells))
            return 0
        time.sleep(0.3)
    print(f"no list named {LIST_NAME} over AT-SPI", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
