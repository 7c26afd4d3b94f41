/*
 * Tests the mod's settings layer: the table of keys with their sections and default texts, loading
 * a file into a ModSettingsRecord, and composing the writes that save it. A load goes through a
 * real temporary file and LoadSettings, which fills the record and returns the messages for the
 * error log. ComposeSave turns a record into one KeyWrite per table key plus messages, and
 * ini::ApplyWrites shows what those writes make of a text. Key settings live in the record as
 * table positions and in the file as key codes, converted as the key table does.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "golden.h"
#include "settings/decimal_text.h"
#include "settings/mod_settings.h"

namespace {

// This is the shipped default settings text from the source tree. A failed read is flagged, but
// the empty text is still returned, so the checks that use it fail as well.
std::string DefaultText() {
    std::string text;
    EXPECT_TRUE(
        golden::ReadFile(std::string(DRAVELINK_SOURCE_DIR) + "/resources/dravelink.ini", text));
    return text;
}

// Loads a text through a real file, as the program does; the messages for the error log go to
// `errors`. The file name carries the process id: CTest runs tests of this program in parallel
// processes.
ModSettingsRecord LoadText(const std::string& text, std::vector<std::string>& errors) {
    const std::string path = ::testing::TempDir() + "/" + std::to_string(::getpid()) + "_load.ini";
    std::ofstream(path, std::ios::binary) << text;
    ModSettingsRecord r;
    // LoadSettings fills the record and returns the messages. The file is removed before the
    // caller checks the record, so no other test sees it.
    errors = LoadSettings(path, r);
    std::remove(path.c_str());
    return r;
}

// The same for a text that must load without a message.
ModSettingsRecord LoadText(const std::string& text) {
    std::vector<std::string> errors;
    ModSettingsRecord r = LoadText(text, errors);
    EXPECT_TRUE(errors.empty());
    return r;
}

// What a save of the record writes, as "Section/Key=value" lines.
std::vector<std::string> Lines(const std::vector<ini::KeyWrite>& writes) {
    std::vector<std::string> lines;
    for (const ini::KeyWrite& w : writes)
        lines.push_back(w.section + "/" + w.key + "=" + w.value);
    return lines;
}

// `expected` stands in `lines` in the same order, other lines possibly between them.
void ExpectInOrder(const std::vector<std::string>& lines,
                   const std::vector<std::string>& expected) {
    // The match is greedy: a line advances `next` only when it equals the next expected line, so
    // an expected line seen before its turn does not count. On failure, the message names the
    // first expected line not matched.
    std::size_t next = 0;
    for (const std::string& line : lines) {
        if (next < expected.size() && line == expected[next]) {
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size())
        << "missing or out of order: " << (next < expected.size() ? expected[next] : "");
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only pieces ended by CRLF are kept, and a lone LF stays inside its line. For example,
    // "a\r\nb" yields just "a".
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(ModSettings, InitialValuesOfANewRecord) {
    // A default-constructed record has every flag true, every number 0 and every text empty. These
    // are not the values a load of the default text gives (see ExpectDefaults).
    const ModSettingsRecord r;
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
    // The path is relative, so it resolves against the working directory of the process.
    EXPECT_EQ(SettingsFilePath(), "../cleo/dravelink.ini");
}

// The default text's value lines, as "Section/Key=value", in file order.
std::vector<std::string> DefaultTextKeys() {
    std::vector<std::string> keys;
    std::string section;
    std::istringstream in(DefaultText());
    for (std::string line; std::getline(in, line);) {
        // Lines are split on LF and a trailing CR is dropped, so CRLF and LF files read alike.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A header needs at least one character between its brackets, so "[]" keeps the previous
        // section. A value line is kept whole and untrimmed, so it must match the table's text
        // byte for byte.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            section = line.substr(1, line.size() - 2);
        else if (const std::size_t eq = line.find('='); eq != std::string::npos)
            keys.push_back(section + "/" + line);
    }
    return keys;
}

TEST(ModSettings, TheTableHoldsEveryKeyOfTheDefaultTextOnceWithItsSectionAndDefault) {
    std::vector<std::string> table;
    // Each table entry is put in the "Section/Key=default" form that DefaultTextKeys gives for a
    // line of the file.
    for (const SettingsKey& k : SettingsKeys())
        table.push_back(std::string(k.section) + "/" + k.key + "=" + k.defaultText);
    std::vector<std::string> text = DefaultTextKeys();
    // Equal counts and equal sorted lists mean every text line has its table entry. adjacent_find
    // on the sorted table catches an entry listed twice.
    EXPECT_EQ(text.size(), SettingsKeys().size());
    std::sort(table.begin(), table.end());
    std::sort(text.begin(), text.end());
    EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end()) << "a key twice";
    EXPECT_EQ(table, text);
}

TEST(ModSettings, DefaultTextHoldsEveryKeyWithItsDefault) {
    const std::string text = DefaultText();
    ASSERT_FALSE(text.empty());
    const auto file = ini::Snapshot::FromText(text);
    for (const SettingsKey& k : SettingsKeys()) {
        // Decimal and skin-name keys are compared as text, read with their form's buffer size, so
        // a default too long for that buffer comes back cut and fails. All other forms are
        // compared as integers.
        SCOPED_TRACE(k.key);
        // A sentinel fallback proves the key is in the file, not just defaulted.
        if (k.form == ValueForm::Decimal || k.form == ValueForm::SkinName)
            EXPECT_EQ(file.ReadString(k.section, k.key, "<absent>", ReadBufferSize(k.form)),
                      k.defaultText);
        else
            EXPECT_EQ(file.ReadInt(k.section, k.key, -12345), std::stoi(k.defaultText));
    }
}

// This is what a load of the default text gives. Key values are table positions, not the file's
// codes: for example, FlightKey 9 stands for code 16 (Sprint) and DeadPossessionKey 6 for code 11.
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
    ExpectDefaults(LoadText(DefaultText()));
    ModSettingsRecord missing;
    // A missing file is no error: LoadSettings returns no message and the record still gets every
    // default.
    EXPECT_TRUE(LoadSettings(::testing::TempDir() + "/no_such_settings.ini", missing).empty());
    ExpectDefaults(missing);
}

TEST(ModSettings, ReadRulesPerForm) {
    std::vector<std::string> errors;
    // Both the section and the key names are written in lower case here, to show that names match
    // in any case.
    const ModSettingsRecord r =
        LoadText("[main]\r\nusegamepad=7\r\nEnableMod=abc\r\nPossessionMode=3\r\nLastSkin=290\r\n"
                 "LastSPSkin=andre_longer\r\nDeadEffectSpeed=0.123456789012\r\nSwapMode=-1\r\n"
                 "[KeySetting]\r\nSwapKey=5\r\nCJkey=99\r\nDecreaseHeightKey=7\r\nFlightKey=14\r\n",
                 errors);
    // Flags take any non-zero integer as true (7 and -1 both give true), while unreadable text
    // such as "abc" reads as 0.
    EXPECT_TRUE(r.UseGamepad);
    EXPECT_FALSE(r.EnableMod);
    EXPECT_TRUE(r.SwapMode);
    // A PossessionMode outside 0..2 becomes 0; the loop below shows that 1 and 2 are kept.
    EXPECT_EQ(r.PossessionMode, 0);
    EXPECT_EQ(r.LastSkin, 290);
    // Texts are cut to their read buffer: the skin name keeps 7 characters and the decimal keeps
    // 9, so "0.123456789012" becomes "0.1234567".
    EXPECT_EQ(r.LastSPSkin, "andre_l");
    EXPECT_EQ(r.DeadEffectSpeed, "0.1234567");
    // Codes 5, 99 and 7 are not in the key table, so each of them falls back to position 9. Code
    // 14 is valid and reads as position 7.
    EXPECT_EQ(r.SwapKey, 9);
    EXPECT_EQ(r.CJkey, 9);
    EXPECT_EQ(r.DecreaseHeightKey, 9);
    EXPECT_EQ(r.FlightKey, 7);
    // There is one message per invalid key code, in the order SwapKey, CJkey, DecreaseHeightKey,
    // each naming its code.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("[ 5 ]"), std::string::npos);
    EXPECT_NE(errors[1].find("[ 99 ]"), std::string::npos);
    EXPECT_NE(errors[2].find("[ 7 ]"), std::string::npos);
    for (int mode : {1, 2}) {
        const auto m = LoadText("[Main]\r\nPossessionMode=" + std::to_string(mode) + "\r\n");
        EXPECT_EQ(m.PossessionMode, mode);
    }
    EXPECT_EQ(LoadText("[Main]\r\nPossessionMode=-1\r\n").PossessionMode, 0);
    EXPECT_EQ(LoadText("[Main]\r\nLastSkin=abc\r\n").LastSkin, 0);
}

// The main page's values as the window puts them into the record it saves: every switch of the
// page `ticked`, the possession mode and the speed text given.
void SetMainPage(ModSettingsRecord& r, bool ticked, int mode, const std::string& speed) {
    // These member pointers cover the 14 flags the main page sets. EnableModPresentation,
    // PedMode18Plus and UseFlightCamera are not among them and keep their values.
    for (bool ModSettingsRecord::*flag :
         {&ModSettingsRecord::EnableMod, &ModSettingsRecord::UseGamepad,
          &ModSettingsRecord::SwapMode, &ModSettingsRecord::PossessCurse,
          &ModSettingsRecord::InmortalPossessCurse, &ModSettingsRecord::LegalAssassinMode,
          &ModSettingsRecord::PedPersonality, &ModSettingsRecord::SetLastSkinOnLoad,
          &ModSettingsRecord::FlightFireEffect, &ModSettingsRecord::FlightSetImmunities,
          &ModSettingsRecord::OldCJSwapFailAnim, &ModSettingsRecord::EnableDeadEffect,
          &ModSettingsRecord::CJPedBehaviorMode, &ModSettingsRecord::RemovePedGenderLimits})
        r.*flag = ticked;
    r.PossessionMode = mode;
    r.DeadEffectSpeed = speed;
}

TEST(ModSettings, ComposeSaveOrderAndForms) {
    ModSettingsRecord rec;
    rec.EnableModPresentation = false;
    rec.LastSkin = 290;
    rec.LastSPSkin = "andre";
    rec.PedMode18Plus = false;
    // Positions become codes on save: 6 to 11, 9 to 16, 5 to 10, 7 to 14, 1 to 17, 2 to 6 and 8 to
    // 15. Position 12 lies past the 12-entry table.
    rec.DeadPossessionKey = 6;
    rec.SwapKey = 9;
    rec.CJkey = 5;
    rec.FlightKey = 7;
    rec.FlightHighKey = 12; // invalid: written as 16 with a message
    rec.IncreaseHeightKey = 1;
    rec.DecreaseHeightKey = 2;
    rec.ExitFlightModeKey = 8;
    // Decimal texts are saved as given: "12.00" and "2.55" are not reformatted.
    rec.FlightDirectionLimit = "12.00";
    rec.FlightElevationMult = "5.0";
    rec.FlightSpeedMult = "2.55";
    rec.FlightHSFXEnabledAt = "100.0";
    rec.FlightDistGrndDSP = "-4.0";
    rec.UseFlightCamera = true;
    // The page clears its flags first, and three of them are then set again, so the save shows
    // both 0 and 1 values.
    SetMainPage(rec, false, 2, "0.2");
    rec.EnableMod = true;
    rec.UseGamepad = true;
    rec.CJPedBehaviorMode = true;
    const SettingsWrites save = ComposeSave(rec);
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
    // The mod's keys in their order and forms; a key added to the table may stand between them.
    ExpectInOrder(Lines(save.writes), expected);
    // There are as many writes as the table has keys, and exactly one message, for the invalid
    // FlightHighKey position.
    EXPECT_EQ(save.writes.size(), SettingsKeys().size());
    ASSERT_EQ(save.errors.size(), 1u);
    EXPECT_NE(save.errors[0].find("[ 12 ]"), std::string::npos);
    EXPECT_NE(save.errors[0].find("16 (Sprint Key)"), std::string::npos);
}

TEST(ModSettings, FirstSaveWithoutFileHoldsOnlyTheKeys) {
    // This is a fresh record whose main page then clears its flags and sets mode 0 and speed
    // "0.0"; that state is what the program saves when no file exists yet.
    ModSettingsRecord initial; // the record's values at process start
    SetMainPage(initial, false, 0, "0.0");
    const SettingsWrites save = ComposeSave(initial);
    EXPECT_TRUE(save.errors.empty());
    // Applied to an empty text, the writes create the section headers in the order they are first
    // used, with their keys under them. Position 0 becomes code 4 (Action), and an empty text
    // becomes a bare "Key=" line.
    const std::string text = ini::ApplyWrites("", save.writes);
    ExpectInOrder(
        SplitLines(text),
        SplitLines(
            "[Main]\r\nEnableModPresentation=1\r\nEnableMod=0\r\nUseGamepad=0\r\nSwapMode=0\r\n"
            "PossessCurse=0\r\nInmortalPossessCurse=0\r\nPossessionMode=0\r\nLegalAssassinMode="
            "0\r\n"
            "PedPersonality=0\r\nSetLastSkinOnLoad=0\r\nFlightFireEffect=0\r\nFlightSetImmunities="
            "0\r\n"
            "OldCJSwapFailAnim=0\r\nEnableDeadEffect=0\r\nDeadEffectSpeed=0.0\r\nLastSkin=0\r\n"
            "LastSPSkin=\r\n[PedInteraction]\r\nCJPedBehaviorMode=0\r\nRemovePedGenderLimits=0\r\n"
            "PedMode18Plus=1\r\n[KeySetting]\r\nDeadPossessionKey=4\r\nSwapKey=4\r\nCJkey=4\r\n"
            "FlightKey=4\r\nFlightHighKey=4\r\nIncreaseHeightKey=4\r\nDecreaseHeightKey=4\r\n"
            "ExitFlightModeKey=4\r\n[FlightOptions]\r\nFlightDirectionLimit=\r\n"
            "FlightElevationMult=\r\nFlightSpeedMult=\r\nFlightHSFXEnabledAt=\r\n"
            "FlightDistGrndDSP=\r\nUseFlightCamera=1\r\n"));
    // Nothing but the sections and their keys.
    std::size_t keys = 0;
    // Header lines hold no '=', so counting lines with '=' counts keys. Together with the in-order
    // check above, this leaves no room for extra value lines.
    for (const std::string& line : SplitLines(text))
        keys += line.find('=') != std::string::npos;
    EXPECT_EQ(keys, SettingsKeys().size());
}

TEST(ModSettings, SaveOfLoadedDefaultsChangesNoByte) {
    const std::string text = DefaultText();
    ModSettingsRecord r = LoadText(text);
    // The speed as its control gives it back.
    r.DeadEffectSpeed = FormatDecimal(ParseDecimal(r.DeadEffectSpeed));
    // Every write repeats the file's own value, so ApplyWrites must leave the text byte for byte
    // as it was, line endings and order included.
    EXPECT_EQ(ini::ApplyWrites(text, ComposeSave(r).writes), text);
    // A changed flight key moves one line only.
    ModSettingsRecord changed = r;
    changed.FlightKey = 7;
    std::string expected = text;
    // "FlightKey=16" is 12 characters long, and no other key name ends in FlightKey, so find lands
    // on FlightKey's own line. Position 7 saves as code 14 (Jump).
    const std::size_t at = expected.find("FlightKey=16");
    expected.replace(at, 12, "FlightKey=14");
    const SettingsWrites save = ComposeSave(changed);
    EXPECT_EQ(ini::ApplyWrites(text, save.writes), expected);
    // A valid position gives no message, so the changed save adds none.
    EXPECT_TRUE(save.errors.empty());
}

} // namespace
