"""The game_writes scenario of run_under_wine.py: another program (the mod's in-game options
panel) rewrites the settings file in place, key by key, while the window shows, each rewrite
held halfway for a while (tests/support/rewrite_in_place.py).

  - the user has opened and closed the keys page, then ticked "Gamepad Flight Mode" and not
    saved;
  - the other program sets SwapMode=0, FlightKey=14 (Jump) and PossessCurse=1;
  - the settings the user did not touch follow within two seconds of its last write (the
    check boxes and the drop-down as Windows sees them), the user's tick stays, and the title
    line says the settings were updated from the game;
  - no half-written file is ever shown: the file holds three settings off that such a read
    would show on, and they are watched throughout the writes;
  - "Save" writes both the user's tick and the other program's values; the tool's own save
    brings no update (the title goes from "Settings Saved!" back to the page title);
  - an editor's save, a new file renamed over the settings file, shows as well;
  - the file deleted: the title line says so, and "Save" writes it anew.
"""

import os
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import rewrite_in_place  # noqa: E402

UPDATED = "Settings Updated from the Game!"
DELETED = "The dravelink.ini file was deleted!"
SAVED = "Settings Saved!"
MAIN_TITLE = "Mod Options"
FOLLOW_LIMIT = 2  # seconds from the other program's last write

# Off in every whole state of the file, on (the read's fallback) where a read caught halfway
# lacks them.
OFF_AT_START = ((b"EnableDeadEffect", b"0"), (b"FlightFireEffect", b"0"),
                (b"CJPedBehaviorMode", b"0"))
THEIRS = ((b"Main", b"SwapMode", b"0"), (b"KeySetting", b"FlightKey", b"14"),
          (b"Main", b"PossessCurse", b"1"))


def initial_text(default_text, with_value):
    text = default_text
    for key, value in OFF_AT_START:
        text = with_value(text, key, value)
    return text


def run(scenario, failure, wait_for, with_value, describe_difference):
    """`scenario` is the Run of run_under_wine.py; the other arguments are its helpers."""
    s = scenario
    s.main_window((580, 382), 240)
    ids = s.window_ids()
    watch = s.no_other_windows({s.window_title})

    def states(*names):
        found = {}
        for line in s.probe.run("states", *(ids[n] for n in names)).decode().splitlines():
            number, state = line.split()
            found[int(number)] = int(state) if state != "missing" else None
        return {name: found.get(ids[name]) for name in names}

    def title():
        return s.probe.text(ids["Main.Title"])

    # The user has looked at the keys page before (a page is built when first opened): its
    # drop-downs, hidden again, follow the file as well.
    s.press("Main.SetKeys")
    s.page_shown("Keys.Page")
    s.press("Keys.Close")
    s.page_shown("Main.Page")
    s.press("Main.UseGamepad")
    # Away from the box, which the pointer over it draws lit.
    s.desktop.run("xdotool", "mousemove", "0", "0")
    wait_for("the user's tick", lambda: states("Main.UseGamepad")["Main.UseGamepad"] == 1,
             watch=watch)
    start = s.folder.settings_bytes()

    writer = threading.Thread(target=rewrite_in_place.rewrite,
                              args=(str(s.folder.settings), THEIRS, 100, 1500, b"SwapMode"))
    writer.start()
    torn = [f"Main.{key.decode()}" for key, _ in OFF_AT_START]
    looks = 0
    while writer.is_alive():
        shown = states(*torn)
        looks += 1
        on = [name for name, state in shown.items() if state != 0]
        if on:
            path = s.desktop.shot("torn-file-shown")
            writer.join()
            raise failure(f"a half-written file was taken: {shown}; see {path}")
        watch()
    writer.join()
    print(f"  {looks} looks during the writes: no half-written file shown", flush=True)
    expected = start
    for section, key, value in THEIRS:
        expected = with_value(expected, key, value)
    if s.folder.settings_bytes() != expected:
        raise failure("the other program's file: "
                      + describe_difference(s.folder.settings_bytes(), expected))

    followed = ("Main.SwapMode", "Keys.FlightKey", "Main.PossessCurse")
    want = {"Main.SwapMode": 0, "Keys.FlightKey": 7, "Main.PossessCurse": 1}
    started = time.monotonic()
    try:
        wait_for("the untouched settings to follow", lambda: states(*followed) == want,
                 limit=FOLLOW_LIMIT, interval=0.05)
    except failure:
        raise failure(f"after {FOLLOW_LIMIT} s the window shows {states(*followed)}, "
                      f"expected {want}")
    print(f"  the untouched settings followed within {time.monotonic() - started:.1f} s",
          flush=True)
    if states("Main.UseGamepad")["Main.UseGamepad"] != 1:
        raise failure("the user's tick of Gamepad Flight Mode was lost")
    if title() != UPDATED:
        raise failure(f"the title reads {title()!r}, expected {UPDATED!r}")
    s.desktop.shot("updated-from-the-game", s.desktop.visible(s.window_title))
    wait_for("the page title to come back", lambda: title() == MAIN_TITLE, watch=watch)

    s.press("Main.Save")
    both = with_value(expected, b"UseGamepad", b"1")
    wait_for("the save", lambda: s.folder.settings_bytes() == both, limit=15, watch=watch)
    print("  the save wrote the user's tick and the other program's values", flush=True)

    def no_update():
        watch()
        if title() == UPDATED:
            raise failure("the tool's own save was taken as another program's change")

    wait_for("\"Settings Saved!\"", lambda: title() == SAVED, watch=no_update)
    wait_for("the page title after the save", lambda: title() == MAIN_TITLE, watch=no_update)
    print("  the tool's own save brought no update", flush=True)

    # An editor saves by writing a new file beside the old one and renaming it over it.
    edited = with_value(both, b"PedPersonality", b"0")
    new_file = s.folder.settings.with_name(".goutputstream-R3N4M3")
    new_file.write_bytes(edited)
    os.replace(new_file, s.folder.settings)
    try:
        wait_for("the renamed file's setting to show",
                 lambda: states("Main.PedPersonality")["Main.PedPersonality"] == 0,
                 limit=FOLLOW_LIMIT, interval=0.05, watch=watch)
    except failure:
        path = s.desktop.shot("renamed-file-not-shown")
        raise failure(f"a file renamed over the settings file was not taken; see {path}")
    if title() != UPDATED:
        raise failure(f"after the rename the title reads {title()!r}, expected {UPDATED!r}")
    print("  a new file renamed over the settings file was taken", flush=True)

    s.folder.settings.unlink()
    wait_for("the title to tell of the deleted file", lambda: title() == DELETED, watch=watch)
    if states("Main.SwapMode", "Main.UseGamepad") != {"Main.SwapMode": 0, "Main.UseGamepad": 1}:
        raise failure("the values changed when the file was deleted")
    s.desktop.shot("file-deleted", s.desktop.visible(s.window_title))
    s.press("Main.Save")
    wait_for("the file written anew", lambda: s.folder.settings_bytes() is not None, watch=watch)
    written = s.folder.settings_bytes()
    for line in (b"SwapMode=0", b"UseGamepad=1", b"FlightKey=14", b"PossessCurse=1"):
        if b"\r\n" + line + b"\r\n" not in written:
            raise failure(f"the file written anew lacks {line.decode()}: {written!r}")
    print("  the file deleted was told, and written anew by the save", flush=True)
    s.press("Main.Close")
    s.expect_status_zero()
