"""Small, dependency-free image writers for the Tolvex artwork.

Images are held as lists of rows. A row is a list of palette indices for the
16-colour pictures, or of (r, g, b, a) tuples for true-colour ones.
"""

import struct
import zlib

# The classic 16-colour palette, in its usual order.
PALETTE16 = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 maroon
    (0, 128, 0),      # 2 green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver (button face)
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 lime
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 fuchsia
    (0, 255, 255),    # 14 aqua
    (255, 255, 255),  # 15 white
]

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)
CLEAR = 16  # transparent, only for PNG output

# Characters of the hand-drawn pixel maps.
CHARS = {
    '#': BLACK, 'R': MAROON, 'G': GREEN, 'o': OLIVE, 'n': NAVY, 'p': PURPLE,
    't': TEAL, '.': SILVER, 'g': GREY, 'r': RED, 'l': LIME, 'y': YELLOW,
    'b': BLUE, 'm': FUCHSIA, 'c': AQUA, 'w': WHITE, ' ': CLEAR,
}


def parse_map(text, width=None, height=None):
    """Turns a multi-line pixel map into rows of palette indices."""
    lines = [ln for ln in text.strip('\n').split('\n')]
    w = width if width is not None else len(lines[0])
    rows = []
    for n, ln in enumerate(lines):
        if len(ln) != w:
            raise ValueError('pixel map row %d is %d wide, expected %d: %r'
                             % (n, len(ln), w, ln))
        rows.append([CHARS[c] for c in ln])
    if height is not None and len(rows) != height:
        raise ValueError('pixel map has %d rows, expected %d'
                         % (len(rows), height))
    return rows


def new_image(w, h, fill):
    return [[fill] * w for _ in range(h)]


def paste(dst, src, x0, y0, skip=None):
    """Copies src onto dst at (x0, y0); pixels equal to skip are left out."""
    for y, row in enumerate(src):
        for x, v in enumerate(row):
            if v != skip and 0 <= y0 + y < len(dst) and 0 <= x0 + x < len(dst[0]):
                dst[y0 + y][x0 + x] = v


def scale(img, k):
    """Nearest-neighbour enlargement by an integer factor."""
    out = []
    for row in img:
        big = [v for v in row for _ in range(k)]
        out.extend([list(big) for _ in range(k)])
    return out


def write_bmp4(path, img, palette=PALETTE16):
    """Writes a 4-bit, uncompressed, bottom-up BMP with a BITMAPINFOHEADER."""
    h = len(img)
    w = len(img[0])
    stride = ((w * 4 + 31) // 32) * 4
    data = bytearray()
    for row in reversed(img):
        line = bytearray(stride)
        for x, v in enumerate(row):
            if not 0 <= v < 16:
                raise ValueError('colour index %r does not fit a 16-colour BMP' % v)
            if x % 2 == 0:
                line[x // 2] |= v << 4
            else:
                line[x // 2] |= v
        data += line
    pal = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in palette)
    pal += b'\0' * (64 - len(pal))
    offset = 14 + 40 + 64
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 4, 0, len(data),
                       2835, 2835, 16, 16)
    head = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    with open(path, 'wb') as f:
        f.write(head + info + pal + bytes(data))


def _png_chunk(kind, body):
    return (struct.pack('>I', len(body)) + kind + body
            + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))


def _png(path, w, h, colour_type, raw, extra=b''):
    ihdr = struct.pack('>IIBBBBB', w, h, 8, colour_type, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + _png_chunk(b'IHDR', ihdr) + extra
                + _png_chunk(b'IDAT', zlib.compress(raw, 9))
                + _png_chunk(b'IEND', b''))


def write_png_indexed(path, img, palette=PALETTE16):
    """Writes an 8-bit palette PNG; index CLEAR (16) becomes fully transparent."""
    h = len(img)
    w = len(img[0])
    used = sorted({v for row in img for v in row})
    # Keep the palette small: only the colours the picture uses.
    order = {v: i for i, v in enumerate(used)}
    plte = b''
    trns = b''
    for v in used:
        r, g, b = palette[v] if v != CLEAR else (0, 0, 0)
        plte += bytes((r, g, b))
        trns += b'\0' if v == CLEAR else b'\xff'
    raw = b''.join(b'\0' + bytes(order[v] for v in row) for row in img)
    extra = _png_chunk(b'PLTE', plte)
    if CLEAR in order:
        extra += _png_chunk(b'tRNS', trns.rstrip(b'\xff') or b'\xff')
    _png(path, w, h, 3, raw, extra)


def write_png_rgba(path, img):
    """Writes a true-colour PNG with alpha from rows of (r, g, b, a)."""
    h = len(img)
    w = len(img[0])
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in img)
    _png(path, w, h, 6, raw)


def indexed_to_rgba(img, palette=PALETTE16):
    return [[(0, 0, 0, 0) if v == CLEAR else palette[v] + (255,) for v in row]
            for row in img]
