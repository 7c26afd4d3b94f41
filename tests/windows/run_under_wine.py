#!/usr/bin/python3
"""Runs dravelinkcfg.exe under Wine on a virtual X display (Xvfb) in a temporary game folder
and drives it with real X input (xdotool): pointer clicks at places inside the window and key
presses. The results are the settings file on disk, the exit status and the screenshots.

Scenarios:
  first_run    no settings file; the question is answered with Return (Yes); the file
               created is byte for byte the default text; "Close" ends with status 0. With
               --lang, the question box's title is the language's.
  typical_use  "Set Keys", "Flight Key" to "Jump", "Save and Close", main "Save", "Close":
               the file is the default text with only the FlightKey line changed to
               FlightKey=14 (what the Linux build writes for the same steps: a save replaces
               only the values that differ and keeps every other byte); status 0.
  hover_walk   the real pointer onto each of the 44 described controls, page by page (check
               boxes, buttons, drop-downs, labels): the page's title shows the control's help
               text, the one the program's own table gives; a spin field and a plain label
               show nothing; on the skin page no title changes. Controls are found where they
               are, through win_probe.exe (built here from win_probe.c with MinGW), which
               reads the window as a Windows program would.
  drag_burst   press on the main banner, a burst of pointer moves with no pause between
               them, release: the window has moved by exactly the pointer's movement.
  touch_drag   on each of the six drag surfaces (the three banners, the skin page's
               background, heading and help text) a touch screen's drag: the pointer jumps
               onto the surface, the button goes down and the pointer moves on, with no pause
               between them; the window moves by the pointer's movement and keeps following
               it until the release.
  hover_straight  on each page with help texts, the pointer straight from a button or check
               box (its help text shown) onto each described drop-down and label: the title
               shows the text of the control reached.
  page_tour    each of the four pages in turn, opened and left with real clicks; on each,
               win_probe's fit check: every control inside its page, no two overlapping, no
               text wider or taller than its control leaves room for. With --lang, the
               main page's "Set Keys" button reads as the language's catalogue says.

  game_writes  another program rewrites the file in place, key by key, while the window
               shows (see game_writes.py): untouched settings follow, the user's edit stays,
               no half-written file is shown, a save writes both and brings no update of its
               own, a new file renamed over it (an editor's save) shows, a deleted file is
               told and written anew.
  hard_link    the settings file has a second name (a mod manager's staging copy, a hard
               link): "Use Gamepad" ticked and saved; both names show the save, the file keeps
               its two names and nothing is left beside it.
  held_briefly  another program (win_probe hold) holds the file sharing nothing for half a
               second as "Save" is clicked: the save waits it out and lands, no error.
  held_long    the same hold for five seconds: the save fails visibly (an error box) and the
               file stays whole.
  virtual_store  the game under the prefix's Program Files (x86), and the copy Windows keeps
               for it under the user's VirtualStore with other values: a box says the tool
               edits that copy; a save writes the copy and leaves the Program Files file as
               it was.
  virtual_store_offer  the same game without a copy, run by the test build that has writes
               under Program Files refused (as for a user without administrator rights): the
               save asks whether to keep the settings where Windows keeps the game's own; Yes
               writes the copy, the Program Files file stays.
  two_cases    the game folder holds "CLEO" and "Cleo", each with a settings file, and no
               "cleo": the window shows the file Wine finds for "cleo", the first of the two
               the folder lists, as the Linux build does.
  decimal_marks  on the flight options page, "3,5" and then "12.3" typed into the first
               field with the real keyboard, then 7.5 pasted with Ctrl+V, copied with the
               mark the field does not show; each taken with "Save and Close" and written
               with the main page's "Save": the field shows each with the language's mark,
               and the file holds 3.5, 12.3 and 7.5, with a point.

The display is set up as a user's would be before the program starts: --dpi sets the
prefix's LogPixels (96 is 100 %, 144 is 150 %), --font wide makes the system's message font
10 points instead of Wine's 8 (Windows' own is Segoe UI at 9, wider than Wine's), --lang sets
the language Wine gives the program (LANG and LC_ALL, for example es_ES.UTF-8).

Every step saves a screenshot under OUT/windows-shots/<scenario>/; the main window as first
shown is saved as OUT/windows-shot.png (typical_use) or OUT/windows-first-run.png.

With --archive, the game folder gets the tool by unpacking the release zip into it, as its
README.txt tells a player to, and the program run is the one from the archive.

With --elsewhere, the program lies in the game's DravelinkConfig folder (copied there unless
it came from the archive) and is started with / (Wine's Z:\) as its working folder, as a
shortcut whose start folder lies elsewhere starts it: it must find the game from its own
folder. Otherwise it is started in the game's DravelinkConfig folder.

The Wine prefix is the test's own (OUT/wineprefix), so nothing else running Wine on this
machine shares its wineserver. It is made on first use by copying the prefix that
scripts/build-windows keeps in its cache, or with wineboot when there is none (slow).
"""

import argparse
import fcntl
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

import game_writes

WINDOW_TITLE = "Dravelink Config Tool"
QUESTION_TITLE = "Question"

# The main window's design size at start. Pages grow where their content needs more room (a
# wider font, a larger text scale), so the window is at least this big; under Wine the X
# window is the frame less its raised edge (3 pixels a side), hence EDGE.
MAIN_START = (580, 382)
EDGE = 8
# Text area of the question box: a click there only gives it the keyboard focus.
QUESTION_TEXT = (12, 12)

# The program's own sources: the help texts and the window ids come from them.
SOURCE = Path(__file__).resolve().parents[2]
PROBE_SOURCE = Path(__file__).resolve().parent / "win_probe.c"

# Generous limits for things that must happen; a slow machine only waits longer.
FIRST_WINDOW_LIMIT = 240  # Wine's first start in a prefix updates it
STEP_LIMIT = 60
# How long a check that something does not happen watches for it; a slow machine sets
# DRAVELINK_WINE_SLOWDOWN to the factor it is slower by.
QUIET = 0.5 * float(os.environ.get("DRAVELINK_WINE_SLOWDOWN", "1"))


class Failure(Exception):
    pass


def log(message):
    print(message, flush=True)


def stays(what, condition, duration=QUIET, interval=0.05):
    """Polls `condition` for `duration` seconds; fails as soon as it gives a false value."""
    deadline = time.monotonic() + duration
    while True:
        if not condition():
            raise Failure(f"no longer {what}")
        if time.monotonic() >= deadline:
            return
        time.sleep(interval)


def wait_for(what, condition, limit=STEP_LIMIT, interval=0.2, watch=None):
    """Polls `condition` until it gives a true value and returns it; fails after `limit`
    seconds. `watch` is called on every round and may raise to stop early."""
    deadline = time.monotonic() + limit
    while True:
        if watch:
            watch()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what} after {limit} s")
        time.sleep(interval)


class Display:
    """An Xvfb server of its own."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.process.kill()
            raise Failure("Xvfb did not start")
        self.name = ":" + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Desktop:
    """xdotool and ImageMagick on one display."""

    def __init__(self, env, shots):
        self.env = env
        self.shots = shots
        self.count = 0

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, text=True,
                                timeout=60)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result

    def visible_windows(self):
        """{id: name} of every mapped window that has a name."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
        windows = {}
        for line in found.stdout.split():
            name = self.run("xdotool", "getwindowname", line, check=False)
            if name.returncode == 0 and name.stdout.strip() not in ("", "Default IME"):
                windows[line] = name.stdout.rstrip("\n")
        return windows

    def visible(self, title):
        ids = [w for w, name in self.visible_windows().items() if name == title]
        return ids[0] if ids else None

    def geometry(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", window, check=False)
        if out.returncode != 0:
            return None
        values = dict(line.split("=", 1) for line in out.stdout.split() if "=" in line)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def window_of_size(self, title, size):
        """The visible window with this title once it is at least `size`, else None."""
        window = self.visible(title)
        if not window:
            return None
        got = self.geometry(window)
        if got and all(have >= want - EDGE for want, have in zip(size, got)):
            return window
        return None

    def shot(self, label, window="root", path=None):
        self.count += 1
        if path is None:
            path = self.shots / f"{self.count:02d}-{label}.png"
        self.run("import", "-silent", "-window", window, str(path))
        return path

    def settled(self, window, steady=1.5, limit=20):
        """Waits until the window's picture has stayed the same for `steady` seconds: an
        animation or a pause of the program has ended. The span is longer than the program's
        longest pause (1000 ms), during which Wine shows nothing new. A blinking caret can
        keep it from settling; then it goes on after `limit` seconds."""
        previous, since = None, time.monotonic()
        deadline = since + limit
        scratch = self.shots / ".settle.png"
        while time.monotonic() < deadline:
            if self.run("import", "-silent", "-window", window, str(scratch),
                        check=False).returncode == 0:
                current = scratch.read_bytes()
                if current != previous:
                    previous, since = current, time.monotonic()
                elif time.monotonic() - since >= steady:
                    break
            time.sleep(0.25)
        scratch.unlink(missing_ok=True)

    def click(self, window, place):
        x, y = place
        self.run("xdotool", "mousemove", "--window", window, str(x), str(y))
        self.run("xdotool", "click", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "80", *keys)

    def colours(self, path, area=None):
        name = str(path) + (f"[{area}]" if area else "")
        out = self.run("identify", "-format", "%k", name)
        return int(out.stdout.strip() or 0)


class WinePrefix:
    """The test's own prefix, made once and reused; a lock keeps runs from sharing it."""

    def __init__(self, path, template):
        self.path = Path(path)
        self.template = Path(template) if template else None
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self.lock = open(str(self.path) + ".lock", "w")

    def __enter__(self):
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        return self

    def __exit__(self, *exc):
        fcntl.flock(self.lock, fcntl.LOCK_UN)
        self.lock.close()

    def ensure(self, env):
        if (self.path / "system.reg").exists():
            return
        shutil.rmtree(self.path, ignore_errors=True)
        if self.template and (self.template / "system.reg").exists():
            log(f"copying the Wine prefix {self.template} to {self.path}")
            staging = Path(str(self.path) + ".new")
            shutil.rmtree(staging, ignore_errors=True)
            subprocess.run(["cp", "-a", str(self.template), str(staging)], check=True)
            staging.rename(self.path)
            return
        log(f"initialising the Wine prefix {self.path} (first time only, a few minutes)")
        subprocess.run(["wineboot", "-i"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=900, check=True)
        subprocess.run(["wineserver", "-w"], env=env, timeout=300, check=False)


def wine_env(display, prefix, lang=None):
    env = dict(os.environ)
    env.update(DISPLAY=display, WINEPREFIX=str(prefix), WINEDEBUG="-all",
               # No Mono or Gecko installers: nothing here needs them.
               WINEDLLOVERRIDES="mscoree,mshtml=")
    env.pop("XAUTHORITY", None)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        env.pop(name, None)
    if lang:
        env.update(LANG=lang, LC_ALL=lang)
    return env


# The system's message font, which programs take as their GUI font: Wine's is 8 points
# (11 pixels at 96 DPI) of "MS Shell Dlg", its own Tahoma. Windows 10 and 11 use Segoe UI at
# 9 points (12 pixels); with --font wide it is 10 points (13 pixels) of Wine's Tahoma, whose
# letters are as wide as DejaVu Sans's, so a page that fits it fits Windows' own font. Sizes
# are kept for 96 DPI and scaled with it, as Windows does.
DEFAULT_FONT_PIXELS = 11
WIDE_FONT_PIXELS = 13


def message_font(pixels):
    """The registry's binary LOGFONTW of the message font: "MS Shell Dlg", normal weight."""
    logfont = struct.pack("<5i8B", -pixels, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x22)
    logfont += "MS Shell Dlg".encode("utf-16-le").ljust(64, b"\0")
    return ",".join(f"{byte:02x}" for byte in logfont)


def display_settings(dpi, wide_font):
    """A registry file setting the prefix's DPI and message font as a user's Control Panel
    would. Every run writes both, so runs sharing the prefix do not inherit each other's."""
    pixels = WIDE_FONT_PIXELS if wide_font else DEFAULT_FONT_PIXELS
    lines = ["REGEDIT4", "",
             r"[HKEY_CURRENT_USER\Control Panel\Desktop]", f'"LogPixels"=dword:{dpi:08x}', "",
             r"[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current"
             r"\Software\Fonts]", f'"LogPixels"=dword:{dpi:08x}', "",
             r"[HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]",
             f'"MessageFont"=hex:{message_font(pixels)}', ""]
    return "\r\n".join(lines)


def apply_display_settings(env, prefix, dpi, wide_font):
    drive_c = Path(prefix) / "drive_c"
    settings = drive_c / "dravelink-display.reg"
    settings.write_text(display_settings(dpi, wide_font), encoding="ascii")
    subprocess.run(["wine", "regedit", "/S", r"C:\dravelink-display.reg"], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                   check=True)
    settings.unlink()


def decimal_mark(lang):
    """The decimal mark the system writes for the language `lang` names (a point without one)."""
    commas = {"es_ES", "pt_BR", "ru_RU"}
    return "," if lang and lang.split(".")[0] in commas else "."


def catalogue_text(lang, english):
    """The translation of `english` in po/ for the language `lang` names (es_ES.UTF-8 finds
    es.po, pt_BR.UTF-8 finds pt_BR.po), or `english` when there is none or no language."""
    if not lang:
        return english
    code = lang.split(".")[0]
    for name in (code, code.split("_")[0]):
        po = SOURCE / "po" / f"{name}.po"
        if po.exists():
            found = re.search(r'^msgid "' + re.escape(english) + r'"\nmsgstr "(.*)"$',
                              po.read_text(encoding="utf-8"), re.MULTILINE)
            if found and found.group(1):
                return found.group(1)
    return english


class GameFolder:
    def __init__(self, default_ini, with_settings, exe, archive=None, exe_inside=False,
                 root=None):
        if root:
            self.root = Path(root)
            shutil.rmtree(self.root, ignore_errors=True)
            self.root.mkdir(parents=True)
        else:
            self.root = Path(tempfile.mkdtemp(prefix="dravelink-wine-"))
        (self.root / "cleo.asi").write_bytes(b"")
        (self.root / "cleo").mkdir()
        self.tool = self.root / "DravelinkConfig"
        if archive:
            with zipfile.ZipFile(archive) as release:
                release.extractall(self.root)
            exe = self.tool / "dravelinkcfg.exe"
            if not exe.is_file():
                self.remove()
                raise Failure(f"{archive} holds no DravelinkConfig/dravelinkcfg.exe")
        self.tool.mkdir(exist_ok=True)
        if exe_inside and not archive:
            exe = shutil.copy2(exe, self.tool / "dravelinkcfg.exe")
        self.exe = exe
        self.settings = self.root / "cleo" / "dravelink.ini"
        if with_settings:
            self.settings.write_bytes(default_ini.read_bytes())

    def settings_bytes(self):
        try:
            return self.settings.read_bytes()
        except FileNotFoundError:
            return None

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Program:
    def __init__(self, exe, folder, env, output, cwd=None):
        self.output = output
        self.log = open(output, "wb")
        # The game folder is the folder above the working directory (or, failing that, above
        # the program's own folder).
        self.process = subprocess.Popen(["wine", str(exe)], cwd=cwd or folder.tool, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)

    def running(self):
        return self.process.poll() is None

    def exit_status(self, limit=STEP_LIMIT):
        try:
            return self.process.wait(limit)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {limit} s")

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.log.close()


def with_value(default_text, key, value):
    """The default text with one key's value replaced, every other byte kept."""
    lines = default_text.split(b"\r\n")
    hits = [i for i, line in enumerate(lines) if line.startswith(key + b"=")]
    if len(hits) != 1:
        raise Failure(f"the default text has no single {key.decode()} line")
    lines[hits[0]] = key + b"=" + value
    return b"\r\n".join(lines)


def expected_after_typical_use(default_text):
    return with_value(default_text, b"FlightKey", b"14")


def describe_difference(got, want):
    if got is None:
        return "the settings file does not exist"
    got_lines, want_lines = got.split(b"\n"), want.split(b"\n")
    for number, (a, b) in enumerate(zip(got_lines, want_lines), 1):
        if a != b:
            return f"line {number}: got {a!r}, expected {b!r}"
    return f"{len(got)} bytes, expected {len(want)} (lines {len(got_lines)} / {len(want_lines)})"


WINDOW_MAP = None  # the --window-map file


def read_window_map():
    """({name: id}, {id: class}, [(id, page, text)]) from the window map that the Linux
    build's control_dump --map writes: the ids come from creation order, the same in both
    builds."""
    if WINDOW_MAP is None:
        raise Failure("this scenario finds controls by the window map: give --window-map")
    ids, classes, texts = {}, {}, []
    for line in Path(WINDOW_MAP).read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if fields[0] == "help":
            texts.append((int(fields[1]), fields[2], fields[3].replace("\\n", "\n")))
        else:
            ids[fields[0]] = int(fields[1])
            classes[int(fields[1])] = fields[2]
    if not texts:
        raise Failure(f"no help texts in the window map {WINDOW_MAP}")
    return ids, classes, texts


def window_ids():
    """{name: id}, names such as Main.SetKeys, Keys.FlightKey or Other.Title."""
    return read_window_map()[0]


def window_classes():
    """{id: wxWidgets class name} of the named controls, such as wxChoice."""
    return read_window_map()[1]


def help_texts():
    """[(id, page, text)] in the pages' order; the texts untranslated, as the program shows
    them with no translation installed."""
    return read_window_map()[2]


class Probe:
    """win_probe.exe under the test's Wine: the tool's controls as Windows sees them."""

    def __init__(self, exe, env):
        self.exe = exe
        self.env = env

    def run(self, *args):
        result = subprocess.run(["wine", str(self.exe), *map(str, args)], env=self.env,
                                capture_output=True, timeout=60)
        if result.returncode != 0:
            raise Failure(f"win_probe {' '.join(map(str, args))}: status {result.returncode}: "
                          f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    def rects(self, *ids):
        """{id: (left, top, width, height, visible)}"""
        found = {}
        for line in self.run("rects", *ids).decode().splitlines():
            fields = line.split()
            if len(fields) == 6:
                found[int(fields[0])] = tuple(int(f) for f in fields[1:5]) + (fields[5] == "1",)
        return found

    def centre(self, control):
        rect = self.rects(control).get(control)
        if not rect or not rect[4]:
            raise Failure(f"control {control} is not shown")
        left, top, width, height, _ = rect
        return left + width // 2, top + height // 2

    def shown(self, control):
        try:
            rect = self.rects(control).get(control)
        except Failure:  # the window itself is hidden while a page changes
            return False
        return bool(rect and rect[4])

    def text(self, control):
        return self.run("text", control).decode("utf-8").replace("\r\n", "\n")

    def at(self, x, y):
        """The id of the innermost shown control at the screen point (0: none)."""
        return int(self.run("at", x, y).decode().strip())

    def field(self, control):
        return self.run("field", control).decode("utf-8")

    def fit(self, page):
        """(faults found, report lines) of the fit check on the shown page `page`."""
        result = subprocess.run(["wine", str(self.exe), "fit", str(page)], env=self.env,
                                capture_output=True, timeout=60)
        if result.returncode not in (0, 3):
            raise Failure(f"win_probe fit {page}: "
                          f"{result.stderr.decode(errors='replace').strip()}")
        return (result.returncode == 3,
                result.stdout.decode("utf-8", errors="replace").strip().splitlines())


def build_probe(out):
    """Compiles win_probe.c when the .exe is missing or older than its source."""
    exe = out / "win_probe.exe"
    if not exe.exists() or exe.stat().st_mtime < PROBE_SOURCE.stat().st_mtime:
        subprocess.run(["x86_64-w64-mingw32-gcc", "-O1", "-o", str(exe), str(PROBE_SOURCE),
                        "-lgdi32"],
                       check=True)
    return exe


def run_name(scenario, args):
    """typical_use, page_tour-144dpi, page_tour-96dpi-wide, page_tour-es_ES, ..."""
    parts = [scenario]
    if args.dpi != 96 or args.font == "wide" or scenario == "page_tour":
        parts.append(f"{args.dpi}dpi")
    if args.font == "wide":
        parts.append("wide")
    if args.lang:
        parts.append(args.lang.split(".")[0])
    if args.elsewhere:
        parts.append("elsewhere")
    return "-".join(parts)


class Run:
    def __init__(self, args, scenario):
        self.args = args
        self.scenario = scenario
        self.out = Path(args.out)
        self.shots = self.out / "windows-shots" / run_name(scenario, args)
        shutil.rmtree(self.shots, ignore_errors=True)
        self.shots.mkdir(parents=True)
        self.default_text = Path(args.default_ini).read_bytes()

    def no_other_windows(self, allowed):
        """Fails at once when a window other than `allowed` shows (an error box)."""
        def check():
            others = {w: n for w, n in self.desktop.visible_windows().items()
                      if n not in allowed}
            if others:
                path = self.desktop.shot("unexpected-window")
                raise Failure(f"unexpected window(s) {sorted(others.values())}; see {path}")
            if not self.program.running():
                raise Failure(f"the program ended early with status "
                              f"{self.program.process.returncode}")
        return check

    def press(self, name):
        """A real click in the middle of the control with this id name, wherever the page
        has put it (found by the probe, so a page that grew does not move the click)."""
        if getattr(self, "probe", None) is None:
            self.probe = Probe(build_probe(self.out), self.desktop.env)
        x, y = self.probe.centre(window_ids()[name])
        self.desktop.run("xdotool", "mousemove", str(x), str(y))
        self.desktop.run("xdotool", "click", "1")

    def page_shown(self, panel):
        """Waits for the page change to end on the page `panel` and returns the window."""
        wait_for(f"the page {panel}", lambda: self.probe.shown(window_ids()[panel]),
                 watch=self.no_other_windows({WINDOW_TITLE}))
        window = self.desktop.visible(WINDOW_TITLE)
        self.desktop.settled(window)
        return window

    def main_window(self, size, limit=STEP_LIMIT):
        # The design size is in pixels at 96 DPI; at any other the window is that much larger.
        size = tuple(round(length * self.args.dpi / 96) for length in size)
        window = wait_for(f"the main window at {size[0]}x{size[1]} or larger",
                          lambda: self.desktop.window_of_size(WINDOW_TITLE, size), limit,
                          watch=self.no_other_windows({WINDOW_TITLE}))
        self.desktop.settled(window)
        return window

    def check_pictures(self, shot):
        # The banner across the top holds thousands of colours; a window whose pictures did
        # not load shows only text and a few flat colours there.
        banner = self.desktop.colours(shot, "560x100+6+6")
        if banner < 1000:
            raise Failure(f"the banner picture is missing from {shot} ({banner} colours)")

    def execute(self):
        self.folder = None
        display = Display()
        prefix = WinePrefix(self.args.prefix, self.args.prefix_template)
        self.program = None
        try:
            env = wine_env(display.name, prefix.path, self.args.lang)
            self.desktop = Desktop(env, self.shots)
            with prefix:
                prefix.ensure(env)
                apply_display_settings(env, prefix.path, self.args.dpi,
                                       self.args.font == "wide")
                self.make_folder(prefix.path)
                log(f"{self.scenario}: display {display.name}, game folder {self.folder.root}")
                self.program = Program(self.folder.exe, self.folder, env,
                                       self.shots / "program-output.txt",
                                       cwd="/" if self.args.elsewhere else None)
                try:
                    getattr(self, self.scenario)()
                finally:
                    self.finish(env)
        finally:
            if self.program:
                self.program.stop()
            display.stop()
            if self.folder:
                self.folder.remove()
            if getattr(self, "store", None):
                shutil.rmtree(self.store, ignore_errors=True)

    def make_folder(self, prefix):
        root = None
        if self.scenario.startswith("virtual_store"):
            # Where the disc version installs by default.
            root = (prefix / "drive_c" / "Program Files (x86)" / "Rockstar Games" /
                    "GTA San Andreas")
            local = [p for p in (prefix / "drive_c" / "users").glob("*/AppData/Local")
                     if p.parts[-3] != "Public"]
            if len(local) != 1:
                raise Failure(f"no single user's AppData/Local in the prefix: {local}")
            self.store = local[0] / "VirtualStore"
            shutil.rmtree(self.store, ignore_errors=True)
            self.copy = (self.store / "Program Files (x86)" / "Rockstar Games" /
                         "GTA San Andreas" / "cleo" / "dravelink.ini")
        exe = self.args.exe
        if self.scenario == "virtual_store_offer":
            exe = Path(self.args.exe).parent.parent / "tools" / "dravelinkcfg_no_rights.exe"
            if not exe.is_file():
                raise Failure(f"no {exe}: scripts/build-windows builds it")
        self.folder = GameFolder(Path(self.args.default_ini),
                                 with_settings=self.scenario != "first_run",
                                 exe=exe, archive=self.args.archive,
                                 exe_inside=self.args.elsewhere, root=root)
        if self.scenario == "game_writes":
            self.folder.settings.write_bytes(
                game_writes.initial_text(self.default_text, with_value))

    def finish(self, env):
        if self.program.running():
            try:
                self.desktop.shot("at-the-end")
            except Failure:
                pass
        # Only this prefix's processes: the test's own program and Wine's helpers for it.
        # After a normal end they leave by themselves; whatever is left is ended.
        if not self.program.running():
            try:
                subprocess.run(["wineserver", "-w"], env=env, timeout=60, check=False)
            except subprocess.TimeoutExpired:
                pass
        subprocess.run(["wineserver", "-k"], env=env, timeout=60, check=False)

    # --- scenarios ---------------------------------------------------------------------

    def first_run(self):
        # The box's title is the program's own text, in the program's language.
        title = catalogue_text(self.args.lang, QUESTION_TITLE)
        question = wait_for("the question box", lambda: self.desktop.visible(title),
                            FIRST_WINDOW_LIMIT,
                            watch=self.no_other_windows({title, WINDOW_TITLE}))
        self.desktop.settled(question)
        self.desktop.shot("question")
        if self.desktop.visible(WINDOW_TITLE):
            raise Failure("the main window is shown before the question is answered")
        if self.folder.settings_bytes() is not None:
            raise Failure("the settings file exists before the answer")

        self.desktop.click(question, QUESTION_TEXT)
        self.desktop.key("Return")  # Yes is the default button
        wait_for("the question box to close", lambda: not self.desktop.visible(title),
                 watch=self.no_other_windows({title, WINDOW_TITLE}))
        window = self.main_window(MAIN_START)
        shot = self.desktop.shot("main", window, self.out / "windows-first-run.png")
        log(f"screenshot: {shot}")
        self.check_pictures(shot)
        self.expect_file(self.default_text, "after Yes")

        self.press("Main.Close")
        self.expect_status_zero()
        self.expect_file(self.default_text, "after Close")

    def typical_use(self):
        window = self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        shot = self.desktop.shot("main", window, self.out / "windows-shot.png")
        log(f"screenshot: {shot}")
        self.check_pictures(shot)

        self.press("Main.SetKeys")
        window = self.page_shown("Keys.Page")
        self.desktop.shot("keys-page", window)

        # "Jump" in the program's language, reached from the top of the open list with the
        # arrow keys, as the first letter of a translation need not be its own.
        jump = catalogue_text(self.args.lang, "Jump")
        entries = self.probe.run("items", window_ids()["Keys.FlightKey"]).decode().splitlines()
        if jump not in entries:
            raise Failure(f"no entry {jump!r} in the Flight Key list: {entries}")
        self.press("Keys.FlightKey")  # opens the list
        self.desktop.settled("root")
        self.desktop.shot("flight-key-list")
        self.desktop.key("Home", *["Down"] * entries.index(jump), "Return")
        self.desktop.settled(window)
        self.desktop.shot("flight-key-jump", window)

        self.press("Keys.SaveAndClose")
        window = self.page_shown("Main.Page")
        self.desktop.shot("main-after-return", window)
        self.expect_file(self.default_text, "after the keys page's Save and Close (no write)")

        expected = expected_after_typical_use(self.default_text)
        self.press("Main.Save")
        wait_for("the settings file to be written",
                 lambda: self.folder.settings_bytes() != self.default_text,
                 watch=self.no_other_windows({WINDOW_TITLE}))
        self.expect_file(expected, "after Save")
        self.desktop.settled(window)
        self.no_other_windows({WINDOW_TITLE})()
        self.desktop.shot("saved", window)

        self.press("Main.Close")
        self.expect_status_zero()
        self.expect_file(expected, "after Close")

    def hover_walk(self):
        window = self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        probe = Probe(build_probe(self.out), self.desktop.env)
        ids = window_ids()
        texts = help_texts()
        titles = {"Main": ids["Main.Title"], "Keys": ids["Keys.Title"],
                  "Other": ids["Other.Title"]}
        pages = {"Main": ids["Main.Page"], "Keys": ids["Keys.Page"],
                 "Other": ids["Other.Page"], "Skin": ids["Skin.Page"]}
        watch = self.no_other_windows({WINDOW_TITLE})

        def point_at(control):
            x, y = probe.centre(control)
            self.desktop.run("xdotool", "mousemove", str(x), str(y))

        def click(control):
            point_at(control)
            self.desktop.run("xdotool", "click", "1")

        def open_page(button, page):
            click(ids[button])
            wait_for(f"the {page} page", lambda: probe.shown(pages[page]), watch=watch)
            self.desktop.settled(self.desktop.visible(WINDOW_TITLE))

        def expect_unchanged(page, controls):
            title = titles[page]
            before = probe.text(title)
            for name in controls:
                point_at(ids[name])
                try:
                    stays(f"the {page} title unchanged", lambda: probe.text(title) == before)
                except Failure:
                    pass
                now = probe.text(title)
                if now != before:
                    raise Failure(f"{name} has no help text, yet the {page} title shows {now!r}")
                log(f"  {name}: nothing shown, as expected")

        def walk(page):
            title = titles[page]
            for control, row_page, text in texts:
                if row_page != page:
                    continue
                point_at(title)
                point_at(control)
                try:
                    wait_for(f"the help text of control {control}",
                             lambda: probe.text(title) == text, limit=3.5, interval=0.05)
                except Failure:
                    path = self.desktop.shot(f"no-help-{control}")
                    raise Failure(f"control {control}: the {page} title shows "
                                  f"{probe.text(title)!r}, expected {text!r}; see {path}")
                log(f"  {control}: help text shown")
            self.desktop.shot(f"{page.lower()}-walked", self.desktop.visible(WINDOW_TITLE))

        expect_unchanged("Main", ["Main.DeadEffectSpeed", "Main.PossessionMode.Label"])
        walk("Main")
        open_page("Main.SetKeys", "Keys")
        walk("Keys")
        open_page("Keys.Close", "Main")
        open_page("Main.More", "Other")
        walk("Other")
        open_page("Other.Close", "Main")
        open_page("Main.SelectSkin", "Skin")
        shown = {page: probe.text(title) for page, title in titles.items()}
        for name in ("Skin.Heading", "Skin.Help", "Skin.PedType", "Skin.List",
                     "Skin.Preview", "Skin.Logo"):
            point_at(ids[name])
            try:
                stays("every title unchanged",
                      lambda: {page: probe.text(title) for page, title in titles.items()} == shown)
            except Failure:
                break
        now = {page: probe.text(title) for page, title in titles.items()}
        if now != shown:
            raise Failure(f"the skin page changed a title: {shown} -> {now}")
        log("  skin page: no title changed")
        open_page("Skin.Logo", "Main")
        click(ids["Main.Close"])
        self.expect_status_zero()

    def drag_burst(self):
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        probe = Probe(build_probe(self.out), self.desktop.env)
        banner = window_ids()["Main.Banner"]

        def place():
            return probe.rects(banner)[banner][:2]

        x, y = probe.centre(banner)
        self.desktop.run("xdotool", "mousemove", str(x), str(y))
        start = place()
        moves = [(10, 5), (50, 20), (20, 45), (-35, 25)]
        burst = ["xdotool", "mousedown", "1"]
        for dx, dy in moves:
            burst += ["mousemove", str(x + dx), str(y + dy)]
        self.desktop.run(*burst)
        want = (start[0] + moves[-1][0], start[1] + moves[-1][1])
        try:
            wait_for("the window to follow the pointer", lambda: place() == want, limit=10)
        finally:
            self.desktop.run("xdotool", "mouseup", "1")
        try:
            stays("the window where the pointer left it", lambda: place() == want)
        except Failure:
            pass
        if place() != want:
            raise Failure(f"the banner is at {place()} after the release, expected {want}")
        log(f"  the window moved by {moves[-1]}, as the pointer did")
        click = ["xdotool", "mousemove", *map(str, probe.centre(window_ids()["Main.Close"]))]
        self.desktop.run(*click, "click", "1")
        self.expect_status_zero()

    def open_page(self, button, panel):
        """A real click on `button`; waits for the page `panel` and returns the window."""
        self.press(button)
        return self.page_shown(panel)

    def touch_drag(self):
        """A touch screen's drag on each drag surface: pointer arrival, press and movement
        with no pause between them."""
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        self.probe = Probe(build_probe(self.out), self.desktop.env)
        ids = window_ids()

        def place(control):
            return self.probe.rects(control)[control][:2]

        def press_point(name):
            if name != "Skin.Page":
                return self.probe.centre(ids[name])
            # The page's own background: the gap below its help text.
            help_id = ids["Skin.Help"]
            left, top, width, height, _ = self.probe.rects(help_id)[help_id]
            return left + width // 2, top + height + 20

        def drag_on(name):
            surface = ids[name]
            x, y = press_point(name)
            under = self.probe.at(x, y)
            if under != surface:
                raise Failure(f"the press point {x},{y} of {name} lies on control {under}")
            # The finger was last lifted outside the window (which is centred on the screen).
            self.desktop.run("xdotool", "mousemove", "5", "5")
            start = place(surface)
            moved = (50, 20)
            touch = ["xdotool", "mousemove", str(x), str(y), "mousedown", "1"]
            for dx, dy in ((10, 4), moved):
                touch += ["mousemove", str(x + dx), str(y + dy)]
            try:
                self.desktop.run(*touch)
                want = (start[0] + moved[0], start[1] + moved[1])
                try:
                    wait_for(f"the window to follow the touch on {name}",
                             lambda: place(surface) == want, limit=10)
                except Failure:
                    path = self.desktop.shot(f"touch-{name}")
                    raise Failure(f"{name}: the surface is at {place(surface)} after a touch "
                                  f"drag of {moved}, expected {want}; see {path}")
                # The finger goes back where it came down: the window follows it there.
                self.desktop.run("xdotool", "mousemove", str(x), str(y))
                wait_for(f"the window to follow the finger back on {name}",
                         lambda: place(surface) == start, limit=10)
            finally:
                self.desktop.run("xdotool", "mouseup", "1")
            self.desktop.settled(self.desktop.visible(WINDOW_TITLE))
            if place(surface) != start:
                raise Failure(f"{name}: the surface is at {place(surface)} after the release, "
                              f"expected {start}")
            log(f"  {name}: the window followed the touch drag")

        for button, panel, back, surfaces in (
                (None, "Main.Page", None, ["Main.Banner"]),
                ("Main.SetKeys", "Keys.Page", "Keys.Close", ["Keys.Banner"]),
                ("Main.More", "Other.Page", "Other.Close", ["Other.Banner"]),
                ("Main.SelectSkin", "Skin.Page", "Skin.Logo",
                 ["Skin.Page", "Skin.Heading", "Skin.Help"])):
            if button:
                self.open_page(button, panel)
            for name in surfaces:
                drag_on(name)
            if back:
                self.open_page(back, "Main.Page")
        self.press("Main.Close")
        self.expect_status_zero()

    def hover_straight(self):
        """Straight from a button or check box onto each described drop-down and label."""
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        self.probe = Probe(build_probe(self.out), self.desktop.env)
        ids = window_ids()
        names = {number: name for name, number in ids.items()}
        classes = window_classes()
        texts = {control: (page, text) for control, page, text in help_texts()}
        titles = {"Main": ids["Main.Title"], "Keys": ids["Keys.Title"],
                  "Other": ids["Other.Title"]}

        def point_at(control):
            x, y = self.probe.centre(control)
            self.desktop.run("xdotool", "mousemove", str(x), str(y))

        def expect_text(page, control):
            want = texts[control][1]
            try:
                wait_for(f"the help text of {names[control]}",
                         lambda: self.probe.text(titles[page]) == want, limit=3.5,
                         interval=0.05)
            except Failure:
                path = self.desktop.shot(f"no-help-{names[control]}")
                raise Failure(f"{names[control]}: the {page} title shows "
                              f"{self.probe.text(titles[page])!r}, expected {want!r}; "
                              f"see {path}")

        for button, panel, back, page, sources in (
                (None, "Main.Page", None, "Main", ["Main.Credits", "Main.SwapMode"]),
                ("Main.SetKeys", "Keys.Page", "Keys.Close", "Keys", ["Keys.Save"]),
                ("Main.More", "Other.Page", "Other.Close", "Other",
                 ["Other.Save", "Other.UseFlightCamera"])):
            if button:
                self.open_page(button, panel)
            # Every drop-down and label of the page that has a help text.
            targets = [control for control, (row_page, _) in texts.items()
                       if row_page == page and classes[control] in ("wxChoice", "wxStaticText")]
            if not targets:
                raise Failure(f"no described drop-down or label on the {page} page")
            for source in sources:
                for target in targets:
                    point_at(ids[source])
                    expect_text(page, ids[source])
                    point_at(target)
                    expect_text(page, target)
                    log(f"  {source} -> {names[target]}: help text shown")
            if back:
                self.open_page(back, "Main.Page")
        self.press("Main.Close")
        self.expect_status_zero()

    def page_tour(self):
        window = self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        shot = self.desktop.shot("main", window)
        self.check_pictures(shot)
        self.probe = Probe(build_probe(self.out), self.desktop.env)
        if self.args.lang:
            want = catalogue_text(self.args.lang, "Set Keys")
            got = self.probe.text(window_ids()["Main.SetKeys"])
            if got != want:
                raise Failure(f"the Set Keys button reads {got!r}, expected {want!r}")
            log(f"  the Set Keys button reads {got!r}")
        self.expect_fits("Main.Page")
        for button, page, back in (("Main.SetKeys", "Keys.Page", "Keys.Close"),
                                   ("Main.More", "Other.Page", "Other.Close"),
                                   ("Main.SelectSkin", "Skin.Page", "Skin.Logo")):
            self.press(button)
            window = self.page_shown(page)
            self.desktop.shot(page.split(".")[0].lower(), window)
            self.expect_fits(page)
            self.press(back)
            self.page_shown("Main.Page")
        # The check itself: a window made too small for its page must be reported. The
        # program is then closed as from its system menu, since its buttons may be cut off.
        main = window_ids()["Main.Page"]
        _, _, width, height, _ = self.probe.rects(main)[main]
        self.probe.run("resize", width // 2, height // 2)
        self.desktop.settled(self.desktop.visible(WINDOW_TITLE))
        faults, report = self.probe.fit(main)
        if not faults:
            raise Failure(f"the fit check finds nothing wrong in a window of half the size: "
                          f"{report}")
        log(f"  the window at half its size: {report[-1]}, as it should")
        self.probe.run("close")
        self.expect_status_zero()

    def decimal_marks(self):
        """Types a value with a comma and one with a point into a flight field, and pastes one
        with the mark the field does not show: each gives the value, and the file gets a
        point."""
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        spin = window_ids()["Other.FlightSpeedMult"]
        mark = decimal_mark(self.args.lang)
        other = "," if mark == "." else "."
        steps = (("type", "3,5", b"3.5"), ("type", "12.3", b"12.3"),
                 ("paste", f"7{other}5", b"7.5"))
        for how, text, written in steps:
            self.press("Main.More")
            window = self.page_shown("Other.Page")
            left, top, _, height, _ = self.probe.rects(spin)[spin]
            # The text part is the field's left side; its arrows are on the right.
            self.desktop.run("xdotool", "mousemove", str(left + 8), str(top + height // 2),
                             "click", "1")
            self.desktop.key("End", "shift+Home")
            if how == "paste":
                # Copied by another program, as from a guide in a browser.
                self.probe.run("copy", text)
                self.desktop.key("ctrl+v")
            else:
                self.desktop.key(*({",": "comma", ".": "period"}.get(c, c) for c in text))
            self.desktop.key("Tab")
            self.desktop.settled(window)
            self.desktop.shot(f"{how}-{text}", window)
            shown = written.decode().replace(".", mark)
            if self.probe.field(spin) != shown:
                raise Failure(f"after {how} {text!r} the field shows "
                              f"{self.probe.field(spin)!r}, expected {shown!r}")
            # "Save and Close" takes the page's values, the main page's "Save" writes them.
            self.press("Other.SaveAndClose")
            window = self.page_shown("Main.Page")
            self.press("Main.Save")
            expected = with_value(self.default_text, b"FlightSpeedMult", written)
            try:
                wait_for(f"the settings file to hold {written.decode()}",
                         lambda: self.folder.settings_bytes() == expected, limit=15,
                         watch=self.no_other_windows({WINDOW_TITLE}))
            except Failure:
                raise Failure(f"after {how} {text!r}: "
                              f"{describe_difference(self.folder.settings_bytes(), expected)}")
            log(f"  {how} {text!r}: the field shows {shown}, the file holds "
                f"FlightSpeedMult={written.decode()}")
            self.desktop.settled(window)
        self.press("Main.Close")
        self.expect_status_zero()

    def save_with_gamepad(self, hold_ms=None):
        """Ticks "Use Gamepad" and clicks "Save" with the real pointer; with `hold_ms`, another
        program holds the settings file sharing nothing from just before the click. Returns
        the bytes the file should then hold, and the holding process."""
        self.press("Main.UseGamepad")
        holder = None
        if hold_ms:
            x, y = self.probe.centre(window_ids()["Main.Save"])
            self.desktop.run("xdotool", "mousemove", str(x), str(y))
            windows_path = "Z:" + str(self.folder.settings).replace("/", "\\")
            holder = subprocess.Popen(["wine", str(build_probe(self.out)), "hold", windows_path,
                                       str(hold_ms)], env=self.desktop.env,
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            line = holder.stdout.readline()
            held_at = time.monotonic()
            if not line.startswith(b"held"):
                raise Failure(f"win_probe hold: {line!r}")
            self.desktop.run("xdotool", "click", "1")
            # The click must land inside the hold, or the test proves nothing.
            if time.monotonic() - held_at > hold_ms / 2000:
                raise Failure("the click came too late into the hold")
        else:
            self.press("Main.Save")
        return with_value(self.default_text, b"UseGamepad", b"1"), holder

    def hard_link(self):
        staged = self.folder.root / "staging" / "dravelink.ini"
        staged.parent.mkdir()
        os.link(self.folder.settings, staged)
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        expected, _ = self.save_with_gamepad()
        wait_for("the settings file to be written",
                 lambda: self.folder.settings_bytes() == expected,
                 watch=self.no_other_windows({WINDOW_TITLE}))
        if staged.read_bytes() != expected:
            raise Failure("the staged name does not show the save: "
                          + describe_difference(staged.read_bytes(), expected))
        if os.stat(self.folder.settings).st_nlink != 2 or not os.path.samefile(
                self.folder.settings, staged):
            raise Failure("the settings file lost its second name")
        self.expect_only_the_file()
        log("both names show the save; the file keeps its two names")
        self.press("Main.Close")
        self.expect_status_zero()

    def held_briefly(self):
        window = self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        expected, holder = self.save_with_gamepad(hold_ms=500)
        wait_for("the settings file to be written",
                 lambda: self.folder.settings_bytes() == expected,
                 watch=self.no_other_windows({WINDOW_TITLE}))
        holder.wait(30)
        self.desktop.settled(window)
        self.no_other_windows({WINDOW_TITLE})()
        self.desktop.shot("saved", window)
        self.expect_only_the_file()
        self.press("Main.Close")
        self.expect_status_zero()

    def held_long(self):
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        _, holder = self.save_with_gamepad(hold_ms=5000)

        def error_box():
            boxes = [w for w, name in self.desktop.visible_windows().items()
                     if name != WINDOW_TITLE]
            return boxes[0] if boxes else None
        box = wait_for("an error box", error_box, limit=15)
        self.desktop.settled(box)
        self.desktop.shot("error")
        title = self.probe.text(window_ids()["Main.Title"])
        if title != catalogue_text(self.args.lang, "Settings NOT Saved!"):
            raise Failure(f"the title line says {title!r}")
        self.expect_file(self.default_text, "while held")
        self.desktop.key("Return")
        holder.wait(30)
        self.expect_file(self.default_text, "after the hold")
        self.expect_only_the_file()
        self.press("Main.Close")
        self.expect_status_zero()

    def virtual_store(self):
        ours = with_value(self.default_text, b"SwapMode", b"0")
        self.copy.parent.mkdir(parents=True)
        self.copy.write_bytes(ours)
        box = wait_for("the box about the copy", lambda: self.desktop.visible(WINDOW_TITLE),
                       FIRST_WINDOW_LIMIT)
        self.desktop.settled(box)
        size = self.desktop.geometry(box)
        self.desktop.shot("copy-in-use")
        if size and size[0] >= MAIN_START[0] and size[1] >= MAIN_START[1]:
            raise Failure(f"the main window came first, not a box ({size})")
        self.desktop.key("Return")
        self.main_window(MAIN_START)
        if self.probe_states("Main.SwapMode") != "0":
            raise Failure("the window does not show the copy's values")
        expected = with_value(ours, b"UseGamepad", b"1")
        self.press("Main.UseGamepad")
        self.press("Main.Save")
        wait_for("the copy to be written", lambda: self.copy.read_bytes() == expected,
                 watch=self.no_other_windows({WINDOW_TITLE}))
        self.expect_file(self.default_text, "under Program Files")
        self.press("Main.Close")
        self.expect_status_zero()

    def virtual_store_offer(self):
        window = self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        expected, _ = self.save_with_gamepad()
        title = catalogue_text(self.args.lang, QUESTION_TITLE)
        question = wait_for("the question", lambda: self.desktop.visible(title),
                            watch=self.no_other_windows({title, WINDOW_TITLE}))
        self.desktop.settled(question)
        self.desktop.shot("question")
        self.desktop.key("Return")  # Yes
        wait_for("the copy to be written",
                 lambda: self.copy.is_file() and self.copy.read_bytes() == expected,
                 watch=self.no_other_windows({title, WINDOW_TITLE}))
        self.desktop.settled(window)
        self.no_other_windows({WINDOW_TITLE})()
        self.expect_file(self.default_text, "under Program Files")
        self.press("Main.Close")
        self.expect_status_zero()

    def two_cases(self):
        self.folder.settings.unlink()
        self.folder.settings.parent.rmdir()
        for name, swap in (("CLEO", b"0"), ("Cleo", b"1")):
            (self.folder.root / name).mkdir()
            (self.folder.root / name / "dravelink.ini").write_bytes(
                with_value(self.default_text, b"SwapMode", swap))
        first = next(n for n in os.listdir(self.folder.root) if n in ("CLEO", "Cleo"))
        self.main_window(MAIN_START, FIRST_WINDOW_LIMIT)
        shown = self.probe_states("Main.SwapMode")
        want = "0" if first == "CLEO" else "1"
        if shown != want:
            raise Failure(f"the window shows {first!r}'s neighbour (SwapMode {shown})")
        log(f"the window shows {first}/dravelink.ini, the first the folder lists")
        self.press("Main.Close")
        self.expect_status_zero()

    def probe_states(self, name):
        if getattr(self, "probe", None) is None:
            self.probe = Probe(build_probe(self.out), self.desktop.env)
        control = window_ids()[name]
        for line in self.probe.run("states", control).decode().splitlines():
            fields = line.split()
            if len(fields) == 2 and fields[0] == str(control):
                return fields[1]
        raise Failure(f"no state for {name}")

    def expect_only_the_file(self):
        others = sorted(p.name for p in self.folder.settings.parent.iterdir()
                        if p.name != "dravelink.ini")
        if others:
            raise Failure(f"left beside the settings file: {others}")

    def game_writes(self):
        self.window_title = WINDOW_TITLE
        self.window_ids = window_ids
        self.probe = Probe(build_probe(self.out), self.desktop.env)
        game_writes.run(self, Failure, wait_for, with_value, describe_difference)

    # --- checks ------------------------------------------------------------------------

    def expect_fits(self, page):
        faults, report = self.probe.fit(window_ids()[page])
        if faults:
            path = self.desktop.shot(f"{page}-does-not-fit")
            raise Failure(f"{page} does not fit (see {path}):\n" + "\n".join(report))
        log(f"  {page}: {report[-1]}")

    def expect_file(self, want, when):
        got = self.folder.settings_bytes()
        if got != want:
            raise Failure(f"settings file {when}: {describe_difference(got, want)}")
        log(f"settings file {when}: {len(got)} bytes, as expected")

    def expect_status_zero(self):
        status = self.program.exit_status()
        if status != 0:
            raise Failure(f"exit status {status}, expected 0")
        log("the program ended with status 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--exe", help="dravelinkcfg.exe")
    source.add_argument("--archive", help="release zip holding DravelinkConfig/dravelinkcfg.exe")
    parser.add_argument("--default-ini", required=True, help="resources/dravelink.ini")
    parser.add_argument("--out", required=True, help="folder for screenshots and the prefix")
    parser.add_argument("--prefix", help="Wine prefix to use (default: OUT/wineprefix)")
    parser.add_argument("--prefix-template",
                        default=os.path.join(os.environ.get("DRAVELINK_WIN_CACHE",
                                                            "/var/cache/dravelink-win"), "wine"),
                        help="prefix copied to make a new one (scripts/build-windows's)")
    parser.add_argument("--dpi", type=int, default=96,
                        help="the prefix's LogPixels: 96, 120, 144, 192 (100 %% to 200 %%)")
    parser.add_argument("--font", choices=["default", "wide"], default="default",
                        help="wide: a face wider than Windows' Segoe UI as the GUI font")
    parser.add_argument("--lang", help="the language Wine gives the program, e.g. es_ES.UTF-8")
    parser.add_argument("--window-map",
                        help="the window map written by the Linux build's control_dump --map: "
                             "the controls' ids by name, and the help texts")
    parser.add_argument("--elsewhere", action="store_true",
                        help="the program in the game's folder, started with / as working folder")
    parser.add_argument("scenario", nargs="+",
                        choices=["first_run", "typical_use", "hover_walk", "drag_burst",
                                 "touch_drag", "hover_straight", "page_tour", "decimal_marks",
                                 "game_writes", "hard_link", "held_briefly", "held_long",
                                 "virtual_store", "virtual_store_offer", "two_cases"])
    args = parser.parse_args()
    args.exe = os.path.abspath(args.exe) if args.exe else None
    args.archive = os.path.abspath(args.archive) if args.archive else None
    args.out = os.path.abspath(args.out)
    args.prefix = os.path.abspath(args.prefix or os.path.join(args.out, "wineprefix"))
    global WINDOW_MAP
    WINDOW_MAP = os.path.abspath(args.window_map) if args.window_map else None
    for tool in ("wine", "wineserver", "Xvfb", "xdotool", "import", "identify",
                 "x86_64-w64-mingw32-gcc"):
        if not shutil.which(tool):
            print(f"FAILED: {tool} is not installed (scripts/build-windows installs it)")
            return 1
    if not Path(args.exe or args.archive).is_file():
        print(f"FAILED: no {args.exe or args.archive}")
        return 1

    failed = False
    for scenario in args.scenario:
        run = Run(args, scenario)
        try:
            run.execute()
            log(f"PASSED: {scenario} (screenshots in {run.shots})")
        except Failure as failure:
            failed = True
            log(f"FAILED: {scenario}: {failure}")
            log(f"  screenshots: {run.shots}")
            output = run.shots / "program-output.txt"
            if output.exists() and output.stat().st_size:
                log("  program output:\n" + output.read_text(errors="replace"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
