"""Records what a screen reader is told, as one JSON line an event on standard output.

Run with a Python that has pyatspi (Debian's python3-pyatspi), in an environment whose
session bus has the accessibility bus (at-spi-bus-launcher). It listens as Orca does: to
focus changes, to changes of the name and description of objects, and to windows that
become active (with the texts of their labels, as a reader reads out a message box), of
every application on the bus. The first line, {"type": "ready"}, says that it listens."""

import json
import sys

import pyatspi

from atspi_labels import label_texts

EVENTS = ("object:state-changed:focused", "object:property-change:accessible-name",
          "object:property-change:accessible-description", "window:activate")


def told(event):
    try:
        source = event.source
        record = {"type": event.type, "detail1": event.detail1, "name": source.name or "",
                  "description": source.description or "", "role": source.getRoleName()}
        if event.type == "window:activate":
            record["labels"] = label_texts(source, 4)
    except Exception as error:  # an object that went away meanwhile
        record = {"type": event.type, "detail1": event.detail1, "error": str(error)}
    print(json.dumps(record), flush=True)


for kind in EVENTS:
    pyatspi.Registry.registerEventListener(told, kind)
print(json.dumps({"type": "ready"}), flush=True)
pyatspi.Registry.start()
