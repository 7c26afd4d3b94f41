"""Reads valgrind memcheck XML reports and decides the leak check: fails on any memory error
(invalid read or write, bad free, use of uninitialised values, ...) and on every "definitely
lost" block that the tool's own code allocated; lists the other definite leaks (the toolkit's,
such as font caches it fills while our code asks it to measure a text) for information.

A block is the tool's own when the first frame above the allocator (malloc, operator new, ...
and the standard library's inlined templates) lies in the tool's sources.

    memcheck_verdict.py SOURCE_DIR REPORT.xml...
"""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def frames(error):
    stack = error.find("stack")
    return [] if stack is None else stack.findall("frame")


def frame_text(frame):
    source = frame.findtext("file")
    if source:
        where = f"{source}:{frame.findtext('line')}"
    else:
        where = Path(frame.findtext("obj") or "?").name
    return f"{frame.findtext('fn') or '???'} ({where})"


def in_sources(frame, sources):
    directory = frame.findtext("dir")
    return directory is not None and Path(directory).resolve().is_relative_to(sources)


ALLOCATORS = {"malloc", "calloc", "realloc", "reallocarray", "memalign", "posix_memalign",
              "aligned_alloc", "valloc"}


def is_allocator(frame):
    fn = frame.findtext("fn") or ""
    obj = frame.findtext("obj") or ""
    directory = frame.findtext("dir") or ""
    return (fn in ALLOCATORS or fn.startswith("operator new") or "vgpreload" in obj
            or "libstdc++" in obj or directory.startswith("/usr/include"))


def allocated_by_us(stack, sources):
    for frame in stack:
        if not is_allocator(frame):
            return in_sources(frame, sources)
    return False


def main():
    sources = Path(sys.argv[1]).resolve()
    reports = sys.argv[2:]
    if not reports:
        print("leak check: no valgrind report: the program did not run under valgrind")
        return 1

    failures, toolkit_leaks = [], []
    for report in reports:
        root = ET.parse(report).getroot()
        for error in root.iter("error"):
            kind = error.findtext("kind")
            text = error.findtext("xwhat/text") or error.findtext("what") or kind
            stack = frames(error)
            if kind == "Leak_DefinitelyLost":
                ours = allocated_by_us(stack, sources)
                (failures if ours else toolkit_leaks).append((kind, text, stack))
            elif not kind.startswith("Leak_"):
                failures.append((kind, text, stack))
        suppressed = sum(int(p.findtext("count")) for p in root.iter("pair"))
        print(f"{Path(report).name}: {suppressed} reports suppressed as the toolkit's own")

    for kind, text, stack in toolkit_leaks:
        top = "\n    ".join(map(frame_text, stack[:8]))
        print(f"toolkit only, not failing: {text}\n    {top}")
    for kind, text, stack in failures:
        print(f"FAIL {kind}: {text}\n    " + "\n    ".join(map(frame_text, stack)))
    print(
        f"leak check: {len(failures)} failure(s); {len(toolkit_leaks)} definite leak(s) "
        "inside the toolkit alone"
    )
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
