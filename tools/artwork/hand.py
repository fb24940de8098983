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
