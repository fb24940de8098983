"""End-to-end tests of the game on the desktop: installed beside the desktop's own
files, under a window manager (openbox), in its own X server.

Run as: python3 -m unittest test_desktop  (TOLVEX_PROGRAM names the built program,
TOLVEX_BUILD_DIR its build tree, TOLVEX_CMAKE the cmake that installs from it).
"""

import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))

from board import Board, new_game as start_new_game  # noqa: E402
from xsession import XSession, wait_until  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex"))
BUILD_DIR = os.environ.get("TOLVEX_BUILD_DIR", "build")
CMAKE = os.environ.get("TOLVEX_CMAKE", "cmake")
APP_ID = "org.tolvex.Tolvex"
SCREEN = (1024, 768)
DRAWN_SIZES = [(n, n) for n in (16, 32, 48, 64, 128, 256)]
IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "images")


def icon_sizes(xprop_text):
    return re.findall(r"Icon \((\d+ x \d+)\)", xprop_text)


def icon_pictures(cardinals):
    """_NET_WM_ICON's numbers as {(width, height): ARGB values row by row}."""
    pictures, at = {}, 0
    while at + 2 <= len(cardinals):
        width, height = cardinals[at], cardinals[at + 1]
        pictures[(width, height)] = cardinals[at + 2:at + 2 + width * height]
        at += 2 + width * height
    return pictures


def png_argb(path):
    """The pixels of a picture file as ARGB values, row by row (read by ImageMagick)."""
    raw = subprocess.run(["convert", path, "-depth", "8", "RGBA:-"], check=True, capture_output=True).stdout
    return [(raw[i + 3] << 24) | (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2] for i in range(0, len(raw), 4)]


class DesktopTestCase(unittest.TestCase):
    def setUp(self):
        if not shutil.which("openbox"):
            self.skipTest("openbox is not installed (tools/install-deps.sh test installs it)")
        # The game installed as a package installs it, below a private prefix.
        self.prefix = tempfile.mkdtemp(prefix="tolvex-e2e-usr-")
        subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", os.path.join(self.prefix, "usr")],
                       check=True, capture_output=True, timeout=120)
        self.share = os.path.join(self.prefix, "usr", "share")
        self.installed = os.path.join(self.prefix, "usr", "games", "tolvex")

    def tearDown(self):
        if hasattr(self, "x"):
            self.x.close()
        shutil.rmtree(self.prefix, ignore_errors=True)

    def session(self, program, installed, env=None):
        env = dict(env or {})
        if installed:
            env["XDG_DATA_DIRS"] = self.share + ":/usr/share"
        self.x = XSession(program, width=SCREEN[0], height=SCREEN[1], window_manager=True, env=env)
        return self.x

    def desktop_entry(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(self.share, "applications", APP_ID + ".desktop"))
        return entry["Desktop Entry"]

    @staticmethod
    def centred(rect, over, slack=1):
        x, y, w, h = rect
        ox, oy, ow, oh = over
        return abs((x + w / 2) - (ox + ow / 2)) <= slack and abs((y + h / 2) - (oy + oh / 2)) <= slack

    def wait_centred(self, window, over):
        """The window with its frame, once the window manager has placed it centred
        over the rectangle `over` (a function giving it, read again each time)."""
        wait_until(lambda: (self.x.outer_rect(window), over()), lambda seen: self.centred(*seen),
                   f"window {window} centred (its rectangle, the one it is to be centred over)")

    def wait_icon(self, window):
        """The pictures of the window's icon property once it holds every drawn size."""
        return wait_until(lambda: icon_pictures(self.x.cardinals(window, "_NET_WM_ICON")),
                          lambda pictures: sorted(pictures) == DRAWN_SIZES,
                          f"the icon of window {window} at every drawn size")

    def wait_size(self, window, size):
        wait_until(lambda: self.x.geometry(window)[2:], lambda seen: seen == size,
                   f"window {window} at the size {size}")

    def assert_same_pixels(self, shown, drawn):
        """The same alpha everywhere, and the same colour up to the rounding of
        Qt's premultiplied pixmaps (compared premultiplied)."""
        self.assertEqual(len(shown), len(drawn))
        for i, (s, d) in enumerate(zip(shown, drawn)):
            alpha = d >> 24
            self.assertEqual(s >> 24, alpha, f"pixel {i}: {s:08x} shown, {d:08x} drawn")
            for shift in (16, 8, 0):
                pre_s, pre_d = ((s >> shift) & 255) * alpha // 255, ((d >> shift) & 255) * alpha // 255
                self.assertLessEqual(abs(pre_s - pre_d), 1, f"pixel {i}: {s:08x} shown, {d:08x} drawn")

    def new_game(self, main):
        return start_new_game(self.x, main)

    def close(self, main):
        """The close box: openbox closes the active window on Alt+F4."""
        self.x.focus(main)
        self.x.key("alt+F4")
        self.assertEqual(self.x.wait_exit(), 0)


class InstalledGame(DesktopTestCase):
    def test_the_window_class_icon_and_place_agree_with_the_desktop(self):
        x = self.session(self.installed, installed=True)
        main = x.start()
        # The icon comes with the first frame.
        pictures = self.wait_icon(main)
        # Docks group the window under the installed entry by its class.
        wm_class = x.property(main, "WM_CLASS").split("=")[1].strip()
        self.assertEqual(wm_class, '"tolvex", "tolvex"')
        self.assertEqual(self.desktop_entry()["StartupWMClass"], "tolvex")
        self.assertEqual(self.desktop_entry()["Icon"], APP_ID)
        self.assertTrue(os.path.isfile(os.path.join(self.share, "icons/hicolor/scalable/apps", APP_ID + ".svg")))
        # The icon at every drawn size, for docks, task bars and the title bar.
        self.assertEqual(icon_sizes(x.property(main, "_NET_WM_ICON")),
                         ["16 x 16", "32 x 32", "48 x 48", "64 x 64", "128 x 128", "256 x 256"])
        # Each size's pixels as drawn, not premultiplied.
        for n in (16, 32, 48, 64, 128, 256):
            with self.subTest(size=n):
                self.assert_same_pixels(pictures[(n, n)], png_argb(os.path.join(IMAGES, f"icon-{n}.png")))
        # Centred on the screen with the window manager's frame.
        self.wait_centred(main, lambda: (0, 0) + SCREEN)
        # The help window: the game's icon, centred over the game.
        x.focus(main)
        x.key("F1")
        help_window = x.wait_window("^Tolvex Help$")
        self.assertEqual(self.wait_icon(help_window), pictures)
        self.wait_centred(help_window, lambda: x.outer_rect(main))
        # Installed, the game adds no file type or desktop entry of its own.
        for sub in ("applications", "mime"):
            self.assertFalse(os.path.exists(os.path.join(x.home, "data", sub)), sub)


class ScaledWindowIcon(DesktopTestCase):
    def test_at_scale_two_the_window_icon_holds_each_drawn_size_as_drawn(self):
        # The property is in the screen's pixels: the drawn sizes themselves,
        # not each asked for at twice its size.
        x = self.session(PROGRAM, installed=False, env={"QT_SCALE_FACTOR": "2"})
        main = x.start()
        pictures = self.wait_icon(main)
        for n in (16, 256):
            with self.subTest(size=n):
                self.assert_same_pixels(pictures[(n, n)], png_argb(os.path.join(IMAGES, f"icon-{n}.png")))
        # So does a dialog's, which takes the application's icon.
        x.menu_command(main, "alt+h", "a")
        about = x.wait_window("^About")
        self.assertEqual(sorted(self.wait_icon(about)), sorted(pictures))


class WindowManager(DesktopTestCase):
    def test_the_window_keeps_its_size_from_one_run_to_the_next(self):
        x = self.session(PROGRAM, installed=False)
        main = x.start()
        board = self.new_game(main)
        cell = (board.cell_w, board.cell_h)
        x.xdotool("windowsize", "--sync", main, 520, 660)
        self.wait_size(main, (520, 660))
        # The board laid out again for the new size: its cells have grown.
        board = wait_until(lambda: Board(x, main), lambda b: (b.cell_w, b.cell_h) > cell
                           and b.free_cells() == {(0, 0), (3, 0)}, "the board at the new size")
        board.drag_cells(0, 1, 0, -1)          # VR0 up: the board is played at the new size
        board.wait_free_cells({(0, 2), (3, 0)})
        self.close(main)
        profile = configparser.ConfigParser(interpolation=None)
        profile.read(os.path.join(x.home, "config", "tolvex.INI"))
        self.assertIn("Main Window", profile)

        main = x.start()
        self.wait_size(main, (520, 660))
        self.wait_centred(main, lambda: (0, 0) + SCREEN)
        board = self.new_game(main)
        self.assertEqual(x.geometry(main)[2:], (520, 660))
        board.drag_cells(3, 1, 0, -1)          # VR1 up: input still reaches the board
        board.wait_free_cells({(3, 2), (0, 0)})


class WrittenFiles(DesktopTestCase):
    def test_a_session_writes_only_what_the_readme_lists(self):
        x = self.session(PROGRAM, installed=False)
        main = x.start()
        # The file dialog once, cancelled, then a new game saved and the game closed.
        x.focus(main)
        x.key("ctrl+o")
        dialog = x.wait_window("^Open$")
        x.focus(dialog)
        x.key("Escape")
        x.wait_window("^Open$", gone=True)
        self.new_game(main)
        target = os.path.join(x.home, "saved.tvx")
        x.menu_command(main, "alt+f", "s")
        dialog = x.wait_window("Save")
        x.focus(dialog)
        x.key("ctrl+a")
        x.type_text(target)
        x.key("Return")
        x.wait_window("Save", gone=True)
        x.wait_file(target, lambda data: len(data) == 210, "the saved game")
        self.close(main)
        written = set()
        for folder, _, files in os.walk(x.home):
            for name in files:
                written.add(os.path.relpath(os.path.join(folder, name), x.home))
        written -= {"game.log", "saved.tvx"}
        listed = {"config/tolvex.INI", "data/mime/packages/Tolvex.Document.xml",
                  "data/applications/Tolvex.Document.desktop"}
        self.assertTrue(listed <= written, written)
        # Besides them only the desktop's caches, which its own tools refresh.
        others = {path for path in written - listed
                  if not path.startswith(("data/mime/", ".cache/openbox/"))  # openbox keeps its log there
                  and path != "data/applications/mimeinfo.cache"}
        self.assertEqual(others, set())


if __name__ == "__main__":
    unittest.main()
