// The in-memory settings record and the table of the settings keys, both made from
// settings_table.inc.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_file.h"

// Path of the settings file, relative to the working directory.
const std::string& SettingsFilePath();

// How a value is stored in the file (and held in the record).
enum class ValueForm { Flag, Mode, SkinId, SkinName, KeyCode, Decimal };

// The record's field type for each form, and its value at process start (not the file default).
template <ValueForm F> struct FormField {
    using Type = int; // Mode, SkinId, and KeyCode (the choice position 0 to 11, not the code)
    static constexpr int kInitial = 0;
};
template <> struct FormField<ValueForm::Flag> {
    using Type = bool;
    static constexpr bool kInitial = true;
};
template <> struct FormField<ValueForm::SkinName> {
    using Type = std::string; // at most 7 characters
    static constexpr const char* kInitial = "";
};
template <> struct FormField<ValueForm::Decimal> {
    using Type = std::string; // the text as read or last formatted, at most 9 characters
    static constexpr const char* kInitial = "";
};

// One field per settings key, named like the key.
struct ModSettingsRecord {
#define SETTING(section, key, form, def)                                                           \
    FormField<ValueForm::form>::Type key{FormField<ValueForm::form>::kInitial};
#include "settings/settings_table.inc"
#undef SETTING
};

// The record field of a setting: the member of its form's type (the other two are null).
struct RecordField {
    bool ModSettingsRecord::*flag = nullptr;
    int ModSettingsRecord::*number = nullptr;
    std::string ModSettingsRecord::*text = nullptr;
};

struct SettingsKey {
    const char* section;
    const char* key;
    ValueForm form;
    const char* defaultText; // default in the default text and fallback of the read
    RecordField field;
};

// Every key, in load and save order.
std::span<const SettingsKey> SettingsKeys();

// The row of that key (as written in the file), or nullptr when there is none.
const SettingsKey* FindSettingsKey(std::string_view key);

// The buffer a string read of the form gets (8 for a skin name, 10 for a decimal), else 0.
std::size_t ReadBufferSize(ValueForm form);

// Reads every key of the file into the record, by the rules of each form (one parse of the
// file). Returns the messages for the error log (invalid key codes), in reading order.
[[nodiscard]] std::vector<std::string> LoadSettings(const std::string& path,
                                                    ModSettingsRecord& into);
[[nodiscard]] std::vector<std::string> LoadSettings(const ini::Snapshot& file,
                                                    ModSettingsRecord& into);
// Reads one key of the file into the record, by the rules of its form. Returns the message for
// the error log (an invalid key code), or an empty text.
[[nodiscard]] std::string LoadSetting(const ini::Snapshot& file, const SettingsKey& setting,
                                      ModSettingsRecord& into);

struct SettingsWrites {
    std::vector<ini::KeyWrite> writes; // one per key, in table order
    std::vector<std::string> errors;   // messages for the error log (invalid key positions)
};

// The writes of a save, one per key in table order, every value from the record (key positions
// converted to codes).
SettingsWrites ComposeSave(const ModSettingsRecord& record);
