"""Every menu keeps one underlined letter per item in every catalogue, and no two
items of a menu (nor two menus of the menu bar) share one: Alt and the letter
then always reach the item the player reads.

menu_mnemonics.py MENU_TABLES.cpp CATALOGUE.po..."""

import re
import sys


def menus(source):
    """The menu bar's titles and each menu's items, as the table lists them."""
    bar, current, result = [], None, []
    for kind, text in re.findall(r'\{K::(popup|item|endPopup)\s*,\s*(?:AfxText\("((?:[^"\\]|\\.)*)"\)|nullptr)', source):
        if kind == "popup":
            bar.append(text)
            current = []
        elif kind == "item" and current is not None and "&" in text:
            current.append(text)
        elif kind == "endPopup" and current is not None:
            result.append(current)
            current = None
    return [bar] + result


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"t": "\t", "n": "\n", '"': '"', "\\": "\\"}.get(m.group(1), m.group(1)), text)


def catalogue(path):
    found = {}
    for msgid, msgstr in re.findall(r'^msgid "((?:[^"\\]|\\.)*)"\nmsgstr "((?:[^"\\]|\\.)*)"', open(path, encoding="utf-8").read(), re.M):
        found[unquote(msgid)] = unquote(msgstr)
    return found


def letter(text):
    m = re.search(r"&(.)", text.split("\t")[0])
    return m.group(1).lower() if m else None


faults = []
tables = menus(open(sys.argv[1], encoding="utf-8").read())
for path in sys.argv[2:]:
    texts = catalogue(path)
    for items in tables:
        shown = [texts.get(unquote(item)) or unquote(item) for item in items]
        letters = [letter(t) for t in shown]
        for t, l in zip(shown, letters):
            if l is None:
                faults.append(f"{path}: no underlined letter in {t!r}")
        taken = [l for l in letters if l]
        for l in sorted(set(taken)):
            if taken.count(l) > 1:
                faults.append(f"{path}: '{l}' underlined twice in " + ", ".join(repr(t) for t, x in zip(shown, letters) if x == l))
print("\n".join(faults) if faults else "every menu's letters are its own")
sys.exit(1 if faults else 0)
