#!/usr/bin/python3
"""Another program writing the settings file as the mod's in-game options panel does: one key
per write, each write a rewrite of the whole file in place (emptied and written again from the
start, the way the Windows profile functions write), a pause between writes.

  rewrite_in_place.py FILE [--gap MS] [--torn MS] [--cut-in KEY] SECTION.KEY=VALUE...

--torn holds each rewrite halfway for MS milliseconds: the file then ends in the middle of a
line, with every key after it missing, as a reader may find it in the middle of a write.
--cut-in KEY puts that cut in the middle of KEY's name (default: the middle of the file).
A key is written where the section has it, or added at the section's end; the section is
added at the end of the file when there is none. Names are compared without regard to case.
Usable as a module: rewrite(path, writes, gap_ms, torn_ms, cut_in).
"""

import argparse
import os
import re
import sys
import time


def with_value(text, section, key, value):
    """The file's bytes with one key set, every other byte kept."""
    lines = text.split(b"\n")
    in_section, end_of_section = False, None
    for i, line in enumerate(lines):
        stripped = line.strip(b" \t\r")
        if stripped.startswith(b"["):
            if in_section:
                break
            in_section = stripped[1:].split(b"]")[0].strip().lower() == section.lower()
            end_of_section = i + 1 if in_section else end_of_section
            continue
        if not in_section:
            continue
        if stripped and not stripped.startswith(b";"):
            end_of_section = i + 1
        name = line.split(b"=", 1)[0].strip(b" \t")
        if b"=" in line and name.lower() == key.lower():
            ending = b"\r" if line.endswith(b"\r") else b""
            lines[i] = name + b"=" + value + ending
            return b"\n".join(lines)
    entry = key + b"=" + value + b"\r"
    if end_of_section is None:
        if lines and lines[-1] == b"":
            lines.pop()
        lines += [b"[" + section + b"]\r", entry, b""]
    else:
        lines.insert(end_of_section, entry)
    return b"\n".join(lines)


def cut_place(text, cut_in):
    if cut_in:
        found = re.search(rb"^[ \t]*" + re.escape(cut_in) + rb"[ \t]*=", text,
                          re.MULTILINE | re.IGNORECASE)
        if found:
            return found.start() + max(1, len(cut_in) // 2)
    return len(text) // 2


def write_in_place(path, text, torn_ms, cut_in):
    # Opening for writing empties the same file (no new file is put in its place).
    with open(path, "r+b") as file:
        file.truncate(0)
        start = 0
        if torn_ms:
            start = cut_place(text, cut_in)
            file.write(text[:start])
            file.flush()
            os.fsync(file.fileno())
            time.sleep(torn_ms / 1000)
        file.write(text[start:])
        file.flush()
        os.fsync(file.fileno())


def rewrite(path, writes, gap_ms=0, torn_ms=0, cut_in=None):
    """writes: [(section, key, value)] as bytes."""
    for n, (section, key, value) in enumerate(writes):
        if n and gap_ms:
            time.sleep(gap_ms / 1000)
        with open(path, "rb") as file:
            text = file.read()
        write_in_place(path, with_value(text, section, key, value), torn_ms, cut_in)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("file")
    parser.add_argument("--gap", type=int, default=0, help="pause between writes (ms)")
    parser.add_argument("--torn", type=int, default=0, help="hold each rewrite halfway (ms)")
    parser.add_argument("--cut-in", help="the key whose name the halfway cut splits")
    parser.add_argument("writes", nargs="+", help="SECTION.KEY=VALUE")
    args = parser.parse_args()
    writes = []
    for item in args.writes:
        name, value = item.split("=", 1)
        section, key = name.split(".", 1)
        writes.append((section.encode(), key.encode(), value.encode()))
    cut_in = args.cut_in.encode() if args.cut_in else None
    rewrite(args.file, writes, args.gap, args.torn, cut_in)
    return 0


if __name__ == "__main__":
    sys.exit(main())
