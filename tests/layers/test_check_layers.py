"""The layer check (tools/check_layers.py) on small source trees of its own:
each case writes one file into a tree of empty headers and says whether the
check must find a fault in it."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layers  # noqa: E402

# Headers that the cases include; each exists in every tree.
HEADERS = ["framework/Wnd.h", "framework/qt/AfxWindow.h", "res/ResourceIds.h", "model/Piece.h",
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
    ("model/Layout.cpp", '#include "../game/TolvexDoc.h"\n', ("relative path", "a layer above model")),
    ("game/TolvexDoc.cpp", '#include "tests/support/GameSession.h"\n', "which no layer may include"),
    ("solver/Solver.cpp", '#include "model/Piece.h"\n', "outside the layers"),
    # The private Qt layer names its own variables plainly; a public signature
    # it implements keeps its names, and the game's layers keep theirs.
    ("framework/qt/AfxWindow.h", "struct AfxWindow {\n    CWnd* wnd = nullptr;\n    bool retained = false;\n"
                                 "    QString windowText;  // not bText\n    static ulong lastPressTime;\n};\n", None),
    ("framework/qt/Wnd.cpp", "BOOL CWnd::Create(LPCTSTR lpszClassName, DWORD dwStyle,\n"
                             "                  CWnd* pParentWnd, UINT nID) {\n"
                             "    const CString text = \"bDone = 1;\";\n    return nID != 0 && wnd == nullptr;\n}\n",
     None),
    ("game/TolvexDoc.cpp", "bool m_bWon = false;\nint nSteps = 0;\n", None),
    ("tests/game/DocumentTest.cpp", "TEST_F(GameTest, X) {\n    const int steps = Doc().m_nSteps;\n"
                                    "    EXPECT_EQ(Doc().GetDlgItem(IDC_BS)->GetDlgCtrlID(), steps);\n}\n", None),
    ("tests/game/DocumentTest.cpp", "TEST_F(GameTest, X) {\n    const int nSteps = Doc().m_nSteps;\n}\n",
     "declares `nSteps`"),
    ("tests/support/GameSession.h", "class CGameSession {\n    CTolvexDoc* m_pDoc = nullptr;\n};\n",
     "declares `m_pDoc`"),
    ("bench/BoardBench.cpp", "CMainFrame* mainFrame = nullptr;\nCMainFrame* s_pFrame = nullptr;\n",
     "declares `s_pFrame`"),
    ("framework/qt/AfxWindow.h", "struct AfxWindow {\n    bool bRetained = false;\n};\n", "declares `bRetained`"),
    ("framework/qt/AfxDC.h", "struct AfxDCState {\n    CPen* pPen = nullptr;\n};\n", "declares `pPen`"),
    ("framework/qt/AfxWidgets.h", "class A {\n    QRect m_area;\n};\n", "declares `m_area`"),
    ("framework/qt/Wnd.cpp", "void F() {\n    const QString strText{\"x\"};\n}\n", "declares `strText`"),
    ("framework/qt/Wnd.cpp", "void F() {\n    for (AfxWindow* pChild : children) Use(pChild);\n}\n",
     "declares `pChild`"),
    ("framework/qt/Wnd.cpp", "void F() {\n    if (CWnd* pWnd = w->wnd; pWnd != nullptr) Use(pWnd);\n}\n",
     "declares `pWnd`"),
    ("framework/qt/AfxWidgets.h", "void F() {\n    for (const auto& [nIDEvent, qtId] : timers) Kill(qtId);\n}\n",
     "declares `nIDEvent`"),
]


def make_tree(root, rel_file, text):
    for header in HEADERS:
        os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
        open(os.path.join(root, header), "w").close()
    os.makedirs(os.path.join(root, os.path.dirname(rel_file)), exist_ok=True)
    with open(os.path.join(root, rel_file), "w") as f:
        f.write(text)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for rel_file, text, fault in CASES:
            with self.subTest(file=rel_file, text=text), tempfile.TemporaryDirectory() as root:
                make_tree(root, rel_file, text)
                faults = check_layers.check_tree(root)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    expected = fault if isinstance(fault, tuple) else (fault,)
                    self.assertEqual(len(faults), len(expected), faults)
                    for words, found in zip(expected, faults):
                        self.assertIn(words, found)
                        self.assertTrue(found.startswith(rel_file + ":"), found)

    def test_fault_names_the_line(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "model/Layout.cpp", '#include "model/Piece.h"\n\n#include "board/TolvexView.h"\n')
            self.assertEqual(check_layers.check_tree(root),
                             ["model/Layout.cpp:3: includes board/TolvexView.h, a layer above model "
                              "(framework < res < model < frame < game < board < shell)"])

    def test_naming_fault_names_the_line(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "framework/qt/AfxDC.h", "struct AfxGdiData {\n    int width = 1;\n    UINT nResourceID = 0;\n};\n")
            faults = check_layers.check_tree(root)
            self.assertEqual(len(faults), 1, faults)
            self.assertTrue(faults[0].startswith("framework/qt/AfxDC.h:3: declares `nResourceID`"), faults[0])

    def test_build_trees_and_tools_are_not_read(self):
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
