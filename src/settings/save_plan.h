// What a save writes, and what the tool takes from the file, when another program (the mod's
// in-game options panel, an editor) may have changed the settings file since the tool read it.
#pragma once

#include <string>
#include <vector>

#include "settings/ini_file.h"

// The settings file as the tool last knew it: its bytes as loaded or last written, and the
// values a save would have written at that moment.
struct KnownSettingsFile {
    bool existed = false;
    std::string bytes;
    std::vector<ini::KeyWrite> values;
};

struct SavePlan {
    std::vector<ini::KeyWrite> writes;
    // Keys another program changed and the user did not: left as the file has them now.
    std::vector<std::string> keptFromFile;
};

// Plans a save of the tool's values `current` (one write per setting) onto the file holding
// `now` (null when there is no file). A file as the tool knew it, or one that is gone, takes
// every value. A file changed since keeps what the other program changed, key by key, unless
// the user changed that key too (the user's newer choice wins); every other key is written.
SavePlan PlanSave(const KnownSettingsFile& known, const std::string* now,
                  const std::vector<ini::KeyWrite>& current);

// Whether `now`, read while another program may be rewriting the file in place, is a whole
// file rather than one caught halfway: it still holds every settings key of `current` that the
// known file held, and its last line has its line end (or the known file's had none either).
bool IsWholeRead(const KnownSettingsFile& known, const std::string& now,
                 const std::vector<ini::KeyWrite>& current);

// The keys of `current` (the tool's values now, as a save would write them) whose value the
// tool should take from the file holding `now`: those another program changed since the file
// was known and the user did not, by the same per-key rule as PlanSave. In table order.
std::vector<std::string> KeysToTake(const KnownSettingsFile& known, const std::string& now,
                                    const std::vector<ini::KeyWrite>& current);
