"""The desktop's accessibility bus for one test, and a listener on it that records
what a screen reader is told.

A desktop session has a session bus, and on it the accessibility bus launcher (as GNOME
and KDE start it); a screen reader such as Orca asks for the accessibility of every
program by setting the bus's ScreenReaderEnabled and then listens to events. This does
the same on the game session's own session bus, so nothing of the machine's own is used
or changed."""

import json
import os
import shutil
import signal
import subprocess
import threading

from xsession import wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def listener_python():
    """A Python that has pyatspi (Debian's python3-pyatspi installs it for the system's
    own python3), or None."""
    for candidate in ("/usr/bin/python3", shutil.which("python3")):
        if candidate and subprocess.run([candidate, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return candidate
    return None


class AccessibilityBus:
    """The accessibility bus on the session bus of `env` (the game session's own,
    xsession.SessionBus), and the listener on it."""

    def __init__(self, env):
        self.env = env
        self.events = []
        self.lock = threading.Lock()
        # The launcher keeps the bus's switches in the desktop's settings; the
        # session's bus starts no settings service, so they live in memory.
        # Its own process group: the accessibility bus's daemon and registry it
        # starts end with it.
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=dict(env, GSETTINGS_BACKEND="memory"),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        # As a screen reader starting up: programs are to make themselves accessible.
        wait_until(self.enable_screen_reader, what="the accessibility bus launcher on the session bus")
        self.listener = subprocess.Popen([listener_python(), os.path.join(HERE, "atspi_listener.py")], env=env,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        wait_until(lambda: self.seen("ready"), what="the listener on the accessibility bus")

    def enable_screen_reader(self):
        return subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
             "variant:boolean:true"], env=self.env, capture_output=True).returncode == 0

    def read(self):
        for line in self.listener.stdout:
            with self.lock:
                self.events.append(json.loads(line))

    def seen(self, kind):
        with self.lock:
            return any(e["type"] == kind for e in self.events)

    def mark(self):
        """Where the events of what follows begin."""
        with self.lock:
            return len(self.events)

    def since(self, start):
        with self.lock:
            return self.events[start:]

    def wait_told(self, start, accept, what, timeout=10):
        """The first event since `start` that accept(event) takes, once it has come,
        and its place in the record."""
        def first():
            return next(((start + i, e) for i, e in enumerate(self.since(start)) if accept(e)), None)
        return wait_until(first, lambda found: found is not None, what, timeout)

    def close(self):
        self.listener.kill()
        self.listener.wait()
        # Asked to end, the launcher ends the accessibility bus it started.
        self.launcher.terminate()
        try:
            self.launcher.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self.launcher.pid, signal.SIGKILL)  # whatever of its group is left
        except ProcessLookupError:
            pass
        self.launcher.wait()


def window_texts(env, title_regex):
    """The texts of the labels in the game's windows titled title_regex, read off
    the accessibility bus as a screen reader reads them."""
    out = subprocess.run([listener_python(), os.path.join(HERE, "atspi_texts.py"), title_regex], env=env,
                         capture_output=True, text=True, timeout=20)
    return json.loads(out.stdout) if out.returncode == 0 and out.stdout.strip() else []


def focus(event):
    return event["type"] == "object:state-changed:focused" and event["detail1"] == 1


def name_change(event):
    return event["type"] == "object:property-change:accessible-name"


def description_change(event):
    return event["type"] == "object:property-change:accessible-description"
