"""The texts of the labels below an object of the accessibility bus, as a screen reader
reads out a window: for the scripts that run with pyatspi (atspi_listener.py,
atspi_texts.py), which find it beside them."""


def label_texts(node, max_depth, depth=0):
    """The names of the labels among node's descendants, depth first, down to max_depth
    levels below it."""
    texts = []
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "label" and child.name:
            texts.append(child.name)
        if depth < max_depth:
            texts.extend(label_texts(child, max_depth, depth + 1))
    return texts
