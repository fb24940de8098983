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
        for menu in ("alt+f", "alt+p", "alt+v", "alt+h"):
            x.focus(main)
            x.key(menu)
            # The menu open with its first item chosen; Down walks every item
            # until the first is chosen again.
            first = wait_until(lambda: (lambda r: r if r != start.region(*menus) else None)(x.screen().region(*menus)),
                               what=f"the menu of {menu}")
            shown, step = None, 0
            while shown != first:
                self.assertLess(step, 40, f"no way back to the first item of {menu}")
                step += 1
                before = x.screen().region(*menus)
                x.key("Down")
                now = wait_until(lambda: (lambda s: s if s.region(*menus) != before else None)(x.screen()),
                                 what=f"the item after {menu} and {step} Down")
                shown = now.region(*menus)
                self.assertTrue(now.region(*strip) == start.region(*strip),
                                f"the panes or the board moved at {menu}, item {step + 1}")
                self.assertEqual(self.bar_rows(now, rect), (bar_top, bar_height))
            self.assertGreater(step, 1)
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


class HelpWindow(WindowsTestCase):
    """Escape closes the help window, as it closes the game's dialogs, however
    the window came up; the game takes the keyboard again afterwards."""

    def test_escape_closes_the_help_window(self):
        x = self.session()
        main = x.start()
        for keys in (("alt+h", "i"), ("alt+h", "u")):  # Help > Index, Help > Using Help
            x.focus(main)
            x.key(*keys)
            help_window = x.wait_window("^Tolvex Help$")
            wait_until(lambda: x.xdotool("getactivewindow", check=False) == str(help_window),
                       what="the help window in front")
            x.key("Escape")
            x.wait_window("^Tolvex Help$", gone=True)
        # The game plays on by keyboard: File > New Game.
        board = new_game(x, main)
        self.assertEqual(board.free_cells(), {(0, 0), (3, 0)})


class WindowSize(WindowsTestCase):
    """The window's size from one run to the next."""

    def profile_path(self, x):
        return os.path.join(x.home, "config", "tolvex.INI")

    def inside(self, x, main, screen):
        left, top, width, height = x.outer_rect(main)
        return left >= 0 and top >= 0 and left + width <= screen[0] and top + height <= screen[1]

    def test_a_kept_size_larger_than_the_screen_is_brought_inside_it(self):
        screen = (1280, 1024)
        x = self.session(width=screen[0], height=screen[1])
        with open(self.profile_path(x), "w") as profile:
            profile.write("[Main Window]\nWidth=3000\nHeight=3000\n")
        main = x.start()
        wait_until(lambda: self.inside(x, main, screen), what="the logo window inside the screen")
        self.assertGreater(x.geometry(main)[3], 900)  # as large as the screen leaves room for
        board = new_game(x, main)
        wait_until(lambda: self.inside(x, main, screen), what="the board's window inside the screen")
        # The status bar is on the screen, and the board plays.
        bottom = x.outer_rect(main)[1] + x.outer_rect(main)[3]
        self.assertLessEqual(bottom, screen[1])
        board.drag_cells(0, 1, 0, -1)
        board.wait_free_cells({(0, 2), (3, 0)})

    def close_and_start_again(self, x, main):
        # The close box's key on the game's window (not on a floating toolbar).
        x.xdotool("windowactivate", "--sync", main, check=False)
        wait_until(lambda: x.xdotool("getactivewindow", check=False) == str(main), what="the game's window active")
        x.key("alt+F4")
        self.assertEqual(x.wait_exit(), 0)
        return x.start()

    def test_a_toolbar_floating_or_hidden_at_the_close_leaves_the_next_start_its_size(self):
        x = self.session()
        main = x.start()
        wx, wy, ww, wh = x.geometry(main)
        size = (ww, wh)
        toolbars = len(x.windows("^Toolbar$"))
        # Floating: the toolbar's handle, left of its first button, dragged out over the logo.
        x.drag(wx + 4, wy + 35, wx + 150, wy + 250, steps=12)
        wait_until(lambda: len(x.windows("^Toolbar$")) > toolbars, what="the floating toolbar")
        self.assertEqual(x.geometry(main)[2:], size)
        main = self.close_and_start_again(x, main)
        wait_until(lambda: x.geometry(main)[2:], lambda seen: seen == size,
                   what=f"the start after a floating toolbar at the size {size}")
        self.assertEqual(len(x.windows("^Toolbar$")), toolbars)  # docked again
        # Hidden: View > Toolbar.
        before = x.screen().region(*x.geometry(main))
        x.focus(main)
        x.key("alt+v")
        x.key("t")
        wait_until(lambda: x.screen().region(*x.geometry(main)) != before, what="the toolbar hidden")
        self.assertEqual(x.geometry(main)[2:], size)
        main = self.close_and_start_again(x, main)
        wait_until(lambda: x.geometry(main)[2:], lambda seen: seen == size,
                   what=f"the start after a hidden toolbar at the size {size}")
        # The game takes the keyboard.
        new_game(x, main)


class MessageBoxes(WindowsTestCase):
    """A message about a very long command line or path fits the screen, its
    buttons on it: the path cut in the middle, the text of bounded height."""

    SCREEN = (1280, 1024)

    def box_after_start(self, args):
        x = self.session(width=self.SCREEN[0], height=self.SCREEN[1])
        x.start(*args)
        box = x.wait_window("^Tolvex$")
        wait_until(lambda: x.outer_rect(box)[3] > 50, what="the message box framed")
        return x, box

    def check_box(self, x, box, widest):
        left, top, width, height = x.outer_rect(box)
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(left + width, self.SCREEN[0])
        self.assertLessEqual(top + height, self.SCREEN[1])
        self.assertLessEqual(width, widest)
        self.assertLessEqual(height, self.SCREEN[1] * 3 // 4)
        # Its button answers, and the game goes on: File > New Game.
        x.focus(box)
        x.key("Return")
        x.wait_window("^Tolvex$", gone=True)
        new_game(x, x.wait_window("^Logo - Tolvex$"))

    def test_a_command_line_of_a_thousand_long_words(self):
        words = [f"{i:04d}" + "w" * 123 for i in range(1024)]
        x, box = self.box_after_start(words)
        self.check_box(x, box, widest=self.SCREEN[0] * 2 // 3)

    def test_a_path_longer_than_the_screen_is_wide(self):
        path = "/" + "/".join(f"folder{i:03d}" for i in range(400)) + "/game.tvx"
        x, box = self.box_after_start([path])
        # As wide as a box grows on this screen (800 pixels), and no wider.
        self.check_box(x, box, widest=810)


if __name__ == "__main__":
    unittest.main()
