"""Common set-up of the end-to-end tests: a game folder, the program, and what to show when a
test fails."""

import sys
import unittest

from person import DEFAULT_INI, GameFolder, Program


class ProgramTestCase(unittest.TestCase):
    # The system locale the program is started with.
    LOCALE = "C.UTF-8"

    def start(self, **folder_options):
        """Makes a game folder with these options and starts the program in it."""
        self.folder = GameFolder(**folder_options)
        self.program = Program(self.folder, locale=self.LOCALE)
        self.addCleanup(self._finish, self.program, self.folder)
        return self.program

    def _finish(self, program, folder):
        program.stop()
        # Called while a failure propagates (a test's own clean-up in a finally block), or
        # after the test was recorded as failed.
        if sys.exc_info()[0] is not None or not self._passed():
            print(f"\n--- program output ({folder.root}) ---\n{program.output()}")
        folder.remove()

    def _passed(self):
        outcome = getattr(self, "_outcome", None)
        result = getattr(outcome, "result", None)
        if result is None:
            return True
        failures = result.failures + result.errors
        return not any(test.id().startswith(self.id()) for test, _ in failures)

    @staticmethod
    def default_text():
        return DEFAULT_INI.read_bytes()

    def settings_bytes(self):
        return self.folder.settings_file.read_bytes()

    def assertSettingsAre(self, changed):
        """The file is the default text with only these keys' values replaced; comment
        banners, blank lines, line ends and every other key stay as they were."""
        expected = []
        remaining = dict(changed)
        for line in self.default_text().split(b"\r\n"):
            key = line.split(b"=", 1)[0].decode()
            if b"=" in line and key in remaining:
                line = f"{key}={remaining.pop(key)}".encode()
            expected.append(line)
        self.assertEqual(remaining, {}, "keys missing from the default text")
        self.assertEqual(
            self.settings_bytes().split(b"\r\n"), expected, "settings file differs"
        )
