// The in-memory settings record and the table of the 34 settings keys.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/ini_file.h"

// Path of the settings file, relative to the working directory.
const std::string& SettingsFilePath();

// Field names follow the keys of the settings file. Key fields hold the choice position
// (0 to 11), not the key code; decimals hold the text as read or last formatted.
struct ModSettingsRecord {
    bool EnableModPresentation = true;
    bool EnableMod = true;
    bool UseGamepad = true;
    bool SwapMode = true;
    bool PossessCurse = true;
    bool InmortalPossessCurse = true;
    int PossessionMode = 0;
    bool LegalAssassinMode = true;
    bool PedPersonality = true;
    bool SetLastSkinOnLoad = true;
    bool FlightFireEffect = true;
    bool FlightSetImmunities = true;
    bool OldCJSwapFailAnim = true;
    bool EnableDeadEffect = true;
    std::string DeadEffectSpeed;
    int LastSkin = 0;
    std::string LastSPSkin;
    bool CJPedBehaviorMode = true;
    bool RemovePedGenderLimits = true;
    bool PedMode18Plus = true;
    int DeadPossessionKey = 0;
    int SwapKey = 0;
    int CJkey = 0;
    int FlightKey = 0;
    int FlightHighKey = 0;
    int IncreaseHeightKey = 0;
    int DecreaseHeightKey = 0;
    int ExitFlightModeKey = 0;
    std::string FlightDirectionLimit;
    std::string FlightElevationMult;
    std::string FlightSpeedMult;
    std::string FlightHSFXEnabledAt;
    std::string FlightDistGrndDSP;
    bool UseFlightCamera = true;
};

// The program-wide record, holding the initial values above until the start-up load.
extern ModSettingsRecord ModSettings;

enum class ValueForm { Flag, Mode, SkinId, SkinName, KeyCode, Decimal };

struct SettingsKey {
    const char* section;
    const char* key;
    ValueForm form;
    const char* defaultText; // default in the default text and fallback of the read
    std::size_t bufferSize;  // string reads only (8 for LastSPSkin, 10 for decimals)
};

// The 34 keys in load and save order.
const std::vector<SettingsKey>& SettingsKeys();

// Reads every key of the file into the record, by the rules of each form (one parse of the
// file). Returns the messages for the error log (invalid key codes), in reading order.
[[nodiscard]] std::vector<std::string> LoadSettings(const std::string& path,
                                                    ModSettingsRecord& into);
[[nodiscard]] std::vector<std::string> LoadSettings(const ini::Snapshot& file,
                                                    ModSettingsRecord& into);

struct SettingsWrites {
    std::vector<ini::KeyWrite> writes; // the 34 writes, in order
    std::vector<std::string> errors;   // messages for the error log (invalid key positions)
};

// The 34 writes of a save, in order, every value from the record (key positions converted to
// codes). The window puts the main page's controls into the record it passes.
SettingsWrites ComposeSave(const ModSettingsRecord& record);
