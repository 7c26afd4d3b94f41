// What a save writes when another program (the mod's in-game options panel, an editor) may
// have changed the settings file since the tool read it.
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

// Plans a save of the tool's values `current` (the 34 writes of a save) onto the file holding
// `now` (null when there is no file). A file as the tool knew it, or one that is gone, takes
// every value. A file changed since keeps what the other program changed, key by key, unless
// the user changed that key too (the user's newer choice wins); every other key is written.
SavePlan PlanSave(const KnownSettingsFile& known, const std::string* now,
                  const std::vector<ini::KeyWrite>& current);
