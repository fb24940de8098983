"""The 32 x 32 drag cursor: a pointing hand, fingertip at the top-left corner.

The hot spot is (0, 0), the corner just at the tip of the index finger.
"""

from imgio import parse_map

HOT_SPOT = (0, 0)

# '#' outline, 'w' fill, ' ' transparent.
HAND = """
 ####                           |
#wwww#                          |
#wwww#                          |
#wwww#                          |
#wwww#                          |
#wwww#                          |
#wwww#                          |
#wwww#                          |
#wwww# ###                      |
#wwww##www#                     |
#wwww#wwww####                  |
#wwww#wwww#www#                 |
#wwww#wwww#wwww###              |
#wwww#wwww#wwww#ww#             |
#wwww#wwww#wwww#ww#             |
#wwwwwwwww#wwww#ww#             |
#wwwwwwwwwwwwww#ww#             |
#wwwwwwwwwwwwwwwww#             |
#wwwwwwwwwwwwwwwww#             |
#wwwwwwwwwwwwwwwww#             |
#wwwwwwwwwwwwwwwww#             |
 #wwwwwwwwwwwwwww#              |
  #wwwwwwwwwwwww#               |
   #wwwwwwwwwww#                |
   #wwwwwwwwwww#                |
   #############                |
   #wwwwwwwwwww#                |
   #wwwwwwwwwww#                |
   #############                |
                                |
                                |
                                |
"""


def hand():
    rows = [ln.rstrip('|') for ln in HAND.strip('\n').split('\n')]
    return parse_map('\n'.join(rows), 32, 32)


# Cursor sizes of the desktop themes; the drag cursor comes in each.
SIZES = (24, 32, 48, 64, 96)


def hand_rgba(size):
    """The hand at size x size pixels as (r, g, b, a) rows: 32 is the pixel map,
    64 and 96 are scale2x and scale3x of it, the sizes between are an area
    average of 96, with smooth edges."""
    from imgio import indexed_to_rgba
    from upscale import scale2x, scale3x, box_down
    base = hand()
    if size == 32:
        return indexed_to_rgba(base)
    if size == 64:
        return indexed_to_rgba(scale2x(base))
    big = indexed_to_rgba(scale3x(base))
    return big if size == 96 else box_down(big, size, size)
