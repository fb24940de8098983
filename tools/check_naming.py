#!/usr/bin/env python3
"""Checks that the framework's private Qt layer, the tests and the benchmarks
name their own variables plainly.

framework/qt, tests/ and bench/ declare their fields, locals and their own
functions' parameters in lowerCamelCase without a type or scope prefix (`wnd`,
`retained`, `scale`): a declaration named like `pWnd`, `bRetained`, `strText`,
`lResult`, `wHours` or `m_area` there is a fault. Parameters on a line of their
own are not read (a public signature of framework/*.h may keep its names where
framework/qt implements it), and `wParam` and `lParam`, the two words of a
message, keep their names everywhere. The game's layers and the public
framework keep their Hungarian names and are not read.

Usage: check_naming.py [SOURCE_ROOT]    (default: the folder above tools/)
Prints one line per fault ("file:line: what") and exits 1 if there is any.
"""

import os
import re
import sys

from source_tree import read_lines, source_files, strip_comment, under

# Where variables are named plainly.
PLAIN_NAMES = ["framework/qt", "tests", "bench"]

# A name with a type prefix (pWnd, bRetained, nID, dwStyle, strText, lpszName,
# rcItem, ptStart, cxWidth, lResult, wHours, hIcon, dValue ...) or a scope
# prefix (m_area, s_cache, g_app).
PREFIXED_NAME = (r"(?:(?:m|s|g)_\w+|(?!(?:wParam|lParam)\b)"
                 r"(?:lpsz|psz|pfn|str|dw|lp|rc|pt|cx|cy|p|b|n|d|h|l|w)[A-Z]\w*)")
# The type of a declaration: qualifiers, a (qualified, templated) name, and
# pointers or references.
DECL_TYPE = (r"(?:(?:static|const|constexpr|mutable|inline|thread_local|volatile|unsigned|signed|auto)\s+)*"
             r"[A-Za-z_][\w:]*(?:<[^;()]*>)?(?:\s*const)?(?:\s*[*&]+\s*|\s+)(?:const\s+)?")
# A declaration statement (a field, a local, a global) whose first declarator
# is prefixed: `bool bInPaint = false;`, `CWnd* pWnd;`, `QString strText{...}`.
PREFIXED_DECL = re.compile(r"^\s*(?!(?:return|delete|case|goto|throw|else|new|using|typedef)\b)" + DECL_TYPE +
                           r"(?P<name>" + PREFIXED_NAME + r")\s*(?:=(?!=)|;|\{|\[)")
# A declaration of several variables, the first prefixed, on a line with no
# parentheses: `WORD wHours, wMinutes;` (parameters on a line of their own end
# in a parenthesis or a comma).
PREFIXED_LIST_DECL = re.compile(r"^\s*(?!(?:return|delete|case|goto|throw|else|new|using|typedef)\b)" + DECL_TYPE +
                                r"(?P<name>" + PREFIXED_NAME + r")\s*,[^()]*;\s*$")
# A variable declared in a for, if or switch: `for (AfxWindow* pChild : ...)`.
PREFIXED_CONDITION_DECL = re.compile(r"\b(?:for|if|switch|while)\s*\(\s*" + DECL_TYPE +
                                     r"(?P<name>" + PREFIXED_NAME + r")\s*(?::|=(?!=)|\{)")
# A structured binding: `auto& [nID, nQtId] = ...`.
PREFIXED_BINDING = re.compile(r"\bauto\s*[&*]*\s*\[(?P<names>[^\]]*)\]")


def naming_faults(rel_file, lines):
    """Declarations whose names carry a prefix."""
    faults = []
    for number, line in enumerate(lines, 1):
        code = strip_comment(line)
        names = []
        for pattern in (PREFIXED_DECL, PREFIXED_LIST_DECL, PREFIXED_CONDITION_DECL):
            names += [m.group("name") for m in pattern.finditer(code)]
        for m in PREFIXED_BINDING.finditer(code):
            names += [n.strip() for n in m.group("names").split(",")
                      if re.fullmatch(PREFIXED_NAME, n.strip())]
        for name in dict.fromkeys(names):
            faults.append(f"{rel_file}:{number}: declares `{name}`; {' and '.join(PLAIN_NAMES)} name their own "
                          "variables in lowerCamelCase without a type or scope prefix (e.g. `wnd`, `retained`)")
    return faults


def check_tree(root):
    faults = []
    for rel_file in source_files(root):
        if any(under(rel_file, folder) for folder in PLAIN_NAMES):
            faults.extend(naming_faults(rel_file, read_lines(root, rel_file)))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check_tree(os.path.abspath(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_naming: {len(faults)} name(s) with a type or scope prefix")
        return 1
    print(f"check_naming: the names in {', '.join(PLAIN_NAMES)} are plain")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
