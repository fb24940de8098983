"""A language's help page is there beside its catalogue (and its catalogue
beside the page), has every section and topic anchor of the English page, and
leaves no paragraph, heading or list item in English.

    check_help.py help/tolvex.html help/tolvex_LANG.html res/translations/LANG.po
"""
import html
import os
import re
import sys


def anchors(page):
    return set(re.findall(r'name="([^"]+)"', page))


def blocks(page):
    """The text of every paragraph, heading, list item and table cell."""
    found = re.findall(r"<(p|h[1-6]|li|td|th|dd|dt)\b[^>]*>(.*?)</\1>", page, re.S)
    texts = (html.unescape(re.sub(r"<[^>]+>", "", body)) for _, body in found)
    return {" ".join(t.split()) for t in texts}


def main(english_path, translated_path, catalogue_path):
    english = open(english_path, encoding="utf-8").read()
    if not os.path.exists(catalogue_path):
        print(f"{catalogue_path}: missing; a help page needs its catalogue (a language is both files)")
        return 1
    try:
        translated = open(translated_path, encoding="utf-8").read()
    except FileNotFoundError:
        print(f"{translated_path}: missing; every catalogue has its help page")
        return 1
    problems = []
    missing = sorted(anchors(english) - anchors(translated))
    if missing:
        problems.append("sections and topics missing (by anchor): " + ", ".join(missing))
    # Long enough to be prose, not a name or a key ("Ctrl+Z", "Tolvex").
    untranslated = sorted(t for t in blocks(english) & blocks(translated) if len(t) >= 40)
    if untranslated:
        problems.append("still in English:\n" + "\n".join("    " + t for t in untranslated))
    for problem in problems:
        print(f"{translated_path}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
