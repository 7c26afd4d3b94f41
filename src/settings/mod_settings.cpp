/*
 * Expands settings_table.inc into a table of keys whose rows each point at their ModSettingsRecord
 * member, then drives reading and saving from it. LoadSettings reads every row of one parsed
 * snapshot in table order and collects key-code messages. ComposeSave walks the same rows in the
 * same order, turning stored choice positions back into codes. Both switch on the row's ValueForm
 * and use the RecordField slot that form's case expects, so a row's form and member type must
 * agree.
 */
#include "settings/mod_settings.h"

#include <charconv>
#include <cstring>
#include <iterator>

#include "settings/key_codes.h"

const std::string& SettingsFilePath() {
#ifdef _WIN32
    // Relative, so the file found depends on the process's working directory.
    static const std::string path = "..\\cleo\\dravelink.ini";
#else
    static const std::string path = "../cleo/dravelink.ini";
#endif
    return path;
}

namespace {

// The overload is picked by the member's type, which FormField derives from the row's form, so
// each row fills only the slot its form's case reads.
constexpr RecordField FieldOf(bool ModSettingsRecord::*flag) {
    return {flag, nullptr, nullptr};
}
constexpr RecordField FieldOf(int ModSettingsRecord::*number) {
    return {nullptr, number, nullptr};
}
constexpr RecordField FieldOf(std::string ModSettingsRecord::*text) {
    return {nullptr, nullptr, text};
}

// The section and key are stringized from the macro arguments, and def becomes defaultText, so it
// must be a string literal.
constexpr SettingsKey kSettingsKeys[] = {
#define SETTING(section, key, form, def)                                                           \
    {#section, #key, ValueForm::form, def, FieldOf(&ModSettingsRecord::key)},
#include "settings/settings_table.inc"
#undef SETTING
};

// On text that does not start with a number, from_chars leaves value untouched, so the result is
// 0. For example, "1" gives 1 and "" gives 0.
int DefaultInt(const char* text) {
    int value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

} // namespace

std::span<const SettingsKey> SettingsKeys() {
    return kSettingsKeys;
}

// Case-sensitive, exact comparison with the key name.
const SettingsKey* FindSettingsKey(std::string_view key) {
    for (const SettingsKey& k : kSettingsKeys) {
        if (key == k.key) {
            return &k;
        }
    }
    return nullptr;
}

std::size_t ReadBufferSize(ValueForm form) {
    switch (form) {
    case ValueForm::SkinName:
        // One more than the 7 and 9 characters mod_settings.h gives as the limits for these
        // fields.
        return 8;
    case ValueForm::Decimal:
        return 10;
    default:
        return 0;
    }
}

std::vector<std::string> LoadSettings(const std::string& path, ModSettingsRecord& into) {
    // Parses the file once, then reads every key from that snapshot.
    return LoadSettings(ini::Snapshot::Load(path), into);
}

std::vector<std::string> LoadSettings(const ini::Snapshot& file, ModSettingsRecord& into) {
    std::vector<std::string> errors;
    for (const SettingsKey& k : kSettingsKeys) {
        std::string error = LoadSetting(file, k, into);
        if (!error.empty()) {
            errors.push_back(std::move(error));
        }
    }
    return errors;
}

std::string LoadSetting(const ini::Snapshot& file, const SettingsKey& k, ModSettingsRecord& into) {
    const RecordField& f = k.field;
    switch (k.form) {
    case ValueForm::Flag:
        // Any nonzero number loads as true; for example, 2 gives true.
        into.*f.flag = file.ReadInt(k.section, k.key, DefaultInt(k.defaultText)) != 0;
        break;
    case ValueForm::Mode: {
        const int mode = file.ReadInt(k.section, k.key, DefaultInt(k.defaultText));
        // Values outside 1 and 2, such as 3 or -1, load as 0.
        into.*f.number = (mode == 1 || mode == 2) ? mode : 0;
        break;
    }
    case ValueForm::SkinId:
        into.*f.number = file.ReadInt(k.section, k.key, DefaultInt(k.defaultText));
        break;
    case ValueForm::KeyCode: {
        KeyConversion key =
            GetGTAVKey(file.ReadInt(k.section, k.key, DefaultInt(k.defaultText)), true);
        // The record holds the choice position, not the code. An invalid code loads as Sprint's
        // position 9, and this is the only form whose read returns a message.
        into.*f.number = key.value;
        return std::move(key.error);
    }
    case ValueForm::SkinName:
    case ValueForm::Decimal:
        into.*f.text = file.ReadString(k.section, k.key, k.defaultText, ReadBufferSize(k.form));
        break;
    }
    return {};
}

SettingsWrites ComposeSave(const ModSettingsRecord& record) {
    SettingsWrites out;
    out.writes.reserve(std::size(kSettingsKeys));
    for (const SettingsKey& k : kSettingsKeys) {
        const RecordField& f = k.field;
        std::string value;
        switch (k.form) {
        case ValueForm::Flag:
            // (push_back, not assignment of a literal: GCC 12 warns wrongly on the latter.)
            value.push_back(record.*f.flag ? '1' : '0');
            break;
        case ValueForm::Mode:
        case ValueForm::SkinId:
            value = std::to_string(record.*f.number);
            break;
        case ValueForm::KeyCode: {
            // An out-of-range position still writes code 16, so every key gets a write, and the
            // message goes to out.errors.
            KeyConversion code = GetGTAVKey(record.*f.number, false);
            value = std::to_string(code.value);
            if (!code.error.empty())
                out.errors.push_back(std::move(code.error));
            break;
        }
        case ValueForm::SkinName:
        case ValueForm::Decimal:
            // Decimal text is written exactly as held, not reformatted.
            value = record.*f.text;
            break;
        }
        out.writes.push_back({k.section, k.key, std::move(value)});
    }
    return out;
}
