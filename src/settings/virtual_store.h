// Where Windows keeps the game's settings when the game lies under Program Files. The game is an
// old 32-bit program without a manifest, so Windows virtualizes it: what it writes under a
// protected folder lands in a copy under the user's local application data
// ("VirtualStore\<path without the drive>"), and from then on the game reads that copy whenever
// it exists. The tool itself is not virtualized, so it has to go to that copy on purpose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folders that decide it: those Windows virtualizes for old programs, and the user's local
// application data folder.
struct VirtualStoreFolders {
    std::vector<std::string> protectedFolders;
    std::string localAppData;
};

// The copy of `file` (an absolute path) that Windows keeps when `file` lies in one of the
// protected folders; nullopt when it does not. Names are compared without regard to case, '/'
// and '\' alike; the copy keeps the separators of `file`.
std::optional<std::string> VirtualStorePath(std::string_view file,
                                            const VirtualStoreFolders& folders);

// The system's folders: Program Files, Program Files (x86) and the Windows folder as the
// system's known folders give them (never typed paths); nullopt where nothing is virtualized
// (any system but Windows).
std::optional<VirtualStoreFolders> SystemVirtualStoreFolders();
// Tests stand in for the system's folders (nullopt: the system's again).
void SetVirtualStoreFoldersForTests(std::optional<VirtualStoreFolders> folders);

// The copy Windows keeps of the settings file `file` (relative to the working folder or
// absolute, UTF-8), whether or not it exists yet; nullopt when the file is not virtualized.
std::optional<std::string> VirtualStoreCopyOf(const std::string& file);
