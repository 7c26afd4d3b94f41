// Saving: the file the save buttons write, the commits of the keys and flight pages, the
// status texts and the pauses, and what a failed write does.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "settings/ini_file.h"
#include "settings/mod_settings.h"

using namespace guitest;
namespace fs = std::filesystem;

namespace {

// Titles and status texts are compared exactly with the labels, so any change of wording must be
// made here too.
const wxString MainTitle = "Mod Options";
const wxString KeysTitle = "Configure the Dravelink: Korrith Mod keys";
const wxString OtherTitle = "Other Options";
const wxString Writing = "Writing the dravelink.ini file...";
const wxString Saved = "Settings Saved!";
const wxString NotSaved = "Settings NOT Saved!";
const wxString KeptTheirs = "Settings Saved! Another program's changes were kept.";
const wxString SavedInMemory = "Settings Saved on Memory!";
// Pauses of this length are dropped by SetUp's hook, so only the save pauses are recorded.
constexpr unsigned HoverPauseMs = 10;

// The title lines at one moment: main, keys, other-options.
struct Titles {
    wxString main, keys, other;
    // The defaulted == compares the three labels in order, which lets EXPECT_EQ compare Titles
    // values and vectors of them.
    bool operator==(const Titles&) const = default;
};
// gtest finds this PrintTo by argument lookup and prints a failing value as {main | keys | other}.
void PrintTo(const Titles& t, std::ostream* os) {
    *os << "{" << t.main << " | " << t.keys << " | " << t.other << "}";
}

class SavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Out of the window's way, so no hover text or hover pause gets in.
        wxUIActionSimulator().MouseMove(0, 0);
        // Each non-hover pause the recorder reports is stored with the three titles of that
        // moment. Tests can then check what each page showed while the GUI thread was paused.
        seams.duringPause = [this](unsigned ms) {
            if (ms != HoverPauseMs) {
                pauses.push_back(ms);
                titlesDuringPauses.push_back(CurrentTitles());
            }
        };
    }
    // The pointer is null when a test has already destroyed the window or seen it close.
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }

    // The settings text is written before the window is created, so the window reads it at start.
    void Start(const std::string& settings) {
        game.writeSettings(settings);
        w = CreateShownWindow();
    }
    Titles CurrentTitles() const {
        return {w->Main()->TitleLine()->GetLabel(), w->Keys()->TitleLine()->GetLabel(),
                w->Other()->TitleLine()->GetLabel()};
    }
    // Waits for every top-level window to go. On success the pointer is cleared so TearDown does
    // not destroy a window that no longer exists.
    bool Closed() {
        if (!RunUntil([] { return wxTopLevelWindows.empty(); }, 2000)) {
            return false;
        }
        w = nullptr;
        return true;
    }

    SeamRecorder seams;
    std::vector<unsigned> pauses;
    std::vector<Titles> titlesDuringPauses;
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

// The typical use, with the pointer and the keyboard: "Flight Key" to "Jump", commit, save.
TEST_F(SavingTest, TypicalUseWritesTheNewKeyAndKeepsEverythingElse) {
    Start(DefaultSettingsText());
    RealClick(Named<wxButton>(w->Main(), "SetKeys"));
    ASSERT_TRUE(RunUntil([this] { return w->Keys()->IsShown() && w->IsShown(); }));

    // Focus moves through the event loop, hence the wait. The simulated Select acts on the focused
    // choice.
    ControlFor<wxChoice>(w->Keys(), "FlightKey")->SetFocus();
    ASSERT_TRUE(RunUntil(
        [this] { return wxWindow::FindFocus() == ControlFor<wxChoice>(w->Keys(), "FlightKey"); }));
    EXPECT_TRUE(wxUIActionSimulator().Select("Jump"));
    // "Jump" sits at position 7 of the choice.
    ASSERT_EQ(7, ControlFor<wxChoice>(w->Keys(), "FlightKey")->GetSelection());

    RealClick(Named<wxButton>(w->Keys(), "SaveAndClose"));
    ASSERT_TRUE(RunUntil([this] { return w->Main()->IsShown() && w->IsShown(); }));
    // Save and Close on the keys page puts position 7 into the record but leaves the file as it
    // was.
    EXPECT_EQ(7, w->Settings().Record().FlightKey);
    EXPECT_EQ(DefaultSettingsText(), game.readSettings()) << "a commit writes nothing";
    EXPECT_EQ(w->PageWindowSize(*w->Main(), {600, 385}), w->GetSize());

    RealClick(Named<wxButton>(w->Main(), "Save"));
    // The pauses are counted from the start of the test: 500 came from the keys page's Save and
    // Close, and 1000 from the main Save. Position 7 is written as FlightKey=14, as the expected
    // text shows.
    ASSERT_TRUE(RunUntil([this] { return pauses.size() == 2; }));
    EXPECT_EQ(DefaultWith({{"FlightKey=16", "FlightKey=14"}}), game.readSettings());
    EXPECT_EQ((std::vector<unsigned>{500, 1000}), pauses);
    EXPECT_EQ(SavedInMemory, titlesDuringPauses[0].keys);
    EXPECT_EQ(Writing, titlesDuringPauses[1].main);
    EXPECT_TRUE(RunUntil([this] { return w->Main()->TitleLine()->GetLabel() == Saved; }));
    // After the save the title keeps "Settings Saved!" for 3500 before the hold ends.
    EXPECT_EQ(3500, TitleHoldMs(w));
}

// With the tool open the user changes a key; another program (the mod's in-game options panel)
// changes two others and adds a comment line, and the user saves. The file holds all of it, every
// other byte as it was, and the controls show the other program's values.
TEST_F(SavingTest, ASaveKeepsWhatAnotherProgramChangedMeanwhile) {
    Start(DefaultSettingsText());
    RealClick(ControlFor<wxCheckBox>(w->Main(), "UseGamepad"));
    ASSERT_TRUE(
        RunUntil([this] { return ControlFor<wxCheckBox>(w->Main(), "UseGamepad")->GetValue(); }));
    // The shell chain has sed write an edited copy to .new and printf append a CR LF comment line.
    // cat then writes the copy back into the same file, in place, and the copy is removed.
    const std::string path = game.settingsFile().string();
    // Rewritten in place by another process, as the profile functions of the game write it.
    const std::string edit =
        "sed -e 's/^SwapMode=1\r$/SwapMode=0\r/' -e "
        "'s/^FlightKey=16\r$/FlightKey=14\r/' '" +
        path + "' >'" + path + ".new' && printf '; set in the game\\r\\n' >>'" + path +
        ".new' && cat '" + path + ".new' >'" + path + "' && rm '" + path + ".new'";
    // std::system returns 0 only when every step of the && chain succeeded.
    ASSERT_EQ(0, std::system(edit.c_str()));
    const std::string theirs =
        DefaultWith({{"SwapMode=1", "SwapMode=0"}, {"FlightKey=16", "FlightKey=14"}}) +
        "; set in the game\r\n";
    ASSERT_EQ(theirs, game.readSettings());

    // Saved at once, before the window's watch of the file takes the change (the event loop
    // does not run in between): the save itself keeps it.
    Click(Named<wxButton>(w->Main(), "Save"));
    // Click runs the handler without the event loop, so only the save's own write pause is
    // recorded.
    ASSERT_EQ(1u, pauses.size());
    const std::string both = DefaultWith({{"UseGamepad=0", "UseGamepad=1"},
                                          {"SwapMode=1", "SwapMode=0"},
                                          {"FlightKey=16", "FlightKey=14"}}) +
                             "; set in the game\r\n";
    // The file merges the user's UseGamepad change with the other program's two changes and its
    // comment line.
    EXPECT_EQ(both, game.readSettings());
    EXPECT_EQ(KeptTheirs, w->Main()->TitleLine()->GetLabel());
    // The controls now show the other program's values, and FlightKey position 7 in the record
    // matches the written 14.
    EXPECT_TRUE(ControlFor<wxCheckBox>(w->Main(), "UseGamepad")->GetValue());
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Main(), "SwapMode")->GetValue());
    EXPECT_EQ("Jump", ControlFor<wxChoice>(w->Keys(), "FlightKey")->GetStringSelection());
    EXPECT_EQ(7, w->Settings().Record().FlightKey);

    // Nothing changed since: a plain save, which now writes the values taken from the file.
    Click(Named<wxButton>(w->Main(), "Save"));
    // With nothing changed in between, the second save writes the same bytes and reports a plain
    // "Settings Saved!".
    EXPECT_EQ(both, game.readSettings());
    EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel());
}

// Which pauses each save button makes, what the title lines show during them and after,
// and whether the window closes.
TEST_F(SavingTest, EachSaveButtonPausesAndReportsInItsOwnTitle) {
    // A row gives the page to open first, a getter for the button, the expected pauses, the titles
    // during each pause and after, whether a title hold is set, and whether the window closes.
    struct Row {
        const char* name;
        PageId page;
        wxButton* (*button)(DravCfg*);
        std::vector<unsigned> pauses;
        std::vector<Titles> during;
        Titles after;
        bool titleTimer;
        bool closes;
    };
    // Every title is set to this text before the click, so any title the button leaves alone still
    // reads it.
    const wxString x = "hover text";
    // Plain Save, on any page, writes and reports in the main title. Save and Close on the keys or
    // other page pauses 500 with "Saved on Memory" in its own title, then restores that title and
    // the main one. Only the main Save and Close pauses twice and closes.
    const Row rows[] = {
        {"main Save",
         PageId::Main,
         [](DravCfg* d) { return Named<wxButton>(d->Main(), "Save"); },
         {1000},
         {{Writing, x, x}},
         {Saved, x, x},
         true,
         false},
        {"keys Save",
         PageId::Keys,
         [](DravCfg* d) { return Named<wxButton>(d->Keys(), "Save"); },
         {1000},
         {{Writing, x, x}},
         {Saved, x, x},
         true,
         false},
        {"other Save",
         PageId::Other,
         [](DravCfg* d) { return Named<wxButton>(d->Other(), "Save"); },
         {1000},
         {{Writing, x, x}},
         {Saved, x, x},
         true,
         false},
        {"keys Save and Close",
         PageId::Keys,
         [](DravCfg* d) { return Named<wxButton>(d->Keys(), "SaveAndClose"); },
         {500},
         {{x, SavedInMemory, x}},
         {MainTitle, KeysTitle, x},
         false,
         false},
        {"other Save and Close",
         PageId::Other,
         [](DravCfg* d) { return Named<wxButton>(d->Other(), "SaveAndClose"); },
         {500},
         {{x, x, SavedInMemory}},
         {MainTitle, x, OtherTitle},
         false,
         false},
        {"main Save and Close",
         PageId::Main,
         [](DravCfg* d) { return Named<wxButton>(d->Main(), "SaveAndClose"); },
         {1000, 500},
         {{Writing, x, x}, {Saved, x, x}},
         {Saved, x, x},
         false,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(DefaultSettingsText());
        // The main page shows at start; the other pages are opened through their opener buttons.
        if (row.page != PageId::Main) {
            Click(OpenerOf(w, row.page));
        }
        for (wxStaticText* title :
             {w->Main()->TitleLine(), w->Keys()->TitleLine(), w->Other()->TitleLine()}) {
            title->SetLabel(x);
        }
        pauses.clear();
        titlesDuringPauses.clear();
        Click(row.button(w));
        EXPECT_EQ(row.pauses, pauses);
        EXPECT_EQ(row.during, titlesDuringPauses);
        EXPECT_EQ(row.after, CurrentTitles());
        // A non-zero hold means a title timer is running, which only the plain Save rows set.
        EXPECT_EQ(row.titleTimer, (TitleHoldMs(w) != 0));
        // A closing row waits for the window to go. Otherwise the window is destroyed here, so the
        // next row starts with a fresh one.
        if (row.closes) {
            EXPECT_FALSE(w->IsShown());
            EXPECT_TRUE(Closed());
        } else {
            EXPECT_TRUE(w->IsShown());
            DestroyWindow(w);
            w = nullptr;
        }
    }
}

TEST_F(SavingTest, SaveOnTheKeysPageWritesTheCommittedKeyNotTheVisibleOne) {
    // The file starts with FlightKey=18, which the page shows at position 10.
    Start(DefaultWith({{"FlightKey=16", "FlightKey=18"}})); // "Crouch", position 10
    Click(Named<wxButton>(w->Main(), "SetKeys"));
    Choose(ControlFor<wxChoice>(w->Keys(), "FlightKey"), 7);
    // Choosing position 7 without committing, then Save on the keys page, writes the committed
    // value. The file keeps 18.
    Click(Named<wxButton>(w->Keys(), "Save"));
    EXPECT_EQ(DefaultWith({{"FlightKey=16", "FlightKey=18"}}), game.readSettings());
    EXPECT_EQ(7, ControlFor<wxChoice>(w->Keys(), "FlightKey")->GetSelection())
        << "the page stays as it is";
    EXPECT_TRUE(w->Keys()->IsShown());

    // Save and Close commits position 7, and the main Save then writes it as 14.
    Click(Named<wxButton>(w->Keys(), "SaveAndClose"));
    Click(Named<wxButton>(w->Main(), "Save"));
    EXPECT_EQ(DefaultWith({{"FlightKey=16", "FlightKey=14"}}), game.readSettings());
}

// Flight decimals are written as read until the page commits them; the main page's speed is
// always written from its control.
TEST_F(SavingTest, FlightDecimalsAreWrittenAsReadUntilCommitted) {
    // The main Save rewrites DeadEffectSpeed from its control, so 0.37 becomes 0.4. The two flight
    // values stay as read, 2.37 and -4.
    Start(DefaultWith({{"DeadEffectSpeed=0.2", "DeadEffectSpeed=0.37"},
                       {"FlightSpeedMult=2.0", "FlightSpeedMult=2.37"},
                       {"FlightDistGrndDSP=-4.0", "FlightDistGrndDSP=-4"}}));
    Click(Named<wxButton>(w->Main(), "Save"));
    EXPECT_EQ(DefaultWith({{"DeadEffectSpeed=0.2", "DeadEffectSpeed=0.4"},
                           {"FlightSpeedMult=2.0", "FlightSpeedMult=2.37"},
                           {"FlightDistGrndDSP=-4.0", "FlightDistGrndDSP=-4"}}),
              game.readSettings());

    Click(Named<wxButton>(w->Main(), "More"));
    Click(Named<wxButton>(w->Other(), "SaveAndClose"));
    // Once the other page commits, FlightSpeedMult is rounded to 2.4 and FlightDistGrndDSP is
    // written back as -4.0, the default text.
    EXPECT_EQ("2.4", w->Settings().Record().FlightSpeedMult);
    Click(Named<wxButton>(w->Main(), "Save"));
    EXPECT_EQ(DefaultWith({{"DeadEffectSpeed=0.2", "DeadEffectSpeed=0.4"},
                           {"FlightSpeedMult=2.0", "FlightSpeedMult=2.4"}}),
              game.readSettings());
}

// No file, creation declined: the first save writes every key from the constructor's
// controls and the record's initial values, without the banners.
TEST_F(SavingTest, FirstSaveWithoutAFileWritesTheInitialValues) {
    GameFolder bare({.settingsFile = false});
    // Without a file the window asks first. Answering No must leave no file before the save.
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxNO));
    ASSERT_FALSE(fs::exists(bare.settingsFile()));
    Click(Named<wxButton>(w->Main(), "Save"));

    const std::string text = bare.readSettings();
    // A text without '#' has none of the default banner lines.
    EXPECT_EQ(std::string::npos, text.find('#'));
    // The written text is parsed back. The "(missing)" default tells an absent key from one with
    // an empty value.
    const ini::Snapshot file = ini::Snapshot::FromText(text);
    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    // The keys get 4 and the flight decimals are empty, because nothing was read for them and the
    // flight page never committed.
    const Key keys[] = {
        {"Main", "EnableModPresentation", "1"},
        {"Main", "EnableMod", "1"},
        {"Main", "UseGamepad", "1"},
        {"Main", "SwapMode", "1"},
        {"Main", "PossessCurse", "1"},
        {"Main", "InmortalPossessCurse", "1"},
        {"Main", "PossessionMode", "0"},
        {"Main", "LegalAssassinMode", "1"},
        {"Main", "PedPersonality", "1"},
        {"Main", "SetLastSkinOnLoad", "1"},
        {"Main", "FlightFireEffect", "1"},
        {"Main", "FlightSetImmunities", "1"},
        {"Main", "OldCJSwapFailAnim", "1"},
        {"Main", "EnableDeadEffect", "1"},
        {"Main", "DeadEffectSpeed", "0.2"},
        {"Main", "LastSkin", "0"},
        {"Main", "LastSPSkin", ""},
        {"PedInteraction", "CJPedBehaviorMode", "1"},
        {"PedInteraction", "RemovePedGenderLimits", "1"},
        {"PedInteraction", "PedMode18Plus", "1"},
        {"KeySetting", "DeadPossessionKey", "4"},
        {"KeySetting", "SwapKey", "4"},
        {"KeySetting", "CJkey", "4"},
        {"KeySetting", "FlightKey", "4"},
        {"KeySetting", "FlightHighKey", "4"},
        {"KeySetting", "IncreaseHeightKey", "4"},
        {"KeySetting", "DecreaseHeightKey", "4"},
        {"KeySetting", "ExitFlightModeKey", "4"},
        {"FlightOptions", "FlightDirectionLimit", ""},
        {"FlightOptions", "FlightElevationMult", ""},
        {"FlightOptions", "FlightSpeedMult", ""},
        {"FlightOptions", "FlightHSFXEnabledAt", ""},
        {"FlightOptions", "FlightDistGrndDSP", ""},
        {"FlightOptions", "UseFlightCamera", "1"},
    };
    for (const Key& k : keys) {
        EXPECT_EQ(k.value, file.ReadString(k.section, k.key, "(missing)", 100)) << k.key;
    }
    // Counting every '=' counts the value lines, assuming no other '='. Matching the known key
    // count shows no key is missing or extra.
    std::size_t valueLines = 0;
    for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
        ++valueLines;
    }
    EXPECT_EQ(SettingsKeys().size(), valueLines);
}

// The write fails: the title says so, an error names the file and the reason, and
// "Save and Close" keeps the window so the user can mend the cause and save again.
TEST_F(SavingTest, AFailedWriteIsReportedAndTheWindowStays) {
    // A row gives the folder options, the expected error text and a step that removes the cause
    // before the final save.
    struct Row {
        const char* name;
        GameFolder::Options folder;
        const char* reason;
        void (*mend)(const fs::path& settingsFile);
    };
    const Row rows[] = {
        {"no cleo folder",
         {.cleoFolder = false, .settingsFile = false},
         "No such file or directory",
         [](const fs::path& file) { fs::create_directory(file.parent_path()); }},
        {"a folder in the file's place",
         {.settingsFile = false},
         "Is a directory",
         [](const fs::path& file) { fs::remove(file); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameFolder broken(row.folder);
        // With the cleo folder present but no file, a folder is put where the file goes. Without
        // the cleo folder the window asks to create the file, and No is answered.
        if (row.folder.cleoFolder) {
            fs::create_directory(broken.settingsFile());
        }
        LogCapture log;
        if (row.folder.cleoFolder) {
            w = CreateShownWindow();
        } else {
            wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxNO));
        }

        // Both buttons must fail alike. Each gives one error naming the full path and the reason,
        // one 1000 pause, and a window still shown.
        for (wxButton* button :
             {Named<wxButton>(w->Main(), "Save"), Named<wxButton>(w->Main(), "SaveAndClose")}) {
            log.errors.clear();
            pauses.clear();
            Click(button);
            EXPECT_EQ(NotSaved, w->Main()->TitleLine()->GetLabel());
            ASSERT_EQ(1u, log.errors.size());
            EXPECT_NE(std::string::npos,
                      log.errors[0].find((broken.root / "cleo" / "dravelink.ini").string()))
                << log.errors[0];
            EXPECT_NE(std::string::npos, log.errors[0].find(row.reason)) << log.errors[0];
            EXPECT_EQ(std::vector<unsigned>{1000}, pauses);
            EXPECT_TRUE(w->IsShown());
        }
        // A short wait catches a close that would come through the event loop after the click.
        if (RunUntil([] { return wxTopLevelWindows.empty(); }, 200)) {
            w = nullptr;
            FAIL() << "the window closed after a failed write";
        }

        // Once the cause is removed, Save and Close writes a regular file and closes the window.
        row.mend(broken.settingsFile());
        Click(Named<wxButton>(w->Main(), "SaveAndClose"));
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(fs::is_regular_file(broken.settingsFile()));
    }
}

// Decimals keep their point whatever the user's locale says.
TEST_F(SavingTest, AGermanLocaleStillWritesPoints) {
    // The current locale is kept for restoring. setlocale returns null when de_DE.UTF-8 is not
    // available.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (locale-gen)";
    }
    Start(DefaultSettingsText());
    // The control reads 0.2 from the file even though the locale uses a decimal comma.
    EXPECT_EQ(0.2, ControlFor<wxSpinCtrlDouble>(w->Main(), "DeadEffectSpeed")->GetValue());
    Click(Named<wxButton>(w->Main(), "More"));
    ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult")->SetValue(2.5);
    Click(Named<wxButton>(w->Other(), "SaveAndClose"));
    Click(Named<wxButton>(w->Main(), "Save"));
    // The locale is restored before the checks, so a failing check does not leave it set for later
    // tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(DefaultWith({{"FlightSpeedMult=2.0", "FlightSpeedMult=2.5"}}), game.readSettings());
}

// Status texts must be on the screen while the GUI thread sleeps, not only in the label:
// "Writing..." during the write's pause, "Settings Saved!" during the pause before closing.
TEST_F(SavingTest, StatusTextsAreOnScreenDuringThePauses) {
    // The test needs the external import command for screenshots and skips without it.
    if (std::system("command -v import >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "ImageMagick's import is needed for screenshots";
    }
    Start(DefaultSettingsText());
    const fs::path shot = game.root / "shot.png";
    // The title line as the X server has it.
    const auto titleOnScreen = [&] {
        const std::string command = "import -window root '" + shot.string() + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
        const wxImage screen(shot.string(), wxBITMAP_TYPE_PNG);
        const wxImage title = screen.GetSubImage(w->Main()->TitleLine()->GetScreenRect());
        return std::string(reinterpret_cast<const char*>(title.GetData()),
                           std::size_t(title.GetWidth()) * title.GetHeight() * 3);
    };
    // Counts pixels with red and green both above 128; blue is ignored.
    const auto lightPixels = [](const std::string& rgb) {
        int light = 0;
        for (std::size_t at = 0; at + 2 < rgb.size(); at += 3) {
            light += static_cast<unsigned char>(rgb[at]) > 128 &&
                     static_cast<unsigned char>(rgb[at + 1]) > 128;
        }
        return light;
    };
    ASSERT_TRUE(RunUntil([this] { return w->Main()->TitleLine()->IsShownOnScreen(); }));
    // Painted once the title's text is on the screen.
    std::string modOptions;
    // Waits until some light pixels show the title painted, and keeps that capture as the "Mod
    // Options" reference.
    ASSERT_TRUE(RunUntil([&] { return lightPixels(modOptions = titleOnScreen()) > 0; }));
    std::vector<std::string> duringPauses;
    // Replaces SetUp's hook. Each non-hover pause now takes a screenshot while the GUI thread
    // sleeps, and pauses are no longer recorded.
    seams.duringPause = [&](unsigned ms) {
        if (ms != HoverPauseMs) {
            duringPauses.push_back(titleOnScreen());
        }
    };
    Click(Named<wxButton>(w->Main(), "SaveAndClose"));
    EXPECT_TRUE(Closed());
    // Save and Close pauses twice: once while writing and once before closing.
    ASSERT_EQ(2u, duringPauses.size());
    // "Writing the dravelink.ini file..." has about three times the ink of "Mod Options".
    EXPECT_GT(lightPixels(duringPauses[0]), 2 * lightPixels(modOptions));
    // Differing from both the first capture and the reference shows "Settings Saved!" was painted
    // before the closing pause.
    EXPECT_TRUE(duringPauses[1] != duringPauses[0]) << "still \"Writing...\" on screen";
    EXPECT_TRUE(duringPauses[1] != modOptions) << "\"Mod Options\" on screen";
}
