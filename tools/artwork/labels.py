"""The 48 x 48 piece labels: two bold black letters on the button-face grey."""

from imgio import parse_map, new_image, paste, SILVER, BLACK

SIZE = 48
GAP = 4  # between the two letters

# 14 x 20 letters with three-pixel strokes.
GLYPHS = {
    'B': """
##########....
############..
#############.
###......####.
###.......###.
###.......###.
###.......###.
###......####.
############..
###########...
#############.
###.......####
###........###
###........###
###........###
###........###
###.......####
##############
#############.
###########...
""",
    'S': """
....######....
..##########..
.############.
####......####
###........###
###...........
###...........
####..........
.#########....
..###########.
....##########
..........####
...........###
...........###
...........###
###........###
####......####
.############.
..##########..
....######....
""",
    'H': """
###........###
###........###
###........###
###........###
###........###
###........###
###........###
###........###
##############
##############
##############
###........###
###........###
###........###
###........###
###........###
###........###
###........###
###........###
###........###
""",
    'R': """
##########....
############..
#############.
###......####.
###.......###.
###.......###.
###.......###.
###......####.
#############.
############..
##########....
###....####...
###.....####..
###.....####..
###......####.
###......####.
###.......####
###.......####
###........###
###........###
""",
    'V': """
###........###
###........###
###........###
####......####
.###......###.
.###......###.
.###......###.
.####....####.
..###....###..
..###....###..
..###....###..
..####..####..
...###..###...
...###..###...
...###..###...
...########...
....######....
....######....
....######....
.....####.....
""",
}


def glyph(ch):
    return parse_map(GLYPHS[ch], 14, 20)


def label(text, vertical=False):
    a, b = glyph(text[0]), glyph(text[1])
    gw, gh = len(a[0]), len(a)
    img = new_image(SIZE, SIZE, SILVER)
    if vertical:
        x = (SIZE - gw) // 2
        y = (SIZE - (2 * gh + GAP)) // 2
        paste(img, a, x, y, skip=SILVER)
        paste(img, b, x, y + gh + GAP, skip=SILVER)
    else:
        x = (SIZE - (2 * gw + GAP)) // 2
        y = (SIZE - gh) // 2
        paste(img, a, x, y, skip=SILVER)
        paste(img, b, x + gw + GAP, y, skip=SILVER)
    return img


def labels():
    """File name -> picture, for bitmaps 135 to 138."""
    return {
        'label_bs.bmp': label('BS'),
        'label_ss.bmp': label('SS'),
        'label_hr.bmp': label('HR'),
        'label_vr.bmp': label('VR', vertical=True),
    }


# --- larger sizes ----------------------------------------------------------

def font_glyph(ch, w, h):
    """The letter in DejaVu Sans Bold, anti-aliased, stretched to fill w x h:
    rows of ink coverage from 0.0 to 1.0."""
    import subprocess
    cmd = ['/usr/bin/convert', '-background', 'white', '-fill', 'black',
           '-font', 'DejaVu-Sans-Bold', '-pointsize', '240', 'label:' + ch,
           '-trim', '+repage', '-filter', 'Lanczos', '-resize', '%dx%d!' % (w, h),
           '-depth', '8', 'gray:-']
    raw = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    return [[1.0 - raw[y * w + x] / 255.0 for x in range(w)] for y in range(h)]


def smooth_label(text, scale, vertical=False):
    """The label at scale times 48 pixels, letters drawn from the font at that
    size, black on the button-face grey with grey edges: (r, g, b, a) rows."""
    size = round(SIZE * scale)
    gw, gh, gap = round(14 * scale), round(20 * scale), round(GAP * scale)
    ink = [[0.0] * size for _ in range(size)]
    if vertical:
        places = [((size - gw) // 2, (size - (2 * gh + gap)) // 2),
                  ((size - gw) // 2, (size - (2 * gh + gap)) // 2 + gh + gap)]
    else:
        places = [((size - (2 * gw + gap)) // 2, (size - gh) // 2),
                  ((size - (2 * gw + gap)) // 2 + gw + gap, (size - gh) // 2)]
    for ch, (x0, y0) in zip(text, places):
        g = font_glyph(ch, gw, gh)
        for y in range(gh):
            for x in range(gw):
                ink[y0 + y][x0 + x] = max(ink[y0 + y][x0 + x], g[y][x])
    grey = 192
    return [[(round(grey * (1 - c)),) * 3 + (255,) for c in row] for row in ink]


def smooth_labels(scale):
    """File name stem -> picture at the given scale, for bitmaps 135 to 138."""
    return {
        'label_bs': smooth_label('BS', scale),
        'label_ss': smooth_label('SS', scale),
        'label_hr': smooth_label('HR', scale),
        'label_vr': smooth_label('VR', scale, vertical=True),
    }
