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
#include "resources/pictures.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "resources/embedded_resources.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

// The pages' default titles. Tests compare against them after a page is left or after the hold
// ends.
const wxString MainTitle = "Mod Options";
const wxString KeysTitle = "Configure the Dravelink: Korrith Mod keys";
const wxString OtherTitle = "Other Options";

// A settings file that differs from the constructor's states wherever it matters here.
std::string SettingsText(const std::string& flightSpeed = "2.0") {
    // CRLF lines in four sections. Tests read the file back and compare it with this exact text,
    // so any write by the program would show. The parameter lets a test put a flight speed that is
    // no number.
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

// Start writes the settings file before creating the window, so the window loads these values.
// TearDown destroys w only while it is set; a test whose window ends by itself sets w to nullptr
// first.
class NavigationTest : public ::testing::Test {
protected:
    void Start(const std::string& settings = SettingsText()) {
        game.writeSettings(settings);
        w = CreateShownWindow();
    }
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }

    // The pages whose IsShown is true, in AllPages order. ExpectOnPage requires exactly one.
    std::vector<wxPanel*> ShownPages() const {
        std::vector<wxPanel*> shown;
        for (wxPanel* page : AllPages(w)) {
            if (page->IsShown()) {
                shown.push_back(page);
            }
        }
        return shown;
    }

    // The window is shown, centred, has the page's size (its design size, or more where the
    // content needs it), and shows only that page, laid out over the whole window.
    void ExpectOnPage(Page* page, wxSize design) const {
        EXPECT_TRUE(w->IsShown());
        EXPECT_EQ(w->PageWindowSize(*page, design), w->GetSize());
        EXPECT_EQ(std::vector<wxPanel*>{page}, ShownPages());
        // The page sits at the client area's origin and spans its full width.
        EXPECT_EQ(wxPoint(0, 0), page->GetPosition());
        EXPECT_EQ(w->GetClientSize().GetWidth(), page->GetSize().GetWidth());
        // Centring allows 2 px either way for the halving of odd sizes.
        const wxRect screen = wxGetClientDisplayRect();
        const wxRect frame = w->GetRect();
        EXPECT_NEAR(screen.x + screen.width / 2, frame.x + frame.width / 2, 2);
        EXPECT_NEAR(screen.y + screen.height / 2, frame.y + frame.height / 2, 2);
    }

    // The page's controls of one class, in the page's order.
    template <class Control> static std::vector<Control*> ControlsOf(const Page* page) {
        std::vector<Control*> controls;
        for (const SettingControl& shown : page->SettingControls()) {
            // dynamic_cast keeps only setting controls of the requested class and keeps the page's
            // order, so two calls give positions that line up element by element.
            if (auto* control = dynamic_cast<Control*>(shown.control)) {
                controls.push_back(control);
            }
        }
        return controls;
    }
    std::vector<int> KeyChoices() const {
        std::vector<int> positions;
        for (wxChoice* c : ControlsOf<wxChoice>(w->Keys())) {
            // GetSelection gives wxNOT_FOUND (-1) for a drop-down with nothing chosen.
            positions.push_back(c->GetSelection());
        }
        return positions;
    }
    std::vector<double> FlightValues() const {
        std::vector<double> values;
        for (wxSpinCtrlDouble* s : ControlsOf<wxSpinCtrlDouble>(w->Other())) {
            values.push_back(s->GetValue());
        }
        return values;
    }
    void ChangeKeysPage() {
        for (wxChoice* c : ControlsOf<wxChoice>(w->Keys())) {
            // Moves each key one position on, wrapping after 11 back to 0, so every key differs
            // from before. For example, 9 becomes 10 and 11 becomes 0.
            Choose(c, (c->GetSelection() + 1) % 12);
        }
    }
    void ChangeOtherPage() {
        for (wxSpinCtrlDouble* s : ControlsOf<wxSpinCtrlDouble>(w->Other())) {
            // Each flight value drops by 0.5, e.g. 2.0 to 1.5. The next two statements flip both
            // switches, so every control on the page differs.
            s->SetValue(s->GetValue() - 0.5);
        }
        ControlFor<wxCheckBox>(w->Other(), "UseFlightCamera")
            ->SetValue(!ControlFor<wxCheckBox>(w->Other(), "UseFlightCamera")->GetValue());
        ControlFor<wxCheckBox>(w->Other(), "PedMode18Plus")
            ->SetValue(!ControlFor<wxCheckBox>(w->Other(), "PedMode18Plus")->GetValue());
    }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

TEST_F(NavigationTest, EachPageOpensAtItsSizeAndItsCloseButtonLeadsBack) {
    Start();
    struct Row {
        PageId page;
        wxSize size;
    };
    // Each page's expected window size. After every close the main page is checked at 600 by 385.
    const Row rows[] = {
        {PageId::Keys, {546, 314}},
        {PageId::Other, {510, 270}},
        {PageId::Skin, {570, 376}},
    };
    for (const Row& row : rows) {
        // The row's width tags any failure, since each row's width differs.
        SCOPED_TRACE(std::to_string(row.size.x));
        Click(OpenerOf(w, row.page));
        ExpectOnPage(&w->PageOf(row.page), row.size);
        Click(CloserOf(w, row.page));
        ExpectOnPage(w->Main(), {600, 385});
    }
}

TEST_F(NavigationTest, SkinPageShowsItsListAndPreviewOnlyWhileOpen) {
    // With LastSkin 0 the list and preview stay hidden until the skin page opens, and are hidden
    // again once the Logo button leaves it.
    Start("[Main]\r\nLastSkin=0\r\n");
    EXPECT_FALSE(Named<wxListBox>(w->Skin(), "List")->IsShown());
    EXPECT_FALSE(Named<wxBitmapButton>(w->Skin(), "Preview")->IsShown());
    Click(Named<wxButton>(w->Main(), "SelectSkin"));
    EXPECT_TRUE(Named<wxListBox>(w->Skin(), "List")->IsShown());
    EXPECT_TRUE(Named<wxBitmapButton>(w->Skin(), "Preview")->IsShown());
    Click(Named<wxBitmapButton>(w->Skin(), "Logo"));
    EXPECT_FALSE(Named<wxListBox>(w->Skin(), "List")->IsShown());
    EXPECT_FALSE(Named<wxBitmapButton>(w->Skin(), "Preview")->IsShown());
}

// With "Player (CJ)" chosen the page shows the player's picture, even when the selector has
// never been filled (no settings file) and the preview still holds the placeholder.
TEST_F(NavigationTest, SkinPageShowsThePlayerPictureForThePlayerChoice) {
    // Without a settings file the window shows a modal message box while being created.
    // wxTEST_DIALOG answers it with wxNO and fails if it does not appear.
    GameFolder bare({.settingsFile = false});
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxNO));
    // Raw RGB bytes, width times height times 3, so two bitmaps match only if every pixel does.
    const auto pixels = [](const wxBitmap& bitmap) {
        const wxImage image = bitmap.ConvertToImage();
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           std::size_t(image.GetWidth()) * image.GetHeight() * 3);
    };
    // Precondition: before the page opens, the preview still holds the placeholder.
    ASSERT_TRUE(pixels(PlaceholderBitmap()) ==
                pixels(Named<wxBitmapButton>(w->Skin(), "Preview")->GetBitmapLabel()));
    // The expected picture is decoded from the embedded PNG resource SKIN000.
    const EmbeddedResource player = FindEmbeddedResource("SKIN000");
    wxMemoryInputStream stream(player.data, player.size);
    const wxImage playerPicture(stream, wxBITMAP_TYPE_PNG);
    Click(Named<wxButton>(w->Main(), "SelectSkin"));
    EXPECT_TRUE(pixels(wxBitmap(playerPicture)) ==
                pixels(Named<wxBitmapButton>(w->Skin(), "Preview")->GetBitmapLabel()))
        << "the preview does not show SKIN000";
}

TEST_F(NavigationTest, CancellingTheSkinPageRestoresTheSelectorButNotLastSkinId) {
    Start(); // LastSkin 9, "9 [BFORI]"
    const wxString lastSkinText = Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue();
    EXPECT_EQ("9 [BFORI]", lastSkinText);
    Click(Named<wxButton>(w->Main(), "SelectSkin"));
    // Picks the "Special" type and, with SetSelection, a list row. SetSelection sends no event.
    Choose(Named<wxChoice>(w->Skin(), "PedType"), 2); // "Special"
    Named<wxListBox>(w->Skin(), "List")->SetSelection(5);
    Click(Named<wxBitmapButton>(w->Skin(), "Logo"));
    // Leaving by Logo puts the selector back to type 1 with the entry for LastSkin 9. The text box
    // and the record keep 9 as well.
    EXPECT_EQ(1, Named<wxChoice>(w->Skin(), "PedType")->GetSelection());
    EXPECT_EQ("9 [BFORI]", Named<wxListBox>(w->Skin(), "List")->GetStringSelection());
    EXPECT_EQ(lastSkinText, Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue());
    EXPECT_EQ(9, w->Settings().Record().LastSkin);
    ExpectOnPage(w->Main(), {600, 385});
}

TEST_F(NavigationTest, CloseOnTheKeysPageDiscardsItsEdits) {
    Start();
    // Key positions as loaded from SettingsText, in the keys page's order.
    const std::vector<int> loaded{9, 6, 5, 9, 9, 1, 2, 8};
    ASSERT_EQ(loaded, KeyChoices());

    Click(Named<wxButton>(w->Main(), "SetKeys"));
    ChangeKeysPage();
    Click(Named<wxButton>(w->Keys(), "Close"));
    EXPECT_EQ(loaded, KeyChoices());
    // Close committed nothing, so the record's SwapKey is still the loaded 9.
    EXPECT_EQ(9, w->Settings().Record().SwapKey);

    // After a commit, "Close" brings back the committed positions, not the loaded ones.
    Click(Named<wxButton>(w->Main(), "SetKeys"));
    ChangeKeysPage();
    const std::vector<int> committed = KeyChoices();
    // SaveAndClose commits the changed positions. The later Close must come back to these, not to
    // the loaded ones.
    Click(Named<wxButton>(w->Keys(), "SaveAndClose"));
    Click(Named<wxButton>(w->Main(), "SetKeys"));
    ChangeKeysPage();
    Click(Named<wxButton>(w->Keys(), "Close"));
    EXPECT_EQ(committed, KeyChoices());
    // The file still equals the text written at Start, so committing a page writes nothing to
    // disk.
    EXPECT_EQ(SettingsText(), game.readSettings());
}

TEST_F(NavigationTest, CloseOnTheOtherOptionsPageDiscardsItsEdits) {
    Start();
    // The five flight values as loaded, in the other page's order. They match the file's
    // FlightSpeedMult through FlightDistGrndDSP.
    const std::vector<double> loaded{2.0, 12.0, 5.0, 100.0, -4.0};
    ASSERT_EQ(loaded, FlightValues());

    Click(Named<wxButton>(w->Main(), "More"));
    ChangeOtherPage();
    Click(Named<wxButton>(w->Other(), "Close"));
    EXPECT_EQ(loaded, FlightValues());
    // The switches are back to the file's UseFlightCamera=1 and PedMode18Plus=0.
    EXPECT_TRUE(ControlFor<wxCheckBox>(w->Other(), "UseFlightCamera")->GetValue());
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Other(), "PedMode18Plus")->GetValue());

    Click(Named<wxButton>(w->Main(), "More"));
    ChangeOtherPage();
    const std::vector<double> committed = FlightValues();
    Click(Named<wxButton>(w->Other(), "SaveAndClose"));
    Click(Named<wxButton>(w->Main(), "More"));
    ChangeOtherPage();
    Click(Named<wxButton>(w->Other(), "Close"));
    EXPECT_EQ(committed, FlightValues());
    // After the commit both switches stay flipped, since Close restores the committed states.
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Other(), "UseFlightCamera")->GetValue());
    EXPECT_TRUE(ControlFor<wxCheckBox>(w->Other(), "PedMode18Plus")->GetValue());
    EXPECT_EQ(SettingsText(), game.readSettings());
}

// A committed text that is no number reads as 0.0, which the field clamps into its range.
TEST_F(NavigationTest, CloseClampsACommittedFlightTextThatIsNoNumber) {
    Start(SettingsText("fast"));
    // "fast" reads as 0.0 and is clamped up to 1.0, so 1.0 is the lowest value the field accepts.
    EXPECT_EQ(1.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult")->GetValue());
    Click(Named<wxButton>(w->Main(), "More"));
    ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult")->SetValue(50.0);
    // Close restores from the committed "fast", which clamps to 1.0 again. The record keeps the
    // text as it was read.
    Click(Named<wxButton>(w->Other(), "Close"));
    EXPECT_EQ(1.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult")->GetValue());
    EXPECT_EQ("fast", w->Settings().Record().FlightSpeedMult);
}

TEST_F(NavigationTest, LeavingAPagePutsItsTitlesBack) {
    Start();
    struct Row {
        PageId page;
        wxString text;
        bool saveAndClose; // else "Close"
    };
    // Both ways out of both list pages. Each must restore the main title and the page's own title.
    const Row rows[] = {
        {PageId::Keys, KeysTitle, false},
        {PageId::Keys, KeysTitle, true},
        {PageId::Other, OtherTitle, false},
        {PageId::Other, OtherTitle, true},
    };
    for (const Row& row : rows) {
        auto* page = static_cast<ListPage*>(&w->PageOf(row.page));
        wxButton* leave = row.saveAndClose ? Named<wxButton>(page, "SaveAndClose")
                                           : Named<wxButton>(page, "Close");
        SCOPED_TRACE(leave->GetId());
        Click(OpenerOf(w, row.page));
        // Both titles are overwritten before leaving, so only the page change itself can put them
        // back.
        w->Main()->TitleLine()->SetLabel("hover text");
        page->TitleLine()->SetLabel("hover text");
        Click(leave);
        EXPECT_EQ(MainTitle, w->Main()->TitleLine()->GetLabel());
        EXPECT_EQ(row.text, page->TitleLine()->GetLabel());
    }
}

TEST_F(NavigationTest, CloseOnTheMainPageEndsWithoutSavingOrAsking) {
    Start();
    ControlFor<wxCheckBox>(w->Main(), "EnableMod")->SetValue(false);
    Click(Named<wxButton>(w->Main(), "Close"));
    EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(RunUntil([] { return wxTopLevelWindows.empty(); }));
    // The frame has ended by itself. Clearing w keeps TearDown from destroying it a second time.
    w = nullptr;
    // The unticked EnableMod was never saved: the file is unchanged.
    EXPECT_EQ(SettingsText(), game.readSettings());
}

TEST_F(NavigationTest, TitleTimerRestoresOnlyTheVisiblePagesTitle) {
    Start();
    struct Row {
        PageId page;
        wxString main, keys, other;
    };
    const wxString x = "hover text";
    // Only the title of the page on show goes back when the hold ends. With the skin page shown,
    // none does.
    const Row rows[] = {
        {PageId::Main, MainTitle, x, x},
        {PageId::Keys, x, KeysTitle, x},
        {PageId::Other, x, x, OtherTitle},
        {PageId::Skin, x, x, x},
    };
    for (const Row& row : rows) {
        if (row.page != PageId::Main) {
            Click(OpenerOf(w, row.page));
        }
        for (wxStaticText* title :
             {w->Main()->TitleLine(), w->Keys()->TitleLine(), w->Other()->TitleLine()}) {
            title->SetLabel(x);
        }
        EndTitleHold(w);
        EXPECT_EQ(row.main, w->Main()->TitleLine()->GetLabel());
        EXPECT_EQ(row.keys, w->Keys()->TitleLine()->GetLabel());
        EXPECT_EQ(row.other, w->Other()->TitleLine()->GetLabel());
        // Ending the hold leaves no count running.
        EXPECT_EQ(0, TitleHoldMs(w));
        if (row.page != PageId::Main) {
            // Leaves by whichever page is shown: Close on the keys or other page, Logo on the skin
            // page.
            Click(w->Keys()->IsShown() ? Named<wxButton>(w->Keys(), "Close")
                  : w->Other()->IsShown()
                      ? static_cast<wxWindow*>(Named<wxButton>(w->Other(), "Close"))
                      : Named<wxBitmapButton>(w->Skin(), "Logo"));
        }
    }
}

// Two right-clicks on the banner within 3.5 s: the flag is back, the title shows the second
// text, and one restore follows, counted from the second click.
TEST_F(NavigationTest, RightClicksOnTheBannerTogglePresentation) {
    Start("[Main]\r\nEnableModPresentation=1\r\n");
    ASSERT_TRUE(w->Settings().Record().EnableModPresentation);
    // The first right-click turns the flag off, shows the disabled message and starts a hold.
    SendMouse(Named<wxStaticBitmap>(w->Main(), "Banner"), wxEVT_RIGHT_DOWN);
    EXPECT_FALSE(w->Settings().Record().EnableModPresentation);
    EXPECT_EQ("Mod Presentation Disabled", w->Main()->TitleLine()->GetLabel());
    EXPECT_NE(0, TitleHoldMs(w));

    SendMouse(Named<wxStaticBitmap>(w->Main(), "Banner"), wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(w->Settings().Record().EnableModPresentation);
    EXPECT_EQ("Mod Presentation Enabled", w->Main()->TitleLine()->GetLabel());
    // The second click turns the flag back on, and its hold of 3500 replaces the first one's
    // count.
    EXPECT_EQ(3500, TitleHoldMs(w));

    // The real timer, once.
    EXPECT_TRUE(
        RunUntil([this] { return w->Main()->TitleLine()->GetLabel() == MainTitle; }, 10000));
    // The keys page is not on show, so its title, still the default, is left alone when the timer
    // fires.
    EXPECT_EQ(KeysTitle, w->Keys()->TitleLine()->GetLabel());
}
