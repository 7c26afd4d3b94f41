// The settings file of a game under Program Files, where Windows keeps the game's own writes in
// a copy of its own (virtual_store.h): the tool edits the copy the game reads.
#pragma once

#include <optional>
#include <string>

class SettingsFile;

// At start: where the game's copy exists, the settings become it, and the user is told which
// file the tool edits and why. Returns the place of a copy not made yet, where a write the
// system refuses in the game folder may go instead (OfferGameCopy); else nullopt.
std::optional<std::string> TakeGameCopy(SettingsFile& settings);

// After the system refused a write in the game folder for lack of rights: asks whether to keep
// the settings where Windows keeps the game's own. On Yes the copy is made from the file as it
// is (if there is one) and the settings become it; true then. False on No, or after telling the
// user why the copy could not be made.
bool OfferGameCopy(SettingsFile& settings, const std::string& copy);
