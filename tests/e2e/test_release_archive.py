"""The first run with the program from the Linux release archive: the archive is unpacked
into a game folder the way its README.txt says, and the program is started from the
DravelinkConfig folder it brings."""

import os
import subprocess
import unittest

from person import GameFolder, Program
from test_scenarios import FirstRun

ARCHIVE = os.environ["DRAVELINK_LINUX_ARCHIVE"]


class ArchiveFirstRun(FirstRun):
    def start(self, **folder_options):
        self.folder = GameFolder(**folder_options)
        subprocess.run(["tar", "-xzf", ARCHIVE, "-C", str(self.folder.root)], check=True)
        self.folder.tool = self.folder.root / "DravelinkConfig"
        self.program = Program(self.folder, exe=self.folder.tool / "dravelinkcfg")
        self.addCleanup(self._finish, self.program, self.folder)
        return self.program


if __name__ == "__main__":
    unittest.main()
