"""The game's source files as the checks in tools/ read them (check_layers.py,
check_naming.py): every C++ file below the source root but build trees, the
folders with no sources of the game, and the tools other than tools/puzzles."""

import os
import re

# Folders of the source root with no sources of the game (build trees are
# skipped by their name).
SKIP = {".git", ".ci", "build", "cmake", "data", "desktop", "docs", "help"}
# Folders of which only some subfolders hold sources of the game.
ONLY = {"tools": {"puzzles"}}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def source_files(root):
    """Each source file's path from the root, in a fixed order."""
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder == ".":
            dirs[:] = sorted(d for d in dirs if d not in SKIP and not d.startswith("build"))
        elif rel_folder in ONLY:
            dirs[:] = sorted(d for d in dirs if d in ONLY[rel_folder])
            continue  # nor its own files
        else:
            dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_folder, name))


def strip_comment(line):
    """The line without a // comment and without string literals' text."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def read_lines(root, rel_file):
    with open(os.path.join(root, rel_file), encoding="utf-8", errors="replace") as f:
        return f.readlines()
