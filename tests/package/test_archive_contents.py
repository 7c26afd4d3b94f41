"""What the release archives hold and how: the files a player needs and nothing else, in one
folder, with the permissions, owners and times that make the archive the same for the same
commit, and a stripped program (the Windows one with the project version in its version
resource).

Environment (set by the test registration): DRAVELINK_VERSION, DRAVELINK_SOURCE_DIR, and
DRAVELINK_LINUX_ARCHIVE and/or DRAVELINK_WINDOWS_ARCHIVE.
"""

import calendar
import gzip
import os
import struct
import subprocess
import tarfile
import tempfile
import unittest
import zipfile
from dataclasses import dataclass
from pathlib import Path

VERSION = os.environ["DRAVELINK_VERSION"]
SOURCE = Path(os.environ["DRAVELINK_SOURCE_DIR"])
LINUX = os.environ.get("DRAVELINK_LINUX_ARCHIVE")
WINDOWS = os.environ.get("DRAVELINK_WINDOWS_ARCHIVE")


@dataclass
class Entry:
    name: str
    mode: int
    mtime: int
    owner: tuple
    data: bytes


def tar_entries(path):
    with tarfile.open(path, "r:gz") as archive:
        return [
            Entry(m.name + ("/" if m.isdir() else ""), m.mode, m.mtime,
                  (m.uid, m.gid, m.uname, m.gname),
                  archive.extractfile(m).read() if m.isfile() else b"")
            for m in archive.getmembers()
        ]


def zip_entries(path):
    with zipfile.ZipFile(path) as archive:
        entries = []
        for info in archive.infolist():
            entries.append(Entry(info.filename, (info.external_attr >> 16) & 0o7777,
                                 info.date_time, info.extra, archive.read(info)))
        return entries


def version_numbers(version):
    parts = [int(p) for p in version.split(".")] + [0, 0, 0]
    return (parts[0] << 16 | parts[1], parts[2] << 16 | parts[3])


class ArchiveChecks:
    """Shared by both archives; a subclass names the archive and its program."""

    archive = None
    program = None
    suffix = None

    def setUp(self):
        if not self.archive or not Path(self.archive).is_file():
            self.fail(f"no archive {self.archive!r} (run scripts/package)")
        self.entries = self.read_entries(self.archive)
        self.by_name = {e.name: e for e in self.entries}

    def test_program_names_no_folder_of_the_checkout(self):
        # The same commit must give the same bytes wherever it is checked out and built.
        data = self.by_name[f"DravelinkConfig/{self.program}"].data
        self.assertNotIn(os.fsencode(SOURCE) + b"/", data, f"{SOURCE} is in the program")

    def test_name_carries_the_version(self):
        self.assertEqual(Path(self.archive).name, f"dravelink-config-{VERSION}-{self.suffix}")

    def test_one_folder_with_the_program_and_its_papers_in_sorted_order(self):
        self.assertEqual(
            [e.name for e in self.entries],
            ["DravelinkConfig/", "DravelinkConfig/LICENSE", "DravelinkConfig/README.txt",
             "DravelinkConfig/THIRD-PARTY-NOTICES.txt", f"DravelinkConfig/{self.program}"])

    def test_permissions_and_times_are_fixed(self):
        modes = {e.name: oct(e.mode) for e in self.entries}
        executable = {"DravelinkConfig/", f"DravelinkConfig/{self.program}"}
        self.assertEqual(modes, {n: oct(0o755 if n in executable else 0o644) for n in modes})
        self.assertEqual(len({e.mtime for e in self.entries}), 1, "entries differ in time")

    def test_licence_and_notices_are_the_projects(self):
        for name in ("LICENSE", "THIRD-PARTY-NOTICES.txt"):
            with self.subTest(name=name):
                self.assertEqual(self.by_name[f"DravelinkConfig/{name}"].data,
                                 (SOURCE / name).read_bytes())

    def test_readme_names_the_version_and_the_three_steps(self):
        text = self.by_name["DravelinkConfig/README.txt"].data.decode("utf-8")
        self.assertIn(f"Version {VERSION}", text)
        for step in ("1. Unpack", "2. ", "3. "):
            self.assertIn(step, text)
        self.assertNotIn("@", text, "a placeholder was left in the README")


class LinuxArchive(ArchiveChecks, unittest.TestCase):
    archive = LINUX
    program = "dravelinkcfg"
    suffix = "linux-x86_64.tar.gz"

    @staticmethod
    def read_entries(path):
        return tar_entries(path)

    def test_owned_by_root_by_number(self):
        self.assertEqual({e.owner for e in self.entries}, {(0, 0, "", "")})

    def test_gzip_stores_no_name_or_time(self):
        header = Path(self.archive).read_bytes()[:10]
        flags, mtime = header[3], struct.unpack("<I", header[4:8])[0]
        self.assertEqual((flags & 0x08, mtime), (0, 0))
        gzip.decompress(Path(self.archive).read_bytes())  # and it is whole

    def test_readme_says_where_it_runs_and_asks_for_no_packages(self):
        text = self.by_name["DravelinkConfig/README.txt"].data.decode()
        self.assertIn(f"tar -xzf dravelink-config-{VERSION}-linux-x86_64.tar.gz", text)
        self.assertIn("any x86-64 Linux desktop with GTK 3", text)
        self.assertIn("On a Steam Deck", text)
        self.assertNotIn("apt-get", text)

    def test_program_is_a_stripped_x86_64_executable(self):
        data = self.by_name["DravelinkConfig/dravelinkcfg"].data
        self.assertEqual(data[:4], b"\x7fELF")
        self.assertEqual(struct.unpack("<H", data[18:20])[0], 62, "not x86-64")
        with tempfile.NamedTemporaryFile() as program:
            program.write(data)
            program.flush()
            sections = subprocess.run(["readelf", "-S", "-W", program.name],
                                      capture_output=True, check=True).stdout.decode()
        self.assertNotIn(".symtab", sections)
        self.assertNotIn(".debug_", sections)


class WindowsArchive(ArchiveChecks, unittest.TestCase):
    archive = WINDOWS
    program = "dravelinkcfg.exe"
    suffix = "windows-x64.zip"

    @staticmethod
    def read_entries(path):
        return zip_entries(path)

    def test_entries_carry_no_extra_fields(self):
        # Owners and extra time stamps would tie the archive to the machine and the moment.
        self.assertEqual({e.owner for e in self.entries}, {b""})

    def test_readme_has_windows_line_ends(self):
        text = self.by_name["DravelinkConfig/README.txt"].data
        self.assertEqual(text.count(b"\n"), text.count(b"\r\n"))

    def test_program_is_stripped_and_carries_the_version(self):
        data = self.by_name["DravelinkConfig/dravelinkcfg.exe"].data
        self.assertEqual(data[:2], b"MZ")
        pe = struct.unpack("<I", data[0x3C:0x40])[0]
        self.assertEqual(data[pe:pe + 4], b"PE\0\0")
        machine, _, timestamp, symbols, symbol_count = struct.unpack(
            "<HHIII", data[pe + 4:pe + 20])
        self.assertEqual(machine, 0x8664, "not x86-64")
        self.assertEqual((symbols, symbol_count), (0, 0), "symbol table left in")
        # The header's time is the entries' time (zip keeps it to two seconds, in UTC here),
        # not the moment of the build.
        entry_time = calendar.timegm(self.entries[0].mtime + (0, 0, 0))
        self.assertLessEqual(abs(timestamp - entry_time), 1, "the header carries the build's time")
        # The version resource's fixed part: signature, structure version, file version,
        # product version.
        fixed = data.find(struct.pack("<I", 0xFEEF04BD))
        self.assertGreater(fixed, 0, "no version resource")
        file_ms, file_ls, product_ms, product_ls = struct.unpack(
            "<IIII", data[fixed + 8:fixed + 24])
        self.assertEqual((file_ms, file_ls), version_numbers(VERSION))
        self.assertEqual((product_ms, product_ls), version_numbers(VERSION))
        for text in ("FileVersion", "ProductVersion"):
            self.assertIn(f"{text}\0".encode("utf-16-le"), data)
        self.assertIn(f"{VERSION}\0".encode("utf-16-le"), data)


if __name__ == "__main__":
    unittest.main()
