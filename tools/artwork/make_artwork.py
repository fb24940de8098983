#!/usr/bin/env python3
"""Regenerates the pictures in res/images/.

The committed images are what the build uses; run this only to change them:

    python3 tools/artwork/make_artwork.py [--out DIR] [--preview DIR]

Needs Python 3 and, for the logo and the large icons, ImageMagick's
/usr/bin/convert with the DejaVu fonts. --preview also writes enlarged copies
(nearest neighbour) and a contact sheet to look at, outside the repository.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import hand     # noqa: E402
import icon     # noqa: E402
import imgio    # noqa: E402
import labels   # noqa: E402
import logo     # noqa: E402
import toolbar  # noqa: E402


def build(out):
    """Writes every picture; returns (file name, rows, kind) for previews."""
    os.makedirs(out, exist_ok=True)
    made = []

    def bmp(name, img):
        imgio.write_bmp4(os.path.join(out, name), img)
        made.append((name, img, 'indexed'))

    def png(name, img):
        imgio.write_png_indexed(os.path.join(out, name), img)
        made.append((name, img, 'indexed'))

    def png_rgba(name, img):
        imgio.write_png_rgba(os.path.join(out, name), img)
        made.append((name, img, 'rgba'))

    bmp('toolbar.bmp', toolbar.strip())
    for name, img in labels.labels().items():
        bmp(name, img)
    bmp('logo.bmp', logo.logo())

    # HiDPI: the same pictures for scale factors 1.5 and 2, named "@1.5x" and
    # "@2x"; the toolbar also for a dark bar.
    png_rgba('toolbar-dark.png', toolbar.scaled_strip(1, toolbar.DARK_BAR))
    for scale, tag in ((1.5, '@1.5x'), (2, '@2x')):
        png_rgba('toolbar%s.png' % tag, toolbar.scaled_strip(scale))
        png_rgba('toolbar-dark%s.png' % tag, toolbar.scaled_strip(scale, toolbar.DARK_BAR))
        for stem, img in labels.smooth_labels(scale).items():
            png_rgba(stem + tag + '.png', img)
        png('logo%s.png' % tag, logo.logo(scale))

    png('icon-32.png', icon.icon32())
    png('icon-16.png', icon.icon16())
    png('icon-22.png', icon.icon22())
    png('icon-24.png', icon.icon24())
    for size in (48, 64, 128, 256):
        png_rgba('icon-%d.png' % size, icon.large_icon(size))
    with open(os.path.join(out, 'icon.svg'), 'w') as f:
        f.write(icon.svg_icon())
    with open(os.path.join(out, 'icon-symbolic.svg'), 'w') as f:
        f.write(icon.symbolic_svg())

    png('hand.png', hand.hand())
    for size in hand.SIZES:
        if size != 32:
            png_rgba('hand-%d.png' % size, hand.hand_rgba(size))
    with open(os.path.join(out, 'hand.txt'), 'w') as f:
        f.write('hand.png: drag cursor, 32 x 32, black outline, white fill, '
                'transparent outside.\n'
                'hand-24.png ... hand-96.png: the same hand at the other cursor sizes.\n'
                'Hot spot: x = %d, y = %d (the top-left corner, at the tip of '
                'the pointing finger), at every size.\n' % hand.HOT_SPOT)
    return made


def previews(made, folder):
    """Enlarged copies on a checked ground, and one contact sheet of them all."""
    os.makedirs(folder, exist_ok=True)
    tiles = []
    for name, img, kind in made:
        w, h = len(img[0]), len(img)
        k = 8 if h <= 32 else 4 if h <= 64 else 2 if h <= 160 else 1
        rgba = img if kind == 'rgba' else imgio.indexed_to_rgba(img)
        checked = []
        for y, row in enumerate(rgba):
            line = []
            for x, (r, g, b, a) in enumerate(row):
                ground = 230 if ((x // 4 + y // 4) % 2) else 200
                f = a / 255.0
                line.append(tuple(round(c * f + ground * (1 - f)) for c in (r, g, b))
                            + (255,))
            checked.append(line)
        base = os.path.splitext(name)[0]
        one = os.path.join(folder, base + '-1x.png')
        big = os.path.join(folder, base + '-%dx.png' % k)
        imgio.write_png_rgba(one, checked)
        imgio.write_png_rgba(big, imgio.scale(checked, k))
        tiles.append((name, one, big, k))
    # one row per kind of picture, each picture at 1x and enlarged
    groups = [('toolbar',), ('label_',), ('icon',), ('hand', 'logo')]
    rows = []
    for n, prefixes in enumerate(groups):
        row = os.path.join(folder, 'sheet-row%d.png' % n)
        args = ['/usr/bin/montage', '-background', '#e8e8e8', '-font', 'DejaVu-Sans',
                '-pointsize', '12', '-geometry', '+8+8', '-tile', 'x1']
        for name, one, big, k in tiles:
            if name.startswith(prefixes):
                args += ['-label', name, one]
                if k > 1:
                    args += ['-label', '%s %dx' % (name, k), big]
        subprocess.run(args + [row], check=True)
        rows.append(row)
    sheet = os.path.join(folder, 'sheet.png')
    subprocess.run(['/usr/bin/convert', '-background', '#e8e8e8'] + rows
                   + ['-gravity', 'west', '-append', '+repage', sheet], check=True)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[1])
    parser.add_argument('--out', default=os.path.join(HERE, '..', '..', 'res', 'images'))
    parser.add_argument('--preview', help='folder for enlarged copies and a contact sheet')
    args = parser.parse_args()
    made = build(os.path.normpath(args.out))
    for name, img, _ in made:
        print('%-16s %d x %d' % (name, len(img[0]), len(img)))
    if args.preview:
        print('contact sheet:', previews(made, args.preview))


if __name__ == '__main__':
    main()
