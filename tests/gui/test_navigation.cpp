// Page navigation: opening and leaving the pages, discarding a page's edits, the title timer
// and the presentation toggle.
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui_test_support.h"
#include "main_window.h"
#include "resources/embedded_resources.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

const wxString MainTitle = "Mod Options";
const wxString KeysTitle = "Configure the Dravelink: Korrith Mod keys";
const wxString OtherTitle = "Other Options";

// A settings file that differs from the constructor's states wherever it matters here.
std::string SettingsText(const std::string& flightSpeed = "2.0") {
    return "[Main]\r\nLastSkin=9\r\n"
           "[KeySetting]\r\nDeadPossessionKey=11\r\nSwapKey=16\r\nCJkey=10\r\nFlightKey=16\r\n"
           "FlightHighKey=16\r\nIncreaseHeightKey=17\r\nDecreaseHeightKey=6\r\n"
           "ExitFlightModeKey=15\r\n"
           "[FlightOptions]\r\nFlightSpeedMult=" +
           flightSpeed +
           "\r\nFlightDirectionLimit=12.0\r\nFlightElevationMult=5.0\r\n"
           "FlightHSFXEnabledAt=100.0\r\nFlightDistGrndDSP=-4.0\r\nUseFlightCamera=1\r\n"
           "[PedInteraction]\r\nPedMode18Plus=0\r\n";
}

void Choose(wxChoice* choice, int position) {
    choice->SetSelection(position);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(position);
    event.SetString(choice->GetString(position));
    choice->GetEventHandler()->ProcessEvent(event);
}

void FireTitleTimer(DravCfg* w) {
    w->m_timerTitle.Stop();
    wxTimerEvent event(w->m_timerTitle);
    w->GetEventHandler()->ProcessEvent(event);
}

class NavigationTest : public ::testing::Test {
protected:
    void Start(const std::string& settings = SettingsText()) {
        game.writeSettings(settings);
        w = CreateShownWindow();
    }
    void SetUp() override { ModSettings = ModSettingsRecord{}; }
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }

    std::vector<wxPanel*> ShownPages() const {
        std::vector<wxPanel*> shown;
        for (wxPanel* page : {w->m_panelMain, w->m_panelKeys, w->m_panelOther, w->m_panelSkin}) {
            if (page->IsShown()) {
                shown.push_back(page);
            }
        }
        return shown;
    }

    // The window is shown, centred, has the page's size (its design size, or more where the
    // content needs it), and shows only that page, laid out over the whole window.
    void ExpectOnPage(wxPanel* page, wxSize design) const {
        EXPECT_TRUE(w->IsShown());
        EXPECT_EQ(w->PageWindowSize(page, design), w->GetSize());
        EXPECT_EQ(std::vector<wxPanel*>{page}, ShownPages());
        EXPECT_EQ(wxPoint(0, 0), page->GetPosition());
        EXPECT_EQ(w->GetClientSize().GetWidth(), page->GetSize().GetWidth());
        const wxRect screen = wxGetClientDisplayRect();
        const wxRect frame = w->GetRect();
        EXPECT_NEAR(screen.x + screen.width / 2, frame.x + frame.width / 2, 2);
        EXPECT_NEAR(screen.y + screen.height / 2, frame.y + frame.height / 2, 2);
    }

    std::vector<int> KeyChoices() const {
        std::vector<int> positions;
        for (wxChoice* c :
             {w->m_choiceSwapKey, w->m_choiceDeadPossessionKey, w->m_choiceCJKey,
              w->m_choiceFlightKey, w->m_choiceFlightHighKey, w->m_choiceIncreaseHeightKey,
              w->m_choiceDecreaseHeightKey, w->m_choiceExitFlightModeKey}) {
            positions.push_back(c->GetSelection());
        }
        return positions;
    }
    std::vector<double> FlightValues() const {
        std::vector<double> values;
        for (wxSpinCtrlDouble* s :
             {w->m_spinFlightSpeedMult, w->m_spinFlightDirectionLimit, w->m_spinFlightElevationMult,
              w->m_spinFlightHSFXEnabledAt, w->m_spinFlightDistGrndDSP}) {
            values.push_back(s->GetValue());
        }
        return values;
    }
    void ChangeKeysPage() {
        for (wxChoice* c :
             {w->m_choiceSwapKey, w->m_choiceDeadPossessionKey, w->m_choiceCJKey,
              w->m_choiceFlightKey, w->m_choiceFlightHighKey, w->m_choiceIncreaseHeightKey,
              w->m_choiceDecreaseHeightKey, w->m_choiceExitFlightModeKey}) {
            Choose(c, (c->GetSelection() + 1) % 12);
        }
    }
    void ChangeOtherPage() {
        for (wxSpinCtrlDouble* s :
             {w->m_spinFlightSpeedMult, w->m_spinFlightDirectionLimit, w->m_spinFlightElevationMult,
              w->m_spinFlightHSFXEnabledAt, w->m_spinFlightDistGrndDSP}) {
            s->SetValue(s->GetValue() - 0.5);
        }
        w->m_checkUseFlightCamera->SetValue(!w->m_checkUseFlightCamera->GetValue());
        w->m_checkPedMode18Plus->SetValue(!w->m_checkPedMode18Plus->GetValue());
    }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

TEST_F(NavigationTest, EachPageOpensAtItsSizeAndItsCloseButtonLeadsBack) {
    Start();
    struct Row {
        wxButton* DravCfg::*open;
        wxPanel* DravCfg::*page;
        wxSize size;
        wxWindow* (*close)(const DravCfg&); // the buttons are of two classes
    };
    const Row rows[] = {
        {&DravCfg::m_buttonSetKeys,
         &DravCfg::m_panelKeys,
         {546, 314},
         [](const DravCfg& d) -> wxWindow* { return d.m_buttonCloseKeys; }},
        {&DravCfg::m_buttonMore,
         &DravCfg::m_panelOther,
         {510, 270},
         [](const DravCfg& d) -> wxWindow* { return d.m_buttonCloseOther; }},
        {&DravCfg::m_buttonSelectSkin,
         &DravCfg::m_panelSkin,
         {570, 376},
         [](const DravCfg& d) -> wxWindow* { return d.m_bpButtonSkinLogo; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((w->*row.page)->GetName().utf8_string() + " " + std::to_string(row.size.x));
        Click(w->*row.open);
        ExpectOnPage(w->*row.page, row.size);
        Click(row.close(*w));
        ExpectOnPage(w->m_panelMain, {600, 385});
    }
}

TEST_F(NavigationTest, SkinPageShowsItsListAndPreviewOnlyWhileOpen) {
    Start("[Main]\r\nLastSkin=0\r\n");
    EXPECT_FALSE(w->m_listSkins->IsShown());
    EXPECT_FALSE(w->m_bpButtonSkinPreview->IsShown());
    Click(w->m_buttonSelectSkin);
    EXPECT_TRUE(w->m_listSkins->IsShown());
    EXPECT_TRUE(w->m_bpButtonSkinPreview->IsShown());
    Click(w->m_bpButtonSkinLogo);
    EXPECT_FALSE(w->m_listSkins->IsShown());
    EXPECT_FALSE(w->m_bpButtonSkinPreview->IsShown());
}

// With "Player (CJ)" chosen the page shows the player's picture, even when the selector has
// never been filled (no settings file) and the preview still holds the placeholder.
TEST_F(NavigationTest, SkinPageShowsThePlayerPictureForThePlayerChoice) {
    GameFolder bare({.settingsFile = false});
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxNO));
    const auto pixels = [](const wxBitmap& bitmap) {
        const wxImage image = bitmap.ConvertToImage();
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           std::size_t(image.GetWidth()) * image.GetHeight() * 3);
    };
    ASSERT_TRUE(pixels(DravCfg::PlaceholderBitmap()) ==
                pixels(w->m_bpButtonSkinPreview->GetBitmapLabel()));
    const EmbeddedResource player = FindEmbeddedResource("SKIN000");
    wxMemoryInputStream stream(player.data, player.size);
    const wxImage playerPicture(stream, wxBITMAP_TYPE_PNG);
    Click(w->m_buttonSelectSkin);
    EXPECT_TRUE(pixels(wxBitmap(playerPicture)) ==
                pixels(w->m_bpButtonSkinPreview->GetBitmapLabel()))
        << "the preview does not show SKIN000";
}

TEST_F(NavigationTest, CancellingTheSkinPageRestoresTheSelectorButNotLastSkinId) {
    Start(); // LastSkin 9, "9 [BFORI]"
    const wxString lastSkinText = w->m_textLastSkin->GetValue();
    EXPECT_EQ("9 [BFORI]", lastSkinText);
    Click(w->m_buttonSelectSkin);
    Choose(w->m_choicePedType, 2); // "Special"
    w->m_listSkins->SetSelection(5);
    Click(w->m_bpButtonSkinLogo);
    EXPECT_EQ(1, w->m_choicePedType->GetSelection());
    EXPECT_EQ("9 [BFORI]", w->m_listSkins->GetStringSelection());
    EXPECT_EQ(lastSkinText, w->m_textLastSkin->GetValue());
    EXPECT_EQ(9, ModSettings.LastSkin);
    ExpectOnPage(w->m_panelMain, {600, 385});
}

TEST_F(NavigationTest, CloseOnTheKeysPageDiscardsItsEdits) {
    Start();
    const std::vector<int> loaded{9, 6, 5, 9, 9, 1, 2, 8};
    ASSERT_EQ(loaded, KeyChoices());

    Click(w->m_buttonSetKeys);
    ChangeKeysPage();
    Click(w->m_buttonCloseKeys);
    EXPECT_EQ(loaded, KeyChoices());
    EXPECT_EQ(9, ModSettings.SwapKey);

    // After a commit, "Close" brings back the committed positions, not the loaded ones.
    Click(w->m_buttonSetKeys);
    ChangeKeysPage();
    const std::vector<int> committed = KeyChoices();
    Click(w->m_buttonSaveCloseKeys);
    Click(w->m_buttonSetKeys);
    ChangeKeysPage();
    Click(w->m_buttonCloseKeys);
    EXPECT_EQ(committed, KeyChoices());
    EXPECT_EQ(SettingsText(), game.readSettings());
}

TEST_F(NavigationTest, CloseOnTheOtherOptionsPageDiscardsItsEdits) {
    Start();
    const std::vector<double> loaded{2.0, 12.0, 5.0, 100.0, -4.0};
    ASSERT_EQ(loaded, FlightValues());

    Click(w->m_buttonMore);
    ChangeOtherPage();
    Click(w->m_buttonCloseOther);
    EXPECT_EQ(loaded, FlightValues());
    EXPECT_TRUE(w->m_checkUseFlightCamera->GetValue());
    EXPECT_FALSE(w->m_checkPedMode18Plus->GetValue());

    Click(w->m_buttonMore);
    ChangeOtherPage();
    const std::vector<double> committed = FlightValues();
    Click(w->m_buttonSaveCloseOther);
    Click(w->m_buttonMore);
    ChangeOtherPage();
    Click(w->m_buttonCloseOther);
    EXPECT_EQ(committed, FlightValues());
    EXPECT_FALSE(w->m_checkUseFlightCamera->GetValue());
    EXPECT_TRUE(w->m_checkPedMode18Plus->GetValue());
    EXPECT_EQ(SettingsText(), game.readSettings());
}

// A committed text that is no number reads as 0.0, which the field clamps into its range.
TEST_F(NavigationTest, CloseClampsACommittedFlightTextThatIsNoNumber) {
    Start(SettingsText("fast"));
    EXPECT_EQ(1.0, w->m_spinFlightSpeedMult->GetValue());
    Click(w->m_buttonMore);
    w->m_spinFlightSpeedMult->SetValue(50.0);
    Click(w->m_buttonCloseOther);
    EXPECT_EQ(1.0, w->m_spinFlightSpeedMult->GetValue());
    EXPECT_EQ("fast", ModSettings.FlightSpeedMult);
}

TEST_F(NavigationTest, LeavingAPagePutsItsTitlesBack) {
    Start();
    struct Row {
        wxButton* DravCfg::*open;
        wxStaticText* DravCfg::*title;
        wxString text;
        wxButton* DravCfg::*leave;
    };
    const Row rows[] = {
        {&DravCfg::m_buttonSetKeys, &DravCfg::m_staticTextKeysTitle, KeysTitle,
         &DravCfg::m_buttonCloseKeys},
        {&DravCfg::m_buttonSetKeys, &DravCfg::m_staticTextKeysTitle, KeysTitle,
         &DravCfg::m_buttonSaveCloseKeys},
        {&DravCfg::m_buttonMore, &DravCfg::m_staticTextOtherTitle, OtherTitle,
         &DravCfg::m_buttonCloseOther},
        {&DravCfg::m_buttonMore, &DravCfg::m_staticTextOtherTitle, OtherTitle,
         &DravCfg::m_buttonSaveCloseOther},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((w->*row.leave)->GetId());
        Click(w->*row.open);
        w->m_staticTextMainTitle->SetLabel("hover text");
        (w->*row.title)->SetLabel("hover text");
        Click(w->*row.leave);
        EXPECT_EQ(MainTitle, w->m_staticTextMainTitle->GetLabel());
        EXPECT_EQ(row.text, (w->*row.title)->GetLabel());
    }
}

TEST_F(NavigationTest, CloseOnTheMainPageEndsWithoutSavingOrAsking) {
    Start();
    w->m_checkEnableMod->SetValue(false);
    Click(w->m_buttonCloseMain);
    EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(RunUntil([] { return wxTopLevelWindows.empty(); }));
    w = nullptr;
    EXPECT_EQ(SettingsText(), game.readSettings());
}

TEST_F(NavigationTest, TitleTimerRestoresOnlyTheVisiblePagesTitle) {
    Start();
    struct Row {
        wxButton* DravCfg::*open; // nullptr: stay on the main page
        wxString main, keys, other;
    };
    const wxString x = "hover text";
    const Row rows[] = {
        {nullptr, MainTitle, x, x},
        {&DravCfg::m_buttonSetKeys, x, KeysTitle, x},
        {&DravCfg::m_buttonMore, x, x, OtherTitle},
        {&DravCfg::m_buttonSelectSkin, x, x, x},
    };
    for (const Row& row : rows) {
        if (row.open != nullptr) {
            Click(w->*row.open);
        }
        for (wxStaticText* title :
             {w->m_staticTextMainTitle, w->m_staticTextKeysTitle, w->m_staticTextOtherTitle}) {
            title->SetLabel(x);
        }
        FireTitleTimer(w);
        EXPECT_EQ(row.main, w->m_staticTextMainTitle->GetLabel());
        EXPECT_EQ(row.keys, w->m_staticTextKeysTitle->GetLabel());
        EXPECT_EQ(row.other, w->m_staticTextOtherTitle->GetLabel());
        EXPECT_FALSE(w->m_timerTitle.IsRunning());
        if (row.open != nullptr) {
            Click(w->m_panelKeys->IsShown()    ? w->m_buttonCloseKeys
                  : w->m_panelOther->IsShown() ? static_cast<wxWindow*>(w->m_buttonCloseOther)
                                               : w->m_bpButtonSkinLogo);
        }
    }
}

// Two right-clicks on the banner within 3.5 s: the flag is back, the title shows the second
// text, and one restore follows, counted from the second click.
TEST_F(NavigationTest, RightClicksOnTheBannerTogglePresentation) {
    Start("[Main]\r\nEnableModPresentation=1\r\n");
    ASSERT_TRUE(ModSettings.EnableModPresentation);
    SendMouse(w->m_bitmapMainHeader, wxEVT_RIGHT_DOWN);
    EXPECT_FALSE(ModSettings.EnableModPresentation);
    EXPECT_EQ("Mod Presentation Disabled", w->m_staticTextMainTitle->GetLabel());
    EXPECT_TRUE(w->m_timerTitle.IsRunning());

    SendMouse(w->m_bitmapMainHeader, wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(ModSettings.EnableModPresentation);
    EXPECT_EQ("Mod Presentation Enabled", w->m_staticTextMainTitle->GetLabel());
    EXPECT_TRUE(w->m_timerTitle.IsRunning());
    EXPECT_TRUE(w->m_timerTitle.IsOneShot());
    EXPECT_EQ(3500, w->m_timerTitle.GetInterval());

    // The real timer, once.
    EXPECT_TRUE(RunUntil([this] { return !w->m_timerTitle.IsRunning(); }, 10000));
    EXPECT_EQ(MainTitle, w->m_staticTextMainTitle->GetLabel());
    EXPECT_EQ(KeysTitle, w->m_staticTextKeysTitle->GetLabel());
}
