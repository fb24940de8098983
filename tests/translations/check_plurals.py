"""Every text with a count takes, for every count, the same form in the game
(Qt's catalogue, chosen by Qt's plural rules for the catalogue's language) as
the gettext file's Plural-Forms header says. Where they part, the header does
not match Qt 6.4's rules for that language (Hungarian and Turkish have one form
in Qt) or the forms stand in another order.

    check_plurals.py LOOKUP LANG.po COMPILED.qm
"""
import gettext
import os
import subprocess
import sys
import tempfile

COUNTS = list(range(0, 230)) + [1000, 1001, 1002, 1005, 1011, 1021, 100000, 1000001]


def main(lookup, po, qm):
    with tempfile.TemporaryDirectory() as work:
        mo = os.path.join(work, "catalogue.mo")
        subprocess.run(["msgfmt", "--output-file=" + mo, po], check=True)
        with open(mo, "rb") as f:
            translations = gettext.GNUTranslations(f)
    texts = sorted({key[0] for key in translations._catalog if isinstance(key, tuple)})
    if not texts:
        return 0
    requests = [(text, n) for text in texts for n in COUNTS]
    answer = subprocess.run([lookup, qm], check=True, capture_output=True, text=True,
                            input="".join(f"{n}\t{text}".replace("\n", "\\n") + "\n" for text, n in requests))
    qt_forms = [line.replace("\\n", "\n") for line in answer.stdout.split("\n")[: len(requests)]]
    lang = os.path.basename(po)[:-3]
    wrong = {}
    for (text, n), qt_form in zip(requests, qt_forms):
        expected = translations.ngettext(text, text, n)
        if qt_form != expected:
            wrong.setdefault(text, []).append((n, expected, qt_form))
    for text, cases in wrong.items():
        shown = "; ".join(f"{n}: gettext {e!r}, the game {q!r}" for n, e, q in cases[:4])
        distinct = len({q for (t, _), q in zip(requests, qt_forms) if t == text})
        print(f"{lang}: {text!r} takes another form in the game ({len(cases)} counts; {shown}). "
              f"The game shows {distinct} different forms: write Plural-Forms as Qt counts them for this language.")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
