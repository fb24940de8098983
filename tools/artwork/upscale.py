"""Larger sizes of the pixel-drawn pictures (toolbar, hand) for HiDPI screens.

scale2x and scale3x (the EPX family) enlarge pixel art by looking at each
pixel's neighbours: edges and diagonals come out as new, finer steps instead of
blocks, and every colour stays one of the picture's own. Sizes between them are
an area average of a larger one (box filter), which gives smooth edges.
"""


def _at(img, x, y):
    h, w = len(img), len(img[0])
    return img[min(max(y, 0), h - 1)][min(max(x, 0), w - 1)]


def scale2x(img):
    h, w = len(img), len(img[0])
    out = [[None] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            e = img[y][x]
            b, d, f, hh = _at(img, x, y - 1), _at(img, x - 1, y), _at(img, x + 1, y), _at(img, x, y + 1)
            if b != hh and d != f:
                e0 = d if d == b else e
                e1 = f if b == f else e
                e2 = d if d == hh else e
                e3 = f if hh == f else e
            else:
                e0 = e1 = e2 = e3 = e
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e0, e1
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e2, e3
    return out


def scale3x(img):
    h, w = len(img), len(img[0])
    out = [[None] * (3 * w) for _ in range(3 * h)]
    for y in range(h):
        for x in range(w):
            a, b, c = _at(img, x - 1, y - 1), _at(img, x, y - 1), _at(img, x + 1, y - 1)
            d, e, f = _at(img, x - 1, y), img[y][x], _at(img, x + 1, y)
            g, hh, i = _at(img, x - 1, y + 1), _at(img, x, y + 1), _at(img, x + 1, y + 1)
            if b != hh and d != f:
                e0 = d if d == b else e
                e1 = b if (d == b and e != c) or (b == f and e != a) else e
                e2 = f if b == f else e
                e3 = d if (d == b and e != g) or (d == hh and e != a) else e
                e5 = f if (b == f and e != i) or (hh == f and e != c) else e
                e6 = d if d == hh else e
                e7 = hh if (d == hh and e != i) or (hh == f and e != g) else e
                e8 = f if hh == f else e
            else:
                e0 = e1 = e2 = e3 = e5 = e6 = e7 = e8 = e
            block = ((e0, e1, e2), (e3, e, e5), (e6, e7, e8))
            for dy in range(3):
                for dx in range(3):
                    out[3 * y + dy][3 * x + dx] = block[dy][dx]
    return out


def box_down(rgba, w, h):
    """Area average of an (r, g, b, a) picture to w x h, alpha-weighted."""
    sh, sw = len(rgba), len(rgba[0])
    out = []
    for y in range(h):
        y0, y1 = y * sh / h, (y + 1) * sh / h
        row = []
        for x in range(w):
            x0, x1 = x * sw / w, (x + 1) * sw / w
            acc = [0.0, 0.0, 0.0, 0.0]
            area = 0.0
            for sy in range(int(y0), min(sh, int(y1 + 0.999999))):
                fy = min(y1, sy + 1) - max(y0, sy)
                if fy <= 0:
                    continue
                for sx in range(int(x0), min(sw, int(x1 + 0.999999))):
                    fx = min(x1, sx + 1) - max(x0, sx)
                    if fx <= 0:
                        continue
                    wgt = fx * fy
                    r, g, b, a = rgba[sy][sx]
                    acc[0] += r * a * wgt
                    acc[1] += g * a * wgt
                    acc[2] += b * a * wgt
                    acc[3] += a * wgt
                    area += wgt
            if acc[3] > 0:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                            round(acc[3] / area)))
            else:
                row.append((0, 0, 0, 0))
        out.append(row)
    return out
