#!/usr/bin/env python3
"""Phrase figures for the 78 card interpretations.

Reads the paragraph tables straight from src/deck/meanings_*.cpp and prints the
figures an editor checks when reading the cards in a row: how paragraphs open,
recurring stock phrases, repeated word runs shared between cards, and card lengths.

    python3 tools/text_figures/text_figures.py            # figures
    python3 tools/text_figures/text_figures.py --dump     # every card as plain text
    python3 tools/text_figures/text_figures.py --dump 69  # one card (catalogue row)
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Catalogue order: cups, major arcana, pentacles, swords, wands.
FILES = ["cups", "major", "pentacles", "swords", "wands"]
SIX_OF_WANDS = 69
VERSE = range(4, 10)  # the verse lines and the row of dots in the Six of Wands
NUMBERS = ["ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
PLURALS = ["aces", "twos", "threes", "fours", "fives", "sixes", "sevens", "eights", "nines", "tens"]
ORDINALS = ["first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"]
COURTS = ["page", "knight", "queen", "king"]
RANKS = {n.capitalize(): (pl, {n, o}) for n, pl, o in zip(NUMBERS, PLURALS, ORDINALS)}
RANKS.update({c.capitalize(): (c + "s", {c}) for c in COURTS})
OUTCOME = re.compile(r"outcome|\b(as|for|in|marks) (an?|the) result\b|as a result\b|(close|closes|closing) (of )?a "
                     r"spread|end of the reading|of a reading\b|final (card|answer|word)|answers? (to )?a question|"
                     r"answer to a question|for an answer|as an answer|yes-or-no", re.I)


def literals_and_commas(block):
    """Yields string literal bodies and the commas between them, skipping comments."""
    i, n = 0, len(block)
    while i < n:
        c = block[i]
        if block.startswith("//", i):
            i = block.index("\n", i) if "\n" in block[i:] else n
        elif c == '"':
            j = i + 1
            buf = []
            while block[j] != '"':
                if block[j] == "\\":
                    buf.append(block[j + 1])
                    j += 2
                else:
                    buf.append(block[j])
                    j += 1
            yield "".join(buf)
            i = j + 1
        elif c == ",":
            yield None
            i += 1
        else:
            i += 1


def load_cards():
    cards = []
    for stem in FILES:
        text = (ROOT / "src" / "deck" / f"meanings_{stem}.cpp").read_text()
        heads = list(re.finditer(r"^\s*// (\d+) (.+?) \((\d+) paragraphs?\)\s*$", text, re.M))
        for k, head in enumerate(heads):
            end = heads[k + 1].start() if k + 1 < len(heads) else text.rindex("}};")
            paragraphs, current = [], None
            for tok in literals_and_commas(text[head.end():end]):
                if tok is None:
                    if current is not None:
                        paragraphs.append(current)
                    current = None
                else:
                    current = (current or "") + tok
            if current is not None:
                paragraphs.append(current)
            cards.append((head.group(2), paragraphs))
    assert len(cards) == 78, len(cards)
    return cards


def words(text):
    return re.findall(r"[A-Za-z][A-Za-z'-]*", text)


def sentences(text):
    return [s.strip() for s in re.split(r"(?<=[.!?])\s+(?=[A-Z\"'])", text.strip()) if s.strip()]


def prose(row, paragraphs):
    """The interpretation paragraphs (not the summary, not the verse)."""
    return [p for i, p in enumerate(paragraphs[:-1]) if not (row == SIX_OF_WANDS and i in VERSE)]


def figures(cards):
    opening = collections.Counter()
    opening_cards = collections.defaultdict(set)
    for row, (name, paras) in enumerate(cards):
        for p in prose(row, paras) + [paras[-1]]:
            key = " ".join(words(p)[:2])
            opening[key] += 1
            opening_cards[key].add(name)
    print("Two-word paragraph openings (all paragraphs except the verse), most used:")
    for key, n in opening.most_common(12):
        print(f"  {n:3d}  {key}")
    print(f"  largest: {opening.most_common(1)[0][1]}  (limit 8)")

    first = collections.Counter(" ".join(words(paras[0])[:2]) for _, paras in cards)
    print("Card openings (first two words of the first paragraph), used more than twice:")
    for key, n in first.most_common():
        if n > 2:
            print(f"  {n:3d}  {key}")
    closing = collections.Counter()
    for row, (_, paras) in enumerate(cards):
        last = sentences(prose(row, paras)[-1])[-1]
        closing[" ".join(words(last)[:2])] += 1
    print("Card closings (first two words of the last sentence before the summary), used more than twice:")
    for key, n in closing.most_common():
        if n > 2:
            print(f"  {n:3d}  {key}")

    in_love_open = sum(1 for row, (_, ps) in enumerate(cards) for p in prose(row, ps) if p.startswith("In love"))
    in_love_any = sum(1 for row, (_, ps) in enumerate(cards) for p in prose(row, ps) for s in sentences(p)
                      if s.startswith("In love"))
    print(f"Paragraphs opening with \"In love\": {in_love_open}; sentences opening with it: {in_love_any}")

    def cards_with(pattern):
        rx = re.compile(pattern, re.I)
        return [name for _, (name, ps) in enumerate(cards) if rx.search("".join(ps))]

    outcome = [(name, s) for row, (name, ps) in enumerate(cards) for s in sentences(" ".join(prose(row, ps)))
               if OUTCOME.search(s)]
    print(f"Cards with an \"as an outcome\" sentence (outcome, result, answer, close of a spread): "
          f"{len({n for n, _ in outcome})}")
    for n, s in outcome:
        print(f"    {n}: {s[:100]}")
    for word in ["quiet", "honest"]:
        n = len(cards_with(r"\b" + word))
        print(f"Cards using \"{word}\" (any form): {n}")

    # Stock sentences: what a number or a court rank means in every suit, said on a particular card.
    stock = collections.defaultdict(list)
    for row, (name, ps) in enumerate(cards):
        if 14 <= row <= 35:
            continue
        for s in sentences(" ".join(prose(row, ps))):
            lw = [w.lower() for w in words(s)]
            for rank, forms in RANKS.items():
                plural, single = forms
                general = ("suit" in lw or "suits" in lw or "number" in lw or "arcana" in lw)
                if plural in lw or (single & set(lw) and general and not re.search(
                        r"\b(" + "|".join(single) + r") of (cups|pentacles|swords|wands)\b", s, re.I)):
                    if name.split()[0].lower() in single:
                        stock[rank].append((name, s))
    total = sorted({n for v in stock.values() for n, _ in v})
    print(f"Minor cards with a stock sentence about their number or rank in every suit: {len(total)} of 56")
    for rank in RANKS:
        if stock[rank]:
            print(f"  {rank}: {len(stock[rank])}")
            for n, s in stock[rank]:
                print(f"    {n}: {s[:100]}")

    # Runs of six words that appear in more than one card.
    seen = collections.defaultdict(set)
    for row, (name, ps) in enumerate(cards):
        w = [x.lower() for x in words(" ".join(prose(row, ps)))]
        for i in range(len(w) - 5):
            seen[" ".join(w[i:i + 6])].add(name)
    shared = sorted((k for k, v in seen.items() if len(v) > 1), key=lambda k: -len(seen[k]))
    print(f"Six-word runs shared by two or more cards: {len(shared)}")
    for k in shared[:15]:
        print(f"  {len(seen[k]):2d}  {k}")

    sizes = sorted((len(words(" ".join(prose(row, ps)))), name) for row, (name, ps) in enumerate(cards))
    print("Shortest cards (words before the summary): " + ", ".join(f"{n} {c}" for c, n in sizes[:5]))
    print(f"Total words: {sum(len(words(''.join(ps))) for _, ps in cards)}")


def dump(cards, only=None):
    for row, (name, paras) in enumerate(cards):
        if only is not None and row != only:
            continue
        print(f"== {row} {name} ({len(paras)})")
        for p in paras:
            print(f"  {p}")
        print()


if __name__ == "__main__":
    cards = load_cards()
    if len(sys.argv) > 1 and sys.argv[1] == "--dump":
        dump(cards, int(sys.argv[2]) if len(sys.argv) > 2 else None)
    else:
        figures(cards)
