"""End-to-end tests: the built program in its own X server, driven with real X input.

Run as: python3 -m unittest test_game  (TOLVEX_PROGRAM names the built program).
Checks what the game writes (game files byte for byte) and what it shows (window
captions and regions of the screen).
"""

import os
import re
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))

import gamefile  # noqa: E402
from board import Board, new_game as start_new_game  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex")
SHOTS = os.environ.get("TOLVEX_E2E_SHOTS")  # folder to keep screenshots in, if set


class GameTestCase(unittest.TestCase):
    def setUp(self):
        self.x = XSession(os.path.abspath(PROGRAM))

    def tearDown(self):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            try:
                self.x.screenshot(os.path.join(SHOTS, self.id().split(".")[-1] + ".png"))
            except Exception:
                pass
        self.x.close()

    def write_game(self, name, data):
        path = os.path.join(self.x.home, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def read(self, path):
        with open(path, "rb") as f:
            return f.read()

    def new_game(self, main):
        return start_new_game(self.x, main)

    def save_game_as(self, main, path):
        """File > Save Game into a new file: the file's bytes once it is written."""
        self.x.menu_command(main, "alt+f", "s")
        dialog = self.x.wait_window("Save")
        self.x.focus(dialog)
        self.x.key("ctrl+a")
        self.x.type_text(path)
        self.x.key("Return")
        self.x.wait_window("Save", gone=True)
        return self.x.wait_file(path, lambda data: len(data) == 210, f"a game file of 210 bytes at {path}")

    def open_game(self, main, path):
        self.x.menu_command(main, "alt+f", "o")
        dialog = self.x.wait_window("Open")
        self.x.focus(dialog)
        self.x.key("ctrl+a")
        self.x.type_text(path)
        self.x.key("Return")


class StartAndPlay(GameTestCase):
    def test_start_shows_the_logo_then_new_game_shows_the_board(self):
        main = self.x.start()
        self.assertEqual(self.x.window_name(main), "Logo - Tolvex")
        # The ten pieces stand in the starting position: exactly two cells free
        # (new_game waits for them).
        board = self.new_game(main)
        self.assertEqual(self.x.window_name(main), "New - Tolvex")
        self.assertEqual(board.free_cells(), {(0, 0), (3, 0)})

    def test_drag_and_double_click_move_pieces_and_the_save_holds_them(self):
        main = self.x.start()
        board = self.new_game(main)
        before = board.cell_picture(0, 1)
        board.drag_cells(0, 1, 0, -1)          # VR0 up by one cell
        board.wait_free_cells({(0, 2), (3, 0)})
        self.assertEqual(board.cell_picture(0, 0), before)
        board.double_click(3, 1)               # VR1: the only free way is up
        board.wait_free_cells({(0, 2), (3, 2)})
        target = os.path.join(self.x.home, "played.tvx")
        data = self.save_game_as(main, target)
        pieces = gamefile.moved(gamefile.moved(gamefile.START, "VR0", 0, -1), "VR1", 0, -1)
        saved = gamefile.parse(data)
        self.assertEqual(saved["pieces"], pieces)
        self.assertEqual(saved["steps"], 2)
        self.assertEqual(data[:200], gamefile.build(pieces)[:200])

    def test_a_won_game_shows_the_score_and_goes_on_to_a_new_game(self):
        # The big square one step below the gap, the gap free, the rest below.
        pieces = [(1005, 1, 1), (1003, 0, 0), (1000, 3, 0), (1002, 1, 4), (1001, 2, 4),
                  (1008, 0, 1), (1007, 3, 1), (1009, 0, 3), (1006, 3, 3), (1004, 1, 3)]
        path = self.write_game("nearly.tvx", gamefile.build(pieces, steps=40))
        main = self.x.start(path)
        self.x.wait_title(main, "^nearly.tvx - Tolvex$")
        board = Board.find(self.x, main, free=gamefile.free_cells(pieces))
        board.drag_cells(1, 1, 0, -1)   # up into the top row
        board.wait_free_cells({(1, 2), (2, 2)})
        board.drag_cells(1, 0, 0, -1)   # and out through the gap
        self.x.close_score_and_start_anew()


class ContextHelp(GameTestCase):
    """The toolbar's context-help button: the next click shows a topic, and then
    the mouse and the keys work as before."""

    YELLOW = (255, 255, 0)

    def context_help_button(self, main):
        # The About button's question mark is the only yellow in the toolbar; the
        # context-help picture (an arrow with a question mark, in black) is the
        # next thing to its right.
        wx, wy, ww, _ = self.x.geometry(main)
        screen = None

        def yellow_in_toolbar():               # the toolbar may not be painted yet
            nonlocal screen
            screen = self.x.screen()
            return [(px, py) for py in range(wy, wy + 120) for px in range(wx, wx + ww)
                    if screen.pixel(px, py) == self.YELLOW]
        yellow = wait_until(yellow_in_toolbar, what="the About button on the toolbar")
        top = min(py for _, py in yellow)
        bottom = max(py for _, py in yellow)
        right = max(px for px, _ in yellow)
        black = [px for px in range(right + 1, wx + ww) for py in range(top, bottom + 1)
                 if screen.pixel(px, py) == (0, 0, 0)]
        self.assertTrue(black, "no context-help button right of About")
        first = min(black)
        picture = [px for px in black if px < first + 24]
        return (min(picture) + max(picture)) // 2, (top + bottom) // 2

    def enter_context_help(self, main):
        # The mode begins as the button's click is handled; the game handles the
        # clicks and keys that follow after it, in order.
        self.x.click(*self.context_help_button(main))

    def assert_the_board_plays(self, main, board):
        board.drag_cells(0, 1, 0, -1)          # VR0 up by one cell
        board.wait_free_cells({(0, 2), (3, 0)})
        board.double_click(3, 1)               # VR1: the only free way is up
        board.wait_free_cells({(0, 2), (3, 2)})
        self.x.focus(main)
        self.x.key("ctrl+z")                   # and the keys still reach the game
        board.wait_free_cells({(0, 2), (3, 0)})

    def test_the_click_that_asks_shows_the_topic_and_then_the_board_plays(self):
        main = self.x.start()
        board = self.new_game(main)
        self.enter_context_help(main)
        self.x.click(*board.centre(1, 1))      # a click on SS0: help on the piece
        help_window = self.x.wait_window("^Tolvex Help$")
        self.x.xdotool("windowunmap", "--sync", help_window)     # out of the board's way
        # Nothing moved: the board shows the starting position again once it has
        # repainted what the help window covered.
        board.wait_free_cells({(0, 0), (3, 0)}, what="the starting position, nothing moved")
        self.assert_the_board_plays(main, board)

    def test_a_click_on_the_logo_shows_the_topic_and_then_the_menu_works(self):
        main = self.x.start()
        self.enter_context_help(main)
        wx, wy, ww, wh = self.x.geometry(main)
        self.x.click(wx + ww // 2, wy + wh // 2)   # the logo
        help_window = self.x.wait_window("^Tolvex Help$")
        self.x.xdotool("windowunmap", "--sync", help_window)
        board = self.new_game(main)
        self.assert_the_board_plays(main, board)

    def test_escape_ends_the_mode_without_a_topic(self):
        main = self.x.start()
        board = self.new_game(main)
        self.enter_context_help(main)
        self.x.focus(main)
        self.x.key("Escape")
        self.x.click(*board.centre(1, 1))      # an ordinary click now
        # The moves and keys that follow are handled after the click: once the
        # board has shown them, a topic the click had asked for would be there.
        self.assert_the_board_plays(main, board)
        self.assertEqual(self.x.windows("^Tolvex Help$"), [])


class Files(GameTestCase):
    def test_a_game_named_on_the_command_line_is_shown(self):
        pieces = gamefile.moved(gamefile.START, "VR0", 0, -1)
        path = self.write_game("cmdline.tvx", gamefile.build(pieces, 0, 3, 7, 1))
        main = self.x.start(path)
        self.x.wait_title(main, "^cmdline.tvx - Tolvex$")
        Board.find(self.x, main, free={(0, 2), (3, 0)})

    def test_open_through_the_dialog_and_the_recent_list_after_a_restart(self):
        pieces = gamefile.moved(gamefile.START, "VR1", 0, -1)
        path = self.write_game("opened.tvx", gamefile.build(pieces, steps=1))
        main = self.x.start()
        self.open_game(main, path)
        self.x.wait_title(main, "^opened.tvx - Tolvex$")
        self.x.menu_command(main, "alt+f", "x")  # Exit: the save dialog comes up; cancel it
        dialog = self.x.wait_window("Save")
        self.x.focus(dialog)
        self.x.key("Escape")
        self.assertEqual(self.x.wait_exit(), 0)
        main = self.x.start()
        self.x.menu_command(main, "alt+f", "1")  # the first recent file
        self.x.wait_title(main, "^opened.tvx - Tolvex$")
        Board.find(self.x, main, free={(0, 0), (3, 2)})


# A position whose big square can never reach the gap.
NO_WAY_OUT = "VHHV vV.v SvBB SVBB SvS."


class PlayMenu(GameTestCase):
    def message_pane(self, main):
        """The pixels of the status bar's message pane (its left end)."""
        wx, wy, ww, wh = self.x.geometry(main)
        return self.x.screen().region(wx + 2, wy + wh - 22, 100, 18)

    def marker(self, main, board):
        """Tab, and the outline of the next piece on the screen: every input
        before it has been handled."""
        board.refresh()
        before = board.outlined()
        self.x.focus(main)
        self.x.key("Tab")
        wait_until(lambda: (board.refresh(), board.outlined())[1], lambda cells: cells and cells != before,
                   "the outline of the next piece")

    def item_centre(self, menu, index):
        """The screen point of the menu's item number index (from 0, separators
        not counted): each item is a band of rows with ink on them, a
        separator a band one or two rows high."""
        mx, my, mw, mh = self.x.geometry(menu)
        screen = self.x.screen()
        background = sum(screen.pixel(mx + mw - 3, my + mh // 2))
        inked = [any(sum(screen.pixel(px, py)) < background - 120 for px in range(mx + 4, mx + mw - 4))
                 for py in range(my, my + mh)]
        bands, start, gap = [], None, 0
        for y, ink in enumerate(inked + [False] * 3):
            if ink:
                start, gap = (y if start is None else start), 0
            elif start is not None:
                gap += 1
                if gap == 3:
                    bands.append((start, y - 3))
                    start = None
        items = [(top, bottom) for top, bottom in bands if bottom - top >= 3]
        top, bottom = items[index]
        return mx + mw // 3, my + (top + bottom) // 2

    def test_solve_with_no_way_out_says_so_from_the_mouse_as_from_the_keys(self):
        path = self.write_game("locked.tvx", gamefile.build(gamefile.pieces_of_rows(NO_WAY_OUT)))
        main = self.x.start(path)
        self.x.wait_title(main, "^locked.tvx - Tolvex$")
        board = Board.find(self.x, main, free=free_cells_of(NO_WAY_OUT))
        ready = self.message_pane(main)

        # Play > Solve with the keys: Alt+P, O.
        self.x.menu_command(main, "alt+p", "o")
        self.marker(main, board)
        said = self.message_pane(main)
        self.assertNotEqual(said, ready, "the keys' Solve says something")

        # A move takes the message away ("Ready"); the position still has no way out.
        board.drag_cells(2, 4, 1, 0)
        board.wait_free_cells({(2, 1), (2, 4)})
        wait_until(lambda: self.message_pane(main), lambda pane: pane == ready, "Ready after the move")

        # Play > Solve clicked with the mouse: the same answer.
        menu = self.x.open_menu(main, "alt+p")
        self.x.click(*self.item_centre(menu, 5))  # Undo, Redo, Stop, Resume, Hint, Solve
        self.x.wait_gone(menu)
        self.marker(main, board)
        self.assertEqual(self.message_pane(main), said)


class ClockPause(GameTestCase):
    def test_ctrl_s_on_a_new_game_pauses_the_clock_while_it_asks_for_a_name(self):
        main = self.x.start()
        board = self.new_game(main)
        board.drag_cells(0, 1, 0, -1)  # the first move starts the clock
        board.wait_free_cells({(0, 2), (3, 0)})
        self.x.focus(main)
        self.x.key("ctrl+s")  # New Game's game has no file: Save As asks for a name
        dialog = self.x.wait_window("Save")
        # The player takes a while over the name: time the clock must not count.
        shown = time.monotonic()
        wait_until(time.monotonic, lambda now: now - shown > 2.5, "the player's time in the dialog")
        path = os.path.join(self.x.home, "named.tvx")
        self.x.focus(dialog)
        self.x.key("ctrl+a")
        self.x.type_text(path)
        self.x.key("Return")
        first = gamefile.parse(self.x.wait_file(path, lambda data: len(data) == 210))
        self.assertLessEqual(first["time"], (0, 0, 1), "no time counted while the dialog was up")

        # The clock runs on after it; Ctrl+S now writes straight to the file.
        self.x.wait_window("Save", gone=True)
        closed = time.monotonic()
        wait_until(time.monotonic, lambda now: now - closed > 3, "three seconds more of play")
        self.x.focus(main)
        self.x.key("ctrl+s")
        second = gamefile.parse(self.x.wait_file(path, lambda data: gamefile.parse(data)["time"] != first["time"]))
        self.assertGreaterEqual(second["time"][2] - first["time"][2], 2)


def puzzle_rows():
    """The rows of the Puzzles dialog as the game lists them: the collection
    (model/PuzzleTable.cpp) and New Game's starting position, the easiest first."""
    source = os.path.join(os.path.dirname(__file__), "..", "..", "model", "PuzzleTable.cpp")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    entries = re.findall(r'\{AfxText\("(\w+)"\), "([.BHSVv ]+)", (\d+)\}', text)
    rows = [(name, cells, int(steps)) for name, cells, steps in entries]
    start = next(row for row in rows if row[0] == "Start")
    rows = [row for row in rows if row[0] != "Start"] + [("New Game",) + start[1:]]
    return sorted(rows, key=lambda row: row[2])  # stable: the starting position after its equals


def free_cells_of(cells):
    rows = cells.split(" ")
    return {(x, y) for y, row in enumerate(rows) for x, cell in enumerate(row) if cell == "."}


class Puzzles(GameTestCase):
    def open_puzzles(self, main):
        """File > Puzzles... with the keyboard (Alt+F, P); the dialog has the focus."""
        self.x.menu_command(main, "alt+f", "p")
        dialog = self.x.wait_window("^Puzzles$")
        self.x.focus(dialog)
        return dialog

    def test_a_puzzle_chosen_with_the_keyboard_shows_its_name_and_position(self):
        main = self.x.start()
        self.open_puzzles(main)
        # The list has the keys: the first puzzle is highlighted, Down twice
        # goes to the third, Return plays it.
        self.x.key("Down")
        self.x.key("Down")
        self.x.key("Return")
        self.x.wait_window("^Puzzles$", gone=True)
        name, cells, _ = puzzle_rows()[2]
        self.x.wait_title(main, "^%s - Tolvex$" % name)
        free = free_cells_of(cells)
        board = Board.find(self.x, main, free=free)
        # The mouse still moves pieces: a small square next to a free cell.
        grid = cells.split(" ")
        for (fx, fy) in sorted(free):
            moves = [(fx - dx, fy - dy, dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                     if 0 <= fx - dx < 4 and 0 <= fy - dy < 5 and grid[fy - dy][fx - dx] == "S"]
            if moves:
                sx, sy, dx, dy = moves[0]
                break
        else:
            self.fail("no small square beside a free cell in " + cells)
        board.drag_cells(sx, sy, dx, dy)
        board.wait_free_cells((free - {(sx + dx, sy + dy)}) | {(sx, sy)})

    def test_the_dialog_cancelled_with_escape_leaves_the_logo(self):
        main = self.x.start()
        self.open_puzzles(main)
        self.x.key("Escape")
        self.x.wait_window("^Puzzles$", gone=True)
        self.assertEqual(self.x.window_name(main), "Logo - Tolvex")


if __name__ == "__main__":
    unittest.main()
