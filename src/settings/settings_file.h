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

    // The file on disk: the path given, its names found in any letter case (any_case.h); a file
    // not there yet is to be created in the folder found.
    std::string Path() const;
    // From now on the settings are this file (the copy Windows keeps for the game); what is
    // known of the file the tool last read or wrote carries over.
    void UseFile(std::string path) { m_path = std::move(path); }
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
        bool refused = false;                  // not written for lack of rights
        std::vector<std::string> errors;       // messages for the error log, in order
        std::vector<std::string> keptFromFile; // keys left as another program changed them
        std::string written;                   // the file's bytes after the save
    };
    // Writes every setting of `values` in one replacement of the file. Keys another program
    // changed since the file was remembered, and that `values` did not change, keep the file's
    // value; the record then takes the file's values (the user's own changes are in `values`
    // and in the file). A written file is remembered; the caller then remembers its values. A
    // file found gone by a failed save is remembered as no file.
    SaveResult Save(const ModSettingsRecord& values);

    struct OutsideChange {
        enum class Kind {
            None,      // the file is as the tool knew it (the tool's own writes come back so)
            Unsettled, // caught in the middle of a rewrite, or held by another program: read
                       // it again later
            Gone,      // the file the tool knew is no more
            Read,      // another program's whole file, now known
        };
        Kind kind = Kind::None;
        std::vector<std::string> taken;  // keys whose value the record took from the file
        std::vector<std::string> errors; // messages for the error log (invalid key codes)
    };
    // Reads the file for what another program changed. `values` are the tool's values now, as
    // a save would take them. Each setting the other program changed and the user did not
    // (the rule of Save) takes the file's value in the record; the caller shows it and then
    // remembers those values. A file that is gone is remembered as no file (a save writes it
    // anew); the record keeps its values.
    OutsideChange TakeOutsideChanges(const ModSettingsRecord& values);
    // As RememberValues, for these keys only (those just taken from the file).
    void RememberValuesOf(const ModSettingsRecord& values, const std::vector<std::string>& keys);

private:
    std::string m_path;
    ModSettingsRecord m_record;
    KnownSettingsFile m_known;
};
