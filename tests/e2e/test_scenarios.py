"""The tool used from start to end: the file on disk and the exit status are the results."""

import time
import unittest

import pyatspi

from e2e_case import ProgramTestCase
from person import SLOW, WINDOW_TITLE, stays, visible_windows, wait_for

CHECK = pyatspi.ROLE_CHECK_BOX
TEXT = pyatspi.ROLE_TEXT


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


class FirstRun(ProgramTestCase):
    def test_yes_creates_the_default_file_and_shows_it(self):
        program = self.start(settings=False)
        box = program.alert("Configuration file not found!\n\nDo you want to create it?")
        self.assertTrue(visible_windows("Question"))
        self.assertFalse(visible_windows(WINDOW_TITLE), "window shown before the answer")

        program.click_button("Yes", root=box)
        program.main_window()
        wait_for("the window on screen", lambda: visible_windows(WINDOW_TITLE))
        wait_for("the window painted", lambda: program.screen_colours() > 16)
        self.assertEqual(self.settings_bytes(), self.default_text())
        # The controls show the created file, not their construction values.
        self.assertFalse(is_checked(program.find(CHECK, "Gamepad Flight Mode")))
        self.assertTrue(is_checked(program.find(CHECK, "Enable mod")))

        program.click_button("Close")
        self.assertEqual(program.exit_status(), 0)
        self.assertEqual(self.settings_bytes(), self.default_text())


class TypicalUse(ProgramTestCase):
    def test_flight_key_to_jump_saved_from_the_main_page(self):
        program = self.start()
        program.main_window()
        program.click_button("Set Keys")
        program.choose("Flight Key", "Jump")
        program.click_button("Save and Close")
        program.find(CHECK, "Enable mod")  # back on the main page
        self.assertEqual(self.settings_bytes(), self.default_text(), "written too early")

        program.click_button("Save")
        program.title_shows("Settings Saved!")
        self.assertSettingsAre({"FlightKey": "14"})

        program.click_button("Close")
        self.assertEqual(program.exit_status(), 0)
        self.assertSettingsAre({"FlightKey": "14"})


class CloseWithoutSaving(ProgramTestCase):
    def test_changes_are_dropped(self):
        program = self.start()
        program.main_window()
        swap = program.find(CHECK, "Swap Mode")
        self.assertTrue(is_checked(swap))
        program.click(swap)
        wait_for("Swap Mode unticked", lambda: not is_checked(swap))
        program.choose("Possession Mode", "Kill Ped After Swap")

        program.click_button("Close")
        self.assertEqual(program.exit_status(), 0)
        self.assertEqual(self.settings_bytes(), self.default_text())


class AcceptSkin(ProgramTestCase):
    # ped type, list entry, "Last Skin ID" afterwards, LastSkin, LastSPSkin
    CASES = [
        ("Special", "Sweet", "[SPECIAL] Sweet", "290", "SWEET"),
        ("Normal", "9 [BFORI]", "9 [BFORI]", "9", "ANDRE"),
        ("Nude Girlfriends", "Denise", "[NUDEGF] Denise", "290", "COPGRL1"),
    ]

    def test_accepted_skin_is_saved_as_the_catalogue_encodes_it(self):
        for case in self.CASES:
            with self.subTest(ped_type=case[0], entry=case[1]):
                try:
                    self.accept_and_save(*case)
                finally:
                    # Each case ends its program, so no window is left to catch the next clicks.
                    self.doCleanups()

    def accept_and_save(self, ped_type, entry, shown, last_skin, sp_skin):
        program = self.start()
        program.main_window()
        program.click_button("...")
        program.choose("Ped Type", ped_type)
        self.select_in_list(program, "Ped Skin Selector", entry)
        program.click_button("Accept this skin")

        last_skin_box = program.find(TEXT, "Last Skin ID")
        wait_for(
            f"Last Skin ID showing {shown!r}",
            lambda: last_skin_box.queryText().getText(0, -1) == shown,
        )
        program.click_button("Save")
        program.title_shows("Settings Saved!")
        program.click_button("Close")
        self.assertEqual(program.exit_status(), 0)
        self.assertSettingsAre({"LastSkin": last_skin, "LastSPSkin": sp_skin})

    @staticmethod
    def select_in_list(program, list_name, entry):
        """Clicks into the list, then walks it with the arrow keys to the entry."""
        skins = program.find(pyatspi.ROLE_TABLE, list_name)
        first_cell = wait_for(
            "a row of the list on screen",
            lambda: next(
                (c for c in program.find_all(pyatspi.ROLE_TABLE_CELL, root=skins)), None
            ),
        )
        program.click(first_cell)
        program.key("Home")
        for _ in range(300):
            if program.selected_item(skins) == entry:
                return
            program.key("Down")
            time.sleep(0.03 * SLOW)
        raise AssertionError(f"{entry!r} not found in the list")


class UnwritableSettings(ProgramTestCase):
    def test_failed_save_says_so_and_keeps_the_window(self):
        program = self.start()
        program.main_window()
        # The cleo folder turns into a file while the tool runs: no write can succeed.
        cleo = self.folder.root / "cleo"
        (cleo / "dravelink.ini").unlink()
        cleo.rmdir()
        cleo.write_bytes(b"not a folder")

        for button in ("Save", "Save and Close"):
            with self.subTest(button=button):
                program.click_button(button)
                outcome = wait_for(
                    "a save result in the title line",
                    lambda: program.find_all(pyatspi.ROLE_LABEL, "Settings NOT Saved!")
                    or program.find_all(pyatspi.ROLE_LABEL, "Settings Saved!"),
                    15.0,
                )
                self.assertEqual(outcome[0].name, "Settings NOT Saved!")
                box = wait_for("an error box", program.boxes)[0]
                self.assertTrue(any("dravelink.ini" in t for t in program.alert_texts()))
                program.click_button("OK", root=box)
                wait_for("the error box closed", lambda: not program.alert_texts())

                stays(
                    "running with its window shown and no success in the title line",
                    lambda: program.running()
                    and visible_windows(WINDOW_TITLE)
                    and not program.find_all(pyatspi.ROLE_LABEL, "Settings Saved!"),
                )
                self.assertTrue(program.running(), "the program ended")
                self.assertTrue(visible_windows(WINDOW_TITLE), "the window went away")
                self.assertFalse(program.find_all(pyatspi.ROLE_LABEL, "Settings Saved!"))
        self.assertEqual(cleo.read_bytes(), b"not a folder")

        program.click_button("Close")
        self.assertEqual(program.exit_status(), 0)


class NotAGameFolder(ProgramTestCase):
    def test_fatal_box_then_the_process_ends(self):
        program = self.start(cleo_asi=False, main_scm=False, cleo_folder=False, settings=False)

        def fatal_box_without_window():
            self.assertFalse(visible_windows(WINDOW_TITLE), "the main window was shown")
            return visible_windows("Fatal Error") and program.box_saying(
                "This is not a valid GTA San Andreas directory.\nPlease place the program in "
                "a subfolder within the directory where GTA San Andreas is installed"
            )

        box = wait_for("the fatal error box", fatal_box_without_window)
        self.assertFalse(program.find_all(pyatspi.ROLE_FRAME, WINDOW_TITLE, showing_only=False))
        program.click_button("OK", root=box)
        # A status of its own: Popen gives a negative one for a signal (an abort).
        self.assertIn(program.exit_status(), range(1, 128))
        self.assertFalse((self.folder.root / "cleo").exists())


if __name__ == "__main__":
    unittest.main()
