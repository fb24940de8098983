"""End to end: a whole game played with the keyboard alone, through the X server.

The way is found here by a breadth-first search of its own (not the game's
solver), then played with Tab, Shift+Tab and the arrow keys; the board on the
screen is compared with the search's position along the way.
"""

import os
import sys
import unittest
from collections import deque

sys.path.insert(0, os.path.dirname(__file__))

from board import Board  # noqa: E402
from xsession import wait_until  # noqa: E402
from test_game import GameTestCase  # noqa: E402

# The pieces in the layout's list order: id, width, height, x, y.
START = [(1005, 2, 2, 1, 3),
         (1003, 1, 1, 1, 1), (1000, 1, 1, 2, 1), (1002, 1, 1, 1, 2), (1001, 1, 1, 2, 2),
         (1008, 1, 2, 0, 1), (1007, 1, 2, 3, 1), (1009, 1, 2, 0, 3), (1006, 1, 2, 3, 3),
         (1004, 2, 1, 1, 0)]
NAVY = (0, 0, 128)
STEPS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}


def cells(piece):
    _, w, h, x, y = piece
    return {(x + dx, y + dy) for dx in range(w) for dy in range(h)}


def free_cells(pieces):
    taken = set().union(*(cells(p) for p in pieces))
    return {(x, y) for x in range(4) for y in range(5)} - taken


def slides(pieces):
    """Every (list place, key) that moves a piece one cell."""
    free = free_cells(pieces)
    for i, piece in enumerate(pieces):
        for key, (dx, dy) in STEPS.items():
            pid, w, h, x, y = piece
            moved = (pid, w, h, x + dx, y + dy)
            if x + dx < 0 or y + dy < 0 or x + dx + w > 4 or y + dy + h > 5:
                continue
            if cells(moved) - cells(piece) <= free:
                yield i, key


def moved(pieces, i, key):
    pid, w, h, x, y = pieces[i]
    dx, dy = STEPS[key]
    return pieces[:i] + [(pid, w, h, x + dx, y + dy)] + pieces[i + 1:]


def shape(pieces):
    """The position with pieces of one kind alike."""
    return frozenset((w, h, x, y) for _, w, h, x, y in pieces)


def shortest_way(pieces):
    """The slides to the big square in the gap, then the exit step."""
    seen = {shape(pieces): None}
    queue = deque([pieces])
    while queue:
        now = queue.popleft()
        if now[0][3:] == (1, 0):
            way = [(0, "Up")]
            while seen[shape(now)] is not None:
                before, i, key = seen[shape(now)]
                way.append((i, key))
                now = before
            return way[::-1]
        for i, key in slides(now):
            after = moved(now, i, key)
            if shape(after) not in seen:
                seen[shape(after)] = (now, i, key)
                queue.append(after)
    return None


def board_order(pieces):
    return [p[0] for p in sorted(pieces, key=lambda p: (p[4], p[3]))]


def keys_to_choose(pieces, chosen, target):
    """Tab or Shift+Tab presses from the chosen piece id to the target id."""
    order = board_order(pieces)
    t = order.index(target)
    if chosen is None:
        return ["Tab"] * (t + 1)
    forward = (t - order.index(chosen)) % len(order)
    if forward <= len(order) - forward:
        return ["Tab"] * forward
    return ["shift+Tab"] * (len(order) - forward)


def outline_pixels(board):
    """Pixels of the navy outline of the chosen piece on the board."""
    return sum(board.screen.pixel(px, py) == NAVY
               for py in range(board.origin_y, board.origin_y + 5 * board.cell_h)
               for px in range(board.origin_x, board.origin_x + 4 * board.cell_w))


class Keyboard(GameTestCase):
    def test_a_game_won_by_the_keyboard_alone_ends_in_the_score_and_play_goes_on(self):
        way = shortest_way(START)
        self.assertEqual(len(way), 83)
        main = self.x.start()
        board = self.new_game(main)  # File > New Game through Alt+F, N: the starting position
        self.assertEqual(board.free_cells(), free_cells(START))

        pieces, chosen = START, None
        for n, (i, key) in enumerate(way[:-1], 1):
            target = pieces[i][0]
            # The game takes the keys in the order they come, however fast.
            self.x.key(*keys_to_choose(pieces, chosen, target), key, delay=15)
            pieces, chosen = moved(pieces, i, key), target
            if n % 20 == 0 or n == len(way) - 1:
                board.wait_free_cells(free_cells(pieces), what=f"the free cells after {n} steps")
                self.assertGreater(outline_pixels(board), 0, "the chosen piece is outlined")
        self.assertEqual(pieces[0][3:], (1, 0))

        # The big square is chosen: up leaves through the gap.
        self.x.key(*keys_to_choose(pieces, chosen, 1005), "Up")
        self.x.close_score_and_start_anew()
        board.wait_free_cells(free_cells(START), what="the starting position of the new game")

        # The new game begins with no piece chosen and none outlined: the
        # first Tab chooses the first piece in board order again.
        wait_until(lambda: (board.refresh(), outline_pixels(board))[1], lambda n: n == 0,
                   "no outline in the new game")

        # Keys still play the new game: choose VR1 (3, 1) and move it up.
        self.x.focus(main)
        self.x.key(*keys_to_choose(START, None, 1007), "Up")
        board.wait_free_cells({(0, 0), (3, 2)})


if __name__ == "__main__":
    unittest.main()
