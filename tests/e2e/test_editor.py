"""End-to-end tests of Play > Edit Position... and Play > Review Game...: the
built program in its own X server, real xdotool drags and keys.

Run as: python3 -m unittest test_editor  (TOLVEX_PROGRAM names the built program).
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))

import gamefile  # noqa: E402
from atspi import AccessibilityBus, window_texts  # noqa: E402
from board import Board, new_game  # noqa: E402
from test_game import GameTestCase  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex")
WHITE = (255, 255, 255)
AWAY_MARK = (200, 0, 0)

# The tray's slot of each kind's first piece, in cells from the tray's corner,
# and each kind's size.
TRAY_SLOT = {"B": (0, 0), "H": (0, 4), "V": (2, 0), "S": (0, 2)}
SIZE = {"B": (2, 2), "H": (2, 1), "V": (1, 2), "S": (1, 1)}


class EditorBoard:
    """The editor's drawing as the screen shows it, found from the empty board
    (all white once Clear has put every piece in the tray)."""

    def __init__(self, x, dialog):
        screen = x.screen()
        dx, dy, dw, dh = x.geometry(dialog)
        whites = [(px, py) for py in range(dy, dy + dh) for px in range(dx, dx + dw // 2)
                  if screen.pixel(px, py) == WHITE]
        if not whites:
            raise AssertionError("no empty board in the editor")
        left = min(p[0] for p in whites)
        right = max(p[0] for p in whites) + 1
        bottom = max(p[1] for p in whites) + 1
        self.cell = (right - left) // 4
        self.left, self.top = left, bottom - 5 * self.cell
        if self.cell < 10 or abs((bottom - self.top) - 5 * self.cell) > 2:
            raise AssertionError(f"no 4 x 5 board: {left} {right} {bottom}")
        self.screen = screen

    def centre(self, corner_x, cx, cy, kind):
        w, h = SIZE[kind]
        return (corner_x + cx * self.cell + w * self.cell // 2, self.top + cy * self.cell + h * self.cell // 2)

    def tray_centre(self, kind):
        return self.centre(self.left + 5 * self.cell, *TRAY_SLOT[kind], kind)

    def board_centre(self, kind, cx, cy):
        return self.centre(self.left, cx, cy, kind)

    def free_cells(self, x):
        screen = x.screen()
        free = set()
        for cx in range(4):
            for cy in range(5):
                px = self.left + cx * self.cell + self.cell // 2
                py = self.top + cy * self.cell + self.cell // 2
                if screen.pixel(px, py) == WHITE:
                    free.add((cx, cy))
        return free


class EditorTestCase(GameTestCase):
    """The game's own test case (its save helper among them), under a window
    manager, which gives the dialogs their focus."""

    def setUp(self):
        self.x = XSession(os.path.abspath(PROGRAM), window_manager=True)
        # The desktop's accessibility bus, to read the dialogs' texts as a screen reader does.
        self.bus = AccessibilityBus(self.x.env)

    def tearDown(self):
        self.bus.close()
        super().tearDown()


class PositionEditor(EditorTestCase):
    def test_a_position_set_up_by_drags_is_played_and_saved(self):
        main = self.x.start()
        new_game(self.x, main)
        self.x.menu_command(main, "alt+p", "e")
        dialog = self.x.wait_window("^Edit Position$")
        self.x.focus(dialog)
        self.x.key("alt+l")  # Clear: every piece to the tray
        editor = wait_until(lambda: EditorBoard(self.x, dialog), what="the empty board in the editor")

        # "S.HH/V.SV/vSSv/VBBV/vBBv", each piece dragged from the tray.
        target = [("B", 1, 3), ("V", 0, 3), ("V", 3, 3), ("V", 0, 1), ("V", 3, 1),
                  ("H", 2, 0), ("S", 0, 0), ("S", 2, 1), ("S", 1, 2), ("S", 2, 2)]
        free = {(cx, cy) for cx in range(4) for cy in range(5)}
        for kind, cx, cy in target:
            self.x.drag(*editor.tray_centre(kind), *editor.board_centre(kind, cx, cy))
            w, h = SIZE[kind]
            free -= {(cx + i, cy + j) for i in range(w) for j in range(h)}
            wait_until(lambda: editor.free_cells(self.x), lambda cells: cells == free,
                       f"free cells {sorted(free)} after the {kind} at ({cx}, {cy})")
        # A drop on cells that are not free changes nothing; one off the board
        # takes the piece to the tray, and the editor's Undo puts it back.
        self.x.drag(*editor.board_centre("S", 0, 0), *editor.board_centre("S", 2, 2))
        self.x.drag(*editor.board_centre("S", 0, 0), editor.left - 2 * editor.cell, editor.top)
        wait_until(lambda: editor.free_cells(self.x), lambda cells: cells == free | {(0, 0)},
                   "the small square off the board")
        self.x.key("ctrl+z")
        wait_until(lambda: editor.free_cells(self.x), lambda cells: cells == free, "the small square back")

        # The dialog's distance, read off it as a screen reader reads it: the
        # solver's, which the Hints below confirm by winning in exactly so many.
        wait_until(lambda: window_texts(self.x.env, "^Edit Position$"), lambda texts: "To win: 82" in texts,
                   "the distance in the editor")

        # OK is the default button: Return presses it. The save question
        # comes first, as before any game that replaces the one in play: No.
        self.x.key("Return")
        self.x.wait_gone(dialog)
        question = self.x.wait_window("^Tolvex$")
        self.x.focus(question)
        self.x.key("Escape")
        self.x.wait_title(main, "^Edited position - Tolvex$")

        path = os.path.join(self.x.home, "edited.tvx")
        expected = gamefile.build([(1005, 1, 3), (1003, 0, 0), (1000, 2, 1), (1002, 1, 2), (1001, 2, 2),
                                   (1008, 0, 1), (1007, 3, 1), (1009, 0, 3), (1006, 3, 3), (1004, 2, 0)])
        self.assertEqual(self.save_game_as(main, path), expected)

        # The solver's distance of the position: Hint wins it in exactly 82 steps.
        self.x.focus(main)
        for _ in range(81):
            self.x.key("h")
        # A save once all 81 are played (the file counts them): no win yet.
        played = gamefile.parse(self.save_game_as(main, os.path.join(self.x.home, "played.tvx")))
        self.assertEqual(played["steps"], 81)
        self.assertFalse(self.x.windows("^Tolvex$"), "no win before the last hint")
        self.x.focus(main)
        self.x.key("h")
        self.x.close_score_and_start_anew()
        # Input still works: a drag on the new game's board moves a piece.
        board = Board.find(self.x, main, free={(0, 0), (3, 0)})
        board.drag_cells(0, 1, 0, -1)
        board.wait_free_cells({(0, 2), (3, 0)})


class ReviewGame(EditorTestCase):
    def count_marks(self, dialog):
        screen = self.x.screen()
        dx, dy, dw, dh = self.x.geometry(dialog)
        marked = {(px, py) for py in range(dy, dy + dh) for px in range(dx, dx + dw)
                  if screen.pixel(px, py) == AWAY_MARK}
        # Marks are separate squares: count the connected sets.
        count, seen = 0, set()
        for p in marked:
            if p in seen:
                continue
            count += 1
            stack = [p]
            while stack:
                q = stack.pop()
                if q in seen or q not in marked:
                    continue
                seen.add(q)
                stack += [(q[0] + 1, q[1]), (q[0] - 1, q[1]), (q[0], q[1] + 1), (q[0], q[1] - 1)]
        return count

    def test_steps_away_from_the_exit_are_marked(self):
        main = self.x.start()
        board = new_game(self.x, main)
        # VR0 up (83 to 82), down (away: 83), up, down (away), up: two marks.
        for dy, free in [(-1, {(0, 2), (3, 0)}), (1, {(0, 0), (3, 0)}), (-1, {(0, 2), (3, 0)}),
                         (1, {(0, 0), (3, 0)}), (-1, {(0, 2), (3, 0)})]:
            board.drag_cells(0, 1 if dy < 0 else 0, 0, dy)
            board.wait_free_cells(free)
        # An undo takes the last step off the line and a redo puts it back.
        self.x.key("ctrl+z")
        board.wait_free_cells({(0, 0), (3, 0)})
        self.x.key("ctrl+a")
        board.wait_free_cells({(0, 2), (3, 0)})

        self.x.menu_command(main, "alt+p", "v")
        dialog = self.x.wait_window("^Review Game$")
        wait_until(lambda: self.count_marks(dialog), lambda n: n == 2, "two marks on the chart")
        self.x.focus(dialog)
        self.x.key("Escape")
        self.x.wait_gone(dialog)

        # A new step after an undo replaces the one taken back: VR0 down (away)
        # then up again leaves the line 5 steps with the same two marks; one
        # more step away makes three.
        self.x.focus(main)
        board.drag_cells(0, 0, 0, 1)
        board.wait_free_cells({(0, 0), (3, 0)})
        self.x.menu_command(main, "alt+p", "v")
        dialog = self.x.wait_window("^Review Game$")
        wait_until(lambda: self.count_marks(dialog), lambda n: n == 3, "three marks on the chart")
        self.x.focus(dialog)
        self.x.key("Escape")
        self.x.wait_gone(dialog)
        # Input still works afterwards.
        self.x.focus(main)
        board.drag_cells(0, 1, 0, -1)
        board.wait_free_cells({(0, 2), (3, 0)})


if __name__ == "__main__":
    unittest.main()
