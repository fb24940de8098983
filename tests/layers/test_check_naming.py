"""The naming check (tools/check_naming.py) on small source trees of its own:
each case writes one file and says whether the check must find a prefixed
name in it."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_naming  # noqa: E402
from test_check_layers import assert_cases, make_tree  # noqa: E402

# (file, its text, the fault's words, or None when the file is fine)
CASES = [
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
    # Every prefix the rule names, and a declaration of several at once.
    ("framework/qt/AfxDispatch.cpp", "LRESULT F() {\n    LRESULT lResult = 0;\n    return lResult;\n}\n",
     "declares `lResult`"),
    ("tests/model/ModelTestSupport.h", "struct Trailer {\n    WORD wHours = 0;\n};\n", "declares `wHours`"),
    ("tests/support/GameState.h", "struct GameState {\n    WORD wHours, wMinutes, wSeconds;\n};\n",
     "declares `wHours`"),
    ("bench/GameFileBench.cpp", "void F() {\n    HICON hIcon = nullptr;\n}\n", "declares `hIcon`"),
    ("tests/game/X.cpp", "void F() {\n    const char* lpszName = \"a\";\n}\n", "declares `lpszName`"),
    ("tests/game/X.cpp", "void F() {\n    CPoint ptStart;\n}\n", "declares `ptStart`"),
    # The two words of a message keep their names; a parameter list on a line
    # of its own is not a declaration of variables.
    ("framework/qt/AfxDispatch.cpp", "LRESULT F(UINT message, WPARAM wParam, LPARAM lParam) {\n"
                                     "    const WPARAM wParam2 = wParam;\n    LPARAM lParam = 0;\n}\n",
     "declares `wParam2`"),
    ("framework/qt/Wnd.cpp", "BOOL CWnd::Create(LPCTSTR lpszClassName,\n"
                             "                  CWnd* pParentWnd, UINT nID);\n", None),
    # The game's layers and the puzzle generator keep their Hungarian names.
    ("model/Layout.cpp", "WORD wHours = 0;\nLRESULT lResult = 0;\n", None),
    ("tools/puzzles/PuzzleGenerator.cpp", "int nDistance = 0;\n", None),
]


class CheckNamingTest(unittest.TestCase):
    def test_cases(self):
        assert_cases(self, check_naming.check_tree, CASES)

    def test_fault_names_the_line(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "framework/qt/AfxDC.h", "struct AfxGdiData {\n    int width = 1;\n    UINT nResourceID = 0;\n};\n")
            faults = check_naming.check_tree(root)
            self.assertEqual(len(faults), 1, faults)
            self.assertTrue(faults[0].startswith("framework/qt/AfxDC.h:3: declares `nResourceID`"), faults[0])

    def test_exit_status(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, "tests/model/T.cpp", "int steps = 0;\n")
            self.assertEqual(check_naming.main(["check_naming.py", root]), 0)
            make_tree(root, "tests/model/U.cpp", "int nSteps = 0;\n")
            self.assertEqual(check_naming.main(["check_naming.py", root]), 1)


if __name__ == "__main__":
    unittest.main()
