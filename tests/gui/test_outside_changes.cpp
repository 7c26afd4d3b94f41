// Another program (the mod's in-game options panel) writing the settings file while the window
// shows: what the controls follow, what they keep, and what the title line says.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/choice.h>
#include <wx/process.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "settings/ini_file.h"
#include "settings/mod_settings.h"

using namespace guitest;
namespace fs = std::filesystem;

namespace {

const wxString MainTitle = "Mod Options";
const wxString Updated = "Settings Updated from the Game!";
const wxString Deleted = "The dravelink.ini file was deleted!";
const wxString Saved = "Settings Saved!";
// The time within which a setting the user did not touch shows the other program's value.
constexpr int FollowMs = 2000;

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The other program, run without waiting for it: it rewrites the file in place key by key
// (tests/support/rewrite_in_place.py), holding each rewrite halfway for a while.
class OtherProgram : public wxProcess {
public:
    OtherProgram(const fs::path& file, const std::vector<std::string>& writes) {
        std::vector<std::string> args = {"/usr/bin/python3",
                                         DRAVELINK_SOURCE_DIR "/tests/support/rewrite_in_place.py",
                                         file.string(),
                                         "--gap",
                                         "100",
                                         "--torn",
                                         "500",
                                         "--cut-in",
                                         "SwapMode"};
        args.insert(args.end(), writes.begin(), writes.end());
        std::vector<const char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(arg.c_str());
        }
        argv.push_back(nullptr);
        EXPECT_GT(wxExecute(argv.data(), wxEXEC_ASYNC, this), 0);
    }
    void OnTerminate(int /*pid*/, int status) override {
        m_status = status;
        m_ended = true;
    }
    bool Ended() const { return m_ended; }
    int Status() const { return m_status; }

private:
    bool m_ended = false;
    int m_status = -1;
};

class OutsideChangesTest : public ::testing::Test {
protected:
    void SetUp() override { wxUIActionSimulator().MouseMove(0, 0); }
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }
    void Start(const std::string& settings) {
        game.writeSettings(settings);
        w = CreateShownWindow();
    }
    bool Ticked(Page* page, const char* key) const {
        return ControlFor<wxCheckBox>(page, key)->GetValue();
    }
    int Selection(Page* page, const char* key) const {
        return ControlFor<wxChoice>(page, key)->GetSelection();
    }
    // Lets the event loop run until the other program has ended, checking at every turn that
    // the window shows nothing of a half-written file: these settings are off in every whole
    // state of the file, and on where a read caught halfway lacks them.
    void RunWhileWriting(OtherProgram& other) {
        const char* const missingWhenTorn[] = {"EnableDeadEffect", "FlightFireEffect",
                                               "CJPedBehaviorMode"};
        bool tornShown = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const char* key : missingWhenTorn) {
                    tornShown = tornShown || Ticked(w->Main(), key);
                }
                return other.Ended();
            },
            20000));
        EXPECT_EQ(0, other.Status());
        EXPECT_FALSE(tornShown) << "a half-written file was taken";
    }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

// Set in the file at start so that a half-written file shows otherwise (RunWhileWriting).
const Lines OffAtStart = {{"EnableDeadEffect=1", "EnableDeadEffect=0"},
                          {"FlightFireEffect=1", "FlightFireEffect=0"},
                          {"CJPedBehaviorMode=1", "CJPedBehaviorMode=0"}};

// The main page shows; the user has ticked one setting and chosen a possession mode. The other
// program changes the mode too, and three settings the user did not touch.
TEST_F(OutsideChangesTest, UntouchedSettingsFollowPendingEditsStayAndASaveWritesBoth) {
    Start(DefaultWith(OffAtStart));
    ASSERT_TRUE(w->Watch().UsesSystemWatch());
    RealClick(ControlFor<wxCheckBox>(w->Main(), "UseGamepad"));
    ASSERT_TRUE(RunUntil([this] { return Ticked(w->Main(), "UseGamepad"); }));
    Choose(ControlFor<wxChoice>(w->Main(), "PossessionMode"), 2);

    OtherProgram other(game.settingsFile(),
                       {"Main.SwapMode=0", "Main.PossessionMode=1", "KeySetting.FlightKey=14",
                        "FlightOptions.UseFlightCamera=0"});
    RunWhileWriting(other);
    const Lines theirs = {{"SwapMode=1", "SwapMode=0"},
                          {"PossessionMode=0", "PossessionMode=1"},
                          {"FlightKey=16", "FlightKey=14"},
                          {"UseFlightCamera=1", "UseFlightCamera=0"}};
    ASSERT_EQ(DefaultWith(OffAtStart + theirs), game.readSettings());

    EXPECT_TRUE(RunUntil(
        [this] {
            return !Ticked(w->Main(), "SwapMode") && Selection(w->Keys(), "FlightKey") == 7 &&
                   !Ticked(w->Other(), "UseFlightCamera");
        },
        FollowMs));
    EXPECT_FALSE(w->Settings().Record().SwapMode);
    EXPECT_EQ(7, w->Settings().Record().FlightKey);
    EXPECT_FALSE(w->Settings().Record().UseFlightCamera);
    EXPECT_TRUE(Ticked(w->Main(), "UseGamepad")) << "the user's edit stays";
    EXPECT_EQ(2, Selection(w->Main(), "PossessionMode")) << "the user's choice wins";
    EXPECT_EQ(Updated, w->Main()->TitleLine()->GetLabel());
    EXPECT_EQ(3500, TitleHoldMs(w));
    EXPECT_TRUE(RunUntil([this] { return w->Main()->TitleLine()->GetLabel() == MainTitle; }));

    // The save writes the user's edits and the other program's values; the file's own change
    // that the save causes is no other program's.
    const int looks = w->Watch().Looks();
    Click(Named<wxButton>(w->Main(), "Save"));
    EXPECT_EQ(DefaultWith(OffAtStart + theirs +
                          Lines{{"UseGamepad=0", "UseGamepad=1"},
                                {"PossessionMode=1", "PossessionMode=2"}}),
              game.readSettings());
    EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel());
    ASSERT_TRUE(RunUntil([&] { return w->Watch().Looks() > looks; }, FollowMs))
        << "the watch did not notice the save";
    EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel()) << "the tool's own save was taken";
    EXPECT_EQ(2, Selection(w->Main(), "PossessionMode"));
}

// The keys page shows with a choice the user has not yet kept: it stays while the record
// takes the other program's value; an untouched choice follows. The user's "Save and Close"
// then keeps the edit, and a save writes it beside the other program's.
TEST_F(OutsideChangesTest, AnEditOnTheKeysPageNotYetKeptStays) {
    Start(DefaultWith(OffAtStart));
    Click(Named<wxButton>(w->Main(), "SetKeys"));
    ASSERT_TRUE(w->Keys()->IsShown());
    Choose(ControlFor<wxChoice>(w->Keys(), "FlightKey"), 7); // "Jump", code 14

    OtherProgram other(game.settingsFile(),
                       {"KeySetting.FlightKey=18", "KeySetting.CJkey=14", "Main.SwapMode=0"});
    RunWhileWriting(other);
    EXPECT_TRUE(RunUntil([this] { return Selection(w->Keys(), "CJkey") == 7; }, FollowMs));
    EXPECT_EQ(7, Selection(w->Keys(), "FlightKey")) << "the edit not yet kept stays";
    EXPECT_EQ(10, w->Settings().Record().FlightKey) << "the record holds the file's \"Crouch\"";
    EXPECT_EQ(Updated, w->Keys()->TitleLine()->GetLabel());

    Click(Named<wxButton>(w->Keys(), "SaveAndClose"));
    Click(Named<wxButton>(w->Main(), "Save"));
    EXPECT_EQ(DefaultWith(OffAtStart + Lines{{"SwapMode=1", "SwapMode=0"},
                                             {"CJkey=10", "CJkey=14"},
                                             {"FlightKey=16", "FlightKey=14"}}),
              game.readSettings());
}

// "Close" on the keys page drops the edit: the choice then shows the other program's value.
TEST_F(OutsideChangesTest, CloseAfterwardsShowsTheOtherProgramsValue) {
    Start(DefaultWith(OffAtStart));
    Click(Named<wxButton>(w->Main(), "SetKeys"));
    Choose(ControlFor<wxChoice>(w->Keys(), "FlightKey"), 7);
    OtherProgram other(game.settingsFile(), {"KeySetting.FlightKey=18"});
    RunWhileWriting(other);
    ASSERT_TRUE(RunUntil([this] { return w->Settings().Record().FlightKey == 10; }, FollowMs));
    EXPECT_EQ(7, Selection(w->Keys(), "FlightKey"));
    Click(Named<wxButton>(w->Keys(), "Close"));
    EXPECT_EQ(10, Selection(w->Keys(), "FlightKey"));
}

// Deleted while the window shows: the title says so, the values stay, a save writes the file
// anew with every setting.
TEST_F(OutsideChangesTest, AFileDeletedIsToldAndTheNextSaveWritesItAnew) {
    Start(DefaultWith({{"SwapMode=1", "SwapMode=0"}}));
    fs::remove(game.settingsFile());
    ASSERT_TRUE(
        RunUntil([this] { return w->Main()->TitleLine()->GetLabel() == Deleted; }, FollowMs));
    EXPECT_NE(0, TitleHoldMs(w));
    EXPECT_FALSE(Ticked(w->Main(), "SwapMode"));
    EXPECT_FALSE(w->Settings().Record().SwapMode);

    Click(Named<wxButton>(w->Main(), "Save"));
    const ini::Snapshot written = ini::Snapshot::FromText(game.readSettings());
    ModSettingsRecord shown = w->Settings().Record();
    w->Main()->CommitTo(shown);
    for (const ini::KeyWrite& key : ComposeSave(shown).writes) {
        EXPECT_EQ(key.value, written.ReadString(key.section, key.key, "(missing)", 100)) << key.key;
    }
    EXPECT_EQ(0, written.ReadInt("Main", "SwapMode", -1));
}

// The cleo folder itself goes, and a file takes its place: told as the file deleted, with no
// error box; a save then fails as it would without the watch.
TEST_F(OutsideChangesTest, AFolderDeletedIsToldAsTheFileWithoutAnError) {
    Start(DefaultSettingsText());
    LogCapture log;
    fs::remove_all(game.settingsFile().parent_path());
    std::ofstream(game.settingsFile().parent_path()) << "not a folder";
    ASSERT_TRUE(
        RunUntil([this] { return w->Main()->TitleLine()->GetLabel() == Deleted; }, FollowMs));
    EXPECT_EQ(std::vector<std::string>{}, log.errors);
}

// An editor saves by writing a new file beside the old one and renaming it over it: the name
// the watch follows then belongs to another file, whose values show all the same.
TEST_F(OutsideChangesTest, AFileRenamedOverTheSettingsFileIsTaken) {
    Start(DefaultSettingsText());
    ASSERT_TRUE(w->Watch().UsesSystemWatch());
    ASSERT_TRUE(Ticked(w->Main(), "SwapMode"));
    const fs::path saved = game.settingsFile().parent_path() / ".goutputstream-R3N4M3";
    std::ofstream(saved, std::ios::binary) << DefaultWith({{"SwapMode=1", "SwapMode=0"}});
    fs::rename(saved, game.settingsFile());
    EXPECT_TRUE(RunUntil([this] { return !Ticked(w->Main(), "SwapMode"); }, FollowMs));
    EXPECT_FALSE(w->Settings().Record().SwapMode);
    EXPECT_EQ(Updated, w->Main()->TitleLine()->GetLabel());

    // Taking the change read the file, which changed nothing: the watch rests.
    const int looks = w->Watch().Looks();
    EXPECT_FALSE(RunUntil([&] { return w->Watch().Looks() > looks; }, 1000))
        << "the watch keeps looking at a file nobody changes";
}

// Without the cleo folder at start the system's watch has no folder to watch: the poll of the
// file's size and time notices the file the game makes later, and each change after that.
TEST_F(OutsideChangesTest, WithoutTheFolderAtStartThePollNoticesTheFileMadeLaterAndItsChanges) {
    GameFolder bare({.cleoFolder = false, .settingsFile = false});
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxNO));
    ASSERT_FALSE(w->Watch().UsesSystemWatch());
    ASSERT_TRUE(Ticked(w->Main(), "SwapMode"));
    fs::create_directory(bare.settingsFile().parent_path());
    bare.writeSettings(DefaultWith({{"SwapMode=1", "SwapMode=0"}}));
    EXPECT_TRUE(RunUntil([this] { return !Ticked(w->Main(), "SwapMode"); }, FollowMs));
    EXPECT_EQ(Updated, w->Main()->TitleLine()->GetLabel());

    // The game writes again once that change has shown.
    bare.writeSettings(
        DefaultWith({{"SwapMode=1", "SwapMode=0"}, {"PedPersonality=1", "PedPersonality=0"}}));
    EXPECT_TRUE(RunUntil([this] { return !Ticked(w->Main(), "PedPersonality"); }, FollowMs))
        << "the poll stopped after the first change";
    EXPECT_FALSE(w->Settings().Record().PedPersonality);
    EXPECT_FALSE(Ticked(w->Main(), "SwapMode"));
}

} // namespace
