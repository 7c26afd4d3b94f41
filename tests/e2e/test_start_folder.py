"""The program started from another folder than its own, as a desktop launcher, a file manager
or a shortcut whose start folder lies elsewhere does: placed in a game's subfolder, it works on
that game; the game of the working folder still comes first; placed outside any game, it says
so and ends, as when started from its own folder."""

import shutil
import tempfile
import unittest
from pathlib import Path

import pyatspi

from e2e_case import ProgramTestCase
from person import (EXE, WINDOW_TITLE, GameFolder, Program, visible_windows, wait_for,
                    xdotool)
from test_scenarios import CHECK, is_checked

NOT_A_GAME = ("This is not a valid GTA San Andreas directory.\nPlease place the program in a "
              "subfolder within the directory where GTA San Andreas is installed")


class StartFolder(ProgramTestCase):
    def game_with_gamepad(self, on):
        """A game folder whose settings file has "Gamepad Flight Mode" ticked or not (the
        default text has it off), so the window shows which game's file it loaded."""
        folder = GameFolder()
        text = self.default_text()
        self.assertIn(b"UseGamepad=0\r\n", text)
        if on:
            folder.settings_file.write_bytes(text.replace(b"UseGamepad=0\r\n", b"UseGamepad=1\r\n"))
        self.addCleanup(folder.remove)
        return folder

    def run_placed(self, exe_folder, cwd, folder):
        """Copies the program into exe_folder and starts it with the working folder cwd."""
        exe = Path(exe_folder) / "dravelinkcfg"
        shutil.copy2(EXE, exe)
        # The pointer away from where the last program's buttons were: a synchronous move
        # to the place it already is waits for a motion that never comes.
        xdotool("mousemove", "--sync", 0, 0)
        self.program = Program(folder, exe=exe, cwd=cwd)
        self.addCleanup(self._finish, self.program, folder)
        return self.program

    def test_placed_in_a_game_works_on_it_wherever_started(self):
        # started from: the root folder, an empty folder, another game's folder itself (not
        # its subfolder)
        for started_from in ("root", "empty folder", "another game's folder"):
            with self.subTest(started_from=started_from):
                game = self.game_with_gamepad(True)
                other = self.game_with_gamepad(False)
                empty = Path(tempfile.mkdtemp(prefix="dravelink-e2e-elsewhere-"))
                self.addCleanup(shutil.rmtree, empty, True)
                cwd = {"root": Path("/"), "empty folder": empty,
                       "another game's folder": other.root}[started_from]
                program = self.run_placed(game.tool, cwd, game)
                program.main_window()
                wait_for("the window on screen", lambda: visible_windows(WINDOW_TITLE))
                self.assertTrue(is_checked(program.find(CHECK, "Gamepad Flight Mode")),
                                "the window does not show the settings of its own game")
                program.click_button("Close")
                self.assertEqual(program.exit_status(), 0)

    def test_the_working_folders_game_comes_first(self):
        # Placed in one game, started from another game's subfolder: that game's settings.
        placed = self.game_with_gamepad(False)
        working = self.game_with_gamepad(True)
        program = self.run_placed(placed.tool, working.tool, working)
        program.main_window()
        self.assertTrue(is_checked(program.find(CHECK, "Gamepad Flight Mode")))
        program.click_button("Close")
        self.assertEqual(program.exit_status(), 0)

    def test_placed_outside_any_game_and_started_elsewhere_it_says_so(self):
        nowhere = GameFolder(cleo_asi=False, main_scm=False, cleo_folder=False, settings=False)
        self.addCleanup(nowhere.remove)
        program = self.run_placed(nowhere.tool, "/", nowhere)

        def fatal_box_without_window():
            self.assertFalse(visible_windows(WINDOW_TITLE), "the main window was shown")
            return visible_windows("Fatal Error") and program.box_saying(NOT_A_GAME)

        box = wait_for("the fatal error box", fatal_box_without_window)
        self.assertFalse(program.find_all(pyatspi.ROLE_FRAME, WINDOW_TITLE, showing_only=False))
        program.click_button("OK", root=box)
        self.assertIn(program.exit_status(), range(1, 128))


if __name__ == "__main__":
    unittest.main()
