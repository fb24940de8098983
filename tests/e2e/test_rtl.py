"""End to end: the window under a language written right to left (Arabic), through
the X server. The menu bar, the toolbar, the status bar and the dialogs run from
the right; the board does not: a drag to the left moves a piece to the left of the
board, as the position code on the clipboard tells.

Run as: python3 -m unittest test_rtl  (TOLVEX_PROGRAM names the built program).
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))

from board import START_FREE, Board  # noqa: E402
from test_codes import MEADOW, Clipboard, free_cells_of  # noqa: E402
from test_game import GameTestCase  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex")
MENU_BAR_HEIGHT = 18  # the band of the menu titles below the window's top edge


def dark_columns(screen, left, top, width, height, limit=100):
    """The screen columns of the area that hold a pixel darker than `limit` (text)."""
    return [px for px in range(left, left + width)
            if any(max(screen.pixel(px, py)) < limit for py in range(top, top + height))]


def yellow_columns(screen, left, top, width, height):
    """The columns of the area with the yellow of a message box's icon."""
    def yellow(pixel):
        r, g, b = pixel
        return r > 200 and g > 180 and b < 90
    return [px for px in range(left, left + width)
            if any(yellow(screen.pixel(px, py)) for py in range(top, top + height))]


class RightToLeft(GameTestCase):
    def setUp(self):
        self.x = XSession(os.path.abspath(PROGRAM), window_manager=True,
                          env={"LANGUAGE": "ar", "LANG": "C.UTF-8", "LC_ALL": ""})
        self.clipboard = Clipboard(self.x)

    def tearDown(self):
        self.clipboard.stop()
        super().tearDown()

    def menu_titles(self, main):
        """The columns of the menu bar that hold the menus' titles, once painted."""
        left, top, width, _ = self.x.geometry(main)
        return wait_until(lambda: dark_columns(self.x.screen(), left, top + 2, width, MENU_BAR_HEIGHT - 4),
                          what="the menu titles")

    def test_the_menu_bar_begins_at_the_right_and_its_first_menu_opens_there(self):
        main = self.x.start()
        left, top, width, _ = self.x.geometry(main)
        titles = self.menu_titles(main)
        # The titles stand against the right edge and leave the left third empty.
        self.assertLess(left + width - 1 - max(titles), 20, "the first title at the right edge")
        self.assertGreater(min(titles) - left, width // 3, "nothing at the left of the menu bar")
        # The title at the right end is File's: its menu opens under it, from
        # the right, and its first command, New Game, starts a game.
        self.x.click(max(titles) - 4, top + MENU_BAR_HEIGHT // 2)
        menu = wait_until(self.x.popups, what="the File menu")[-1]
        mx, _, mw, _ = self.x.geometry(menu)
        self.assertLess(abs((mx + mw) - (max(titles) + 8)), 24, "the menu hangs from the right end of its title")
        self.assertGreater(mx, left + width // 3)
        self.x.key("Down", "Return")
        Board.find(self.x, main, free=START_FREE)

    def test_the_board_is_not_mirrored_a_drag_moves_the_piece_it_should(self):
        main = self.x.start()
        self.x.focus(main)
        self.x.key("ctrl+n")
        board = Board.find(self.x, main, free=START_FREE)
        # The horizontal rectangle dragged one cell to the left goes to the
        # left of the board: the code's first row says so, left to right.
        board.drag_cells(1, 0, -1, 0)
        board.wait_free_cells({(2, 0), (3, 0)})
        self.x.focus(main)
        self.x.key("ctrl+c")
        wait_until(self.clipboard.read, lambda text: text == "HH../VSSV/vSSv/VBBV/vBBv",
                   "the moved position's code, without marks, on the clipboard")
        # The small square at the top right of the middle goes right and up as dragged.
        board.drag_cells(2, 1, 1, -1)
        board.wait_free_cells({(2, 0), (2, 1)})
        self.x.key("ctrl+c")
        wait_until(self.clipboard.read, lambda text: text == "HH.S/VS.V/vSSv/VBBV/vBBv",
                   "the code after the second drag")

    def test_the_score_box_reads_right_to_left(self):
        main = self.x.start()
        self.clipboard.set(MEADOW)
        self.x.focus(main)
        self.x.key("ctrl+v")
        Board.find(self.x, main, free=free_cells_of(MEADOW))
        self.x.key(*["h"] * 10, delay=120)
        score = self.x.wait_window("^Tolvex$")
        left, top, width, height = self.x.geometry(score)
        screen = wait_until(self.x.screen, lambda s: yellow_columns(s, left, top, width, height),
                            what="the score box's icon")
        # Mirrored as a whole: the icon at the right, the text against it, the
        # button under the text at the left.
        icon = yellow_columns(screen, left, top, width, height)
        self.assertGreater(min(icon), left + width // 2, "the icon in the right half")
        text = [px for px in dark_columns(screen, left, top, width, height // 2) if px < min(icon)]
        self.assertLess(min(icon) - max(text), 40, "the text set against the icon")
        button = dark_columns(screen, left, top + height * 3 // 4, width, height // 4)
        self.assertLess((min(button) + max(button)) // 2, left + width // 2, "the button at the left")
        self.x.focus(score)
        self.x.key("Return")
        self.x.wait_gone(score)
        # The game still takes input: the question after the win, then a new game.
        question = self.x.wait_window("^Tolvex$")
        self.x.focus(question)
        self.x.key("Escape")
        self.x.wait_title(main, "Tolvex$")
        Board.find(self.x, main, free=START_FREE)


if __name__ == "__main__":
    unittest.main()
