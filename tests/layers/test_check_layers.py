"""The layer check (tools/check_layers.py) on small source trees of its own:
each case writes one file into a tree of empty headers and says whether the
check must find a fault in it. (Names are tools/check_naming.py's, tested in
test_check_naming.py.)"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layers  # noqa: E402

# Headers that the cases include; each exists in every tree.
HEADERS = ["tools/puzzles/PuzzleGenerator.h", "framework/Wnd.h", "framework/qt/AfxWindow.h", "res/ResourceIds.h", "model/Piece.h",
           "frame/MainFrame.h", "game/TolvexDoc.h", "board/TolvexView.h", "shell/TolvexApp.h",
           "tests/support/GameSession.h"]

# (file, its text, the fault's words, or a tuple of them when one line is two
# faults, or None when the file is fine)
CASES = [
    ("model/Layout.cpp", '#include "framework/Wnd.h"\n#include "model/Piece.h"\n', None),
    ("game/TolvexDoc.cpp", '#include "frame/MainFrame.h"\n#include "model/Piece.h"\n', None),
    ("shell/TolvexApp.cpp", '#include "board/TolvexView.h"\n#include "game/TolvexDoc.h"\n', None),
    ("framework/qt/Wnd.cpp", '#include "framework/qt/AfxWindow.h"\n#include <QWidget>\n', None),
    ("tests/board/ViewTest.cpp", '#include "shell/TolvexApp.h"\n#include "framework/qt/AfxWindow.h"\n'
                                 '#include <QTest>\n#include "tests/support/GameSession.h"\n', None),
    ("bench/BoardBench.cpp", '#include <QApplication>\n#include "board/TolvexView.h"\n', None),
    ("model/Piece.cpp", '#include <vector>\n#include "model/Piece.h"\n', None),
    ("model/Piece.cpp", '#include "game/TolvexDoc.h"\n', "a layer above model"),
    ("game/TolvexDoc.cpp", '  #  include "board/TolvexView.h"\n', "a layer above game"),
    ("frame/MainFrame.cpp", '#include "game/TolvexDoc.h"\n', "a layer above frame"),
    ("board/LogoView.cpp", '#include "shell/TolvexApp.h"\n', "a layer above board"),
    ("res/Strings.cpp", '#include "model/Piece.h"\n', "a layer above res"),
    ("framework/File.cpp", '#include <res/ResourceIds.h>\n', "a layer above framework"),
    ("board/PieceButton.cpp", '#include <QPainter>\n', "Qt header <QPainter>"),
    ("model/Layout.cpp", '#include <QtCore/QString>\n', "Qt header"),
    ("framework/String.cpp", '#include <qstring.h>\n', "Qt header"),
    ("fuzz/GameFileFuzzer.cpp", '#include <QByteArray>\n', "Qt header"),
    ("framework/Module.cpp", '#include "framework/qt/AfxWindow.h"\n', "private to framework/qt"),
    ("board/TolvexView.cpp", '#include "framework/qt/AfxWindow.h"\n', "private to framework/qt"),
    ("model/Layout.cpp", '#include "Piece.h"\n', "relative path"),
    ("model/Layout.cpp", '#include "../game/TolvexDoc.h"\n', ("climbs", "a layer above model")),
    ("game/TolvexDoc.cpp", '#include "tests/support/GameSession.h"\n', "which no layer may include"),
    ("solver/Solver.cpp", '#include "model/Piece.h"\n', "outside the layers"),
    # A path that climbs with "..", even one that ends in the same layer.
    ("board/TolvexView.cpp", '#include "../shell/TolvexApp.h"\n', ("climbs", "a layer above board")),
    ("board/TolvexView.cpp", '#include "board/../shell/TolvexApp.h"\n', ("climbs", "a layer above board")),
    ("model/Layout.cpp", '#include "model/../model/Piece.h"\n', "climbs"),
    ("model/Layout.cpp", '#include <../model/Piece.h>\n', "climbs"),
    # The puzzle generator is read as a folder on top: it may include the model,
    # no layer may include it, and it does not include Qt.
    ("tools/puzzles/PuzzleGenerator.cpp", '#include "model/Piece.h"\n', None),
    ("tools/puzzles/PuzzleGenerator.cpp", '#include "../../model/Piece.h"\n', "climbs"),
    ("tools/puzzles/main.cpp", '#include <QCoreApplication>\n', "Qt header"),
    ("model/Layout.cpp", '#include "tools/puzzles/PuzzleGenerator.h"\n', "which no layer may include"),
]


def make_tree(root, rel_file, text):
    for header in HEADERS:
        os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
        open(os.path.join(root, header), "w").close()
    os.makedirs(os.path.join(root, os.path.dirname(rel_file)), exist_ok=True)
    with open(os.path.join(root, rel_file), "w") as f:
        f.write(text)


def assert_cases(test, check_tree, cases):
    """Each case's file alone in a tree, through the check: no fault, or the
    faults with the case's words (a tuple of them for one line's several), in
    order, each named by the file."""
    for rel_file, text, fault in cases:
        with test.subTest(file=rel_file, text=text), tempfile.TemporaryDirectory() as root:
            make_tree(root, rel_file, text)
            faults = check_tree(root)
            expected = () if fault is None else fault if isinstance(fault, tuple) else (fault,)
            test.assertEqual(len(faults), len(expected), faults)
            for words, found in zip(expected, faults):
                test.assertIn(words, found)
                test.assertTrue(found.startswith(rel_file + ":"), found)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        assert_cases(self, check_layers.check_tree, CASES)

    def test_fault_names_the_line(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "model/Layout.cpp", '#include "model/Piece.h"\n\n#include "board/TolvexView.h"\n')
            self.assertEqual(check_layers.check_tree(root),
                             ["model/Layout.cpp:3: includes board/TolvexView.h, a layer above model "
                              "(framework < res < model < frame < game < board < shell)"])

    def test_build_trees_and_tools_but_the_puzzle_generator_are_not_read(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "build-asan/model/Bad.cpp", '#include "shell/TolvexApp.h"\n#include <QWidget>\n')
            make_tree(root, "tools/artwork/x.cpp", '#include <QImage>\n')
            self.assertEqual(check_layers.check_tree(root), [])

    def test_exit_status(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "model/Layout.cpp", '#include "model/Piece.h"\n')
            self.assertEqual(check_layers.main(["check_layers.py", root]), 0)
            make_tree(root, "model/Bad.cpp", '#include "game/TolvexDoc.h"\n')
            self.assertEqual(check_layers.main(["check_layers.py", root]), 1)


if __name__ == "__main__":
    unittest.main()
