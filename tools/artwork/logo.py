"""The 320 x 240 start-up logo: "Tolvex" and a little board, embossed in greys.

The letters come from DejaVu Sans Bold through ImageMagick as a plain mask; the
relief is worked out here so that only the four greys of the picture occur.
"""

import subprocess

from icon import PIECES
from imgio import new_image, SILVER, GREY, WHITE, BLACK

W, H = 320, 240
FONT = 'DejaVu-Sans-Bold'


def text_mask(text, w, h, pointsize, font=FONT):
    cmd = ['/usr/bin/convert', '-size', '%dx%d' % (w, h), 'xc:black',
           '-font', font, '-pointsize', str(pointsize), '-fill', 'white',
           '-gravity', 'center', '-annotate', '+0+0', text,
           '-depth', '8', 'gray:-']
    raw = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    return [[raw[y * w + x] >= 128 for x in range(w)] for y in range(h)]


def empty_mask(w=W, h=H):
    return [[False] * w for _ in range(h)]


def rect(mask, x0, y0, w, h, value=True):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            mask[y][x] = value


def raise_shape(img, mask, depth, drop=True):
    """Draws mask as a raised shape lit from the top left.

    A white rim, depth pixels wide, on the sides towards the light (left and
    top), a grey rim on the sides away from it, and a one-pixel black edge just
    outside the shaded sides. Where a pixel is as near a lit side as a shaded
    one (corners, slants), the diagonal neighbours decide.
    """
    h, w = len(mask), len(mask[0])

    def inside(x, y):
        return 0 <= x < w and 0 <= y < h and mask[y][x]

    for y in range(h):
        for x in range(w):
            if not mask[y][x]:
                if drop and (inside(x - 1, y) or inside(x, y - 1)
                             or inside(x - 1, y - 1)):
                    img[y][x] = BLACK
                continue
            lit = dark = depth + 1
            for k in range(depth, 0, -1):
                if not inside(x - k, y) or not inside(x, y - k):
                    lit = k
                if not inside(x + k, y) or not inside(x, y + k):
                    dark = k
            if lit == dark and lit <= depth:
                lit = min([k for k in range(1, depth + 1)
                           if not inside(x - k, y - k)] or [depth + 1])
                dark = min([k for k in range(1, depth + 1)
                            if not inside(x + k, y + k)] or [depth + 1])
            if lit < dark:
                img[y][x] = WHITE
            elif dark < lit:
                img[y][x] = GREY
            else:
                img[y][x] = SILVER


def logo(scale=1):
    """The logo at scale times 320 x 240, every length scaled and the letters
    drawn from the font at that size (scale 1 is the 16-colour original)."""
    def k(n):
        return round(n * scale)
    w, h = k(W), k(H)
    depth = k(2)
    img = new_image(w, h, SILVER)

    letters = text_mask('Tolvex', w, k(84), 70 * scale)
    word = empty_mask(w, h)
    for y, row in enumerate(letters):
        if 0 <= y + k(3) < h:
            word[y + k(3)] = row  # ink from row 16 to 69 at scale 1
    raise_shape(img, word, depth)

    # the board: a raised frame with the exit in its top edge, ten raised pieces
    cell, frame, gap = k(24), k(7), k(3)
    bw, bh = 4 * cell, 5 * cell
    x0 = (w - bw) // 2
    y0 = k(95)  # frame from 88 to 221, drop edge 222 at scale 1
    ring = empty_mask(w, h)
    rect(ring, x0 - frame, y0 - frame, bw + 2 * frame, bh + 2 * frame)
    rect(ring, x0, y0, bw, bh, False)
    rect(ring, x0 + cell, y0 - frame, 2 * cell, frame, False)
    raise_shape(img, ring, depth)

    for (c, r, pw, ph) in PIECES:
        piece = empty_mask(w, h)
        rect(piece, x0 + c * cell + gap, y0 + r * cell + gap,
             pw * cell - 2 * gap, ph * cell - 2 * gap)
        raise_shape(img, piece, depth)
    return img
