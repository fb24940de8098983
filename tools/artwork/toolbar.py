"""The nine 16 x 15 toolbar images, drawn on the button-face grey."""

from imgio import (parse_map, new_image, paste, SILVER, BLACK, WHITE, RED,
                   MAROON, LIME, GREEN, YELLOW, NAVY)

W, H = 16, 15

NEW_PAGE = """
................
...#######......
...#wwwww##.....
...#wwwww#w#....
...#wwwww#ww#...
...#wwwww####...
...#wwwwwwww#...
...#wwwwwwww#...
...#wwwwwwww#...
...#wwwwwwww#...
...#wwwwwwww#...
...#wwwwwwww#...
...#wwwwwwww#...
...##########...
................
"""

OPEN_FOLDER = """
................
.........###....
........#...#.#.
.............##.
.###........###.
#yyy#...........
#ywyy######.....
#wyyyyyyyy#.....
#yy#############
#yy#wyyyyyyyyy#.
#y#wyyyyyyyyy#..
#y#yyyyyyyyyy#..
##yyyyyyyyyy#...
##yyyyyyyyyy#...
############....
"""

DISKETTE = """
................
.##############.
.#n#wwwwwwww#n#.
.#n#wwwwwwww#n#.
.#n#w######w#n#.
.#n#wwwwwwww#n#.
.#n##########n#.
.#nnnnnnnnnnnn#.
.#nnnnnnnnnnnn#.
.#nn########nn#.
.#nn#.....##nn#.
.#nn#.....##nn#.
.#nn#.....##nn#.
..#############.
................
"""

UNDO = """
................
................
....n...........
...nn...........
..nnn...........
.nnnnnnnnnnn....
.nnnnnnnnnnnnn..
..nnn.......nnn.
...nn........nn.
....n........nn.
.............nn.
............nnn.
.........nnnnn..
.........nnnn...
................
"""

QUESTION = """
................
......yyyy......
.....yyyyyy.....
....yyy..yyy....
....yy....yy....
..........yy....
.........yyy....
........yyy.....
.......yyy......
.......yy.......
................
................
.......yy.......
.......yy.......
................
"""

POINTER = """
#........
##.......
#w#......
#ww#.....
#www#....
#wwww#...
#wwwww#..
#wwwwww#.
#wwww####
#ww#ww#..
#w#.#ww#.
##..#ww#.
.....#ww#
......##.
"""

HELP_MARK = """
.####.
##..##
....##
...##.
..##..
..##..
......
..##..
..##..
"""


def mirrored(img):
    return [list(reversed(row)) for row in img]


DISC = """
................
.....#####......
...##fffff##....
..#fffffffff#...
..#fffffffff#...
.#fffffffffff#..
.#fffffffffff#..
.#fffffffffff#..
.#fffffffffff#..
.#fffffffffff#..
..#fffffffff#...
..#fffffffff#...
...##fffff##....
.....#####......
................
"""


def disc(fill, shade):
    """A round light: black rim, shadow crescent on the lower right, glint."""
    img = parse_map(DISC.replace('f', 'w'), W, H)
    for y in range(H):
        for x in range(W):
            if img[y][x] == WHITE:
                lit = (x - 5.5) ** 2 + (y - 5.5) ** 2 <= 6.2 ** 2
                img[y][x] = fill if lit else shade
    for x, y in ((4, 3), (5, 3), (3, 4), (4, 4), (3, 5)):
        img[y][x] = WHITE
    return img


def question_mark():
    core = parse_map(QUESTION, W, H)
    img = new_image(W, H, SILVER)
    # black drop shadow one pixel to the lower right, then the yellow face
    for y in range(H):
        for x in range(W):
            if core[y][x] == YELLOW and x + 1 < W and y + 1 < H:
                img[y + 1][x + 1] = BLACK
    for y in range(H):
        for x in range(W):
            if core[y][x] == YELLOW:
                img[y][x] = YELLOW
    return img


def context_help():
    img = new_image(W, H, SILVER)
    paste(img, parse_map(POINTER), 0, 0, skip=SILVER)
    paste(img, parse_map(HELP_MARK), 10, 3, skip=SILVER)
    return img


def images():
    undo = parse_map(UNDO, W, H)
    return [
        parse_map(NEW_PAGE, W, H),
        parse_map(OPEN_FOLDER, W, H),
        parse_map(DISKETTE, W, H),
        undo,
        mirrored(undo),
        disc(RED, MAROON),
        disc(LIME, GREEN),
        question_mark(),
        context_help(),
    ]


def strip():
    """One row of the nine images side by side, 144 x 15."""
    imgs = images()
    out = new_image(W * len(imgs), H, SILVER)
    for n, img in enumerate(imgs):
        paste(out, img, n * W, 0)
    return out


# --- larger sizes and the dark bar ------------------------------------------

# On a dark bar the black outlines and the navy pictures turn light; the
# other colours read as they are.
DARK_BAR = {BLACK: (224, 224, 224), NAVY: (120, 170, 255)}


def rgba(img, recolour=None):
    """Palette rows as (r, g, b, a); the button-face grey is left transparent."""
    from imgio import PALETTE16
    out = []
    for row in img:
        line = []
        for v in row:
            if v == SILVER:
                line.append((0, 0, 0, 0))
            else:
                line.append(tuple((recolour or {}).get(v, PALETTE16[v])) + (255,))
        out.append(line)
    return out


def scaled_strip(scale, recolour=None):
    """The strip at 1, 1.5 or 2 times its size, transparent around the pictures.

    2 is scale2x of every picture; 1.5 an area average of scale3x, so its edges
    are smooth."""
    from upscale import scale2x, scale3x, box_down
    imgs = images()
    w, h = round(W * scale), round(H * scale)
    out = [[(0, 0, 0, 0)] * (w * len(imgs)) for _ in range(h)]
    for n, img in enumerate(imgs):
        if scale == 1:
            pic = rgba(img, recolour)
        elif scale == 2:
            pic = rgba(scale2x(img), recolour)
        else:
            pic = box_down(rgba(scale3x(img), recolour), w, h)
        for y in range(h):
            out[y][n * w:(n + 1) * w] = pic[y]
    return out
