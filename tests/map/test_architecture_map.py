"""docs/ARCHITECTURE.md stays true: every file or folder it names in backticks
exists, and it names every file of framework/qt and every folder of tests."""

import glob
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MAP = os.path.join(ROOT, "docs", "ARCHITECTURE.md")
# File names the map may give without their folder.
FILE_NAME = re.compile(r"^[\w+-]+(?:\.[\w+-]+)*\.(?:h|cpp|py|sh|cmake|md|txt|html|po|int)$")
# The first folders of paths from the source root.
SOURCE_FOLDERS = {entry for entry in os.listdir(ROOT) if not entry.startswith((".", "build"))}


def names_in_map(text):
    """The backticked names that look like paths or file names, with a pair
    such as `AfxDispatch.h/.cpp` given as its two files."""
    names = []
    for span in re.findall(r"`([^`\n]+)`", text):
        if re.search(r"[\s()<>$:\"'=,]", span) or span.startswith("build"):
            continue  # code, placeholders and the build tree's own paths
        pair = re.fullmatch(r"(.*)\.(\w+)/\.(\w+)", span)
        if pair:
            names += [f"{pair.group(1)}.{pair.group(2)}", f"{pair.group(1)}.{pair.group(3)}"]
        elif "/" in span and span.split("/", 1)[0] in SOURCE_FOLDERS:
            names.append(span.rstrip("/"))
        elif FILE_NAME.match(span):
            names.append(span)
    return names


def source_files_named(name):
    """The files below the root (build trees left out) with this file name."""
    found = []
    for folder, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        if name in files:
            found.append(os.path.join(folder, name))
    return found


class ArchitectureMap(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(MAP, encoding="utf-8") as f:
            cls.names = names_in_map(f.read())

    def test_every_named_path_exists(self):
        missing = []
        for name in self.names:
            if "/" in name or name in SOURCE_FOLDERS:
                if not glob.glob(os.path.join(ROOT, name)):
                    missing.append(name)
            elif not source_files_named(name):
                missing.append(name)
        self.assertEqual(missing, [], "named in docs/ARCHITECTURE.md but not in the source tree")

    def test_every_file_of_the_private_qt_layer_is_named(self):
        named = {os.path.basename(name) for name in self.names}
        files = sorted(os.listdir(os.path.join(ROOT, "framework", "qt")))
        self.assertEqual([f for f in files if f not in named], [], "framework/qt files the map leaves out")

    def test_every_folder_of_tests_is_named(self):
        folders = []
        for folder, dirs, _ in os.walk(os.path.join(ROOT, "tests")):
            dirs[:] = sorted(d for d in dirs if d != "__pycache__" and d != "data" and d != "probes")
            rel = os.path.relpath(folder, ROOT)
            if not dirs or rel == "tests":
                folders.append(rel)  # the folders that hold tests (not those of folders only)
        unnamed = [f for f in folders if f != "tests" and
                   not any(n == f or n.startswith(f + "/") for n in self.names)]
        self.assertEqual(unnamed, [], "folders of tests the map leaves out")

    def test_the_reader_of_names_sees_paths_pairs_and_file_names(self):
        text = ("`framework/qt/AfxWindow.h`, `AfxDispatch.h/.cpp`, `tests/e2e/*.py`, `View.cpp`, "
                "`build/layers/<folder>/<folder>`, `CWnd::Default()`, `m_nSteps`, `tests/look`")
        self.assertEqual(names_in_map(text), ["framework/qt/AfxWindow.h", "AfxDispatch.h", "AfxDispatch.cpp",
                                              "tests/e2e/*.py", "View.cpp", "tests/look"])


if __name__ == "__main__":
    unittest.main()
