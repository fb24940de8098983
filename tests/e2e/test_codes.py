"""End to end: position codes on the desktop's clipboard, random puzzles and the
game kept at close, through the X server with real keys and clicks.

The clipboard is read and set with xclip, as another program on the desktop
would. A position's least number of steps is found here by a breadth-first
search of its own (test_keyboard.shortest_way), not by the game's solver.
"""

import os
import re
import signal
import struct
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))

from board import Board  # noqa: E402
from test_game import GameTestCase  # noqa: E402
from test_keyboard import shortest_way  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex")

MEADOW = "VSSV/vBBv/VBBS/vSV./HHv."  # a puzzle of 10 steps
START_CODE = ".HH./VSSV/vSSv/VBBV/vBBv"


def pieces_of(code):
    """The pieces of a code in the layout's list order (id, width, height, x, y),
    as test_keyboard's search takes them; the ids do not matter to it."""
    rows = code.split("/")
    big, small, vertical, horizontal = [], [], [], []
    for y, row in enumerate(rows):
        for x, cell in enumerate(row):
            if cell == "B" and (x == 0 or row[x - 1] != "B") and (y == 0 or rows[y - 1][x] != "B"):
                big.append((1005, 2, 2, x, y))
            elif cell == "S":
                small.append((1000, 1, 1, x, y))
            elif cell == "V":
                vertical.append((1006, 1, 2, x, y))
            elif cell == "H" and (x == 0 or row[x - 1] != "H"):
                horizontal.append((1004, 2, 1, x, y))
    assert len(big) == 1 and len(small) == 4 and len(vertical) == 4 and len(horizontal) == 1, code
    return big + small + vertical + horizontal


def free_cells_of(code):
    return {(x, y) for y, row in enumerate(code.split("/")) for x, cell in enumerate(row) if cell == "."}


def least_steps(code):
    return len(shortest_way(pieces_of(code)))


class Clipboard:
    """The desktop's clipboard as another program sees it."""

    def __init__(self, x):
        self.x = x
        self.owner = None

    def read(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.x.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout if result.returncode == 0 else None

    def set(self, text):
        """xclip holds the text on the clipboard until another owner takes it."""
        self.stop()
        self.owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=self.x.env,
                                      stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        self.owner.stdin.write(text.encode())
        self.owner.stdin.close()
        wait_until(self.read, lambda now: now == text, f"{text!r} on the clipboard")

    def stop(self):
        if self.owner is not None and self.owner.poll() is None:
            self.owner.terminate()
            self.owner.wait()
        self.owner = None


class CodesTestCase(GameTestCase):
    def setUp(self):
        super().setUp()
        self.clipboard = Clipboard(self.x)

    def tearDown(self):
        self.clipboard.stop()
        super().tearDown()


class CopyAndPaste(CodesTestCase):
    def test_copy_puts_the_code_of_the_position_on_the_clipboard(self):
        main = self.x.start()
        board = self.new_game(main)
        self.clipboard.set("something else")
        self.x.focus(main)
        self.x.key("ctrl+c")
        wait_until(self.clipboard.read, lambda text: text == START_CODE, "the start's code on the clipboard")
        # After a move, Ctrl+Insert copies the new position; the mouse still plays.
        board.drag_cells(1, 0, -1, 0)  # the horizontal rectangle one cell left
        board.wait_free_cells({(2, 0), (3, 0)})
        self.x.focus(main)
        self.x.key("ctrl+Insert")
        wait_until(self.clipboard.read, lambda text: text == "HH../VSSV/vSSv/VBBV/vBBv",
                   "the moved position's code on the clipboard")
        board.drag_cells(0, 0, 1, 0)
        board.wait_free_cells({(0, 0), (3, 0)})

    def test_a_pasted_code_is_won_with_hint_in_exactly_its_least_number_of_steps(self):
        distance = least_steps(MEADOW)
        self.assertEqual(distance, 10)
        main = self.x.start()
        self.clipboard.set("  " + MEADOW.replace("/", "\n") + "\n")  # as a player may copy it
        self.x.focus(main)
        self.x.key("ctrl+v")  # the logo state: no save question
        self.x.wait_title(main, "^Pasted: %s - Tolvex$" % re.escape(MEADOW))
        Board.find(self.x, main, free=free_cells_of(MEADOW))
        # All but the last step with Hint: the big square in the gap, no win yet.
        self.x.key(*["h"] * (distance - 1), delay=120)
        saved = os.path.join(self.x.home, "nearly.tvx")
        data = self.save_game_as(main, saved)
        self.assertEqual(struct.unpack("<i", data[206:210])[0], distance - 1)
        self.assertEqual(struct.unpack("<ii", data[4:12]), (1, 0), "the big square is in the gap")
        self.x.focus(main)
        self.x.key("h")
        self.x.close_score_and_start_anew()

    def test_a_bad_code_is_refused_with_what_is_wrong_and_the_game_goes_on(self):
        main = self.x.start()
        board = self.new_game(main)
        self.clipboard.set("SSVS/V.vV/vHHv/VBBS/vBBS")  # five small squares
        self.x.focus(main)
        self.x.key("ctrl+v")
        box = self.x.wait_window("^Tolvex$")
        self.x.focus(box)
        self.x.key("Return")
        self.x.wait_gone(box)
        self.assertEqual(self.x.window_name(main), "New - Tolvex")
        board.drag_cells(1, 0, -1, 0)
        board.wait_free_cells({(2, 0), (3, 0)})


class RandomPuzzle(CodesTestCase):
    def open_dialog(self, main):
        self.x.menu_command(main, "alt+f", "r")
        dialog = self.x.wait_window("^Random Puzzle$")
        self.x.focus(dialog)
        return dialog

    def started_code(self, main, steps):
        title = self.x.wait_title(main, r"^Random \(least steps: %d\): [.BHSVv/]{24} - Tolvex$" % steps)
        return re.search(r": ([.BHSVv/]{24}) - Tolvex$", title).group(1)

    def test_a_random_puzzle_of_sixty_steps_is_rated_sixty(self):
        main = self.x.start()
        self.open_dialog(main)
        # Medium (50) is highlighted first; ten rows down is 60.
        self.x.key(*["Down"] * 10, "Return")
        self.x.wait_window("^Random Puzzle$", gone=True)
        code = self.started_code(main, 60)
        self.assertEqual(least_steps(code), 60, code)
        self.assertNotIn("B", code.split("/")[0], "the big square starts below the top row")
        board = Board.find(self.x, main, free=free_cells_of(code))
        # The mouse still plays: copy the position, and it is the one in the title.
        self.x.focus(main)
        self.x.key("ctrl+c")
        wait_until(self.clipboard.read, lambda text: text == code, "the puzzle's code on the clipboard")
        self.assertTrue(board.free_cells())

    def test_the_hardest_preset_by_its_letter(self):
        main = self.x.start()
        dialog = self.open_dialog(main)
        # Qt takes a letter with Alt once the dialog is its active window, a
        # moment after the X focus: Alt+T again until the list shows the change
        # (the preset only highlights, so a second press changes nothing more).
        shown = lambda: self.x.screen().region(*self.x.geometry(dialog))
        before = shown()
        wait_until(lambda: (self.x.key("alt+t"), shown())[1], lambda now: now != before,
                   "the Hardest preset highlighted")
        self.x.key("Return")
        self.x.wait_window("^Random Puzzle$", gone=True)
        code = self.started_code(main, 127)
        Board.find(self.x, main, free=free_cells_of(code))


class ContinueLastGame(GameTestCase):
    def setUp(self):
        self.x = XSession(os.path.abspath(PROGRAM), window_manager=True)

    def close_box(self, main):
        """A click on the close box in openbox's title bar, at its right end."""
        left, top, width, _ = self.x.outer_rect(main)
        _, y, _, _ = self.x.geometry(main)
        self.x.click(left + width - 12, top + (y - top) // 2)

    def test_a_game_closed_by_the_close_box_is_continued_at_the_next_start(self):
        main = self.x.start()
        board = self.new_game(main)
        board.drag_cells(1, 0, -1, 0)
        board.wait_free_cells({(2, 0), (3, 0)})
        self.close_box(main)
        self.assertEqual(self.x.wait_exit(), 0, "closed at once, no question")
        kept = os.path.join(self.x.home, "data", "tolvex", "LastGame.tvx")
        data = self.read(kept)
        self.assertEqual(struct.unpack("<i", data[206:210])[0], 1, "one step kept")

        main = self.x.start()
        self.assertEqual(self.x.window_name(main), "Logo - Tolvex")
        self.x.menu_command(main, "alt+f", "c")
        self.x.wait_title(main, "^New - Tolvex$")
        board = Board.find(self.x, main, free={(2, 0), (3, 0)})
        self.assertFalse(os.path.exists(kept), "in play again, no longer kept")
        # Play goes on from there, and the step count goes on from 1.
        board.drag_cells(0, 0, 1, 0)
        board.wait_free_cells({(0, 0), (3, 0)})
        saved = os.path.join(self.x.home, "continued.tvx")
        data = self.save_game_as(main, saved)
        self.assertEqual(struct.unpack("<i", data[206:210])[0], 2)

    def test_the_end_of_the_session_keeps_the_game_too(self):
        main = self.x.start()
        board = self.new_game(main)
        board.drag_cells(1, 0, -1, 0)
        board.wait_free_cells({(2, 0), (3, 0)})
        self.x.game.send_signal(signal.SIGTERM)  # as a logout ends the programs of the session
        self.assertEqual(self.x.wait_exit(), 0)
        data = self.read(os.path.join(self.x.home, "data", "tolvex", "LastGame.tvx"))
        self.assertEqual(struct.unpack("<i", data[206:210])[0], 1, "one step kept")
        self.assertIn(b"Title=New\n", data[210:])


if __name__ == "__main__":
    unittest.main()
