// Start-up: the game folder probes, the settings file question, the load into the controls,
// and the fatal end outside a game folder.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "settings/ini_file_seam.h"
#include "settings/mod_settings.h"

// The process's environment, handed to posix_spawn so that the spawned program sees the same
// display and variables.
extern char** environ;

using namespace guitest;
namespace fs = std::filesystem;

namespace {

// This is the exact text of the error that the start-up logs when cleo.asi is missing.
const char* const CleoMissing =
    "CLEO is not installed!\nPlease install CLEO, the\nmod won't work without it!";
const char* const Question = "Configuration file not found!\n\nDo you want to create it?";

// The settings file question, answered; its text, caption, buttons and owner are checked.
class ExpectQuestion : public wxExpectModal<wxMessageDialog> {
public:
    explicit ExpectQuestion(int answer) : wxExpectModal<wxMessageDialog>(answer) {}

protected:
    // Before giving the answer back, the override checks that the message and caption are exact,
    // that the box is owned by no window, and that it has exactly the Yes and No buttons.
    int OnInvoked(wxMessageDialog* box) const override {
        EXPECT_EQ(Question, box->GetMessage());
        EXPECT_EQ("Question", box->GetCaption());
        // The style is masked to the button bits, so an added OK or Cancel button also fails the
        // check.
        EXPECT_EQ(long(wxYES_NO), box->GetMessageDialogStyle() & (wxYES_NO | wxOK | wxCANCEL));
        EXPECT_EQ(nullptr, box->GetParent());
        return wxExpectModal<wxMessageDialog>::OnInvoked(box);
    }
};

// Every control's state, in creation order, to compare two windows.
std::vector<std::string> ControlStates(wxWindow* parent) {
    std::vector<std::string> states;
    for (wxWindow* child : parent->GetChildren()) {
        std::string state;
        if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
            state = check->GetValue() ? "on" : "off";
        } else if (auto* choice = dynamic_cast<wxChoice*>(child)) {
            state = std::to_string(choice->GetSelection());
        } else if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(child)) {
            state = std::to_string(spin->GetValue());
        } else if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
            state = text->GetValue().utf8_string();
        } else if (auto* list = dynamic_cast<wxListBox*>(child)) {
            // A list is recorded as its entry count and its selection, for example "265/1".
            state = std::to_string(list->GetCount()) + "/" + std::to_string(list->GetSelection());
        }
        if (!state.empty()) {
            states.push_back(child->GetName().utf8_string() + std::to_string(child->GetId()) + "=" +
                             state);
        }
        const std::vector<std::string> inner = ControlStates(child);
        states.insert(states.end(), inner.begin(), inner.end());
    }
    return states;
}

// The states the window's constructor gives its controls.
std::vector<std::string> ConstructorStates() {
    // The window is created but never shown, and its start timer is stopped before it fires. The
    // start-up load therefore never runs, and only the constructor's values remain.
    DravCfg* fresh = CreateWindow();
    fresh->StartTimer().Stop();
    std::vector<std::string> states = ControlStates(fresh);
    DestroyWindow(fresh);
    return states;
}

class StartupTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }
    DravCfg* w = nullptr;
};

} // namespace

// Either probe makes a game folder, as a file or as a folder; without cleo.asi the user is
// warned and the start goes on.
TEST_F(StartupTest, GameFolderProbesAcceptFilesAndFolders) {
    enum Entry { None, File, Folder };
    struct Row {
        const char* name;
        Entry cleoAsi;
        Entry mainScm;
        std::vector<std::string> errors;
    };
    const Row rows[] = {
        {"both files", File, File, {}},
        {"only cleo.asi", File, None, {}},
        {"cleo.asi a folder", Folder, None, {}},
        {"only main.scm", None, File, {CleoMissing}},
        {"main.scm a folder", None, Folder, {CleoMissing}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // GameFolder makes only the File entries. The Folder variants are created below it, at the
        // path the probe looks for.
        GameFolder game({.cleoAsi = row.cleoAsi == File, .mainScm = row.mainScm == File});
        if (row.cleoAsi == Folder) {
            fs::create_directory(game.root / "cleo.asi");
        }
        if (row.mainScm == Folder) {
            fs::create_directories(game.root / "data" / "script" / "main.scm");
        }
        // The capture starts before the window, so it collects the errors that the start-up logs.
        LogCapture log;
        w = CreateShownWindow();
        EXPECT_EQ(row.errors, log.errors);
        EXPECT_TRUE(w->IsShown());
        // 12 is the value in the settings file. The window without a file, in the No test, shows
        // the constructor's 10 instead.
        EXPECT_EQ(12.0,
                  ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue())
            << "the file was loaded";
        DestroyWindow(w);
        w = nullptr;
    }
}

// A folder in the settings file's place counts as the file: no question, every key default.
TEST_F(StartupTest, FolderNamedLikeTheSettingsFileGivesTheDefaults) {
    GameFolder game({.settingsFile = false});
    // A directory takes the settings file's place. The start-up must neither ask the question nor
    // replace that directory.
    fs::create_directory(game.settingsFile());
    LogCapture log;
    w = CreateShownWindow();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(12.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue());
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Main(), "UseGamepad")->GetValue());
    EXPECT_EQ(6, ControlFor<wxChoice>(w->Keys(), "DeadPossessionKey")->GetSelection());
    EXPECT_EQ("ANDRE", w->Settings().Record().LastSPSkin);
    EXPECT_EQ("0.2", w->Settings().Record().DeadEffectSpeed);
    EXPECT_TRUE(fs::is_directory(game.settingsFile()));
}

TEST_F(StartupTest, YesCreatesTheDefaultFileAndLoadsIt) {
    GameFolder game({.settingsFile = false});
    // wxTEST_DIALOG runs the creation and answers the one expected question with Yes, checking it
    // through ExpectQuestion.
    wxTEST_DIALOG(w = CreateShownWindow(), ExpectQuestion(wxYES));
    EXPECT_EQ(DefaultSettingsText(), game.readSettings());
    // The defaults, not the constructor's values.
    EXPECT_EQ(12.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue());
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Main(), "UseGamepad")->GetValue());
    EXPECT_EQ(9, ControlFor<wxChoice>(w->Keys(), "SwapKey")->GetSelection());
    EXPECT_EQ("0 [PLAYER]", Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue());
    EXPECT_TRUE(w->IsShown());
}

TEST_F(StartupTest, NoKeepsTheInitialRecordAndTheConstructorStates) {
    // These states are captured before any game folder exists, from a window whose start-up never
    // ran.
    const std::vector<std::string> constructed = ConstructorStates();
    GameFolder game({.settingsFile = false});
    wxTEST_DIALOG(w = CreateShownWindow(), ExpectQuestion(wxNO));
    EXPECT_FALSE(fs::exists(game.settingsFile()));
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(constructed, ControlStates(w));
    EXPECT_EQ(10.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue());
    // The spaced "0 [ PLAYER ]" is the constructor's text. A loaded file shows "0 [PLAYER]"
    // instead.
    EXPECT_EQ("0 [ PLAYER ]", Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue());
    EXPECT_TRUE(w->Settings().Record().UseGamepad);
    EXPECT_EQ(0, w->Settings().Record().SwapKey);
    // The record keeps its initial empty strings, because no file was read or written.
    EXPECT_EQ("", w->Settings().Record().FlightDirectionLimit);
    EXPECT_EQ("", w->Settings().Record().LastSPSkin);
}

// A file that cannot be created is one error naming the file; the program goes on without it.
TEST_F(StartupTest, AFileThatCannotBeCreatedIsReportedOnce) {
    // Without a cleo folder the settings file has nowhere to be created, even though the user
    // answers Yes.
    GameFolder game({.cleoFolder = false, .settingsFile = false});
    LogCapture log;
    wxTEST_DIALOG(w = CreateShownWindow(), ExpectQuestion(wxYES));
    ASSERT_EQ(1u, log.errors.size());
    EXPECT_NE(std::string::npos, log.errors[0].find("Configuration file creation failed."));
    EXPECT_NE(std::string::npos, log.errors[0].find("dravelink.ini")) << log.errors[0];
    EXPECT_FALSE(fs::exists(game.settingsFile()));
    EXPECT_EQ(10.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue());
    EXPECT_TRUE(w->IsShown());
}

// A first file that cannot be written whole (full disk, failing flush, failing rename) leaves
// no file at all, not an empty or partial one the next start would load, and says why.
TEST_F(StartupTest, AFailedFirstFileLeavesNothingBehind) {
    struct Row {
        const char* name;
        int error;
        // Each row replaces exactly one file call in the seam: write, fsync or rename. The
        // replacement sets errno and returns -1.
        void (*fail)(ini::seam::FileCalls&);
    };
    const Row rows[] = {
        {"full disk", ENOSPC,
         [](ini::seam::FileCalls& calls) {
             calls.write = [](int, const void*, std::size_t) -> long {
                 errno = ENOSPC;
                 return -1;
             };
         }},
        {"failing flush", EIO,
         [](ini::seam::FileCalls& calls) {
             calls.fsync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
        {"failing rename", EXDEV,
         [](ini::seam::FileCalls& calls) {
             calls.rename = [](const char*, const char*) {
                 errno = EXDEV;
                 return -1;
             };
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameFolder game({.settingsFile = false});
        // The failing call is installed on the active seam before the window starts, so that the
        // settings file creation during start-up meets it.
        row.fail(ini::seam::ActiveFileCalls());
        LogCapture log;
        wxTEST_DIALOG(w = CreateShownWindow(), ExpectQuestion(wxYES));
        // The real calls are restored before any assertion. Otherwise a fatal failure at 635 would
        // leave the failing call in place for the later rows and tests.
        ini::seam::RestoreFileCalls();
        ASSERT_EQ(1u, log.errors.size());
        // The one error must carry the system's text for the injected errno, for example the text
        // of EXDEV for the rename row.
        EXPECT_NE(std::string::npos, log.errors[0].find(std::strerror(row.error))) << log.errors[0];
        // An empty cleo folder shows that no file was left behind, neither the settings file nor a
        // file written ahead of it.
        EXPECT_TRUE(fs::is_empty(game.root / "cleo")) << "a file was left in the cleo folder";
        EXPECT_EQ(10.0,
                  ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue());
        EXPECT_TRUE(w->IsShown());
        DestroyWindow(w);
        w = nullptr;
    }
}

// The same on a real full file system: a one-page tmpfs filled up, mounted as the cleo folder.
TEST_F(StartupTest, AFirstFileOnAFullFileSystemLeavesNothingBehind) {
    GameFolder game({.settingsFile = false});
    const fs::path cleo = game.root / "cleo";
    // A 4k tmpfs mounted over the cleo folder makes the file system itself run out of space.
    // Without root the mount fails and the test is skipped.
    if (std::system(
            ("mount -t tmpfs -o size=4k tmpfs '" + cleo.string() + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    {
        // 4096 bytes fill the single page, so the settings file's first write finds no space.
        std::ofstream filler(cleo / "filler", std::ios::binary);
        filler << std::string(4096, 'x');
    }
    LogCapture log;
    wxTEST_DIALOG(w = CreateShownWindow(), ExpectQuestion(wxYES));
    // The folder is listed before it is unmounted, because unmounting would hide what was written
    // on the tmpfs.
    const std::vector<std::string> left = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(cleo)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }();
    std::system(("umount '" + cleo.string() + "'").c_str());
    ASSERT_EQ(1u, log.errors.size());
    EXPECT_NE(std::string::npos, log.errors[0].find(std::strerror(ENOSPC))) << log.errors[0];
    // Only the filler remains, so the failed write left no file on the full file system.
    EXPECT_EQ(std::vector<std::string>{"filler"}, left);
    EXPECT_TRUE(w->IsShown());
}

TEST_F(StartupTest, InvalidKeyCodesAreReportedAndBecomeSprint) {
    GameFolder game;
    // SwapKey=5 and CJkey=99 are invalid and FlightKey=14 is valid. DeadPossessionKey is absent,
    // so it keeps its default.
    game.writeSettings("[KeySetting]\r\nSwapKey=5\r\nCJkey=99\r\nFlightKey=14\r\n");
    LogCapture log;
    w = CreateShownWindow();
    // There is one error per invalid key, in file order, and each names the value that was read.
    EXPECT_EQ((std::vector<std::string>{
                  "Error 0x01: Invalid Virtual Key [ 5 ]\nUsing the default value 9 (Sprint Key)",
                  "Error 0x01: Invalid Virtual Key [ 99 ]\nUsing the default value 9 (Sprint "
                  "Key)"}),
              log.errors);
    EXPECT_EQ("Sprint", ControlFor<wxChoice>(w->Keys(), "SwapKey")->GetStringSelection());
    EXPECT_EQ("Sprint", ControlFor<wxChoice>(w->Keys(), "CJkey")->GetStringSelection());
    EXPECT_EQ("Jump", ControlFor<wxChoice>(w->Keys(), "FlightKey")->GetStringSelection());
    EXPECT_EQ("Conversation Yes",
              ControlFor<wxChoice>(w->Keys(), "DeadPossessionKey")->GetStringSelection());
}

// Pending errors reach the user in one box, once the window is up.
TEST_F(StartupTest, PendingErrorsAreShownTogetherAfterTheWindow) {
    // It checks only when the box appears: w must already be set and the window shown. It takes
    // the address of w so that it reads the pointer at that moment.
    struct ExpectAfterWindow : wxExpectModalBase<wxDialog> {
        DravCfg** window;
        explicit ExpectAfterWindow(DravCfg** w) : window(w) {}
        int OnInvoked(wxDialog* /*box*/) const override {
            EXPECT_TRUE(*window != nullptr && (*window)->IsShown());
            return wxID_OK;
        }
    };
    // The missing cleo.asi and the invalid key each give a pending error, and both are expected in
    // the single box.
    GameFolder game({.cleoAsi = false});
    game.writeSettings("[KeySetting]\r\nSwapKey=5\r\n");
    w = CreateWindow();
    // Run the start-up outside any yield: a yield holds the log back, the real loop does not.
    w->StartTimer().Stop();
    // Processing the timer's event directly runs the start-up once. FlushActive then shows the
    // collected log messages, with no event loop yield in between.
    wxTimerEvent start(w->StartTimer());
    wxTEST_DIALOG(
        {
            w->GetEventHandler()->ProcessEvent(start);
            wxLog::FlushActive();
        },
        ExpectAfterWindow(&w));
}

TEST_F(StartupTest, OutOfRangeDecimalIsClampedOnScreenOnly) {
    GameFolder game;
    const std::string text = "[Main]\r\nDeadEffectSpeed=5.0\r\n";
    game.writeSettings(text);
    w = CreateShownWindow();
    // The control limits the out-of-range 5.0 to 1.0. The record keeps the text that was read, and
    // the file stays byte for byte the same.
    EXPECT_EQ(1.0, ControlFor<wxSpinCtrlDouble>(w->Main(), "DeadEffectSpeed")->GetValue());
    EXPECT_EQ("5.0", w->Settings().Record().DeadEffectSpeed);
    EXPECT_EQ(text, game.readSettings());
}

// Every control shows its own key. The flags are set to the bits of their row number, one
// file per bit, so any two swapped flags differ in some file.
TEST_F(StartupTest, EveryControlShowsItsOwnKeyWithoutChangeEvents) {
    // The test runs five files. In the file for a given bit, row r's flag is that bit of r+1. With
    // 16 rows, r+1 runs from 1 to 16, so 5 bits are needed, and every row is on in at least one
    // file. For example, row 2 (SwapMode) gives 3, which is on only in the files for bits 0 and 1.
    struct Flag {
        const char* section;
        const char* key;
        PageId page;
    };
    const Flag flags[] = {
        {"Main", "EnableMod", PageId::Main},
        {"Main", "UseGamepad", PageId::Main},
        {"Main", "SwapMode", PageId::Main},
        {"Main", "PossessCurse", PageId::Main},
        {"Main", "InmortalPossessCurse", PageId::Main},
        {"Main", "LegalAssassinMode", PageId::Main},
        {"Main", "PedPersonality", PageId::Main},
        {"Main", "SetLastSkinOnLoad", PageId::Main},
        {"Main", "FlightFireEffect", PageId::Main},
        {"Main", "FlightSetImmunities", PageId::Main},
        {"Main", "OldCJSwapFailAnim", PageId::Main},
        {"Main", "EnableDeadEffect", PageId::Main},
        {"PedInteraction", "CJPedBehaviorMode", PageId::Main},
        {"PedInteraction", "RemovePedGenderLimits", PageId::Main},
        {"PedInteraction", "PedMode18Plus", PageId::Other},
        {"FlightOptions", "UseFlightCamera", PageId::Other},
    };
    // Each key has a distinct code and an expected choice position, so a control that shows
    // another key's value ends on a different position.
    struct Key {
        const char* key;
        int code;
        int position;
    };
    const Key keys[] = {
        {"DeadPossessionKey", 4, 0},
        {"SwapKey", 17, 1},
        {"CJkey", 6, 2},
        {"FlightKey", 8, 3},
        {"FlightHighKey", 9, 4},
        {"IncreaseHeightKey", 11, 6},
        {"DecreaseHeightKey", 18, 10},
        {"ExitFlightModeKey", 19, 11},
    };
    // The decimals include an integer ("21"), a negative value ("-12.5") and a value with trailing
    // text ("7.5x"), which is expected to be shown as 7.5.
    struct Decimal {
        const char* section;
        const char* key;
        const char* text;
        double shown;
        PageId page;
    };
    const Decimal decimals[] = {
        {"Main", "DeadEffectSpeed", "0.7", 0.7, PageId::Main},
        {"FlightOptions", "FlightSpeedMult", "3.5", 3.5, PageId::Other},
        {"FlightOptions", "FlightDirectionLimit", "21", 21.0, PageId::Other},
        {"FlightOptions", "FlightElevationMult", "7.5x", 7.5, PageId::Other},
        {"FlightOptions", "FlightHSFXEnabledAt", "150.0", 150.0, PageId::Other},
        {"FlightOptions", "FlightDistGrndDSP", "-12.5", -12.5, PageId::Other},
    };

    for (int bit = 0; bit < 5; ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit));
        GameFolder game;
        // Main is seeded with the possession mode and the skin, which are checked after the loops.
        // The map writes the sections out in name order.
        std::map<std::string, std::string> sections{{"Main", "PossessionMode=2\r\nLastSkin=9\r\n"}};
        const auto flagValue = [bit](std::size_t row) { return ((row + 1) >> bit) & 1; };
        for (std::size_t row = 0; row < std::size(flags); ++row) {
            sections[flags[row].section] +=
                std::string(flags[row].key) + "=" + std::to_string(flagValue(row)) + "\r\n";
        }
        for (const Key& key : keys) {
            sections["KeySetting"] +=
                std::string(key.key) + "=" + std::to_string(key.code) + "\r\n";
        }
        for (const Decimal& decimal : decimals) {
            sections[decimal.section] += std::string(decimal.key) + "=" + decimal.text + "\r\n";
        }
        std::string text;
        for (const auto& [section, lines] : sections) {
            text += "[" + section + "]\r\n" + lines;
        }
        game.writeSettings(text);

        int changeEvents = 0;
        w = CreateWindow();
        // The handlers are bound on the frame before the start-up runs. Checkbox, choice, spin and
        // list events from the page controls travel up to it, so any of these events sent by the
        // load would be counted.
        const auto count = [&changeEvents](wxEvent&) { ++changeEvents; };
        w->Bind(wxEVT_CHECKBOX, count);
        w->Bind(wxEVT_CHOICE, count);
        w->Bind(wxEVT_SPINCTRLDOUBLE, count);
        w->Bind(wxEVT_LISTBOX, count);
        // Being shown marks the end of the start-up, so every load has happened by the time
        // changeEvents is checked.
        ASSERT_TRUE(RunUntil([this] { return w->IsShown(); }));
        EXPECT_EQ(0, changeEvents);

        for (std::size_t row = 0; row < std::size(flags); ++row) {
            EXPECT_EQ(
                flagValue(row) == 1,
                ControlFor<wxCheckBox>(&w->PageOf(flags[row].page), flags[row].key)->GetValue())
                << flags[row].key;
        }
        for (const Key& key : keys) {
            EXPECT_EQ(key.position, ControlFor<wxChoice>(w->Keys(), key.key)->GetSelection())
                << key.key;
        }
        for (const Decimal& decimal : decimals) {
            EXPECT_DOUBLE_EQ(
                decimal.shown,
                ControlFor<wxSpinCtrlDouble>(&w->PageOf(decimal.page), decimal.key)->GetValue())
                << decimal.key;
        }
        EXPECT_EQ(2, ControlFor<wxChoice>(w->Main(), "PossessionMode")->GetSelection());
        EXPECT_EQ("9 [BFORI]", Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue());
        EXPECT_EQ("Normal", Named<wxChoice>(w->Skin(), "PedType")->GetStringSelection());
        EXPECT_EQ("9 [BFORI]", Named<wxListBox>(w->Skin(), "List")->GetStringSelection());
        DestroyWindow(w);
        w = nullptr;
    }
}

namespace {

bool CommandSucceeds(const std::string& command) {
    // Output is discarded, and only an exit status of 0 counts as success.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Ids of the process's visible windows whose title is exactly the given one.
std::string VisibleWindows(pid_t process, const std::string& title) {
    // Without xdotool, or with no match, the result is an empty string. Otherwise it holds one
    // window id per line. The title goes inside a regular expression anchored at both ends, so
    // only that exact title matches.
    std::string ids;
    const std::string command = "xdotool search --all --onlyvisible --pid " +
                                std::to_string(process) + " --name '^" + title + "$' 2>/dev/null";
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
            ids += buffer;
        }
        pclose(out);
    }
    return ids;
}

} // namespace

// Outside a game folder the real program shows the fatal box and ends with a non-zero status
// of its own, never showing its window. On GTK the box is a modal message box that waits for
// OK, so the test presses Return.
TEST(StartupProcess, OutsideAGameFolderTheProgramEndsWithoutShowingItsWindow) {
    if (!CommandSucceeds("command -v xdotool")) {
        GTEST_SKIP() << "xdotool is needed to answer the fatal box";
    }
    // No probe entry and no cleo folder exist, so the folder is not a game folder.
    GameFolder nowhere({.cleoAsi = false, .mainScm = false, .cleoFolder = false});
    pid_t child = 0;
    char* const argv[] = {const_cast<char*>(DRAVELINKCFG_EXE), nullptr};
    ASSERT_EQ(0, posix_spawn(&child, DRAVELINKCFG_EXE, nullptr, nullptr, argv, environ));

    int status = 0;
    bool ended = false;
    bool windowSeen = false;
    std::string box;
    // The flags are sticky. A window seen at any poll is remembered, and waitpid is no longer
    // called once the child has been reaped.
    const auto check = [&] {
        windowSeen = windowSeen || !VisibleWindows(child, "Dravelink Config Tool").empty();
        ended = ended || waitpid(child, &status, WNOHANG) == child;
        return ended;
    };
    // The loop polls until the fatal box appears or the program ends, for at most 20000.
    RunUntil(
        [&] {
            box = VisibleWindows(child, "Fatal Error");
            return check() || !box.empty();
        },
        20000);
    EXPECT_FALSE(box.empty()) << "no fatal box appeared";
    if (!box.empty()) {
        // The first id from the search receives the focus and the Return key that closes the box.
        const std::string id = box.substr(0, box.find('\n'));
        CommandSucceeds("xdotool windowfocus --sync " + id + " key Return");
    }
    // A program still running after the box is closed is killed and reaped, so that it does not
    // outlive the test.
    if (!RunUntil(check, 20000)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the program did not end";
    }
    EXPECT_FALSE(windowSeen);
    // An exit status of its own, not a signal (an abort leaves 134 and maybe a core).
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    // A status between 1 and 127 is the program's own exit code. A shell reports a signal as 128
    // or more.
    EXPECT_GE(WEXITSTATUS(status), 1);
    EXPECT_LE(WEXITSTATUS(status), 127);
    // The fatal end must not have created the cleo folder, for example as a place for the settings
    // file.
    EXPECT_FALSE(fs::exists(nowhere.root / "cleo"));
}
