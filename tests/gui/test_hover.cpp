// Help texts in the page title lines while the pointer is over a described control.
#include <set>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

// The titles the tests expect in each page's title line when no help text is shown. ResetTitles
// writes them back, and comparisons join them with "|" in main, keys, other order.
const wxString MainTitle = "Mod Options";
const wxString KeysTitle = "Configure the Dravelink: Korrith Mod keys";
const wxString OtherTitle = "Other Options";

// Each test gets a shown window whose titles, title hold and recorded pauses start from a known
// state. The SeamRecorder and GameFolder members are built before SetUp runs and last until the
// fixture is destroyed, after TearDown has destroyed the window.
class HoverTest : public ::testing::Test {
protected:
    // The window must exist before ResetTitles, which writes through w. w stays nullptr until this
    // line.
    void SetUp() override {
        w = CreateShownWindow();
        ResetTitles();
    }
    void TearDown() override { DestroyWindow(w); }

    // Drops any running hold before rewriting the titles, then clears the pauses last. That way a
    // loop that calls this per case sees only what its next event does.
    void ResetTitles() {
        DropTitleHold(w);
        w->Main()->TitleLine()->SetLabel(MainTitle);
        w->Keys()->TitleLine()->SetLabel(KeysTitle);
        w->Other()->TitleLine()->SetLabel(OtherTitle);
        seams.pauses.clear();
    }
    // One string for all three titles, so a single comparison also proves that no other page's
    // title was touched.
    wxString Titles() const {
        return w->Main()->TitleLine()->GetLabel() + "|" + w->Keys()->TitleLine()->GetLabel() + "|" +
               w->Other()->TitleLine()->GetLabel();
    }
    // Maps a control's parent to that page's title line. Any other window, the skin page among
    // them, gives nullptr, which callers assert against before using the result.
    wxStaticText* TitleOfPage(wxWindow* page) const {
        if (page == w->Main()) {
            return w->Main()->TitleLine();
        }
        if (page == w->Keys()) {
            return w->Keys()->TitleLine();
        }
        if (page == w->Other()) {
            return w->Other()->TitleLine();
        }
        return nullptr;
    }
    void Enter(int id) { Enter(w->FindWindow(id)); }
    void Enter(wxWindow* control) { SendMouse(control, wxEVT_ENTER_WINDOW); }
    // A hover or a bound leave restarts the hold at 4000 ms. The tests start holds of 3500
    // beforehand, so only a real restart gives 4000.
    void ExpectTimerRestartedFor4s() const { EXPECT_EQ(4000, TitleHoldMs(w)); }
    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

// A described control lies on the page whose table describes it, where its text goes, and
// no control has two texts.
TEST_F(HoverTest, EachDescribedControlIsDescribedOnceByItsOwnPage) {
    // Collects every control named in any page's table. insert returns false in .second on a
    // repeat, which is how a control with two texts is caught.
    std::set<wxWindow*> described;
    for (Page* page : AllPages(w)) {
        for (const HelpText& help : page->HelpTexts()) {
            SCOPED_TRACE(help.text);
            // The text goes to the title of the control's parent, so the control must be a direct
            // child of the page describing it, and that page needs a title line to receive it.
            EXPECT_EQ(page, help.control->GetParent());
            EXPECT_NE(nullptr, page->TitleLine());
            EXPECT_TRUE(described.insert(help.control).second) << "described twice";
        }
    }
    // Every switch and button of a page with a title line has its text, and so has every
    // key's drop-down.
    for (Page* page : AllPages(w)) {
        // Pages without a title line are skipped: their switches and buttons need no text.
        if (page->TitleLine() == nullptr) {
            continue;
        }
        for (wxWindow* child : page->GetChildren()) {
            // Only direct children that are check boxes or buttons are required here. Other
            // drop-downs, spin fields and text boxes are not, apart from the key drop-downs
            // checked below.
            if (child->IsKindOf(wxCLASSINFO(wxCheckBox)) ||
                child->IsKindOf(wxCLASSINFO(wxButton))) {
                EXPECT_EQ(1u, described.count(child)) << child->GetLabel();
            }
        }
    }
    // The keys page's setting list gives its drop-downs. Each must appear exactly once among the
    // described controls.
    for (const SettingControl& key : w->Keys()->SettingControls()) {
        EXPECT_EQ(1u, described.count(key.control)) << key.setting->key;
    }
}

// Each text lands in the title of the page the control really lies on, and nowhere else.
TEST_F(HoverTest, EnteringADescribedControlShowsItsTextInItsOwnPageTitle) {
    for (Page* page : AllPages(w)) {
        for (const HelpText& entry : page->HelpTexts()) {
            SCOPED_TRACE(entry.control->GetId());
            // Titles are reset for every entry, so a text left by the previous control cannot make
            // this check pass.
            ResetTitles();
            wxWindow* control = entry.control;
            wxStaticText* title = TitleOfPage(control->GetParent());
            ASSERT_NE(nullptr, title);
            // Keeps this title's label from before the hover. Putting it back after the check lets
            // one comparison show whether any other title changed.
            const wxString before = title->GetLabel();

            Enter(control);

            // The table holds UTF-8 text. FromUTF8 turns it into the wxString the label should
            // show, so non-ASCII texts compare exactly.
            EXPECT_EQ(wxString::FromUTF8(entry.text), title->GetLabel());
            title->SetLabel(before);
            EXPECT_EQ(MainTitle + "|" + KeysTitle + "|" + OtherTitle, Titles()) << "another title";
            ExpectTimerRestartedFor4s();
            // Exactly one pause of 10 per hover. The list was emptied by ResetTitles, so only this
            // Enter counts.
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        }
    }
}

// The texts with line breaks, quotes and the original's spelling, written out once more.
TEST_F(HoverTest, TextsAreShownExactly) {
    const MainPage* main = w->Main();
    const struct {
        const Page* page;
        wxWindow* control;
        const char* text;
    } cases[] = {
        {main, main->ControlOf("SwapMode"),
         "If enabled, you and the ped swap their skins, if disabled, you will only copy the "
         "ped's skin"},
        {main, main->ControlOf("SetLastSkinOnLoad"),
         "Restore the last skin after loading the game (disable it if you start a new game "
         "to avoid mesh deformations))"},
        {main, Named<wxButton>(main, "SelectSkin"),
         "Select the skin to be used after loading the game (only works if the \"Set last "
         "skin after...\" option is enabled!)"},
        {w->Keys(), w->Keys()->ControlOf("SwapKey"),
         "While aiming at a Ped, press this button and you will get its appearance.\nIf the "
         "\"Swap Mode\" option is enabled, both can swap their skins"},
        {w->Other(), w->Other()->ControlOf("FlightSpeedMult")->GetPrevSibling(),
         "The mod multiplies this value with the base speed to adjust the flight speed.\n1.0 "
         "is the base speed.\nHigher values make flight much faster, but the fire/underwater "
         "effect can show up far behind the character...\n\nRecommended = 2.0 or as you "
         "want..."},
        {w->Other(), w->Other()->ControlOf("UseFlightCamera"),
         "Use Dravelink's automatic camera while flying.\nIf you disable this, you need to "
         "control the camera manually using the mouse\n\nRecommended = Your choise..."},
        {w->Other(), Named<wxButton>(w->Other(), "Close"), "Close this page without saving"},
    };
    // Titles are not reset between rows. Each Enter overwrites its page's title, and each check
    // reads only that label, so the three rows for the other page can follow one another.
    for (const auto& c : cases) {
        Enter(c.control);
        EXPECT_EQ(c.text, c.page->TitleLine()->GetLabel().utf8_string()) << c.control->GetId();
    }
}

// Spin fields, the "Last Skin ID" box, key labels and the skin page are not bound: no text,
// no pause, no timer.
TEST_F(HoverTest, ControlsWithoutADescriptionChangeNothing) {
    // The FlightSpeedMult field is listed here, while the window made just before it is described
    // in TextsAreShownExactly. The text belongs to that preceding window, not the field. Windows
    // reached through GetPrevSibling are the ones created just before a control.
    const MainPage* main = w->Main();
    for (wxWindow* control :
         {main->ControlOf("DeadEffectSpeed"),
          static_cast<wxWindow*>(Named<wxTextCtrl>(main, "LastSkin")),
          Named<wxTextCtrl>(main, "LastSkin")->GetPrevSibling(),
          main->ControlOf("PossessionMode")->GetPrevSibling(),
          w->Keys()->ControlOf("SwapKey")->GetPrevSibling(),
          w->Keys()->ControlOf("FlightKey")->GetPrevSibling(),
          w->Other()->ControlOf("FlightSpeedMult"), w->Other()->ControlOf("FlightDistGrndDSP"),
          static_cast<wxWindow*>(Named<wxStaticBitmap>(main, "Banner")),
          static_cast<wxWindow*>(main->TitleLine()),
          static_cast<wxWindow*>(Named<wxChoice>(w->Skin(), "PedType")),
          static_cast<wxWindow*>(Named<wxListBox>(w->Skin(), "List")),
          static_cast<wxWindow*>(Named<wxBitmapButton>(w->Skin(), "Preview")),
          static_cast<wxWindow*>(Named<wxBitmapButton>(w->Skin(), "Logo")),
          static_cast<wxWindow*>(Named<wxStaticText>(w->Skin(), "Heading"))}) {
        // Titles are not reset between controls. Since none of them may change anything, the
        // defaults set in SetUp must still hold after each one.
        Enter(control);
        EXPECT_EQ(MainTitle + "|" + KeysTitle + "|" + OtherTitle, Titles()) << control->GetId();
        EXPECT_EQ(0, TitleHoldMs(w)) << control->GetId();
    }
    // Checked once after the loop, because pauses accumulate over every control in the list.
    EXPECT_TRUE(seams.pauses.empty());
}

TEST_F(HoverTest, EnteringTheWindowItselfOnlyRestartsTheCount) {
    // A hover first puts a help text up, which the frame's own enter must leave in place.
    Enter(w->Main()->ControlOf("SwapMode"));
    const wxString shown = Titles();
    // A 3500 ms count, so that a restart to 4000 can be told from the count already running.
    w->RestartTitleTimer(3500);

    SendMouse(w, wxEVT_ENTER_WINDOW);

    EXPECT_EQ(shown, Titles());
    ExpectTimerRestartedFor4s();
    // Two pauses: one from the hover on SwapMode and one from entering the frame, since the list
    // was not cleared in between.
    EXPECT_EQ((std::vector<unsigned>{10, 10}), seams.pauses);
}

// Only the main page's three footer buttons report leaving; the others' leave is unbound.
TEST_F(HoverTest, LeavingAFooterButtonRestartsTheCountWithoutChangingTheText) {
    const MainPage* main = w->Main();
    for (wxWindow* button : std::initializer_list<wxWindow*>{Named<wxButton>(main, "Save"),
                                                             Named<wxButton>(main, "SaveAndClose"),
                                                             Named<wxButton>(main, "Close")}) {
        const int id = button->GetId();
        // Puts a help text up, then clears the hold and the pauses, so the leave below is seen on
        // its own.
        Enter(main->ControlOf("EnableMod"));
        const wxString shown = Titles();
        DropTitleHold(w);
        seams.pauses.clear();

        // The leave reaches the button through its id. It must restart the hold at 4000 ms and
        // pause once, with the shown text unchanged.
        SendMouse(w->FindWindow(id), wxEVT_LEAVE_WINDOW);

        EXPECT_EQ(shown, Titles()) << id;
        ExpectTimerRestartedFor4s();
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses) << id;
    }
    // These controls are described or are buttons, but their leave is unbound. For each one the
    // hold stays 0 and nothing pauses.
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             main->ControlOf("EnableMod"), Named<wxButton>(main, "Credits"),
             Named<wxButton>(w->Keys(), "Save"), Named<wxButton>(w->Other(), "Close")}) {
        const int id = control->GetId();
        DropTitleHold(w);
        seams.pauses.clear();
        SendMouse(w->FindWindow(id), wxEVT_LEAVE_WINDOW);
        EXPECT_EQ(0, TitleHoldMs(w)) << id;
        EXPECT_TRUE(seams.pauses.empty()) << id;
    }
}

TEST_F(HoverTest, TitleComesBackWhenTheTimerFires) {
    Enter(w->Main()->ControlOf("SwapMode"));
    ASSERT_NE(MainTitle, w->Main()->TitleLine()->GetLabel());
    // Once the hold ends through EndTitleHold, the main page's title must be back to its default.
    EndTitleHold(w);
    EXPECT_EQ(MainTitle, w->Main()->TitleLine()->GetLabel());
}

// A later hover replaces the presentation message and its shorter count.
TEST_F(HoverTest, LastRestartWins) {
    // A 3500 ms count, as the presentation toggle starts. The hover on "More" must replace both
    // its text and its count.
    w->RestartTitleTimer(3500);
    Enter(Named<wxButton>(w->Main(), "More"));
    EXPECT_EQ("More Options", w->Main()->TitleLine()->GetLabel());
    ExpectTimerRestartedFor4s();
}

// The real timer, run by the event loop, hands over to the title restore.
TEST_F(HoverTest, RealTimerRestoresTheTitleOfTheShownPage) {
    Enter(Named<wxButton>(w->Main(), "SaveAndClose"));
    // Only the event loop's real timer can restore the title here. The wait limit of 8000 is twice
    // the 4000 ms hold.
    EXPECT_TRUE(RunUntil([this] { return w->Main()->TitleLine()->GetLabel() == MainTitle; }, 8000));
}
