#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "golden.h"
#include "log_capture.h"
#include "settings/decimal_text.h"
#include "settings/mod_settings.h"

namespace {

std::string DefaultText() {
    std::string text;
    EXPECT_TRUE(
        golden::ReadFile(std::string(DRAVELINK_SOURCE_DIR) + "/resources/dravelink.ini", text));
    return text;
}

// Loads a text through a real file, as the program does. The file name carries the process id:
// CTest runs tests of this program in parallel processes.
ModSettingsRecord LoadText(const std::string& text, const char* name = "load.ini") {
    const std::string path = ::testing::TempDir() + "/" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << text;
    ModSettingsRecord r;
    LoadSettings(path, r);
    std::remove(path.c_str());
    return r;
}

TEST(ModSettings, InitialValuesOfTheProgramWideRecord) {
    const ModSettingsRecord& r = ModSettings;
    for (bool f :
         {r.EnableModPresentation, r.EnableMod, r.UseGamepad, r.SwapMode, r.PossessCurse,
          r.InmortalPossessCurse, r.LegalAssassinMode, r.PedPersonality, r.SetLastSkinOnLoad,
          r.FlightFireEffect, r.FlightSetImmunities, r.OldCJSwapFailAnim, r.EnableDeadEffect,
          r.CJPedBehaviorMode, r.RemovePedGenderLimits, r.PedMode18Plus, r.UseFlightCamera})
        EXPECT_TRUE(f);
    for (int n :
         {r.PossessionMode, r.LastSkin, r.DeadPossessionKey, r.SwapKey, r.CJkey, r.FlightKey,
          r.FlightHighKey, r.IncreaseHeightKey, r.DecreaseHeightKey, r.ExitFlightModeKey})
        EXPECT_EQ(n, 0);
    for (const std::string* t :
         {&r.LastSPSkin, &r.DeadEffectSpeed, &r.FlightSpeedMult, &r.FlightDirectionLimit,
          &r.FlightElevationMult, &r.FlightHSFXEnabledAt, &r.FlightDistGrndDSP})
        EXPECT_TRUE(t->empty());
}

TEST(ModSettings, SettingsFilePath) {
    EXPECT_EQ(SettingsFilePath(), "../cleo/dravelink.ini");
}

struct Row {
    const char* section;
    const char* key;
    ValueForm form;
    const char* def;
    std::size_t size;
};

const Row kTable[] = {
    {"Main", "EnableModPresentation", ValueForm::Flag, "1", 0},
    {"Main", "EnableMod", ValueForm::Flag, "1", 0},
    {"Main", "UseGamepad", ValueForm::Flag, "0", 0},
    {"Main", "SwapMode", ValueForm::Flag, "1", 0},
    {"Main", "PossessCurse", ValueForm::Flag, "0", 0},
    {"Main", "InmortalPossessCurse", ValueForm::Flag, "0", 0},
    {"Main", "PossessionMode", ValueForm::Mode, "0", 0},
    {"Main", "LegalAssassinMode", ValueForm::Flag, "0", 0},
    {"Main", "PedPersonality", ValueForm::Flag, "1", 0},
    {"Main", "SetLastSkinOnLoad", ValueForm::Flag, "1", 0},
    {"Main", "FlightFireEffect", ValueForm::Flag, "1", 0},
    {"Main", "FlightSetImmunities", ValueForm::Flag, "0", 0},
    {"Main", "OldCJSwapFailAnim", ValueForm::Flag, "0", 0},
    {"Main", "EnableDeadEffect", ValueForm::Flag, "1", 0},
    {"Main", "DeadEffectSpeed", ValueForm::Decimal, "0.2", 10},
    {"Main", "LastSkin", ValueForm::SkinId, "0", 0},
    {"Main", "LastSPSkin", ValueForm::SkinName, "ANDRE", 8},
    {"PedInteraction", "CJPedBehaviorMode", ValueForm::Flag, "1", 0},
    {"PedInteraction", "RemovePedGenderLimits", ValueForm::Flag, "0", 0},
    {"PedInteraction", "PedMode18Plus", ValueForm::Flag, "0", 0},
    {"KeySetting", "DeadPossessionKey", ValueForm::KeyCode, "11", 0},
    {"KeySetting", "SwapKey", ValueForm::KeyCode, "16", 0},
    {"KeySetting", "CJkey", ValueForm::KeyCode, "10", 0},
    {"KeySetting", "FlightKey", ValueForm::KeyCode, "16", 0},
    {"KeySetting", "FlightHighKey", ValueForm::KeyCode, "16", 0},
    {"KeySetting", "IncreaseHeightKey", ValueForm::KeyCode, "17", 0},
    {"KeySetting", "DecreaseHeightKey", ValueForm::KeyCode, "6", 0},
    {"KeySetting", "ExitFlightModeKey", ValueForm::KeyCode, "15", 0},
    {"FlightOptions", "FlightDirectionLimit", ValueForm::Decimal, "12.0", 10},
    {"FlightOptions", "FlightElevationMult", ValueForm::Decimal, "5.0", 10},
    {"FlightOptions", "FlightSpeedMult", ValueForm::Decimal, "2.0", 10},
    {"FlightOptions", "FlightHSFXEnabledAt", ValueForm::Decimal, "100.0", 10},
    {"FlightOptions", "FlightDistGrndDSP", ValueForm::Decimal, "-4.0", 10},
    {"FlightOptions", "UseFlightCamera", ValueForm::Flag, "1", 0},
};

TEST(ModSettings, KeyTableInLoadAndSaveOrder) {
    const auto& keys = SettingsKeys();
    ASSERT_EQ(keys.size(), 34u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(kTable[i].key);
        EXPECT_STREQ(keys[i].section, kTable[i].section);
        EXPECT_STREQ(keys[i].key, kTable[i].key);
        EXPECT_EQ(keys[i].form, kTable[i].form);
        EXPECT_STREQ(keys[i].defaultText, kTable[i].def);
        EXPECT_EQ(keys[i].bufferSize, kTable[i].size);
    }
}

TEST(ModSettings, DefaultTextHoldsEveryKeyWithItsDefault) {
    const std::string text = DefaultText();
    ASSERT_EQ(text.size(), 2830u);
    const auto file = ini::Snapshot::FromText(text);
    for (const SettingsKey& k : SettingsKeys()) {
        SCOPED_TRACE(k.key);
        // A sentinel fallback proves the key is in the file, not just defaulted.
        if (k.form == ValueForm::Decimal || k.form == ValueForm::SkinName)
            EXPECT_EQ(file.ReadString(k.section, k.key, "<absent>", k.bufferSize), k.defaultText);
        else
            EXPECT_EQ(file.ReadInt(k.section, k.key, -12345), std::stoi(k.defaultText));
    }
}

void ExpectDefaults(const ModSettingsRecord& r) {
    EXPECT_TRUE(r.EnableModPresentation);
    EXPECT_TRUE(r.EnableMod);
    EXPECT_FALSE(r.UseGamepad);
    EXPECT_TRUE(r.SwapMode);
    EXPECT_FALSE(r.PossessCurse);
    EXPECT_FALSE(r.InmortalPossessCurse);
    EXPECT_EQ(r.PossessionMode, 0);
    EXPECT_FALSE(r.LegalAssassinMode);
    EXPECT_TRUE(r.PedPersonality);
    EXPECT_TRUE(r.SetLastSkinOnLoad);
    EXPECT_TRUE(r.FlightFireEffect);
    EXPECT_FALSE(r.FlightSetImmunities);
    EXPECT_FALSE(r.OldCJSwapFailAnim);
    EXPECT_TRUE(r.EnableDeadEffect);
    EXPECT_EQ(r.DeadEffectSpeed, "0.2");
    EXPECT_EQ(r.LastSkin, 0);
    EXPECT_EQ(r.LastSPSkin, "ANDRE");
    EXPECT_TRUE(r.CJPedBehaviorMode);
    EXPECT_FALSE(r.RemovePedGenderLimits);
    EXPECT_FALSE(r.PedMode18Plus);
    EXPECT_EQ(r.DeadPossessionKey, 6);
    EXPECT_EQ(r.SwapKey, 9);
    EXPECT_EQ(r.CJkey, 5);
    EXPECT_EQ(r.FlightKey, 9);
    EXPECT_EQ(r.FlightHighKey, 9);
    EXPECT_EQ(r.IncreaseHeightKey, 1);
    EXPECT_EQ(r.DecreaseHeightKey, 2);
    EXPECT_EQ(r.ExitFlightModeKey, 8);
    EXPECT_EQ(r.FlightSpeedMult, "2.0");
    EXPECT_EQ(r.FlightDirectionLimit, "12.0");
    EXPECT_EQ(r.FlightElevationMult, "5.0");
    EXPECT_EQ(r.FlightHSFXEnabledAt, "100.0");
    EXPECT_EQ(r.FlightDistGrndDSP, "-4.0");
    EXPECT_TRUE(r.UseFlightCamera);
}

TEST(ModSettings, LoadOfDefaultTextAndOfMissingFileGiveDefaults) {
    LogCapture log;
    ExpectDefaults(LoadText(DefaultText()));
    ModSettingsRecord missing;
    LoadSettings(::testing::TempDir() + "/no_such_settings.ini", missing);
    ExpectDefaults(missing);
    EXPECT_TRUE(log.errors.empty());
}

TEST(ModSettings, ReadRulesPerForm) {
    LogCapture log;
    const ModSettingsRecord r = LoadText(
        "[main]\r\nusegamepad=7\r\nEnableMod=abc\r\nPossessionMode=3\r\nLastSkin=290\r\n"
        "LastSPSkin=andre_longer\r\nDeadEffectSpeed=0.123456789012\r\nSwapMode=-1\r\n"
        "[KeySetting]\r\nSwapKey=5\r\nCJkey=99\r\nDecreaseHeightKey=7\r\nFlightKey=14\r\n");
    EXPECT_TRUE(r.UseGamepad);
    EXPECT_FALSE(r.EnableMod);
    EXPECT_TRUE(r.SwapMode);
    EXPECT_EQ(r.PossessionMode, 0);
    EXPECT_EQ(r.LastSkin, 290);
    EXPECT_EQ(r.LastSPSkin, "andre_l");
    EXPECT_EQ(r.DeadEffectSpeed, "0.1234567");
    EXPECT_EQ(r.SwapKey, 9);
    EXPECT_EQ(r.CJkey, 9);
    EXPECT_EQ(r.DecreaseHeightKey, 9);
    EXPECT_EQ(r.FlightKey, 7);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("[ 5 ]"), std::string::npos);
    EXPECT_NE(log.errors[1].find("[ 99 ]"), std::string::npos);
    EXPECT_NE(log.errors[2].find("[ 7 ]"), std::string::npos);
    for (int mode : {1, 2}) {
        const auto m = LoadText("[Main]\r\nPossessionMode=" + std::to_string(mode) + "\r\n");
        EXPECT_EQ(m.PossessionMode, mode);
    }
    EXPECT_EQ(LoadText("[Main]\r\nPossessionMode=-1\r\n").PossessionMode, 0);
    EXPECT_EQ(LoadText("[Main]\r\nLastSkin=abc\r\n").LastSkin, 0);
}

TEST(ModSettings, ComposeSaveOrderSourcesAndForms) {
    LogCapture log;
    ModSettingsRecord rec;
    rec.EnableModPresentation = false;
    rec.LastSkin = 290;
    rec.LastSPSkin = "andre";
    rec.PedMode18Plus = false;
    rec.DeadPossessionKey = 6;
    rec.SwapKey = 9;
    rec.CJkey = 5;
    rec.FlightKey = 7;
    rec.FlightHighKey = 12; // invalid: written as 16 with a message
    rec.IncreaseHeightKey = 1;
    rec.DecreaseHeightKey = 2;
    rec.ExitFlightModeKey = 8;
    rec.FlightDirectionLimit = "12.00";
    rec.FlightElevationMult = "5.0";
    rec.FlightSpeedMult = "2.55";
    rec.FlightHSFXEnabledAt = "100.0";
    rec.FlightDistGrndDSP = "-4.0";
    rec.UseFlightCamera = true;
    // Record values that a save must not use: the main page's controls win.
    rec.EnableMod = false;
    rec.DeadEffectSpeed = "0.99";
    MainPageValues page;
    page.EnableMod = true;
    page.UseGamepad = true;
    page.PossessionMode = 2;
    page.DeadEffectSpeed = 0.25;
    page.CJPedBehaviorMode = true;
    const auto writes = ComposeSave(rec, page);
    const std::vector<std::string> expected = {"Main/EnableModPresentation=0",
                                               "Main/EnableMod=1",
                                               "Main/UseGamepad=1",
                                               "Main/SwapMode=0",
                                               "Main/PossessCurse=0",
                                               "Main/InmortalPossessCurse=0",
                                               "Main/PossessionMode=2",
                                               "Main/LegalAssassinMode=0",
                                               "Main/PedPersonality=0",
                                               "Main/SetLastSkinOnLoad=0",
                                               "Main/FlightFireEffect=0",
                                               "Main/FlightSetImmunities=0",
                                               "Main/OldCJSwapFailAnim=0",
                                               "Main/EnableDeadEffect=0",
                                               "Main/DeadEffectSpeed=0.2",
                                               "Main/LastSkin=290",
                                               "Main/LastSPSkin=andre",
                                               "PedInteraction/CJPedBehaviorMode=1",
                                               "PedInteraction/RemovePedGenderLimits=0",
                                               "PedInteraction/PedMode18Plus=0",
                                               "KeySetting/DeadPossessionKey=11",
                                               "KeySetting/SwapKey=16",
                                               "KeySetting/CJkey=10",
                                               "KeySetting/FlightKey=14",
                                               "KeySetting/FlightHighKey=16",
                                               "KeySetting/IncreaseHeightKey=17",
                                               "KeySetting/DecreaseHeightKey=6",
                                               "KeySetting/ExitFlightModeKey=15",
                                               "FlightOptions/FlightDirectionLimit=12.00",
                                               "FlightOptions/FlightElevationMult=5.0",
                                               "FlightOptions/FlightSpeedMult=2.55",
                                               "FlightOptions/FlightHSFXEnabledAt=100.0",
                                               "FlightOptions/FlightDistGrndDSP=-4.0",
                                               "FlightOptions/UseFlightCamera=1"};
    ASSERT_EQ(writes.size(), expected.size());
    for (std::size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i].section + "/" + writes[i].key + "=" + writes[i].value, expected[i])
            << i;
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("[ 12 ]"), std::string::npos);
    EXPECT_NE(log.errors[0].find("16 (Sprint Key)"), std::string::npos);
}

TEST(ModSettings, FirstSaveWithoutFileHoldsOnlyTheKeys) {
    LogCapture log;
    const ModSettingsRecord initial; // the record's values at process start
    const std::string text = ini::ApplyWrites("", ComposeSave(initial, MainPageValues{}));
    EXPECT_EQ(
        text,
        "[Main]\r\nEnableModPresentation=1\r\nEnableMod=0\r\nUseGamepad=0\r\nSwapMode=0\r\n"
        "PossessCurse=0\r\nInmortalPossessCurse=0\r\nPossessionMode=0\r\nLegalAssassinMode=0\r\n"
        "PedPersonality=0\r\nSetLastSkinOnLoad=0\r\nFlightFireEffect=0\r\nFlightSetImmunities=0\r\n"
        "OldCJSwapFailAnim=0\r\nEnableDeadEffect=0\r\nDeadEffectSpeed=0.0\r\nLastSkin=0\r\n"
        "LastSPSkin=\r\n[PedInteraction]\r\nCJPedBehaviorMode=0\r\nRemovePedGenderLimits=0\r\n"
        "PedMode18Plus=1\r\n[KeySetting]\r\nDeadPossessionKey=4\r\nSwapKey=4\r\nCJkey=4\r\n"
        "FlightKey=4\r\nFlightHighKey=4\r\nIncreaseHeightKey=4\r\nDecreaseHeightKey=4\r\n"
        "ExitFlightModeKey=4\r\n[FlightOptions]\r\nFlightDirectionLimit=\r\n"
        "FlightElevationMult=\r\nFlightSpeedMult=\r\nFlightHSFXEnabledAt=\r\n"
        "FlightDistGrndDSP=\r\nUseFlightCamera=1\r\n");
}

TEST(ModSettings, SaveOfLoadedDefaultsChangesNoByte) {
    LogCapture log;
    const std::string text = DefaultText();
    const ModSettingsRecord r = LoadText(text);
    MainPageValues page;
    page.EnableMod = r.EnableMod;
    page.UseGamepad = r.UseGamepad;
    page.SwapMode = r.SwapMode;
    page.PossessCurse = r.PossessCurse;
    page.InmortalPossessCurse = r.InmortalPossessCurse;
    page.PossessionMode = r.PossessionMode;
    page.LegalAssassinMode = r.LegalAssassinMode;
    page.PedPersonality = r.PedPersonality;
    page.SetLastSkinOnLoad = r.SetLastSkinOnLoad;
    page.FlightFireEffect = r.FlightFireEffect;
    page.FlightSetImmunities = r.FlightSetImmunities;
    page.OldCJSwapFailAnim = r.OldCJSwapFailAnim;
    page.EnableDeadEffect = r.EnableDeadEffect;
    page.DeadEffectSpeed = ParseDecimal(r.DeadEffectSpeed);
    page.CJPedBehaviorMode = r.CJPedBehaviorMode;
    page.RemovePedGenderLimits = r.RemovePedGenderLimits;
    EXPECT_EQ(ini::ApplyWrites(text, ComposeSave(r, page)), text);
    // A changed flight key moves one line only.
    ModSettingsRecord changed = r;
    changed.FlightKey = 7;
    std::string expected = text;
    const std::size_t at = expected.find("FlightKey=16");
    expected.replace(at, 12, "FlightKey=14");
    EXPECT_EQ(ini::ApplyWrites(text, ComposeSave(changed, page)), expected);
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
