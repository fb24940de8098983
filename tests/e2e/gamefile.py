"""Game files for the end-to-end tests: 210 bytes, little-endian, no header.

Ten piece records (id, x, y as 32-bit values) in the layout's list order, the 20 grid
values (column by column, 0 = occupied), then hours, minutes, seconds (16 bits each)
and the step count (32 bits).
"""

import struct

# List order: big square, small squares 0-3, vertical rectangles 0-3, horizontal rectangle.
SIZES = [(2, 2)] + [(1, 1)] * 4 + [(1, 2)] * 4 + [(2, 1)]
START = [(1005, 1, 3), (1003, 1, 1), (1000, 2, 1), (1002, 1, 2), (1001, 2, 2),
         (1008, 0, 1), (1007, 3, 1), (1009, 0, 3), (1006, 3, 3), (1004, 1, 0)]
NAMES = ["BS", "SS0", "SS1", "SS2", "SS3", "VR0", "VR1", "VR2", "VR3", "HR"]


def grid_of(pieces):
    grid = [[1] * 5 for _ in range(4)]
    for (pid, x, y), (w, h) in zip(pieces, SIZES):
        for dx in range(w):
            for dy in range(h):
                grid[x + dx][y + dy] = 0
    return grid


def free_cells(pieces):
    """The cells (x, y) no piece covers."""
    grid = grid_of(pieces)
    return {(x, y) for x in range(4) for y in range(5) if grid[x][y] == 1}


def build(pieces=START, hours=0, minutes=0, seconds=0, steps=0):
    data = b"".join(struct.pack("<iii", *p) for p in pieces)
    grid = grid_of(pieces)
    data += b"".join(struct.pack("<i", grid[x][y]) for x in range(4) for y in range(5))
    data += struct.pack("<HHHi", hours, minutes, seconds, steps)
    assert len(data) == 210
    return data


def parse(data):
    assert len(data) == 210, len(data)
    pieces = [struct.unpack_from("<iii", data, 12 * k) for k in range(10)]
    grid = [struct.unpack_from("<i", data, 120 + 4 * i)[0] for i in range(20)]
    hours, minutes, seconds, steps = struct.unpack_from("<HHHi", data, 200)
    return dict(pieces=pieces, grid=grid, time=(hours, minutes, seconds), steps=steps)


def moved(pieces, name, dx, dy):
    """The position after piece `name` has moved by (dx, dy) cells."""
    k = NAMES.index(name)
    result = list(pieces)
    pid, x, y = result[k]
    result[k] = (pid, x + dx, y + dy)
    return result


def pieces_of_rows(rows):
    """The pieces of a position in its text form (rows from the top, B big
    square, H horizontal, V and v top and bottom of a vertical rectangle, S
    small square, . free), each kind's ids given in board order as the game
    gives them."""
    cells = rows.split(" ")
    found = {"B": [], "S": [], "V": [], "H": []}
    for y, row in enumerate(cells):
        for x, cell in enumerate(row):
            if cell in found and not (cell in "BH" and any(
                    (x - dx, y - dy) in found[cell] for dx, dy in ((1, 0), (0, 1), (1, 1)))):
                found[cell].append((x, y))
    ids = {"B": [1005], "S": [1003, 1000, 1002, 1001], "V": [1008, 1007, 1009, 1006], "H": [1004]}
    return [(pid, x, y) for kind in "BSVH" for pid, (x, y) in zip(ids[kind], found[kind])]
