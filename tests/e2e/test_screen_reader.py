"""A game won with the keyboard alone, as a screen reader hears it.

The game runs under X with the desktop's accessibility bus of its own session bus
(atspi.py); a listener records what a screen reader is told: the focus, and the names
and descriptions as they change. Each move, a hint, the reading keys, the no-way-out
message and the win must be told in order with the right words, in English and German.
"""

import os
import re
import unittest

import gamefile
from atspi import AccessibilityBus, description_change, focus, listener_python, name_change
from xsession import XSession

PROGRAM = os.environ.get("TOLVEX_PROGRAM")

# One step from the win: the big square in the gap's two columns at the top.
ONE_STEP_FROM_THE_WIN = "VBBV vBBv VHHV vSSv S..S"
NO_WAY_OUT = "VHHV vV.v SvBB SVBB SvS."

WORDS = {
    "en": dict(board="board", steps="steps {}", hr_left="horizontal rectangle, columns 1 to 2, row 1",
               hr_start="horizontal rectangle, columns 2 to 3, row 1",
               row1="row 1: horizontal rectangle, horizontal rectangle, free, free",
               figures=r"steps 1, time 00:00:\d\d, \d+ to win", no_way="No way out here.",
               score="Congratulation"),
    "de": dict(board="Spielbrett", steps="Schritte {}",
               hr_left="waagrechtes Rechteck, Spalten 1 bis 2, Reihe 1",
               hr_start="waagrechtes Rechteck, Spalten 2 bis 3, Reihe 1",
               row1="Reihe 1: waagrechtes Rechteck, waagrechtes Rechteck, frei, frei",
               figures=r"Schritte 1, Zeit 00:00:\d\d, \d+ bis zum Sieg",
               no_way="Kein Ausweg.", score="Glückwunsch"),
}


@unittest.skipUnless(PROGRAM, "TOLVEX_PROGRAM names the built game")
@unittest.skipUnless(listener_python() and os.path.exists("/usr/libexec/at-spi-bus-launcher"),
                     "needs at-spi2-core and python3-pyatspi")
class ScreenReader(unittest.TestCase):
    def start(self, language, rows=None):
        """The game in a session of its own with a screen reader listening: started
        empty, or with a game file of the position `rows` on its command line."""
        self.x = XSession(PROGRAM, window_manager=True,
                          env={"LANGUAGE": language, "LANG": "C.UTF-8", "LC_ALL": ""})
        self.addCleanup(self.x.close)
        self.bus = AccessibilityBus(self.x.env)
        self.addCleanup(self.bus.close)
        self.words = WORDS[language]
        args = []
        if rows:
            args = [os.path.join(self.x.home, "game.tvx")]
            with open(args[0], "wb") as f:
                f.write(gamefile.build(gamefile.pieces_of_rows(rows)))
        self.mark = self.bus.mark()
        self.main = self.x.start(*args)
        self.x.focus(self.main)

    def stop(self):
        self.bus.close()
        self.x.close()

    def told(self, accept, what):
        # An event of an object that went away before the listener read it (the
        # board of the game just replaced) has only its type: never the one awaited.
        place, event = self.bus.wait_told(self.mark, lambda e: "error" not in e and accept(e), what)
        self.mark = place + 1  # what is told next comes after it
        return event

    def key(self, key):
        self.x.key(key)

    def test_a_keyboard_game_is_told_move_by_move_in_english_and_german(self):
        for language in ("en", "de"):
            with self.subTest(language=language):
                self.start(language)
                w = self.words
                self.key("ctrl+n")
                board = self.told(lambda e: focus(e) and e["name"] == w["board"], "the focus on the board")
                self.assertEqual(board["description"], w["steps"].format(0))

                # Tab chooses the first piece in board order, read by its name.
                self.key("Tab")
                self.told(lambda e: focus(e) and e["name"] == w["hr_start"], "Tab's piece")
                # A move: where the piece now stands, then the steps.
                self.key("Left")
                self.told(lambda e: name_change(e) and e["name"] == w["hr_left"], "the moved piece's place")
                self.told(lambda e: description_change(e) and e["description"] == w["steps"].format(1),
                          "the steps after the move")

                # The reading keys, each heard when asked, twice the same text twice.
                for _ in range(2):
                    self.key("b")
                    self.told(lambda e: description_change(e) and e["description"].startswith(w["row1"]),
                              "the board row by row")
                self.key("s")
                self.told(lambda e: description_change(e) and re.fullmatch(w["figures"], e["description"]),
                          "the steps, clock and distance")

                # A hint: its piece takes the focus, told with the steps.
                self.key("h")
                hint = self.told(lambda e: focus(e) and e["description"] == w["steps"].format(2),
                                 "the hint's piece")
                self.assertEqual(hint["role"], "push button")
                self.stop()

    def test_the_no_way_out_message_and_the_win_are_told(self):
        for rows, what in ((NO_WAY_OUT, "no way"), (ONE_STEP_FROM_THE_WIN, "win")):
            with self.subTest(what):
                self.start("en", rows)
                w = self.words
                self.told(lambda e: focus(e) and e["name"] == w["board"], "the focus on the opened game's board")
                self.key("Tab")
                self.told(lambda e: focus(e) and e["role"] == "push button", "a piece chosen")
                self.key("h")
                if what == "no way":
                    self.told(lambda e: description_change(e) and e["description"] == w["no_way"],
                              "the no-way-out message")
                else:
                    # The score box is read out as a reader reads a message box; the
                    # next game's board has the focus once it is closed.
                    box = self.told(lambda e: e["type"] == "window:activate" and
                                    any(w["score"] in t for t in e.get("labels", [])), "the score box")
                    self.assertTrue(any("Steps: 1" in t for t in box["labels"]), box)
                    self.x.close_score_and_start_anew()
                    self.told(lambda e: focus(e) and e["name"] == w["board"], "the focus on the next game's board")
                self.stop()


if __name__ == "__main__":
    unittest.main()
