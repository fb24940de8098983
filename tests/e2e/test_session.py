"""End-to-end tests of the game among what the system does to a session: signals that
end it (a logout, a shutdown, Ctrl+C), a limit on the size of files it writes, odd
files where the desktop registration reads, many files dropped at once.

Run as: python3 -m unittest test_session  (TOLVEX_PROGRAM names the built program).
"""

import os
import re
import signal
import stat
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))

import gamefile  # noqa: E402
import test_game  # noqa: E402
from board import Board  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.path.abspath(test_game.PROGRAM)
XDND_DROP = os.environ.get("TOLVEX_XDND_DROP")  # the drag source, tests/e2e/xdnd_drop.cpp


def files_below(folder):
    found = set()
    for parent, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(parent, name), folder))
    return found


class SessionTestCase(test_game.GameTestCase):
    def profile(self):
        path = os.path.join(self.x.home, "config", "tolvex.INI")
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as f:
            return f.read().decode(errors="replace")

    def move_a_piece(self, main):
        """VR0 up one cell into the free corner (0, 0), seen on the screen."""
        board = Board.find(self.x, main)
        before = board.free_cells()
        self.assertIn((0, 0), before)
        board.drag_cells(0, 1, 0, -1)

        def moved():
            board.refresh()
            return board.free_cells() == before - {(0, 0)} | {(0, 2)}
        wait_until(moved, what="the moved piece")
        return board


class Signals(SessionTestCase):
    """SIGTERM, SIGINT and SIGHUP end the game at once: no question, the profile kept,
    the game file as it was, status 0; also while a dialog is up."""

    def open_about(self, main):
        self.x.menu_command(main, "alt+h", "a")
        return self.x.wait_window("^About Tolvex Puzzle$")

    def open_file_dialog(self, main):
        self.x.key("ctrl+o")
        return self.x.wait_window("^Open$")

    def ask_to_save(self, main):
        self.x.key("ctrl+n")  # New Game asks first: "Do you want to save current game?"
        return self.x.wait_window("^Tolvex$")

    def test_a_signal_ends_the_game_cleanly_in_play_and_under_each_dialog(self):
        cases = [
            (signal.SIGTERM, "in play", None),
            (signal.SIGINT, "the file dialog", self.open_file_dialog),
            (signal.SIGHUP, "the save question", self.ask_to_save),
            (signal.SIGTERM, "the About box", self.open_about),
        ]
        played = gamefile.build(gamefile.moved(gamefile.START, "VR1", 0, -1), steps=1)
        for number, (sig, name, open_dialog) in enumerate(cases):
            with self.subTest(signal=sig.name, under=name):
                path = self.write_game(f"kept{number}.tvx", played)
                profile = os.path.join(self.x.home, "config", "tolvex.INI")
                if os.path.exists(profile):
                    os.remove(profile)
                main = self.x.start(path)
                self.x.wait_window(rf"^kept{number}\.tvx - Tolvex$")
                self.move_a_piece(main)
                self.x.focus(main)
                if open_dialog:
                    open_dialog(main)
                self.x.game.send_signal(sig)
                self.assertEqual(self.x.wait_exit(timeout=10), 0)
                self.assertEqual(self.read(path), played)
                kept = self.profile()
                self.assertIn("[Recent File List]\nFile1=" + path + "\n", kept)
                self.assertRegex(kept, r"\[Main Window\]\nWidth=\d+\nHeight=\d+\n")
                self.assertEqual([f for f in files_below(self.x.home) if ".saving-" in f], [])
        # Input still works in a game started after them.
        main = self.x.start()
        self.new_game(main)
        self.move_a_piece(main)

    def test_a_signal_ignored_at_the_start_stays_ignored(self):
        # As under nohup: the hang-up does not end the game, which plays on after it.
        self.x.program = "/bin/sh"
        main = self.x.start("-c", f"trap '' HUP; exec '{PROGRAM}'")
        self.x.game.send_signal(signal.SIGHUP)
        self.new_game(main)
        self.move_a_piece(main)
        self.assertIsNone(self.x.game.poll())
        self.x.game.send_signal(signal.SIGTERM)  # not ignored: it ends the game
        self.assertEqual(self.x.wait_exit(timeout=10), 0)
        self.assertIn("[Main Window]", self.profile())


class FileSizeLimit(SessionTestCase):
    """Under ulimit -f 0 every write fails with EFBIG: the game lives on, a save says
    the disk is full, and no temporary is left (the registration's neither)."""

    def test_writes_over_the_limit_fail_as_on_a_full_disk(self):
        wrapper = os.path.join(self.x.home, "limited.sh")
        with open(wrapper, "w") as f:
            f.write(f"#!/bin/sh\nulimit -f 0\nexec '{PROGRAM}' \"$@\"\n")
        os.chmod(wrapper, stat.S_IRWXU)
        self.x.program = wrapper
        main = self.x.start()
        packages = os.path.join(self.x.home, "data", "mime", "packages")
        # The registration runs after the first frame: its folder is made, its write refused.
        wait_until(lambda: os.path.isdir(packages), what="the registration's folder")
        self.new_game(main)
        target = os.path.join(self.x.home, "limited.tvx")
        self.x.menu_command(main, "alt+f", "s")
        dialog = self.x.wait_window("Save")
        self.x.focus(dialog)
        self.x.key("ctrl+a")
        self.x.type_text(target)
        self.x.key("Return")
        self.x.wait_window("Save", gone=True)
        # The message of a full disk, and the game still running under it.
        box = self.x.wait_window("^Tolvex$")
        self.assertIsNone(self.x.game.poll())
        self.x.focus(box)
        self.x.key("Return")
        self.x.wait_window("^Tolvex$", gone=True)
        self.assertFalse(os.path.exists(target))
        self.assertEqual([f for f in files_below(self.x.home) if ".saving-" in f], [])
        self.assertEqual(os.listdir(packages), [])
        self.move_a_piece(main)  # input still works
        self.assertIsNone(self.x.game.poll())


class MimeFolder(SessionTestCase):
    """A link to a FIFO in $XDG_DATA_HOME/mime/packages, under the game's own file name
    or another: the registration waits on nothing and the game plays on."""

    def test_a_fifo_among_the_mime_packages_blocks_nothing(self):
        packages = os.path.join(self.x.home, "data", "mime", "packages")
        entry = os.path.join(self.x.home, "data", "applications", "Tolvex.Document.desktop")
        for number, name in enumerate(("Tolvex.Document.xml", "other.xml")):
            with self.subTest(name=name):
                os.makedirs(packages, exist_ok=True)
                fifo = os.path.join(self.x.home, f"fifo{number}")
                os.mkfifo(fifo)
                os.symlink(fifo, os.path.join(packages, name))
                main = self.x.start()
                self.new_game(main)
                self.move_a_piece(main)
                if name == "other.xml":
                    # The registration went past the MIME file to the desktop entry.
                    wait_until(lambda: os.path.exists(entry), what="the desktop entry")
                self.assertEqual(stat.S_ISFIFO(os.stat(fifo).st_mode), True)
                self.x.game.send_signal(signal.SIGTERM)
                self.assertEqual(self.x.wait_exit(), 0)
                # The desktop's own tool may wait on the FIFO: an end of file lets it go.
                try:
                    os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
                except OSError:
                    pass  # nobody reads it
                os.remove(os.path.join(packages, name))


class SessionBus(SessionTestCase):
    """Each session has a D-Bus session bus of its own, as a desktop has: the game
    talks to it, so the system's D-Bus library never starts one of its own (which
    writes below ~/.dbus and leaves a daemon behind)."""

    def bus_call(self, method, *args):
        return subprocess.run(["dbus-send", "--bus=" + self.x.bus.address, "--print-reply",
                               "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus." + method, *args],
                              capture_output=True, text=True, timeout=20).stdout

    def bus_clients(self):
        names = re.findall(r'string "(:[0-9.]+)"', self.bus_call("ListNames"))
        pids = set()
        for name in names:
            reply = self.bus_call("GetConnectionUnixProcessID", "string:" + name)
            if "uint32" in reply:
                pids.add(int(reply.split()[-1]))
        return pids

    def test_the_game_talks_to_its_sessions_own_bus(self):
        main = self.x.start()
        wait_until(lambda: self.x.game.pid in self.bus_clients(), what="the game on the session's bus")
        self.new_game(main)
        self.x.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.x.wait_exit(), 0)
        self.assertFalse(os.path.exists(os.path.join(self.x.home, ".dbus")))


@unittest.skipUnless(XDND_DROP, "the drag source (TOLVEX_XDND_DROP) is not built")
class Drops(SessionTestCase):
    """Files dropped from a drag source through the X server: the source has its answer
    at once, the files open in turn, Escape or the close button of the save question
    ends the rest, and the files that cannot be read are named in one message."""

    def games(self, count):
        """count game files, each with VR0 moved up by one more step than the last."""
        paths = []
        for number in range(count):
            path = self.write_game(f"g{number}.tvx", gamefile.build(gamefile.START, steps=number))
            paths.append(path)
        return paths

    def drop(self, main, paths):
        x, y, w, h = self.x.geometry(main)
        return subprocess.Popen([XDND_DROP, str(main), str(x + w // 2), str(y + h // 2),
                                 *("file://" + path for path in paths)],
                                env=self.x.env, stdout=subprocess.PIPE, text=True)

    def answer_of(self, source):
        out, _ = source.communicate(timeout=10)
        return out.split()

    def start_with(self, path):
        main = self.x.start(path)
        self.x.wait_window("^" + os.path.basename(path).replace(".", r"\.") + " - Tolvex$")
        return main

    def test_the_source_has_its_answer_at_once_and_the_files_open_in_turn(self):
        g0, g1, g2 = self.games(3)
        main = self.start_with(g0)
        source = self.drop(main, [g1, g2])
        question = self.x.wait_window("^Tolvex$")  # g1's "Do you want to save current game?"
        self.assertEqual(self.answer_of(source), ["accepted", "finished"])
        self.assertEqual(self.x.windows("^Tolvex$"), [question])  # still waiting for the player
        self.x.focus(question)
        self.x.key("n")
        self.x.wait_window(r"^g1\.tvx - Tolvex$")
        question = self.x.wait_window("^Tolvex$")  # g2's
        self.x.focus(question)
        self.x.key("n")
        self.x.wait_window(r"^g2\.tvx - Tolvex$")
        self.move_a_piece(main)

    def assert_drop_ended(self, main, first):
        """The question went, nothing after it opened, and the board plays."""
        self.x.wait_window("^Tolvex$", gone=True)
        self.move_a_piece(main)
        self.assertEqual(self.x.windows("^Tolvex$"), [])
        self.assertEqual(self.x.window_name(main), os.path.basename(first) + " - Tolvex")

    def test_escape_in_the_save_question_ends_the_rest_of_the_drop(self):
        g0, *dropped = self.games(4)
        main = self.start_with(g0)
        source = self.drop(main, dropped)
        question = self.x.wait_window("^Tolvex$")
        self.assertEqual(self.answer_of(source), ["accepted", "finished"])
        self.x.focus(question)
        self.x.key("Escape")
        self.assert_drop_ended(main, g0)

    def test_the_close_button_of_the_save_question_ends_the_rest_of_the_drop(self):
        self.x.close()
        self.x = XSession(PROGRAM, window_manager=True)
        g0, *dropped = self.games(3)
        main = self.start_with(g0)
        source = self.drop(main, dropped)
        question = self.x.wait_window("^Tolvex$")
        self.assertEqual(self.answer_of(source), ["accepted", "finished"])
        self.x.focus(question)
        self.x.key("alt+F4")  # openbox closes the active window
        self.assert_drop_ended(main, g0)

    def test_files_that_cannot_be_read_are_named_in_one_message(self):
        damaged = self.write_game("damaged.tvx", b"not a game")
        missing = [os.path.join(self.x.home, f"missing{n}.tvx") for n in range(3)]
        main = self.x.start()
        source = self.drop(main, [missing[0], damaged, *missing[1:]])
        self.assertEqual(self.answer_of(source), ["accepted", "finished"])
        box = self.x.wait_window("^Tolvex$")
        self.x.focus(box)
        self.x.key("Return")
        self.x.wait_window("^Tolvex$", gone=True)
        # No second message: New Game comes at once, and input works.
        self.x.focus(main)
        self.x.key("ctrl+n")
        self.x.wait_window("^New - Tolvex$")
        self.assertEqual(self.x.windows("^Tolvex$"), [])
        self.move_a_piece(main)


if __name__ == "__main__":
    unittest.main()
