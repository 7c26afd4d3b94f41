// Names in any letter case. A game folder copied from Windows to Linux (a Steam Deck, Proton, a
// backup) keeps the case its names had there: "CLEO/Dravelink.ini", "Data/Script/MAIN.SCM". The
// mod, running under Wine, finds them whatever their case; so must the tool, or it edits a
// different file from the one the mod reads.
#pragma once

#include <string>

namespace ini {

// The entry `path` names, found as Wine finds a Windows program's path on a file system where
// letter case counts: each part by its name as written if there is one, else by the first entry
// of its folder (in the order the folder lists them) whose name differs from it only in the case
// of ASCII letters. From the first part found neither way on, the rest is kept as written, so
// a file to be created goes into the folder that exists, under the name as written. Paths are
// '/'-separated and UTF-8; on Windows, whose file systems ignore case, `path` comes back as it is.
std::string FindAnyCase(const std::string& path);

} // namespace ini
