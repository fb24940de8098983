"""Prints, as one JSON list, the texts of the labels in the windows of the game whose
title matches the pattern given, as a screen reader reads them off the desktop's
accessibility bus. Run with a Python that has pyatspi (see atspi.py)."""

import json
import re
import sys

import pyatspi

from atspi_labels import label_texts


pattern = re.compile(sys.argv[1])
texts = []
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "tolvex":
        continue
    for window in app:
        if window is not None and pattern.search(window.name or ""):
            texts.extend(label_texts(window, 6))
print(json.dumps(texts))
