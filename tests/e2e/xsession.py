"""A private X server with the game in it, driven with real X input.

Each test starts its own Xvfb (no window manager) and D-Bus session bus, points HOME
and the XDG folders at a temporary folder, runs the built program there and talks to
it with xdotool. Screens are read with ImageMagick's import as raw PPM.

A test never waits by the clock: it waits for what it needs (a window, a title, an
open menu, a file's bytes, the cells on the screen) with wait_until(), which fails
after a timeout saying what it saw last. That nothing happened is shown by a later
event the game answers (a marker): once its answer is seen, the game has handled
everything sent before it.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time


def wait_until(probe, accept=bool, what="the condition", timeout=10, interval=0.05):
    """Calls probe() until accept(value) holds for its value, and returns that value.

    After `timeout` seconds it fails (AssertionError) naming `what` and the last
    value seen; a probe that raises AssertionError counts as not there yet."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            seen = probe()
            if accept(seen):
                return seen
        except AssertionError as e:
            seen = e
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {timeout} s; last seen: {seen!r}")
        time.sleep(interval)


class Screen:
    """An RGB picture of the whole X screen."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    @staticmethod
    def from_ppm(data):
        # P6 header: magic, width, height, maxval, each followed by whitespace.
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        pos += 1
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("unexpected picture format")
        width, height = int(fields[1]), int(fields[2])
        return Screen(width, height, data[pos:pos + 3 * width * height])

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, left, top, width, height):
        """The pixels of a rectangle, row by row, as bytes (for comparisons)."""
        rows = []
        for y in range(top, top + height):
            i = 3 * (y * self.width + left)
            rows.append(self.pixels[i:i + 3 * width])
        return b"".join(rows)


class SessionBus:
    """A D-Bus session bus of one game session's own, as a desktop has one. Without a
    session bus the system's D-Bus library may start one itself on Qt's first call
    (dbus-launch, where dbus-x11 is installed), writing ~/.dbus/session-bus/ and
    leaving a daemon behind. This bus offers no services to start; its socket and
    configuration lie outside the session's home, and stop() ends it."""

    CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tolvex-e2e-bus-")
        config = os.path.join(self.folder, "session.conf")
        with open(config, "w") as f:
            f.write(self.CONFIG.format(socket=os.path.join(self.folder, "bus")))
        self.daemon = subprocess.Popen(["dbus-daemon", "--config-file", config, "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()  # once it listens
        if not self.address:
            self.stop()
            raise RuntimeError("the session's dbus-daemon did not start")

    def stop(self):
        if self.daemon.poll() is None:
            self.daemon.terminate()
        self.daemon.wait()
        self.daemon.stdout.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class XSession:
    def __init__(self, program, width=1024, height=768, window_manager=False, env=None):
        self.program = program
        self.wm = None
        self.home = tempfile.mkdtemp(prefix="tolvex-e2e-")
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.env.update(HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
                        QT_QPA_PLATFORM="xcb")
        for sub in ("config", "data", "runtime"):
            os.makedirs(os.path.join(self.home, sub), mode=0o700)
        self.bus = SessionBus()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display
        self.env.update(env or {})
        self.game = None
        if window_manager:
            self.start_window_manager()

    def start_window_manager(self):
        """Openbox on this display, ready once it has claimed the screen."""
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                 capture_output=True, text=True).stdout
            if "window id" in out:
                return
            time.sleep(0.05)
        raise RuntimeError("openbox did not start")

    # --- the program --------------------------------------------------------

    def start(self, *args):
        if self.game:
            self.log.close()  # of the run before, which has ended
        self.log = open(os.path.join(self.home, "game.log"), "ab")
        self.game = subprocess.Popen([self.program, *args], env=self.env, cwd=self.home,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        return self.wait_window(r"Tolvex")

    def wait_exit(self, timeout=10):
        return self.game.wait(timeout=timeout)

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        if self.game:
            self.log.close()
        if self.wm:
            self.wm.kill()
            self.wm.wait()
        self.xvfb.kill()
        self.xvfb.wait()
        self.bus.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    # --- X helpers ----------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True, timeout=20)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout.strip()

    def windows(self, name_regex):
        out = self.xdotool("search", "--onlyvisible", "--name", name_regex, check=False)
        return [int(w) for w in out.split()] if out else []

    def wait_window(self, name_regex, timeout=15, gone=False):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows(name_regex)
            if gone and not found:
                return None
            if found and not gone:
                return found[-1]
            if self.game and self.game.poll() is not None and not gone:
                with open(os.path.join(self.home, "game.log"), "rb") as log:
                    output = log.read().decode(errors="replace")
                raise RuntimeError(f"the game ended while waiting for {name_regex!r}: {output}")
            time.sleep(0.05)
        raise TimeoutError(f"window {name_regex!r} {'still there' if gone else 'not found'}")

    def window_name(self, window):
        return self.xdotool("getwindowname", window)

    def wait_title(self, window, name_regex, timeout=10):
        """The window's title once it matches name_regex (searched, as wait_window does)."""
        pattern = re.compile(name_regex)
        return wait_until(lambda: self.xdotool("getwindowname", window, check=False),
                          lambda name: pattern.search(name) is not None,
                          f"the title {name_regex!r} of window {window}", timeout)

    def popups(self):
        """The visible pop-up windows (menus, whose windows the window manager
        does not frame: override-redirect) on the screen."""
        found = []
        for window in self.windows(""):
            info = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True,
                                  text=True, timeout=20).stdout
            if "Override Redirect State: yes" in info:
                found.append(window)
        return found

    def open_menu(self, window, key):
        """Opens a menu of the window's menu bar with its Alt key (e.g. "alt+f")
        and waits until the menu is on the screen, so the next key reaches it."""
        self.focus(window)
        self.key(key)
        return wait_until(self.popups, what=f"the menu of {key}")[-1]

    def menu_command(self, window, menu_key, item_key):
        """A menu command with the keyboard: Alt+letter, then the item's letter."""
        self.open_menu(window, menu_key)
        self.key(item_key)

    def wait_gone(self, window, timeout=10):
        """Waits until the window is no longer on the screen."""
        wait_until(lambda: window in self.windows(""), lambda shown: not shown,
                   f"window {window} still shown", timeout)

    def wait_file(self, path, accept=lambda data: len(data) > 0, what=None, timeout=10):
        """The file's bytes once accept(bytes) holds (by default: once it has any)."""
        def read():
            try:
                with open(path, "rb") as f:
                    return f.read()
            except FileNotFoundError:
                return None
        return wait_until(read, lambda data: data is not None and accept(data),
                          what or f"the bytes of {path}", timeout)

    def geometry(self, window):
        """The window's own area on the screen (inside any window-manager frame)."""
        out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True,
                             text=True, check=True, timeout=20).stdout
        info = {}
        for line in out.splitlines():
            key, sep, value = line.strip().partition(":")
            if sep:
                info[key.strip()] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def property(self, window, name):
        """The text xprop shows for one property of a window (all of it)."""
        return subprocess.run(["xprop", "-len", "100000000", "-id", str(window), name], env=self.env,
                              capture_output=True, text=True, check=True, timeout=20).stdout

    def cardinals(self, window, name):
        """The numbers of a 32-bit property of a window, in order (empty when it is not set)."""
        text = subprocess.run(["xprop", "-len", "100000000", "-notype", "-id", str(window), "-f", name, "32c", name],
                              env=self.env, capture_output=True, text=True, check=True, timeout=20).stdout
        return [int(v) for v in text.split("=", 1)[1].split(",")] if "=" in text else []

    def outer_rect(self, window):
        """The window with the frame the window manager drew around it."""
        x, y, w, h = self.geometry(window)
        extents = self.property(window, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(",")) \
            if "=" in extents else (0, 0, 0, 0)
        return x - left, y - top, w + left + right, h + top + bottom

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window, check=False)

    def key(self, *keys, delay=60):
        """Presses and releases each key in turn, `delay` milliseconds apart."""
        self.xdotool("key", "--delay", delay, *keys)

    def close_score_and_start_anew(self):
        """After a win: Return closes the score box, Escape answers "Do you want
        to save current game?" with No, and New Game comes up."""
        score = self.wait_window("^Tolvex$")
        self.focus(score)
        self.key("Return")
        self.wait_gone(score)
        question = self.wait_window("^Tolvex$")
        self.focus(question)
        self.key("Escape")
        self.wait_window("^New - Tolvex$")

    def type_text(self, text):
        self.xdotool("type", "--delay", 15, text)

    def pointer(self):
        """Where the mouse pointer is on the screen."""
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move_pointer(self, x, y):
        """Moves the pointer and waits until the X server has it there. (xdotool's
        --sync waits for a motion, so a move to where the pointer already is is
        left out: it would wait for xdotool's own timeout.)"""
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, repeat=1):
        self.move_pointer(x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, 1)

    def drag(self, x0, y0, x1, y1, steps=8):
        self.move_pointer(x0, y0)
        self.xdotool("mousedown", 1)
        for i in range(1, steps + 1):
            self.move_pointer(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
            time.sleep(0.01)
        self.xdotool("mouseup", 1)

    def screen(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, check=True, timeout=20).stdout
        return Screen.from_ppm(data)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, timeout=20)
