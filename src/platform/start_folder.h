// The folder the program works in. The game is the folder above the working folder, and a
// launcher, a file manager or a shortcut may start the program elsewhere; then the program's
// own folder, if it lies below a game, serves instead.
#pragma once

#include <filesystem>
#include <functional>

// What marks a game folder: the CLEO library, or the game's main script (as a file or a folder).
inline constexpr char CleoLibrary[] = "cleo.asi";
inline constexpr char MainScript[] = "data/script/main.scm";

// True when the game folder `game` holds `entry` (one of the marks above), as a file or a folder,
// its names in any letter case (any_case.h).
bool GameFolderHas(const std::filesystem::path& game, const char* entry);

// True when the folder above `folder` is a game folder: it holds "cleo.asi" or
// "data/script/main.scm", as a file or a folder (the probes of the start-up checks).
using GameProbe = std::function<bool(const std::filesystem::path& folder)>;
bool IsBelowGameFolder(const std::filesystem::path& folder);

// The folder to work in: `working` when it is below a game folder, else `program` when that one
// is, else `working` (the start-up checks then tell the user the program is misplaced). An
// empty `program` (its folder unknown) counts as not below a game folder.
std::filesystem::path ChooseWorkingFolder(const std::filesystem::path& working,
                                          const std::filesystem::path& program,
                                          const GameProbe& belowGame);

// The folder of the running executable, symbolic links resolved on Linux; empty when the system
// does not say.
std::filesystem::path ExecutableFolder();

// Changes the working directory to the executable's folder when ChooseWorkingFolder says so.
// Called once at start, before the start-up checks.
void UseProgramFolderWhenStartedElsewhere();
