"""The application icon: "Tolvex" in red above a small green board.

16 and 32 pixels are drawn pixel by pixel in the 16 colours; the larger desktop
sizes are drawn anew at their own resolution (text from DejaVu Sans Bold through
ImageMagick), so every size stays sharp.
"""

import subprocess

from imgio import (parse_map, new_image, paste, CLEAR, BLACK, GREEN, LIME,
                   RED, PALETTE16)

# The starting position: (column, row, width, height) of the ten pieces.
PIECES = [
    (1, 3, 2, 2),                                            # big square
    (1, 1, 1, 1), (2, 1, 1, 1), (1, 2, 1, 1), (2, 2, 1, 1),  # small squares
    (0, 1, 1, 2), (3, 1, 1, 2), (0, 3, 1, 2), (3, 3, 1, 2),  # vertical
    (1, 0, 2, 1),                                            # horizontal
]

# Two-pixel-stroke letters for the 32-pixel icon, seven rows high.
LETTERS = {
    'T': """
######
######
..##..
..##..
..##..
..##..
..##..
""",
    'o': """
.....
.....
.###.
##.##
##.##
##.##
.###.
""",
    'l': """
##
##
##
##
##
##
##
""",
    'v': """
.....
.....
##.##
##.##
##.##
.###.
..#..
""",
    'e': """
.....
.....
.###.
##.##
#####
##...
.####
""",
    'x': """
.....
.....
##.##
.###.
..#..
.###.
##.##
""",
}


def pixel_board(img, x0, y0, cell, frame=1):
    """A board of 1-pixel lines and cell-sized pieces, top-left at (x0, y0).

    Black ground and grid, lime pieces, a green frame that is open above the
    two middle columns (the exit).
    """
    w = 4 * cell + 5
    h = 5 * cell + 6
    for y in range(h):
        for x in range(w):
            img[y0 + y][x0 + x] = BLACK
    for (c, r, pw, ph) in PIECES:
        px = x0 + 1 + c * (cell + 1)
        py = y0 + 1 + r * (cell + 1)
        for y in range(ph * (cell + 1) - 1):
            for x in range(pw * (cell + 1) - 1):
                img[py + y][px + x] = LIME
    gap = range(x0 + cell + 2, x0 + 3 * cell + 4)  # above columns 1 and 2
    for k in range(frame):
        left, top = x0 - k, y0 - k
        right, bottom = x0 + w - 1 + k, y0 + h - 1 + k
        for x in range(left, right + 1):
            if x not in gap:
                img[top][x] = GREEN
            img[bottom][x] = GREEN
        for y in range(top, bottom + 1):
            img[y][left] = GREEN
            img[y][right] = GREEN
    for k in range(frame):
        for x in gap:
            img[y0 - k][x] = CLEAR if k else BLACK
    return img


def icon32():
    img = new_image(32, 32, CLEAR)
    x = 0
    for ch in 'Tolvex':
        g = parse_map(LETTERS[ch].replace('#', 'r'))
        paste(img, g, x, 1, skip=7)  # skip the silver '.'
        x += len(g[0]) + (0 if ch == 'T' else 1)
    pixel_board(img, 7, 10, 3, frame=2)
    return img


def board_icon(size, x0, y0, cell, frame):
    """The board alone, for the sizes too small for the name."""
    img = new_image(size, size, CLEAR)
    pixel_board(img, x0, y0, cell, frame=frame)
    return img


def icon16():
    return board_icon(16, 1, 0, 2, 1)


def icon22():
    """Three-pixel cells, the frame as at 16 pixels."""
    return board_icon(22, 2, 0, 3, 1)


def icon24():
    """Three-pixel cells and a two-pixel frame."""
    return board_icon(24, 3, 1, 3, 2)


def symbolic_svg():
    """The symbolic icon: the board in one colour on the 16-pixel grid, its
    frame open above the middle (the exit), the four vertical rectangles at the
    sides, the horizontal one at the top and the big square below; whole
    pixels, so it stays sharp at 16. The desktop draws it in its own colour."""
    ink = '#2e3436'
    pieces = [(3, 2, 2, 5), (3, 9, 2, 5), (11, 2, 2, 5), (11, 9, 2, 5),  # vertical
              (6, 2, 4, 2),                                              # horizontal
              (6, 9, 4, 5)]                                              # big square
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">',
           '  <title>Tolvex</title>',
           '  <path d="M 6 0.5 H 1.5 V 15.5 H 14.5 V 0.5 H 10" fill="none" stroke="%s" stroke-width="1"/>' % ink]
    for (x, y, w, h) in pieces:
        out.append('  <rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, w, h, ink))
    out.append('</svg>')
    return '\n'.join(out) + '\n'


# --- larger sizes ----------------------------------------------------------

def text_rgba(text, w, h, stroke):
    """Red bold text centred in w x h, as RGBA rows; a dark-red rim of
    stroke pixels if stroke is not 0."""
    cmd = ['/usr/bin/convert', '-size', '%dx%d' % (w, h), 'xc:none',
           '-font', 'DejaVu-Sans-Bold', '-gravity', 'center',
           '-pointsize', str(fit_pointsize(text, w, h, stroke))]
    if stroke:
        cmd += ['-fill', 'rgb(128,0,0)', '-stroke', 'rgb(128,0,0)',
                '-strokewidth', str(2 * stroke), '-annotate', '+0+0', text]
    cmd += ['-fill', 'rgb(255,0,0)', '-stroke', 'none',
            '-annotate', '+0+0', text, '-depth', '8', 'rgba:-']
    raw = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    return [[tuple(raw[(y * w + x) * 4:(y * w + x) * 4 + 4]) for x in range(w)]
            for y in range(h)]


def fit_pointsize(text, w, h, stroke):
    """Largest point size whose ink fits w x h with room for the rim."""
    best = 4
    for size in range(4, 400):
        out = subprocess.run(
            ['/usr/bin/convert', '-font', 'DejaVu-Sans-Bold', '-pointsize',
             str(size), 'label:' + text, '-trim', '-format', '%w %h', 'info:'],
            check=True, stdout=subprocess.PIPE, text=True).stdout.split()
        tw, th = int(out[0]), int(out[1])
        if tw + 2 * stroke + 2 > w or th + 2 * stroke + 2 > h:
            break
        best = size
    return best


def over(dst, x0, y0, src):
    for y, row in enumerate(src):
        for x, (r, g, b, a) in enumerate(row):
            if a == 0:
                continue
            dr, dg, db, da = dst[y0 + y][x0 + x]
            fa = a / 255.0
            oa = fa + da / 255.0 * (1 - fa)
            if oa <= 0:
                continue

            def mix(s, d):
                return round((s * fa + d * da / 255.0 * (1 - fa)) / oa)
            dst[y0 + y][x0 + x] = (mix(r, dr), mix(g, dg), mix(b, db),
                                   round(oa * 255))


def fill(img, x0, y0, w, h, rgba):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            img[y][x] = rgba


def large_icon(size):
    rgb = {k: PALETTE16[k] + (255,) for k in (BLACK, GREEN, LIME)}
    dark_green = (0, 96, 0, 255)
    light = (160, 255, 160, 255)
    img = [[(0, 0, 0, 0)] * size for _ in range(size)]
    t = max(1, round(size / 64))           # line width
    text_h = round(size * 0.30)
    # a dark-red rim helps from 128 up; at smaller sizes it only blurs the letters
    over(img, 0, 0, text_rgba('Tolvex', size, text_h, size // 128))
    top = text_h + max(1, round(size * 0.03))
    frame = 2 * t
    avail = size - top - 1
    cell = (avail - 2 * frame - 6 * t) // 5
    bw = 4 * cell + 5 * t
    bh = 5 * cell + 6 * t
    x0 = (size - bw) // 2
    y0 = top + frame
    fill(img, x0 - frame, y0 - frame, bw + 2 * frame, bh + 2 * frame, rgb[GREEN])
    fill(img, x0, y0, bw, bh, rgb[BLACK])
    # the exit: the frame is open above the two middle columns
    fill(img, x0 + cell + 2 * t, y0 - frame, 2 * cell + t, frame, (0, 0, 0, 0))
    bevel = round(cell / 10)  # none on the smallest boards, where it is only noise
    for (c, r, pw, ph) in PIECES:
        px = x0 + t + c * (cell + t)
        py = y0 + t + r * (cell + t)
        w = pw * (cell + t) - t
        h = ph * (cell + t) - t
        if bevel:
            fill(img, px, py, w, h, dark_green)
            fill(img, px, py, w - bevel, h - bevel, light)
        fill(img, px + bevel, py + bevel, w - 2 * bevel, h - 2 * bevel, rgb[LIME])
    return img


# --- the scalable icon -----------------------------------------------------

def svg_icon():
    """The 256-pixel design as SVG: the same board in rectangles, the name in
    DejaVu Sans Bold (any bold sans where that is missing)."""
    size = 256
    t = 4
    text_h = round(size * 0.30)
    top = text_h + round(size * 0.03)
    frame = 2 * t
    cell = (size - top - 1 - 2 * frame - 6 * t) // 5
    bw, bh = 4 * cell + 5 * t, 5 * cell + 6 * t
    x0, y0 = (size - bw) // 2, top + frame
    bevel = round(cell / 10)
    gap, gap_w = x0 + cell + 2 * t, 2 * cell + t

    def hexrgb(k):
        return '#%02x%02x%02x' % PALETTE16[k]

    def rect(x, y, w, h, colour):
        return ('  <rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                % (x, y, w, h, colour))

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'viewBox="0 0 %d %d">' % (size, size, size, size),
           '  <title>Tolvex</title>',
           '  <text x="%d" y="%d" text-anchor="middle" font-family="DejaVu Sans, sans-serif" '
           'font-weight="bold" font-size="%d" fill="#ff0000" stroke="#800000" '
           'stroke-width="3" paint-order="stroke">Tolvex</text>'
           % (size // 2, text_h - 14, text_h - 12),
           # the frame, open above the two middle columns (the exit)
           rect(x0 - frame, y0, bw + 2 * frame, bh + frame, hexrgb(GREEN)),
           rect(x0 - frame, y0 - frame, gap - (x0 - frame), frame, hexrgb(GREEN)),
           rect(gap + gap_w, y0 - frame, x0 + bw + frame - gap - gap_w, frame, hexrgb(GREEN)),
           rect(x0, y0, bw, bh, hexrgb(BLACK))]
    for (c, r, pw, ph) in PIECES:
        px = x0 + t + c * (cell + t)
        py = y0 + t + r * (cell + t)
        w = pw * (cell + t) - t
        h = ph * (cell + t) - t
        out.append(rect(px, py, w, h, '#006000'))
        out.append(rect(px, py, w - bevel, h - bevel, '#a0ffa0'))
        out.append(rect(px + bevel, py + bevel, w - 2 * bevel, h - 2 * bevel, hexrgb(LIME)))
    out.append('</svg>')
    return '\n'.join(out) + '\n'
