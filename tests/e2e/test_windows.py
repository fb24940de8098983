"""End-to-end tests of the game's windows as a player meets them: the status bar
while the menus are walked, the window's size from one run to the next, message
boxes with long texts, and the help window, under a window manager (openbox) in
an X server of their own.

Run as: python3 -m unittest test_windows  (TOLVEX_PROGRAM names the built program).
"""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))

from board import new_game  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex"))
SCREEN = (1024, 768)
BAR_FACE = (239, 239, 239)  # the status bar's face under the classic look


class WindowsTestCase(unittest.TestCase):
    def setUp(self):
        if not shutil.which("openbox"):
            self.skipTest("openbox is not installed (tools/install-deps.sh test installs it)")
        self.x = None

    def tearDown(self):
        if self.x:
            self.x.close()

    def session(self, env=None, width=SCREEN[0], height=SCREEN[1]):
        self.x = XSession(PROGRAM, width=width, height=height, window_manager=True, env=env)
        return self.x


class StatusBar(WindowsTestCase):
    """Every menu item's prompt in the message pane, at the window's first size:
    the bar's height, the indicator panes and the board stay as they were."""

    def bar_rows(self, screen, rect):
        """The status bar's rows: the bottom rows of the window in its face colour
        at its left edge (below the board's grey)."""
        x, y, w, h = rect
        top = y + h - 1
        while top > y and screen.pixel(x + 2, top - 1) != (192, 192, 192):
            top -= 1
        return top, y + h - top

    def message_width(self, screen, rect, bar_top, bar_height):
        """The message pane's width: up to the first pane's sunken border."""
        wx, _, ww, _ = rect
        for px in range(wx + 2, wx + ww):
            if screen.pixel(px, bar_top + bar_height // 2) != BAR_FACE and \
                    all(screen.pixel(px, py) == screen.pixel(px, bar_top + 4) for py in range(bar_top + 4, bar_top + 12)):
                return px - wx
        raise AssertionError("no pane border in the status bar")

    def walk_menus(self, x, main, rect):
        """Each menu opened with its key and walked item by item with Down."""
        wx, wy, ww, wh = rect
        start = x.screen()
        bar_top, bar_height = self.bar_rows(start, rect)
        self.assertGreater(bar_height, 15)
        message_width = self.message_width(start, rect, bar_top, bar_height)
        # The indicators and the board's bottom rows: everything right of the
        # message pane from 40 rows above the bar down.
        strip = (wx + message_width, bar_top - 40, ww - message_width, bar_height + 40)
        # The menus open over the window's upper part: a new item highlighted
        # there, and its prompt in the message pane (cut, it may read the same).
        menus = (0, 0, SCREEN[0], bar_top - 40)
        whole = (wx, wy, ww, wh)
        self.assertIn(BAR_FACE, {start.pixel(px, bar_top + bar_height // 2) for px in range(wx, wx + ww)})
        for menu, items in (("alt+f", 7), ("alt+p", 7), ("alt+v", 4), ("alt+h", 4)):
            x.focus(main)
            x.key(menu)
            for step in range(items):
                before = x.screen().region(*menus)
                x.key("Down")
                now = wait_until(lambda: (lambda s: s if s.region(*menus) != before else None)(x.screen()),
                                 what=f"the item after {menu} and {step + 1} Down")
                self.assertTrue(now.region(*strip) == start.region(*strip),
                                f"the panes or the board moved at {menu}, item {step + 1}")
                self.assertEqual(self.bar_rows(now, rect), (bar_top, bar_height))
            x.key("Escape")
            x.key("Escape")
            wait_until(lambda: x.screen().region(*whole) == start.region(*whole),
                       what=f"the window as it was after {menu}")

    def test_menu_prompts_leave_the_panes_and_the_board_in_place(self):
        x = self.session()
        main = x.start()
        board = new_game(x, main)
        rect = x.geometry(main)
        self.walk_menus(x, main, rect)
        # With the distance pane beside them too.
        x.focus(main)
        x.key("alt+v")
        x.key("d")
        wait_until(lambda: x.screen().region(*x.geometry(main)) != board.screen.region(*rect),
                   what="the distance pane")
        self.walk_menus(x, main, rect)
        # The board still plays: the left column's lower piece up into the free cell.
        free = board.free_cells()
        self.assertEqual(free, {(0, 0), (3, 0)})
        board.drag_cells(0, 1, 0, -1)
        wait_until(lambda: (board.refresh(), board.free_cells() == {(0, 2), (3, 0)})[1],
                   what="the dragged piece")


if __name__ == "__main__":
    unittest.main()
