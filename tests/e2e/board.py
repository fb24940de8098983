"""Finds the board on the screen and plays on it with the mouse.

The board is drawn as seven black lines, two pixels thick, just outside the 4 x 5
cells; the left and right edges are the only black lines on the screen that are more
than four cells long, and the bottom edge the only long horizontal one. Everything
else follows from them: the origin, the cell size and the screen point of each cell.
"""

from xsession import wait_until

BACKGROUND = (192, 192, 192)
BLACK = (0, 0, 0)


class Board:
    def __init__(self, x, window):
        self.x = x
        self.window = window
        self.refresh()

    @staticmethod
    def find(x, window, free=None, timeout=10):
        """The board once it is on the screen: a busy machine may paint it late.
        With `free` (a set of cells), once those and no others show free."""
        board = wait_until(lambda: Board(x, window), what="the board on the screen", timeout=timeout,
                           interval=0.1)
        if free is not None:
            board.wait_free_cells(free, timeout)
        return board

    def wait_free_cells(self, expected, timeout=10, what=None):
        """Reads the screen again until exactly the expected cells show free."""
        def seen():
            self.refresh()
            return self.free_cells()
        return wait_until(seen, lambda cells: cells == set(expected),
                          what or f"free cells {sorted(expected)}", timeout)

    def refresh(self):
        self.screen = self.x.screen()
        wx, wy, ww, wh = self.x.geometry(self.window)
        columns = []
        for cx in range(wx, wx + ww):
            run, best, best_top = 0, 0, 0
            for cy in range(wy, wy + wh):
                if self.screen.pixel(cx, cy) == BLACK:
                    run += 1
                    if run > best:
                        best, best_top = run, cy - run + 1
                else:
                    run = 0
            if best >= 200:
                columns.append((cx, best_top, best))
        # Runs of neighbouring columns: the view's own one-pixel border (when it
        # is black) stands outside the board's left and right edges.
        groups = []
        for column in columns:
            if groups and column[0] - groups[-1][-1][0] == 1:
                groups[-1].append(column)
            else:
                groups.append([column])
        if len(groups) >= 4:
            groups = groups[1:-1]
        if len(groups) < 2:
            raise AssertionError("no board on the screen")
        left, right = groups[0], groups[-1]
        self.origin_x = left[-1][0] + 1
        self.origin_y = left[0][1] + 2
        height = left[0][2] - 4
        self.cell_h = height // 5
        self.cell_w = (right[0][0] - self.origin_x) // 4

    def cell_rect(self, cx, cy, margin=3):
        left = self.origin_x + self.cell_w * cx + margin
        top = self.origin_y + self.cell_h * cy + margin
        return left, top, self.cell_w - 2 * margin, self.cell_h - 2 * margin

    def centre(self, cx, cy):
        return (self.origin_x + self.cell_w * cx + self.cell_w // 2,
                self.origin_y + self.cell_h * cy + self.cell_h // 2)

    def cell_picture(self, cx, cy):
        return self.screen.region(*self.cell_rect(cx, cy))

    def is_free(self, cx, cy):
        left, top, width, height = self.cell_rect(cx, cy, margin=2)
        return all(self.screen.pixel(px, py) == BACKGROUND
                   for py in range(top, top + height) for px in range(left, left + width))

    def free_cells(self):
        return {(cx, cy) for cx in range(4) for cy in range(5) if self.is_free(cx, cy)}

    def outlined(self):
        """The cells on which the outline of the piece the keys chose shows."""
        navy = (0, 0, 128)
        found = set()
        for cx in range(4):
            for cy in range(5):
                left, top, width, height = self.cell_rect(cx, cy, margin=0)
                if any(self.screen.pixel(px, py) == navy
                       for py in range(top, top + height) for px in range(left, left + width)):
                    found.add((cx, cy))
        return found

    def drag_cells(self, cx, cy, dx, dy):
        """Drags the piece on cell (cx, cy) by (dx, dy) cells."""
        x0, y0 = self.centre(cx, cy)
        self.x.drag(x0, y0, x0 + dx * self.cell_w, y0 + dy * self.cell_h)

    def double_click(self, cx, cy):
        self.x.click(*self.centre(cx, cy), repeat=2)


START_FREE = {(0, 0), (3, 0)}


def new_game(x, main):
    """File > New Game with the keyboard, and the board once it shows the
    starting position."""
    x.menu_command(main, "alt+f", "n")
    x.wait_title(main, "^New - Tolvex$")
    return Board.find(x, main, free=START_FREE)
