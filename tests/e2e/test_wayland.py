"""The game on a Wayland desktop without X: a headless weston of its own.

Run as: python3 -m unittest test_wayland  (TOLVEX_PROGRAM names the built program;
TOLVEX_WAYLAND_GUI_TESTS holds "program|filter" pairs separated by ",": GUI test
programs and the tests of theirs that drag, set cursors, open dialogs and use the
toolbar). Weston's headless backend takes no input from outside, so the game's
own window is checked from its protocol log and a screenshot, and input goes
through the GUI tests, which send Qt's events to real Wayland windows.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))

from xsession import Screen, SessionBus  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex"))
GUI_TESTS = [pair.split("|", 1) for pair in os.environ.get("TOLVEX_WAYLAND_GUI_TESTS", "").split(",") if pair]
SOCKET = "tolvex-wayland"


class Wayland(unittest.TestCase):
    def setUp(self):
        if not shutil.which("weston"):
            self.skipTest("weston is not installed (tools/install-deps.sh test installs it)")
        self.home = tempfile.mkdtemp(prefix="tolvex-wayland-")
        self.runtime = os.path.join(self.home, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_DATA_HOME=os.path.join(self.home, "data"))
        self.bus = SessionBus()  # as a desktop has one
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self.weston_log = open(os.path.join(self.home, "weston.log"), "wb")
        # --debug lets weston-screenshooter take pictures of the screen.
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + SOCKET,
             "--width=1024", "--height=768", "--idle-time=0", "--debug"],
            env=self.env, cwd=self.home, stdout=self.weston_log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 15
        while not os.path.exists(os.path.join(self.runtime, SOCKET)):
            if time.monotonic() > deadline or self.weston.poll() is not None:
                self.fail("weston did not start: " + self.log_text("weston.log"))
            time.sleep(0.05)
        self.env.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        self.game = None

    def tearDown(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        self.weston.terminate()
        try:
            self.weston.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.weston.kill()
            self.weston.wait()
        self.weston_log.close()
        self.bus.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def log_text(self, name):
        with open(os.path.join(self.home, name), "rb") as f:
            return f.read().decode(errors="replace")

    def screen(self):
        """A picture of weston's screen, taken by weston-screenshooter."""
        shots = os.path.join(self.home, "shots")
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=shots, check=True, timeout=20,
                       capture_output=True)
        png = os.path.join(shots, sorted(os.listdir(shots))[-1])
        data = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True, timeout=20).stdout
        os.remove(png)
        return Screen.from_ppm(data)

    def test_the_game_runs_natively_and_names_its_desktop_entry(self):
        log = open(os.path.join(self.home, "game.log"), "wb")
        # WAYLAND_DEBUG makes Qt's Wayland connection log every request it sends.
        self.game = subprocess.Popen([PROGRAM], env=dict(self.env, WAYLAND_DEBUG="1"), cwd=self.home,
                                     stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 20
        text = ""
        while 'set_title("Logo - Tolvex")' not in text:
            if time.monotonic() > deadline or self.game.poll() is not None:
                self.fail("no Wayland window: " + text[-2000:])
            time.sleep(0.1)
            text = self.log_text("game.log")
        log.close()
        self.assertIn('xdg_toplevel@', text)
        # The compositor finds the installed desktop entry (and its icon) by this.
        self.assertIn('set_app_id("org.tolvex.Tolvex")', text)
        self.assertNotIn("xcb", text.lower())
        # The logo is drawn: its grey ground fills most of the window.
        deadline = time.monotonic() + 10
        while True:
            screen = self.screen()
            grey = sum(1 for y in range(0, screen.height, 4) for x in range(0, screen.width, 4)
                       if screen.pixel(x, y) == (192, 192, 192))
            if grey * 16 > 320 * 240 or time.monotonic() > deadline:
                break
            time.sleep(0.3)
        self.assertGreater(grey * 16, 320 * 240)
        self.game.terminate()
        self.game.wait(timeout=10)

    def test_drag_cursor_dialogs_and_toolbar_work_on_wayland_windows(self):
        if not GUI_TESTS:
            self.skipTest("no GUI test programs named")
        # The tests make a runtime folder of their own: the socket is named by its path.
        env = dict(self.env, WAYLAND_DISPLAY=os.path.join(self.runtime, SOCKET))
        for program, pattern in GUI_TESTS:
            with self.subTest(program=os.path.basename(program)):
                result = subprocess.run([program, "--gtest_filter=" + pattern, "--gtest_brief=1"], env=env,
                                        cwd=self.home, capture_output=True, text=True, timeout=240)
                output = result.stdout + result.stderr
                self.assertEqual(result.returncode, 0, output[-4000:])
                self.assertIn("PASSED", output)
                self.assertNotIn("[  SKIPPED ]", output)


if __name__ == "__main__":
    unittest.main()
