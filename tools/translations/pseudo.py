#!/usr/bin/env python3
"""A pseudo-language for the layout checks, made from the gettext template: every
text accented and 40 % longer, so that a dialog, a menu or a pane that only just
holds its English text shows up before the next real language clips in it. The
format directives (%d, %s, %1), the accelerator's & and the keys after a tab
stay as they are. Never shipped: the tests build it.

    tools/translations/pseudo.py IN.pot OUT.po
"""

import math
import re
import sys

ACCENTED = dict(zip("aceinorsuyzACEINORSUYZ", "åçéîñöŕšûýžÅÇÉÎÑÖŔŠÛÝŽ"))
# A directive, an escape (\n, \t, \"), the key part after a tab, or one character.
TOKEN = re.compile(r'%(?:\d+|[-+ #0]*\d*(?:\.\d+)?l{0,2}[diouxXcsfg%])|\\t[^"\\]*|\\.|.', re.S)


def stretch_line(line):
    """One line of a text (between \\n escapes), accented and padded."""
    tokens = TOKEN.findall(line)
    letters = [t for t in tokens if len(t) == 1 and t.isalpha()]
    out = []
    for t in tokens:
        out.append(ACCENTED.get(t, t) if len(t) == 1 else t)
    # The padding goes before the keys after a tab, so that they stay last.
    keys = out.pop() if out and out[-1].startswith("\\t") else ""
    extra = math.ceil(len(letters) * 0.4)
    pad = "".join(ACCENTED.get(c.lower(), c.lower()) for c in (letters or ["x"])) * (extra + 1)
    return "".join(out) + ("" if extra == 0 else pad[:extra]) + keys


def stretch(text):
    return "\\n".join(stretch_line(line) for line in text.split("\\n"))


def main():
    source, target = sys.argv[1], sys.argv[2]
    entries = open(source, encoding="utf-8").read().split("\n\n")
    out = ['msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
           '"Language: en\\n"\n"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n']
    for entry in entries:
        fields = {}
        key = None
        for line in entry.splitlines():
            if line.startswith("#"):
                continue
            m = re.match(r'(msgctxt|msgid|msgid_plural|msgstr(?:\[\d\])?) "(.*)"$', line)
            if m:
                key = m.group(1)
                fields[key] = m.group(2)
            elif line.startswith('"') and key:
                fields[key] += line[1:-1]
        if not fields.get("msgid"):
            continue
        lines = []
        if "msgctxt" in fields:
            lines.append('msgctxt "%s"' % fields["msgctxt"])
        lines.append('msgid "%s"' % fields["msgid"])
        if "msgid_plural" in fields:
            lines.append('msgid_plural "%s"' % fields["msgid_plural"])
            lines.append('msgstr[0] "%s"' % stretch(fields["msgid"]))
            lines.append('msgstr[1] "%s"' % stretch(fields["msgid_plural"]))
        else:
            lines.append('msgstr "%s"' % stretch(fields["msgid"]))
        out.append("\n".join(lines) + "\n")
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
