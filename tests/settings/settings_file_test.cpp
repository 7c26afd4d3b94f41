// The open settings file while another program (the mod's in-game panel) rewrites it: what the
// record takes, what it leaves, and that the tool's own save and a half-written file are not
// taken as another program's change.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "golden.h"
#include "settings_lines.h"
#include "settings/settings_file.h"

namespace {

using Kind = SettingsFile::OutsideChange::Kind;

std::string DefaultText() {
    std::string text;
    EXPECT_TRUE(
        golden::ReadFile(std::string(DRAVELINK_SOURCE_DIR) + "/resources/dravelink.ini", text));
    return text;
}

// The record's values as a save writes them.
std::vector<std::string> Texts(const ModSettingsRecord& record) {
    std::vector<std::string> texts;
    for (const ini::KeyWrite& key : ComposeSave(record).writes) {
        texts.push_back(key.key + "=" + key.value);
    }
    return texts;
}

class OutsideChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(DefaultText());
        EXPECT_TRUE(file.Load().empty());
        file.RememberValues(file.Record());
    }
    void TearDown() override { std::remove(path.c_str()); }
    void Write(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
    std::string Read() const {
        std::string text;
        golden::ReadFile(path, text);
        return text;
    }

    // CTest runs the tests of this program in parallel processes.
    const std::string path =
        ::testing::TempDir() + "/" + std::to_string(::getpid()) + "_outside.ini";
    SettingsFile file{path};
};

TEST_F(OutsideChangeTest, TheRecordTakesWhatOnlyTheOtherProgramChangedAndASaveWritesBoth) {
    // The user changed the possession mode; the other program changed it too, and two more.
    ModSettingsRecord values = file.Record();
    values.PossessionMode = 2;
    const std::string theirs = WithLines(DefaultText(), {{"SwapMode=1", "SwapMode=0"},
                                                         {"PossessionMode=0", "PossessionMode=1"},
                                                         {"FlightKey=16", "FlightKey=14"}});
    Write(theirs);

    const SettingsFile::OutsideChange change = file.TakeOutsideChanges(values);
    EXPECT_EQ(Kind::Read, change.kind);
    EXPECT_EQ((std::vector<std::string>{"SwapMode", "FlightKey"}), change.taken);
    EXPECT_TRUE(change.errors.empty());
    EXPECT_FALSE(file.Record().SwapMode);
    EXPECT_EQ(7, file.Record().FlightKey);
    EXPECT_EQ(0, file.Record().PossessionMode) << "the user's value is not the record's to take";

    // Known now: nothing more to take, and a save writes the user's value over theirs.
    values.SwapMode = file.Record().SwapMode;
    values.FlightKey = file.Record().FlightKey;
    file.RememberValuesOf(values, change.taken);
    EXPECT_EQ(Kind::None, file.TakeOutsideChanges(values).kind);
    const SettingsFile::SaveResult save = file.Save(values);
    EXPECT_TRUE(save.ok);
    EXPECT_TRUE(save.keptFromFile.empty());
    EXPECT_EQ(WithLines(theirs, {{"PossessionMode=1", "PossessionMode=2"}}), Read());
}

TEST_F(OutsideChangeTest, TheToolsOwnSaveIsNoOutsideChange) {
    ModSettingsRecord values = file.Record();
    values.UseGamepad = true;
    ASSERT_TRUE(file.Save(values).ok);
    file.RememberValues(values);
    const SettingsFile::OutsideChange change = file.TakeOutsideChanges(values);
    EXPECT_EQ(Kind::None, change.kind);
    EXPECT_TRUE(change.taken.empty());
}

// Each state a rewrite in place passes through is read again later, the record untouched;
// the whole file is then taken.
TEST_F(OutsideChangeTest, AFileCaughtHalfwayThroughARewriteIsReadAgainLater) {
    const std::string theirs =
        WithLines(DefaultText(), {{"UseFlightCamera=1", "UseFlightCamera=0"}});
    const ModSettingsRecord before = file.Record();
    const std::size_t cutInTheLastKey = theirs.find("UseFlightCamera=") + 10;
    for (const std::size_t size : {std::size_t{0}, theirs.size() / 3, cutInTheLastKey}) {
        SCOPED_TRACE(size);
        Write(theirs.substr(0, size));
        EXPECT_EQ(Kind::Unsettled, file.TakeOutsideChanges(before).kind);
        EXPECT_EQ(Texts(before), Texts(file.Record()));
    }
    Write(theirs);
    const SettingsFile::OutsideChange change = file.TakeOutsideChanges(before);
    EXPECT_EQ(Kind::Read, change.kind);
    EXPECT_EQ(std::vector<std::string>{"UseFlightCamera"}, change.taken);
    EXPECT_FALSE(file.Record().UseFlightCamera);
}

TEST_F(OutsideChangeTest, AFileDeletedIsToldOnceTheValuesStayAndASaveWritesItAnew) {
    ModSettingsRecord values = file.Record();
    values.SwapMode = false;
    std::remove(path.c_str());
    EXPECT_EQ(Kind::Gone, file.TakeOutsideChanges(values).kind);
    EXPECT_EQ(Kind::None, file.TakeOutsideChanges(values).kind) << "told once";
    EXPECT_TRUE(file.Record().SwapMode);
    const SettingsFile::SaveResult save = file.Save(values);
    EXPECT_TRUE(save.ok);
    const ini::Snapshot written = ini::Snapshot::FromText(Read());
    for (const ini::KeyWrite& key : ComposeSave(values).writes) {
        EXPECT_EQ(key.value, written.ReadString(key.section, key.key, "(missing)", 100)) << key.key;
    }
}

// A save that fails because the file and its folder are gone has told the user: the file gone
// is no news afterwards.
TEST(OutsideChange, AFileGoneIsNoNewsAfterASaveFoundItSo) {
    const std::filesystem::path folder =
        ::testing::TempDir() + "/" + std::to_string(::getpid()) + "_folder";
    std::filesystem::create_directories(folder);
    SettingsFile file((folder / "dravelink.ini").string());
    std::ofstream(folder / "dravelink.ini", std::ios::binary) << DefaultText();
    EXPECT_TRUE(file.Load().empty());
    std::filesystem::remove_all(folder);
    std::ofstream(folder, std::ios::binary) << "not a folder";
    EXPECT_FALSE(file.Save(file.Record()).ok);
    EXPECT_EQ(Kind::None, file.TakeOutsideChanges(file.Record()).kind);
    std::filesystem::remove(folder);
}

// A file made again after it was deleted is a new file: the keys it holds are taken.
TEST_F(OutsideChangeTest, AFileMadeAgainAfterItWasDeletedIsTaken) {
    const ModSettingsRecord values = file.Record();
    std::remove(path.c_str());
    ASSERT_EQ(Kind::Gone, file.TakeOutsideChanges(values).kind);
    Write("[Main]\r\nSwapMode=0\r\n");
    const SettingsFile::OutsideChange change = file.TakeOutsideChanges(values);
    EXPECT_EQ(Kind::Read, change.kind);
    EXPECT_EQ(std::vector<std::string>{"SwapMode"}, change.taken);
    EXPECT_FALSE(file.Record().SwapMode);
}

} // namespace
