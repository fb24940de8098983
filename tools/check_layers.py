#!/usr/bin/env python3
"""Checks that every include in the source tree points down a layer, and that
the framework's private Qt layer, the tests and the benchmarks name their own
variables plainly.

The game's folders are layers, lowest first:

    framework < res < model < frame < game < board < shell

A file may include headers of its own layer and of the layers below it, never
of one above. Qt is included only in framework/qt (the framework's private
window layer), in the tests and in bench/; framework/qt's own headers are
private to the framework (the tests and bench/ may use them). tests/, bench/
and fuzz/ sit on top and may include any layer.

framework/qt, tests/ and bench/ declare their fields, locals and their own
functions' parameters in lowerCamelCase without a type or scope prefix (`wnd`,
`retained`, `scale`): a declaration named like `pWnd`, `bRetained`, `strText`
or `m_area` there is a fault. Parameters on a line of their own are not read
(a public signature of framework/*.h may keep its names where framework/qt
implements it).

Usage: check_layers.py [SOURCE_ROOT]    (default: the folder above tools/)
Prints one line per fault ("file:line: what") and exits 1 if there is any.
"""

import os
import re
import sys

# Lowest first. A new folder of sources joins this list (and its library calls
# tolvex_layer() in cmake/Layers.cmake).
LAYERS = ["framework", "res", "model", "frame", "game", "board", "shell"]
# Folders above every layer: they may include anything.
TOP = ["tests", "bench", "fuzz"]
# Where Qt may be included.
QT_ALLOWED = ["framework/qt", "tests", "bench"]
# The framework's private window layer.
QT_LAYER = "framework/qt"
# Where variables are named plainly (the game's layers and the public
# framework keep their Hungarian names).
PLAIN_NAMES = [QT_LAYER, "tests", "bench"]
# Folders with no sources of the game (build trees are skipped by their name).
SKIP = {".git", ".ci", "build", "cmake", "data", "desktop", "docs", "help", "tools"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")

# A name with a type prefix (pWnd, bRetained, nID, dwStyle, strText, lpszName,
# rcItem, cxWidth ...) or a scope prefix (m_area, s_cache, g_app).
PREFIXED_NAME = r"(?:(?:m|s|g)_\w+|(?:lpsz|psz|pfn|str|dw|lp|rc|pt|cx|cy|p|b|n|d|h)[A-Z]\w*)"
# The type of a declaration: qualifiers, a (qualified, templated) name, and
# pointers or references.
DECL_TYPE = (r"(?:(?:static|const|constexpr|mutable|inline|thread_local|volatile|unsigned|signed|auto)\s+)*"
             r"[A-Za-z_][\w:]*(?:<[^;()]*>)?(?:\s*const)?(?:\s*[*&]+\s*|\s+)(?:const\s+)?")
# A declaration statement (a field, a local, a global) whose first declarator
# is prefixed: `bool bInPaint = false;`, `CWnd* pWnd;`, `QString strText{...}`.
PREFIXED_DECL = re.compile(r"^\s*(?!(?:return|delete|case|goto|throw|else|new|using|typedef)\b)" + DECL_TYPE +
                           r"(?P<name>" + PREFIXED_NAME + r")\s*(?:=(?!=)|;|\{|\[)")
# A variable declared in a for, if or switch: `for (AfxWindow* pChild : ...)`.
PREFIXED_CONDITION_DECL = re.compile(r"\b(?:for|if|switch|while)\s*\(\s*" + DECL_TYPE +
                                     r"(?P<name>" + PREFIXED_NAME + r")\s*(?::|=(?!=)|\{)")
# A structured binding: `auto& [nID, nQtId] = ...`.
PREFIXED_BINDING = re.compile(r"\bauto\s*[&*]*\s*\[(?P<names>[^\]]*)\]")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's headers: QWidget, QtCore/QString, qwidget.h and the like.
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z0-9_]+\.h$)")


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def layer_of(path):
    """The layer (or top folder) a source path belongs to, or None."""
    first = path.split("/", 1)[0]
    if first in LAYERS or first in TOP:
        return first
    return None


def rank(layer):
    return LAYERS.index(layer) if layer in LAYERS else len(LAYERS)


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder == ".":
            dirs[:] = sorted(d for d in dirs if d not in SKIP and not d.startswith("build"))
        else:
            dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_folder, name))


def included_path(rel_file, quote, target, root):
    """The include's path from the source root, or None for a system header."""
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(rel_file), target))
        if os.path.exists(os.path.join(root, beside)) and not beside.startswith(".."):
            return beside
    if layer_of(target) is not None:
        return os.path.normpath(target)
    return None


def strip_comment(line):
    """The line without a // comment and without string literals' text."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def naming_faults(rel_file, lines):
    """Declarations in the private Qt layer whose names carry a prefix."""
    faults = []
    for number, line in enumerate(lines, 1):
        code = strip_comment(line)
        names = []
        for pattern in (PREFIXED_DECL, PREFIXED_CONDITION_DECL):
            names += [m.group("name") for m in pattern.finditer(code)]
        for m in PREFIXED_BINDING.finditer(code):
            names += [n.strip() for n in m.group("names").split(",")
                      if re.fullmatch(PREFIXED_NAME, n.strip())]
        for name in dict.fromkeys(names):
            faults.append(f"{rel_file}:{number}: declares `{name}`; {' and '.join(PLAIN_NAMES)} name their own "
                          "variables in lowerCamelCase without a type or scope prefix (e.g. `wnd`, `retained`)")
    return faults


def check_file(root, rel_file):
    faults = []
    own = layer_of(rel_file)
    with open(os.path.join(root, rel_file), encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if m is None:
            continue
        quote, target = m.group(1), m.group(2).strip()
        where = f"{rel_file}:{number}"
        if QT_HEADER.match(target):
            if not any(under(rel_file, folder) for folder in QT_ALLOWED):
                faults.append(f"{where}: includes the Qt header <{target}> outside {', '.join(QT_ALLOWED)}")
            continue
        path = included_path(rel_file, quote, target, root)
        if path is None:
            continue
        if path != os.path.normpath(target):
            faults.append(f"{where}: includes \"{target}\" by a relative path; name it from the source root (\"{path}\")")
        if under(path, QT_LAYER) and not any(under(rel_file, folder) for folder in QT_ALLOWED):
            faults.append(f"{where}: includes {path}, private to {QT_LAYER}")
            continue
        theirs = layer_of(path)
        if theirs in TOP and own not in TOP:
            faults.append(f"{where}: includes {path} from {theirs}/, which no layer may include")
        elif own in LAYERS and theirs in LAYERS and rank(theirs) > rank(own):
            faults.append(f"{where}: includes {path}, a layer above {own} ({' < '.join(LAYERS)})")
    if any(under(rel_file, folder) for folder in PLAIN_NAMES):
        faults.extend(naming_faults(rel_file, lines))
    return faults


def check_tree(root):
    faults = []
    for rel_file in source_files(root):
        if layer_of(rel_file) is None:
            faults.append(f"{rel_file}: a source file outside the layers ({', '.join(LAYERS + TOP)});"
                          " add its folder to tools/check_layers.py")
            continue
        faults.extend(check_file(root, rel_file))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.abspath(root)
    faults = check_tree(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault(s) against the layers or the plain names")
        return 1
    print("check_layers: every include points down a layer; the Qt layer's, the tests' and the benchmarks'"
          " names are plain")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
