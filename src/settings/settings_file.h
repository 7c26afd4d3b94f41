// The open settings file: the record the tool edits, and the file's bytes as the tool last
// loaded or wrote them, so that a save keeps what another program changed meanwhile.
#pragma once

#include <string>
#include <vector>

#include "settings/mod_settings.h"
#include "settings/save_plan.h"

class SettingsFile {
public:
    // The settings file of the program's place in the game (SettingsFilePath()) by default.
    explicit SettingsFile(std::string path = SettingsFilePath());

    const std::string& Path() const { return m_path; }
    ModSettingsRecord& Record() { return m_record; }
    const ModSettingsRecord& Record() const { return m_record; }

    // Reads every setting of the file into the record (a missing file gives the defaults) and
    // remembers its bytes. Returns the messages for the error log (invalid key codes).
    [[nodiscard]] std::vector<std::string> Load();
    // Remembers `values` as what the tool held when the file was last loaded or written: a
    // later save tells the user's changes from another program's by them.
    void RememberValues(const ModSettingsRecord& values);

    struct SaveResult {
        bool ok = false;
        std::string error;                     // the system's reason when the file was not written
        std::vector<std::string> errors;       // messages for the error log, in order
        std::vector<std::string> keptFromFile; // keys left as another program changed them
        std::string written;                   // the file's bytes after the save
    };
    // Writes every setting of `values` in one replacement of the file. Keys another program
    // changed since the file was remembered, and that `values` did not change, keep the file's
    // value; the record then takes the file's values (the user's own changes are in `values`
    // and in the file). A written file is remembered; the caller then remembers its values.
    SaveResult Save(const ModSettingsRecord& values);

private:
    std::string m_path;
    ModSettingsRecord m_record;
    KnownSettingsFile m_known;
};
