#include "settings/mod_settings.h"

#include <charconv>
#include <cstring>

#include "settings/key_codes.h"

ModSettingsRecord ModSettings;

const std::string& SettingsFilePath() {
#ifdef _WIN32
    static const std::string path = "..\\cleo\\dravelink.ini";
#else
    static const std::string path = "../cleo/dravelink.ini";
#endif
    return path;
}

namespace {

using Record = ModSettingsRecord;

// One settings key with the field of the record that holds its value.
struct KeyBinding {
    SettingsKey key;
    bool Record::*flag = nullptr;
    int Record::*number = nullptr;
    std::string Record::*text = nullptr;
};

constexpr std::size_t kSkinNameBuffer = 8;
constexpr std::size_t kDecimalBuffer = 10;

KeyBinding Flag(const char* section, const char* key, const char* def, bool Record::*field) {
    return {{section, key, ValueForm::Flag, def, 0}, field};
}

KeyBinding KeyCode(const char* key, const char* def, int Record::*field) {
    return {{"KeySetting", key, ValueForm::KeyCode, def, 0}, nullptr, field};
}

KeyBinding FlightDecimal(const char* key, const char* def, std::string Record::*field) {
    return {
        {"FlightOptions", key, ValueForm::Decimal, def, kDecimalBuffer}, nullptr, nullptr, field};
}

// In the order of the start-up load, which is also the order of a save.
const std::vector<KeyBinding>& Bindings() {
    static const std::vector<KeyBinding> table = {
        Flag("Main", "EnableModPresentation", "1", &Record::EnableModPresentation),
        Flag("Main", "EnableMod", "1", &Record::EnableMod),
        Flag("Main", "UseGamepad", "0", &Record::UseGamepad),
        Flag("Main", "SwapMode", "1", &Record::SwapMode),
        Flag("Main", "PossessCurse", "0", &Record::PossessCurse),
        Flag("Main", "InmortalPossessCurse", "0", &Record::InmortalPossessCurse),
        {{"Main", "PossessionMode", ValueForm::Mode, "0", 0}, nullptr, &Record::PossessionMode},
        Flag("Main", "LegalAssassinMode", "0", &Record::LegalAssassinMode),
        Flag("Main", "PedPersonality", "1", &Record::PedPersonality),
        Flag("Main", "SetLastSkinOnLoad", "1", &Record::SetLastSkinOnLoad),
        Flag("Main", "FlightFireEffect", "1", &Record::FlightFireEffect),
        Flag("Main", "FlightSetImmunities", "0", &Record::FlightSetImmunities),
        Flag("Main", "OldCJSwapFailAnim", "0", &Record::OldCJSwapFailAnim),
        Flag("Main", "EnableDeadEffect", "1", &Record::EnableDeadEffect),
        {{"Main", "DeadEffectSpeed", ValueForm::Decimal, "0.2", kDecimalBuffer},
         nullptr,
         nullptr,
         &Record::DeadEffectSpeed},
        {{"Main", "LastSkin", ValueForm::SkinId, "0", 0}, nullptr, &Record::LastSkin},
        {{"Main", "LastSPSkin", ValueForm::SkinName, "ANDRE", kSkinNameBuffer},
         nullptr,
         nullptr,
         &Record::LastSPSkin},
        Flag("PedInteraction", "CJPedBehaviorMode", "1", &Record::CJPedBehaviorMode),
        Flag("PedInteraction", "RemovePedGenderLimits", "0", &Record::RemovePedGenderLimits),
        Flag("PedInteraction", "PedMode18Plus", "0", &Record::PedMode18Plus),
        KeyCode("DeadPossessionKey", "11", &Record::DeadPossessionKey),
        KeyCode("SwapKey", "16", &Record::SwapKey),
        KeyCode("CJkey", "10", &Record::CJkey),
        KeyCode("FlightKey", "16", &Record::FlightKey),
        KeyCode("FlightHighKey", "16", &Record::FlightHighKey),
        KeyCode("IncreaseHeightKey", "17", &Record::IncreaseHeightKey),
        KeyCode("DecreaseHeightKey", "6", &Record::DecreaseHeightKey),
        KeyCode("ExitFlightModeKey", "15", &Record::ExitFlightModeKey),
        FlightDecimal("FlightDirectionLimit", "12.0", &Record::FlightDirectionLimit),
        FlightDecimal("FlightElevationMult", "5.0", &Record::FlightElevationMult),
        FlightDecimal("FlightSpeedMult", "2.0", &Record::FlightSpeedMult),
        FlightDecimal("FlightHSFXEnabledAt", "100.0", &Record::FlightHSFXEnabledAt),
        FlightDecimal("FlightDistGrndDSP", "-4.0", &Record::FlightDistGrndDSP),
        Flag("FlightOptions", "UseFlightCamera", "1", &Record::UseFlightCamera),
    };
    return table;
}

int DefaultInt(const char* text) {
    int value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

} // namespace

const std::vector<SettingsKey>& SettingsKeys() {
    static const std::vector<SettingsKey> keys = [] {
        std::vector<SettingsKey> out;
        for (const KeyBinding& b : Bindings())
            out.push_back(b.key);
        return out;
    }();
    return keys;
}

std::vector<std::string> LoadSettings(const std::string& path, ModSettingsRecord& into) {
    return LoadSettings(ini::Snapshot::Load(path), into);
}

std::vector<std::string> LoadSettings(const ini::Snapshot& file, ModSettingsRecord& into) {
    std::vector<std::string> errors;
    for (const KeyBinding& b : Bindings()) {
        const SettingsKey& k = b.key;
        switch (k.form) {
        case ValueForm::Flag:
            into.*b.flag = file.ReadInt(k.section, k.key, DefaultInt(k.defaultText)) != 0;
            break;
        case ValueForm::Mode: {
            const int mode = file.ReadInt(k.section, k.key, DefaultInt(k.defaultText));
            into.*b.number = (mode == 1 || mode == 2) ? mode : 0;
            break;
        }
        case ValueForm::SkinId:
            into.*b.number = file.ReadInt(k.section, k.key, DefaultInt(k.defaultText));
            break;
        case ValueForm::KeyCode: {
            KeyConversion key =
                GetGTAVKey(file.ReadInt(k.section, k.key, DefaultInt(k.defaultText)), true);
            into.*b.number = key.value;
            if (!key.error.empty())
                errors.push_back(std::move(key.error));
            break;
        }
        case ValueForm::SkinName:
        case ValueForm::Decimal:
            into.*b.text = file.ReadString(k.section, k.key, k.defaultText, k.bufferSize);
            break;
        }
    }
    return errors;
}

SettingsWrites ComposeSave(const ModSettingsRecord& record) {
    SettingsWrites out;
    out.writes.reserve(Bindings().size());
    for (const KeyBinding& b : Bindings()) {
        const SettingsKey& k = b.key;
        std::string value;
        switch (k.form) {
        case ValueForm::Flag:
            // (push_back, not assignment of a literal: GCC 12 warns wrongly on the latter.)
            value.push_back(record.*b.flag ? '1' : '0');
            break;
        case ValueForm::Mode:
        case ValueForm::SkinId:
            value = std::to_string(record.*b.number);
            break;
        case ValueForm::KeyCode: {
            KeyConversion code = GetGTAVKey(record.*b.number, false);
            value = std::to_string(code.value);
            if (!code.error.empty())
                out.errors.push_back(std::move(code.error));
            break;
        }
        case ValueForm::SkinName:
        case ValueForm::Decimal:
            value = record.*b.text;
            break;
        }
        out.writes.push_back({k.section, k.key, std::move(value)});
    }
    return out;
}
