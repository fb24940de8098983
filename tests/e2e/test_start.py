"""End-to-end tests of the start as a shell user meets it: the command line, no display,
and the program in folders with odd or very long names.

Run as: python3 -m unittest test_start  (TOLVEX_PROGRAM names the built program; the
starting position and the help file lie beside it).
"""

import errno
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))

import gamefile  # noqa: E402
import test_game  # noqa: E402
from board import Board  # noqa: E402
from xsession import XSession  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("TOLVEX_PROGRAM", "build/shell/tolvex"))
DISPLAY_MESSAGE = "cannot start: no graphical display could be opened"


def quiet_environment(home):
    """An environment with a private home and no display of any kind."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER",
                        "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"))
    os.makedirs(os.path.join(home, "runtime"), mode=0o700, exist_ok=True)
    return env


class WithoutADisplay(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="tolvex-e2e-")
        self.env = quiet_environment(self.home)

    def tearDown(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def run_program(self, *args, **extra):
        env = dict(self.env, **extra)
        return subprocess.run([PROGRAM, *args], env=env, cwd=self.home, capture_output=True, timeout=60)

    def test_help_and_version_answer_on_standard_output(self):
        for extra in ({}, {"DISPLAY": ":0.bogus"}):
            with self.subTest(extra=extra):
                done = self.run_program("--help", **extra)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertTrue(done.stdout.startswith(b"Usage: tolvex [GAME FILE]\n"), done.stdout)
                self.assertIn(b"--version", done.stdout)
                self.assertEqual(done.stderr, b"")
                done = self.run_program("--version", **extra)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertRegex(done.stdout.decode(), r"^Tolvex \d[\w.]*\n$")
                self.assertEqual(done.stderr, b"")

    def test_help_or_version_that_cannot_be_written_says_so_with_status_1(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full here")

        def no_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))
        cases = [  # where standard output goes, what the write answers
            ("/dev/full", None, errno.ENOSPC),
            (os.path.join(self.home, "usage.txt"), no_file_size, errno.EFBIG),  # ulimit -f 0
        ]
        for option in ("--help", "--version"):
            for target, limit, error in cases:
                with self.subTest(option=option, target=target), open(target, "wb") as out:
                    done = subprocess.run([PROGRAM, option], env=self.env, cwd=self.home, stdout=out,
                                          stderr=subprocess.PIPE, timeout=60, preexec_fn=limit)
                    self.assertEqual(done.returncode, 1)
                    lines = done.stderr.decode(errors="replace").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertIn("cannot write to standard output", lines[0])
                    self.assertIn(os.strerror(error), lines[0])

    def test_no_usable_display_is_said_in_one_line_with_status_1(self):
        cases = {
            "no display": {},
            "a display nobody serves": {"DISPLAY": ":97"},
            "a malformed display": {"DISPLAY": "no-such-host-\u00e9:0"},
            "only a Wayland display": {"WAYLAND_DISPLAY": "wayland-97", "XDG_SESSION_TYPE": "wayland"},
        }
        for name, extra in cases.items():
            with self.subTest(name):
                done = self.run_program(**extra)
                self.assertEqual(done.returncode, 1, done.stderr)
                lines = done.stderr.decode(errors="replace").splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(DISPLAY_MESSAGE, lines[0])
                self.assertNotIn("Reinstalling", lines[0])
                # A game named on the command line changes nothing of that.
                done = self.run_program("game.tvx", **extra)
                self.assertEqual(done.returncode, 1)


    def test_the_answers_are_in_the_players_language(self):
        cases = {
            "de": ("Aufruf: tolvex [SPIELDATEI]\n", "Start nicht möglich",
                   "Schreiben auf die Standardausgabe nicht möglich"),
            "ja": ("使い方: tolvex [ゲームファイル]\n", "起動できません", "標準出力に書き込めません"),
        }
        for language, (usage, no_display, not_written) in cases.items():
            with self.subTest(language):
                desktop = {"LANGUAGE": language, "LANG": language + "_XX.UTF-8"}
                done = self.run_program("--help", **desktop)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertTrue(done.stdout.decode().startswith(usage), done.stdout.decode())
                self.assertIn("--version", done.stdout.decode())
                done = self.run_program(**desktop)
                self.assertEqual(done.returncode, 1)
                lines = done.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(no_display, lines[0])
                if os.path.exists("/dev/full"):
                    with open("/dev/full", "wb") as full:
                        done = subprocess.run([PROGRAM, "--help"], env=dict(self.env, **desktop), cwd=self.home,
                                              stdout=full, stderr=subprocess.PIPE, timeout=60)
                    self.assertEqual(done.returncode, 1)
                    self.assertIn(not_written, done.stderr.decode())


class StartTestCase(test_game.GameTestCase):
    """The helpers of the game's own end-to-end tests, the game's output and File, Exit."""

    def log(self):
        with open(os.path.join(self.x.home, "game.log"), "rb") as f:
            return f.read().decode(errors="replace")

    def exit_game(self, main, game_loaded):
        """File, Exit; with a game loaded the save dialog comes up, and is cancelled."""
        self.x.menu_command(main, "alt+f", "x")
        if game_loaded:
            dialog = self.x.wait_window("Save")
            self.x.focus(dialog)
            self.x.key("Escape")
        self.assertEqual(self.x.wait_exit(), 0)


class CommandLine(StartTestCase):
    def test_a_file_named_like_an_option_opens_by_its_path(self):
        pieces = gamefile.moved(gamefile.START, "VR0", 0, -1)
        self.write_game("--help", gamefile.build(pieces, steps=1))
        main = self.x.start("./--help")
        self.x.wait_title(main, "^--help - Tolvex$")
        Board.find(self.x, main, free={(0, 2), (3, 0)})

    def test_what_looks_like_a_toolkit_option_is_the_games_file_name(self):
        # "-style /path/game.tvx" is one relative name: a folder "-style " below the
        # current one, with path/game.tvx in it.
        os.makedirs(os.path.join(self.x.home, "-style ", "path"))
        pieces = gamefile.moved(gamefile.START, "VR1", 0, -1)
        self.write_game(os.path.join("-style ", "path", "game.tvx"), gamefile.build(pieces, steps=1))
        main = self.x.start("-style", "/path/game.tvx")
        self.x.wait_title(main, "^game.tvx - Tolvex$")
        Board.find(self.x, main, free={(0, 0), (3, 2)})
        self.x.close()

        self.x = XSession(PROGRAM)
        self.x.start("-platform", "xyz")
        box = self.x.wait_window("^Tolvex$")
        self.x.focus(box)
        self.x.key("Return")  # the message names the file "-platform xyz"
        main = self.x.wait_window("^Logo - Tolvex$")
        self.assertIsNone(self.x.game.poll())
        self.exit_game(main, game_loaded=False)
        self.assertNotIn("Aborted", self.log())

    def test_a_name_that_is_not_utf8_opens_from_the_command_line_and_the_recent_list(self):
        name = b"lat\xe9.tvx"
        pieces = gamefile.moved(gamefile.START, "VR0", 0, -1)
        path = os.path.join(self.x.home.encode(), name)
        with open(path, "wb") as f:
            f.write(gamefile.build(pieces, steps=2))
        for lang in ("C", "C.UTF-8"):
            with self.subTest(lang=lang):
                self.x.env.update(LANG=lang, LC_ALL=lang)
                main = self.x.start(os.fsdecode(name))
                self.x.wait_title(main, "^lat.+\\.tvx - Tolvex$")
                Board.find(self.x, main, free={(0, 2), (3, 0)})
                self.exit_game(main, game_loaded=True)
        # The recent-file list kept the name's bytes.
        main = self.x.start()
        self.x.menu_command(main, "alt+f", "1")
        self.x.wait_title(main, "^lat.+\\.tvx - Tolvex$")
        Board.find(self.x, main, free={(0, 2), (3, 0)})
        with open(os.path.join(self.x.home, "config", "tolvex.INI"), "rb") as f:
            self.assertIn(b"File1=" + path + b"\n", f.read())


def copy_program(folder):
    """The program with its starting position and help file, copied into folder."""
    os.makedirs(folder, exist_ok=True)
    source = os.path.dirname(PROGRAM)
    for name in (os.path.basename(PROGRAM), "default.int", "tolvex.HLP"):
        shutil.copy2(os.path.join(source, name), os.path.join(folder, name))
    return os.path.join(folder, os.path.basename(PROGRAM))


class ProgramFolder(StartTestCase):
    """The game copied into folders whose names are long or odd."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="tolvex-e2e-folders-")
        self.x = None

    def tearDown(self):
        if self.x:
            super().tearDown()
        shutil.rmtree(self.root, ignore_errors=True)

    def start_in(self, folder):
        if self.x:
            self.x.close()
        self.x = XSession(copy_program(folder))
        return self.x.start()

    def test_a_long_program_path_finds_its_starting_position_and_about_box(self):
        folder = self.root
        while len(folder) < 1100:
            folder = os.path.join(folder, "a-rather-long-folder-name-" + "x" * 60)
        main = self.start_in(folder)
        self.assertEqual(self.new_game(main).free_cells(), {(0, 0), (3, 0)})
        self.x.menu_command(main, "alt+h", "a")
        about = self.x.wait_window("^About Tolvex Puzzle$")
        self.x.focus(about)
        self.x.key("Escape")
        self.x.wait_window("^About Tolvex Puzzle$", gone=True)

    def registration(self):
        data = os.path.join(self.x.home, "data")
        return [os.path.exists(os.path.join(data, sub)) for sub in
                ("applications/Tolvex.Document.desktop", "mime/packages/Tolvex.Document.xml")]

    def test_a_path_no_launcher_takes_registers_nothing_and_says_so_once(self):
        for name in ("100%", b"lat\xe9".decode(errors="surrogateescape")):
            with self.subTest(name=name):
                main = self.start_in(os.path.join(self.root, name, "bin"))
                self.exit_game(main, game_loaded=False)
                self.assertEqual(self.registration(), [False, False])
                lines = [line for line in self.log().splitlines() if "not registered" in line]
                self.assertEqual(len(lines), 1, self.log())

    def test_a_path_with_quotes_and_dollars_registers_an_entry_the_desktop_accepts(self):
        main = self.start_in(os.path.join(self.root, 'my "games" $HOME `x` back\\slash', "bin"))
        self.exit_game(main, game_loaded=False)
        self.assertEqual(self.registration(), [True, True])
        entry = os.path.join(self.x.home, "data", "applications", "Tolvex.Document.desktop")
        if shutil.which("desktop-file-validate"):
            done = subprocess.run(["desktop-file-validate", entry], capture_output=True, timeout=30)
            self.assertEqual((done.returncode, done.stdout), (0, b""))
        if shutil.which("gio") and shutil.which("update-desktop-database"):
            env = dict(self.x.env, XDG_DATA_DIRS=os.path.join(self.root, "no-system-data"))
            subprocess.run(["update-desktop-database", os.path.dirname(entry)], env=env, timeout=30)
            done = subprocess.run(["gio", "mime", "application/x-tolvex-document"], env=env,
                                  capture_output=True, text=True, timeout=30)
            self.assertIn("Registered applications:\n\tTolvex.Document.desktop", done.stdout)


if __name__ == "__main__":
    unittest.main()
