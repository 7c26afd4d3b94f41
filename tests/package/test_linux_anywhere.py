"""The Linux release archive on a desktop that has GTK 3 and nothing of Debian's: the program
and whatever the archive carries need from the system only the libraries every GTK 3 desktop
has (the short list below) and no C library newer than 2.35 (Ubuntu 22.04's); unpacked into a
game folder and started where the system's wxWidgets is hidden (a private mount namespace
with an empty file over each of its libraries), from its own folder and from /, it shows its
window, and every library it loads is its own, on the short list, or brought by one of those.

Runs as root (unshare, mount) inside tests/e2e/desktop-session. Environment (set by the test
registration): DRAVELINK_LINUX_ARCHIVE, DRAVELINK_DEFAULT_INI; tests/e2e on PYTHONPATH.
"""

import glob
import os
import re
import shutil
import subprocess
import tarfile
import tempfile
import unittest
from pathlib import Path

from e2e_case import ProgramTestCase
from person import WINDOW_TITLE, GameFolder, Program, visible_windows, wait_for, xdotool

ARCHIVE = os.environ["DRAVELINK_LINUX_ARCHIVE"]

# What every x86-64 desktop with GTK 3 has, by the names programs ask for them. What these
# load in turn (GTK's own helpers, image loaders, the accessibility bridge...) is the
# desktop's business.
DESKTOP_LIBRARIES = {
    # the C library and the dynamic loader
    "libc.so.6", "libm.so.6", "libpthread.so.0", "libdl.so.2", "librt.so.1",
    "ld-linux-x86-64.so.2",
    # the C++ library and GCC's support library
    "libstdc++.so.6", "libgcc_s.so.1",
    # GTK 3 and its stack: GDK, GLib, Pango, Cairo, GDK-Pixbuf, ATK, X11
    "libgtk-3.so.0", "libgdk-3.so.0",
    "libglib-2.0.so.0", "libgobject-2.0.so.0", "libgio-2.0.so.0", "libgmodule-2.0.so.0",
    "libgthread-2.0.so.0",
    "libpango-1.0.so.0", "libpangocairo-1.0.so.0", "libpangoft2-1.0.so.0",
    "libcairo.so.2", "libcairo-gobject.so.2",
    "libgdk_pixbuf-2.0.so.0",
    "libatk-1.0.so.0",
    "libX11.so.6", "libXext.so.6",
    # fonts and compression
    "libfontconfig.so.1", "libfreetype.so.6", "libharfbuzz.so.0", "libz.so.1",
}
NEWEST_GLIBC = (2, 35)

# The system's wxWidgets libraries, wherever a distribution puts them.
SYSTEM_WX = ("/usr/lib/*/libwx_*", "/usr/lib/libwx_*", "/usr/lib64/libwx_*",
             "/usr/local/lib/libwx_*")


def unpacked_elves(folder):
    """{path: data} of every ELF file below folder."""
    elves = {}
    for path in sorted(Path(folder).rglob("*")):
        if path.is_file() and not path.is_symlink():
            with open(path, "rb") as f:
                if f.read(4) == b"\x7fELF":
                    elves[path] = path.read_bytes()
    return elves


def readelf(*args):
    return subprocess.run(["readelf", "-W", *args], capture_output=True, text=True,
                          check=True).stdout


def needed(path):
    return re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", readelf("-d", str(path)))


def glibc_versions(path):
    """The GLIBC_x.y versions the file asks of the C library (its version needs)."""
    return {tuple(int(n) for n in v.split("."))
            for v in re.findall(r"Name: GLIBC_([0-9.]+)", readelf("-V", str(path)))}


class Unpacked:
    """The archive unpacked into a folder of its own."""

    def __init__(self, into):
        with tarfile.open(ARCHIVE, "r:gz") as archive:
            archive.extractall(into)
        self.folder = Path(into) / "DravelinkConfig"
        self.program = self.folder / "dravelinkcfg"
        self.elves = unpacked_elves(self.folder)
        self.names = {p.name for p in self.elves}


class WhatItNeeds(unittest.TestCase):
    """Read from the files: no display, no start."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="dravelink-archive-")
        cls.unpacked = Unpacked(cls.tmp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_every_file_needs_only_the_archive_and_the_desktop(self):
        for path in self.unpacked.elves:
            with self.subTest(file=path.name):
                foreign = set(needed(path)) - DESKTOP_LIBRARIES - self.unpacked.names
                self.assertEqual(foreign, set(), f"{path.name} needs what a desktop may lack")

    def test_no_c_library_newer_than_2_35(self):
        for path in self.unpacked.elves:
            with self.subTest(file=path.name):
                versions = glibc_versions(path)
                if path == self.unpacked.program:
                    self.assertTrue(versions, "no C library versions read from the program")
                newer = sorted(v for v in versions if v > NEWEST_GLIBC)
                self.assertEqual(newer, [], f"{path.name} needs GLIBC_"
                                 + ", GLIBC_".join(".".join(map(str, v)) for v in newer))


# Runs the program with the system's wxWidgets hidden: sh -c HIDING_LAUNCHER hide LOG FILE...
# -- PROGRAM. Each file is covered with an empty one, and one still readable stops the start.
# LD_DEBUG=files writes into LOG.<pid> every object the loader loads and who asked for it.
HIDING_LAUNCHER = r"""
set -eu
log=$1
shift
while [ "$1" != -- ]; do
    mount --bind /dev/null "$1"
    if [ -s "$1" ]; then echo "still readable: $1" >&2; exit 97; fi
    shift
done
shift
exec env LD_DEBUG=files LD_DEBUG_OUTPUT="$log" "$@"
"""

LOADED = re.compile(r"file=(\S+) \[\d+\];\s+(needed|dynamically loaded) by (\S+) \[\d+\]")


class StartsWithoutTheSystemsWx(ProgramTestCase):
    """Unpacked into a game folder as its README.txt says, started from its own folder and
    from /."""

    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("needs root for a private mount namespace")
        self.hidden = sorted({os.path.realpath(p) for pattern in SYSTEM_WX
                              for p in glob.glob(pattern) if os.path.isfile(p)})

    def launch(self, folder, cwd):
        unpacked = Unpacked(folder.root)
        log = folder.root / "loaded"
        launcher = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                    HIDING_LAUNCHER, "hide", str(log), *self.hidden, "--"]
        # The pointer away from where the last program's buttons were: a synchronous move
        # to the place it already is waits for a motion that never comes.
        xdotool("mousemove", "--sync", 0, 0)
        program = Program(folder, exe=unpacked.program, cwd=cwd, launcher=launcher)
        return unpacked, program, log

    def loads(self, log, pid):
        """[(object, how, asked by)] from the loader's record of the process."""
        text = Path(f"{log}.{pid}").read_text(errors="replace")
        return LOADED.findall(text)

    def test_from_its_own_folder_and_from_the_root(self):
        for where in ("its own folder", "/"):
            with self.subTest(started_from=where):
                folder = GameFolder(settings=False)
                self.addCleanup(folder.remove)
                cwd = folder.root / "DravelinkConfig" if where != "/" else Path("/")
                unpacked, program, log = self.launch(folder, cwd)
                self.addCleanup(self._finish, program, folder)

                box = program.alert("Configuration file not found!\n\nDo you want to create it?",
                                    timeout=30)
                program.click_button("Yes", root=box)
                program.main_window()
                wait_for("the window on screen", lambda: visible_windows(WINDOW_TITLE))
                wait_for("the window painted", lambda: program.screen_colours() > 16)
                self.assertEqual(folder.settings_file.read_bytes(), self.default_text(),
                                 "the settings file was not made in the game")

                ours = {str(unpacked.program)} | {str(p) for p in unpacked.elves}
                loads = self.loads(log, program.process.pid)
                self.assertIn("libgtk-3.so.0", {name for name, _, _ in loads},
                              "the loader's record is incomplete")
                foreign = []
                for name, how, asker in loads:
                    base = os.path.basename(name)
                    if base in unpacked.names or base in DESKTOP_LIBRARIES:
                        continue
                    # What the desktop's libraries load is theirs; the program and the
                    # archive may load nothing else.
                    if asker in ours or os.path.realpath(asker) in ours:
                        foreign.append(f"{name} ({how} by {os.path.basename(asker)})")
                self.assertEqual(foreign, [], "the program loads what a desktop may lack")

                program.click_button("Close")
                self.assertEqual(program.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
