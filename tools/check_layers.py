#!/usr/bin/env python3
"""Checks that every include in the source tree points down a layer.

The game's folders are layers, lowest first:

    framework < res < model < frame < game < board < shell

A file may include headers of its own layer and of the layers below it, never
of one above. Qt is included only in framework/qt (the framework's private
window layer), in the tests and in bench/; framework/qt's own headers are
private to the framework (the tests and bench/ may use them). tests/, bench/,
fuzz/ and tools/puzzles/ sit on top and may include any layer. A header is
named from the source root ("model/Piece.h"): an include by a path relative to
the including file, or one that climbs with "..", is a fault. (The build
enforces the same through each library's include path, cmake/Layers.cmake;
this check names the file and line.)

Usage: check_layers.py [SOURCE_ROOT]    (default: the folder above tools/)
Prints one line per fault ("file:line: what") and exits 1 if there is any.
"""

import os
import re
import sys

from source_tree import read_lines, source_files, under

# Lowest first. A new folder of sources joins this list (and its library calls
# tolvex_layer() in cmake/Layers.cmake).
LAYERS = ["framework", "res", "model", "frame", "game", "board", "shell"]
# Folders above every layer: they may include anything.
TOP = ["tests", "bench", "fuzz", "tools/puzzles"]
# Where Qt may be included.
QT_ALLOWED = ["framework/qt", "tests", "bench"]
# The framework's private window layer.
QT_LAYER = "framework/qt"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's headers: QWidget, QtCore/QString, qwidget.h and the like.
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z0-9_]+\.h$)")


def layer_of(path):
    """The layer (or top folder) a source path belongs to, or None."""
    for folder in LAYERS + TOP:
        if under(path, folder):
            return folder
    return None


def rank(layer):
    return LAYERS.index(layer) if layer in LAYERS else len(LAYERS)


def included_path(rel_file, quote, target, root):
    """The include's path from the source root, or None for a system header."""
    if quote == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(rel_file), target))
        if os.path.exists(os.path.join(root, beside)) and not beside.startswith(".."):
            return beside
    if layer_of(target) is not None:
        return os.path.normpath(target)
    return None


def check_file(root, rel_file):
    faults = []
    own = layer_of(rel_file)
    for number, line in enumerate(read_lines(root, rel_file), 1):
        m = INCLUDE.match(line)
        if m is None:
            continue
        quote, target = m.group(1), m.group(2).strip()
        where = f"{rel_file}:{number}"
        climbs = ".." in target.replace("\\", "/").split("/")
        if climbs:
            faults.append(f"{where}: includes \"{target}\", a path that climbs with \"..\"; "
                          "name the header from the source root")
        if QT_HEADER.match(target):
            if not any(under(rel_file, folder) for folder in QT_ALLOWED):
                faults.append(f"{where}: includes the Qt header <{target}> outside {', '.join(QT_ALLOWED)}")
            continue
        path = included_path(rel_file, quote, target, root)
        if path is None:
            continue
        if path != os.path.normpath(target) and not climbs:
            faults.append(f"{where}: includes \"{target}\" by a relative path; name it from the source root (\"{path}\")")
        if under(path, QT_LAYER) and not any(under(rel_file, folder) for folder in QT_ALLOWED):
            faults.append(f"{where}: includes {path}, private to {QT_LAYER}")
            continue
        theirs = layer_of(path)
        if theirs in TOP and own not in TOP:
            faults.append(f"{where}: includes {path} from {theirs}/, which no layer may include")
        elif own in LAYERS and theirs in LAYERS and rank(theirs) > rank(own):
            faults.append(f"{where}: includes {path}, a layer above {own} ({' < '.join(LAYERS)})")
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
        print(f"check_layers: {len(faults)} fault(s) against the layers")
        return 1
    print("check_layers: every include points down a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
