#!/usr/bin/python3
"""Writes THIRD-PARTY-NOTICES.txt: the copyright lines and licence texts of the work of others
that the release programs carry or link, and of the fonts the artwork's lettering is drawn
with. Everything is taken from the machine-readable copyright files Debian installs in
/usr/share/doc/<package>/copyright, so the texts are those of the exact sources built.

    /usr/bin/python3 tools/make_notices.py [OUTPUT]      (default: THIRD-PARTY-NOTICES.txt)

Needs these Debian 12 packages installed (only their copyright files are read):
libwxgtk3.2-1 libpng16-16 zlib1g mingw-w64-x86-64-dev gcc-mingw-w64-base
fonts-kaushanscript fonts-dejavu-core fonts-dejavu-extra.
The output is committed; run this again after a change of the table below.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

DOC = Path("/usr/share/doc")
RULE = "=" * 78


@dataclass(frozen=True)
class Component:
    title: str
    package: str  # whose copyright file holds the texts
    where: str  # how the programs use it
    files: tuple  # the copyright file's "Files:" paragraphs that apply, by their first pattern


COMPONENTS = (
    Component(
        "wxWidgets 3.2",
        "libwxgtk3.2-1",
        "Both programs carry wxWidgets built from Debian's sources: the Windows program its "
        "core and base libraries for Windows, the Linux program its core and base libraries "
        "for GTK 3. The parts below the main licence are code from others inside wxWidgets "
        "(NanoSVG only in the Windows program).",
        ("*", "include/wx/scopedptr.h", "src/common/unictabl.inc", "src/common/xpmdecod.cpp",
         "3rdparty/pcre/*", "3rdparty/nanosvg/*"),
    ),
    Component(
        "libpng 1.6",
        "libpng16-16",
        "Decodes the program's pictures. Built into both programs from Debian's sources.",
        ("*", "pngwutil.c"),
    ),
    Component(
        "zlib",
        "zlib1g",
        "Used by libpng. Built into the Windows program from Debian's sources; the Linux "
        "program uses the zlib of the system it runs on.",
        ("*",),
    ),
    Component(
        "MinGW-w64 runtime",
        "mingw-w64-x86-64-dev",
        "The start-up code, C runtime additions and POSIX threads library of the MinGW-w64 "
        "compiler, linked into the Windows program.",
        ("*", "mingw-w64-crt/gdtoa/*", "mingw-w64-libraries/winpthreads/*",
         "mingw-w64-libraries/winpthreads/include/pthread.h"),
    ),
    Component(
        "Kaushan Script font",
        "fonts-kaushanscript",
        "Not carried by the programs: the lettering of the window's title pictures was "
        "drawn with this font (tools/make_artwork.py).",
        ("*",),
    ),
    Component(
        "DejaVu fonts",
        "fonts-dejavu-core",
        "Not carried by the programs: the lettering of the banner pictures and the skin "
        "previews was drawn with DejaVu Sans and DejaVu Sans Condensed "
        "(fonts-dejavu-core, fonts-dejavu-extra; tools/make_artwork.py).",
        ("*",),
    ),
)

HEADER = """\
Third-party notices for Dravelink Config Tool
{rule}

Dravelink Config Tool itself is under the MIT licence (LICENSE). The programs carry or
link the work of others, listed here with their copyright notices and licences. The
texts are taken from Debian 12's copyright files of the packages named.

The Windows program (dravelinkcfg.exe) also carries the C++ standard library and the
support library of GCC (libstdc++, libgcc). They are under the GNU General Public
Licence version 3 with the GCC Runtime Library Exception, which lets programs compiled
with GCC carry them under terms of the program's own choosing
(/usr/share/doc/gcc-mingw-w64-base/copyright).

The Linux program (dravelinkcfg) carries wxWidgets and libpng (below). At run time it
uses the libraries every desktop with GTK 3 has (GTK 3 and its stack, zlib, the C and
C++ libraries), each installed with its own licence on the system it runs on.
"""


def paragraphs(text):
    """The copyright file's paragraphs, each a list of (field, value lines)."""
    result = []
    for block in text.split("\n\n"):
        fields = []
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and fields:
                fields[-1][1].append(line)
            elif ":" in line and not line.startswith("#"):
                name, value = line.split(":", 1)
                fields.append((name, [value.strip()] if value.strip() else []))
        if fields:
            result.append(fields)
    return result


def field(paragraph, name):
    for key, lines in paragraph:
        if key == name:
            return lines
    return None


def unfold(lines):
    """Continuation lines as text: the leading space goes, a lone "." is a blank line."""
    out = []
    for line in lines:
        body = line[1:] if line[:1] in (" ", "\t") else line
        out.append("" if body.strip() == "." else body.rstrip())
    return out


def licence_texts(paragraphs_):
    """Licence name -> its text, from stand-alone "License:" paragraphs and from "Files:"
    paragraphs that carry the text inline."""
    texts = {}
    for paragraph in paragraphs_:
        lines = field(paragraph, "License")
        if lines and len(lines) > 1:
            texts.setdefault(lines[0], unfold(lines[1:]))
    return texts


def section(component):
    source = DOC / component.package / "copyright"
    if not source.is_file():
        sys.exit(f"make_notices: {source} is missing (install {component.package})")
    parsed = paragraphs(source.read_text(encoding="utf-8"))
    texts = licence_texts(parsed)
    by_files = {}
    for paragraph in parsed:
        files = field(paragraph, "Files")
        if files:
            by_files.setdefault(" ".join(files).split()[0], (" ".join(files).split(), paragraph))

    out = [RULE, component.title, RULE, "", *wrap(component.where), ""]
    names = []
    for pattern in component.files:
        if pattern not in by_files:
            sys.exit(f"make_notices: no 'Files: {pattern}' in {source}")
        patterns, paragraph = by_files[pattern]
        licence = field(paragraph, "License")[0]
        holders = [line.strip() for line in unfold(field(paragraph, "Copyright") or [])]
        if pattern == "*":
            out.append("Files: all others" if len(component.files) > 1 else "Files: all")
        else:
            files = wrap("Files: " + " ".join(patterns))
            out += files[:1] + ["       " + line for line in files[1:]]
        holders = [h for h in holders if h]
        out += [("  Copyright: " if i == 0 else "             ") + h for i, h in enumerate(holders)]
        out += [f"  Licence: {licence}", ""]
        for name in licence_parts(licence):
            if name not in names:
                names.append(name)
    for name in names:
        if name not in texts:
            sys.exit(f"make_notices: no text of the licence {name!r} in {source}")
        out += [f"--- Licence: {name} ---", "", *texts[name], ""]
    return out


def licence_parts(expression):
    """'wxWindows and NTP' -> ['wxWindows', 'NTP']."""
    return [part.strip() for part in expression.replace(" and ", "\n").splitlines()]


def wrap(text, width=86):
    words, lines, line = text.split(), [], ""
    for word in words:
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    return lines + [line] if line else lines


def main():
    output = Path(sys.argv[1] if len(sys.argv) > 1 else "THIRD-PARTY-NOTICES.txt")
    lines = HEADER.format(rule="=" * 45).splitlines() + [""]
    for component in COMPONENTS:
        lines += section(component)
    text = "\n".join(line.rstrip() for line in lines).rstrip("\n") + "\n"
    output.write_text(text, encoding="utf-8")
    print(f"wrote {output} ({len(text.splitlines())} lines)")


if __name__ == "__main__":
    main()
