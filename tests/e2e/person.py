"""Uses the built program as a person would: starts it in a game folder, finds its controls
in the accessibility tree by role and visible name, clicks and types through the X server,
looks at the screen and reads the settings file on disk.

Runs inside tests/e2e/desktop-session (its own X display, D-Bus session and accessibility
bus). Needs Debian's python3 with pyatspi, xdotool and ImageMagick's import.
"""

import os
import shlex
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import pyatspi
from gi.repository import Atspi, GLib

# Set by the test registration: the built program and the default text it carries. The
# release archive test runs the program unpacked from the archive instead.
EXE = os.environ.get("DRAVELINKCFG")
DEFAULT_INI = Path(os.environ["DRAVELINK_DEFAULT_INI"])
# Extra command put in front of the program (the leak check runs it under valgrind).
LAUNCHER = shlex.split(os.environ.get("DRAVELINK_E2E_LAUNCHER", ""))
# Everything takes this many times longer under valgrind.
SLOW = float(os.environ.get("DRAVELINK_E2E_SLOWDOWN", "1"))
# How long a check that something does not happen watches for it.
QUIET = 1.0 * SLOW

WINDOW_TITLE = "Dravelink Config Tool"

# Roles a person can act on; each must carry a name.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
}

# A blocked program (the save pauses, a modal box) answers late; don't give up on it.
Atspi.set_timeout(int(10000 * SLOW), int(60000 * SLOW))


class E2EFailure(AssertionError):
    pass


def wait_for(what, condition, timeout=10.0, interval=0.05):
    """Polls until condition() returns something true and returns it."""
    deadline = time.monotonic() + timeout * SLOW
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = condition()
            if result:
                return result
        except GLib.Error as error:  # the program is busy or the object just went away
            last_error = error
        time.sleep(interval)
    raise E2EFailure(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))


def stays(what, condition, duration=QUIET, interval=0.05):
    """Polls condition() for `duration` seconds; fails as soon as it is false."""
    deadline = time.monotonic() + duration
    while True:
        if not condition():
            raise E2EFailure(f"no longer {what}")
        if time.monotonic() >= deadline:
            return
        time.sleep(interval)


def xdotool(*args):
    return subprocess.run(
        ["xdotool", *map(str, args)], check=False, capture_output=True, text=True
    ).stdout


def visible_windows(title):
    """X window ids of mapped windows with exactly this title."""
    return xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()


def window_colours(window_id):
    """Number of distinct colours in the window's picture on the screen."""
    out = subprocess.run(
        ["import", "-window", str(window_id), "-format", "%k", "info:"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    return int(out.strip() or 0)


def walk(accessible, showing_only):
    """The accessible and its descendants; with showing_only, skips hidden subtrees (the
    application object itself has no on-screen state and is always entered)."""
    stack = [accessible]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if (
            showing_only
            and node.getRole() != pyatspi.ROLE_APPLICATION
            and not node.getState().contains(pyatspi.STATE_SHOWING)
        ):
            continue
        yield node
        stack.extend(reversed([child for child in node]))


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def top_level(node):
    """The window a control lies in: its ancestor right below the application."""
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


def window_sizes(pid):
    """Sizes of the process's windows on screen, in the X server's (device) pixels."""
    sizes = []
    for window_id in xdotool("search", "--onlyvisible", "--pid", pid).split():
        shell = xdotool("getwindowgeometry", "--shell", window_id)
        geometry = dict(line.split("=", 1) for line in shell.split())
        sizes.append((int(geometry["WIDTH"]), int(geometry["HEIGHT"])))
    return sizes


class GameFolder:
    """A temporary game installation with the tool's folder "tool" inside it."""

    def __init__(self, cleo_asi=True, main_scm=True, cleo_folder=True, settings=True):
        self.root = Path(tempfile.mkdtemp(prefix="dravelink-e2e-"))
        self.tool = self.root / "tool"
        self.tool.mkdir()
        if cleo_asi:
            (self.root / "cleo.asi").write_bytes(b"cleo")
        if main_scm:
            (self.root / "data" / "script").mkdir(parents=True)
            (self.root / "data" / "script" / "main.scm").write_bytes(b"scm")
        if cleo_folder:
            (self.root / "cleo").mkdir()
        if settings:
            shutil.copyfile(DEFAULT_INI, self.settings_file)

    @property
    def settings_file(self):
        return self.root / "cleo" / "dravelink.ini"

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Program:
    """The tool started as its own process, working directory in the game's tool folder
    unless `cwd` names another; `launcher` replaces the command put in front of it."""

    def __init__(self, folder, exe=None, locale="C.UTF-8", cwd=None, launcher=None):
        self.log_path = folder.root / "program.log"
        # The program speaks the system's language: English unless a test asks for another.
        environment = {k: v for k, v in os.environ.items() if k != "LANGUAGE"}
        environment["LC_ALL"] = locale
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [*(LAUNCHER if launcher is None else launcher), str(exe or EXE)],
                cwd=cwd or folder.tool, env=environment, stdout=log,
                stderr=subprocess.STDOUT
            )
        self._app = None
        self._scale = None

    # -- the process --------------------------------------------------------------------

    def exit_status(self, timeout=15.0):
        try:
            return self.process.wait(timeout * SLOW)
        except subprocess.TimeoutExpired:
            raise E2EFailure("the program did not end") from None

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()

    def output(self):
        return self.log_path.read_bytes().decode(errors="replace")

    # -- the accessibility tree ---------------------------------------------------------

    @property
    def app(self):
        """The program's root in the accessibility tree (found by its process id)."""
        if self._app is None:

            def find_app():
                if not self.running():
                    raise E2EFailure(f"the program ended early:\n{self.output()}")
                desktop = pyatspi.Registry.getDesktop(0)
                for app in desktop:
                    if app is not None and app.get_process_id() == self.process.pid:
                        return app
                return None

            self._app = wait_for("the program on the accessibility bus", find_app, 20.0)
        return self._app

    def find_all(self, role=None, name=None, showing_only=True, root=None):
        found = []
        for node in walk(root or self.app, showing_only):
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            found.append(node)
        return found

    def find(self, role, name, timeout=10.0, root=None):
        """Waits for a showing control of this role and name."""
        return wait_for(
            f"{Atspi.role_get_name(role)} {name!r}",
            lambda: next(iter(self.find_all(role, name, root=root)), None),
            timeout,
        )

    def main_window(self):
        return self.find(pyatspi.ROLE_FRAME, WINDOW_TITLE)

    def boxes(self):
        """The message boxes on screen."""
        return self.find_all(pyatspi.ROLE_ALERT) + self.find_all(pyatspi.ROLE_DIALOG)

    def box_saying(self, text):
        """The message box on screen whose text is exactly this, or None."""
        for box in self.boxes():
            if self.find_all(pyatspi.ROLE_LABEL, text, root=box):
                return box
        return None

    def alert(self, text, timeout=10.0):
        """Waits for a message box whose text is exactly this."""
        return wait_for(f"a message box saying {text!r}", lambda: self.box_saying(text), timeout)

    def alert_texts(self):
        """The texts of every message box on screen."""
        texts = []
        for box in self.boxes():
            texts += [label.name for label in self.find_all(pyatspi.ROLE_LABEL, root=box)]
        return texts

    def title_shows(self, text, timeout=10.0):
        """Waits until the page's title line (a label in the main window) shows the text."""
        return self.find(pyatspi.ROLE_LABEL, text, timeout)

    # -- a person's hands: pointer and keyboard through the X server --------------------

    def device_scale(self, node):
        """Device pixels per pixel of the accessibility tree. GTK gives places in its logical
        pixels and the X server takes device pixels: with GDK_SCALE=2 each logical pixel is
        two. Found once, as a person's eye would: the control's window seen by the X server
        against the same window in the accessibility tree."""
        if self._scale is None:
            window = top_level(node)

            def matching_scale():
                box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                sizes = window_sizes(self.process.pid)
                return next(
                    (
                        scale
                        for scale in (1, 2, 3)
                        for width, height in sizes
                        if (width, height) == (box.width * scale, box.height * scale)
                    ),
                    None,
                )

            self._scale = wait_for(f"{describe(window)} on the X screen", matching_scale)
        return self._scale

    def click(self, node):
        scale = self.device_scale(node)
        x, y = centre(node)
        xdotool("mousemove", "--sync", x * scale, y * scale, "click", "1")

    def click_button(self, name, root=None, timeout=10.0):
        self.click(self.find(pyatspi.ROLE_PUSH_BUTTON, name, timeout, root=root))

    def choose(self, combo_name, item):
        """Opens the drop-down with the pointer and clicks the item in its list."""
        combo = self.find(pyatspi.ROLE_COMBO_BOX, combo_name)
        self.click(combo)
        entry = self.find(pyatspi.ROLE_MENU_ITEM, item, root=combo)
        self.click(entry)
        wait_for(f"{combo_name!r} showing {item!r}", lambda: self.selected_item(combo) == item)

    @staticmethod
    def selected_item(node):
        selection = node.querySelection()
        if selection.nSelectedChildren < 1:
            return None
        return selection.getSelectedChild(0).name

    def focus_window(self):
        """Gives the main window the keyboard focus (there is no window manager to do it)."""
        window_id = wait_for("the main window on screen", lambda: visible_windows(WINDOW_TITLE))[0]
        xdotool("windowfocus", "--sync", window_id)
        return window_id

    def key(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    def screen_colours(self):
        """Distinct colours the main window shows on screen."""
        return window_colours(visible_windows(WINDOW_TITLE)[0])


# Composite controls: the keyboard focus sits on a part inside them (a combo box's button).
COMPOSITE_ROLES = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE}


def control_of(node):
    """The control a focused object belongs to: itself, or the composite control around it."""
    chain = []
    while node is not None and node.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_APPLICATION):
        chain.append(node)
        node = node.parent
    for part in chain:
        if part.getRole() in COMPOSITE_ROLES:
            return part
    return chain[0] if chain else None


class FocusWatcher:
    """Follows the keyboard focus through the focus events the program sends to the
    accessibility bus, as a screen reader does."""

    def __init__(self):
        self.focused = None
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1:
            self.focused = event.source

    @staticmethod
    def _pump():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def after(self, action, timeout=5.0):
        """Does the action and returns the control that has the focus afterwards."""
        self._pump()
        self.focused = None
        action()

        def moved():
            self._pump()
            return self.focused

        return control_of(wait_for("the focus to move", moved, timeout))
