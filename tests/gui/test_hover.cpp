// Help texts in the page title lines while the pointer is over a described control.
#include <set>
#include <string>

#include <wx/panel.h>
#include <wx/stattext.h>

#include "bindings.h"
#include "dravelink_events/hover_texts.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "settings/mod_settings.h"
#include "window_ids.h"

using namespace guitest;

namespace {

const wxString MainTitle = "Mod Options";
const wxString KeysTitle = "Configure the Dravelink: Korrith Mod keys";
const wxString OtherTitle = "Other Options";

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModSettings = ModSettingsRecord{};
        w = CreateShownWindow();
        ResetTitles();
    }
    void TearDown() override { DestroyWindow(w); }

    void ResetTitles() {
        w->m_timerTitle.Stop();
        w->m_staticTextMainTitle->SetLabel(MainTitle);
        w->m_staticTextKeysTitle->SetLabel(KeysTitle);
        w->m_staticTextOtherTitle->SetLabel(OtherTitle);
        seams.pauses.clear();
    }
    wxString Titles() const {
        return w->m_staticTextMainTitle->GetLabel() + "|" + w->m_staticTextKeysTitle->GetLabel() +
               "|" + w->m_staticTextOtherTitle->GetLabel();
    }
    wxStaticText* TitleOfPage(wxWindow* page) const {
        if (page == w->m_panelMain) {
            return w->m_staticTextMainTitle;
        }
        if (page == w->m_panelKeys) {
            return w->m_staticTextKeysTitle;
        }
        if (page == w->m_panelOther) {
            return w->m_staticTextOtherTitle;
        }
        return nullptr;
    }
    void Enter(int id) { SendMouse(w->FindWindow(id), wxEVT_ENTER_WINDOW); }
    void ExpectTimerRestartedFor4s() const {
        EXPECT_TRUE(w->m_timerTitle.IsRunning());
        EXPECT_TRUE(w->m_timerTitle.IsOneShot());
        EXPECT_EQ(4000, w->m_timerTitle.GetInterval());
    }
    void FireTitleTimer() {
        w->m_timerTitle.Stop();
        wxTimerEvent event(w->m_timerTitle);
        w->GetEventHandler()->ProcessEvent(event);
    }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

// The description table and the binding table are written separately; they must name the
// same 44 controls.
TEST_F(HoverTest, DescribedControlsAreExactlyTheBoundOnes) {
    std::set<int> bound;
    for (const Binding& row : BindingTable()) {
        if (row.eventType == wxEVT_ENTER_WINDOW && row.windowId != WindowId::Frame) {
            bound.insert(row.windowId);
        }
    }
    std::set<int> described;
    for (const HoverText& entry : HoverTexts()) {
        described.insert(entry.windowId);
    }
    EXPECT_EQ(44u, described.size());
    EXPECT_EQ(bound, described);
}

// Each text lands in the title of the page the control really lies on, and nowhere else.
TEST_F(HoverTest, EnteringADescribedControlShowsItsTextInItsOwnPageTitle) {
    for (const HoverText& entry : HoverTexts()) {
        SCOPED_TRACE(entry.windowId);
        ResetTitles();
        wxWindow* control = w->FindWindow(entry.windowId);
        ASSERT_NE(nullptr, control);
        wxStaticText* title = TitleOfPage(control->GetParent());
        ASSERT_NE(nullptr, title);
        const wxString before = title->GetLabel();

        Enter(entry.windowId);

        EXPECT_EQ(wxString::FromUTF8(entry.text), title->GetLabel());
        title->SetLabel(before);
        EXPECT_EQ(MainTitle + "|" + KeysTitle + "|" + OtherTitle, Titles()) << "another title";
        ExpectTimerRestartedFor4s();
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
    }
}

// The texts with line breaks, quotes and the original's spelling, written out once more.
TEST_F(HoverTest, TextsAreShownExactly) {
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {1016, "If enabled, you and the ped swap their skins, if disabled, you will only copy the "
               "ped's skin"},
        {1030, "Restore the last skin after loading the game (disable it if you start a new game "
               "to avoid mesh deformations))"},
        {1041, "Select the skin to be used after loading the game (only works if the \"Set last "
               "skin after...\" option is enabled!)"},
        {1051, "While aiming at a Ped, press this button and you will get its appearance.\nIf the "
               "\"Swap Mode\" option is enabled, both can swap their skins"},
        {1074, "The mod multiplies this value with the base speed to adjust the flight speed.\n1.0 "
               "is the base speed.\nHigher values make flight much faster, but the fire/underwater "
               "effect can show up far behind the character...\n\nRecommended = 2.0 or as you "
               "want..."},
        {1085, "Use Dravelink's automatic camera while flying.\nIf you disable this, you need to "
               "control the camera manually using the mouse\n\nRecommended = Your choise..."},
        {1091, "Close this page without saving"},
    };
    for (const auto& c : cases) {
        Enter(c.id);
        const wxStaticText* title = c.id < 1047   ? w->m_staticTextMainTitle
                                    : c.id < 1071 ? w->m_staticTextKeysTitle
                                                  : w->m_staticTextOtherTitle;
        EXPECT_EQ(c.text, title->GetLabel().utf8_string()) << c.id;
    }
}

// Spin fields, the "Last Skin ID" box, key labels and the skin page are not bound: no text,
// no pause, no timer.
TEST_F(HoverTest, ControlsWithoutADescriptionChangeNothing) {
    using namespace WindowId;
    for (int id : {SpinDeadEffectSpeed, TextLastSkin, StaticTextLastSkin, StaticTextPossessionMode,
                   StaticTextSwapKey, StaticTextFlightKey, SpinFlightSpeedMult,
                   SpinFlightDistGrndDSP, BitmapMainHeader, StaticTextMainTitle, ChoicePedType,
                   ListSkins, BpButtonSkinPreview, BpButtonSkinLogo, StaticTextSkinTitle}) {
        Enter(id);
        EXPECT_EQ(MainTitle + "|" + KeysTitle + "|" + OtherTitle, Titles()) << id;
        EXPECT_FALSE(w->m_timerTitle.IsRunning()) << id;
    }
    EXPECT_TRUE(seams.pauses.empty());
}

TEST_F(HoverTest, EnteringTheWindowItselfOnlyRestartsTheCount) {
    Enter(WindowId::CheckSwapMode);
    const wxString shown = Titles();
    w->RestartTitleTimer(3500);

    SendMouse(w, wxEVT_ENTER_WINDOW);

    EXPECT_EQ(shown, Titles());
    ExpectTimerRestartedFor4s();
    EXPECT_EQ((std::vector<unsigned>{10, 10}), seams.pauses);
}

// Only the main page's three footer buttons report leaving; the others' leave is unbound.
TEST_F(HoverTest, LeavingAFooterButtonRestartsTheCountWithoutChangingTheText) {
    using namespace WindowId;
    for (int id : {ButtonSaveMain, ButtonSaveCloseMain, ButtonCloseMain}) {
        Enter(CheckEnableMod);
        const wxString shown = Titles();
        w->m_timerTitle.Stop();
        seams.pauses.clear();

        SendMouse(w->FindWindow(id), wxEVT_LEAVE_WINDOW);

        EXPECT_EQ(shown, Titles()) << id;
        ExpectTimerRestartedFor4s();
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses) << id;
    }
    for (int id : {CheckEnableMod, ButtonCredits, ButtonSaveKeys, ButtonCloseOther}) {
        w->m_timerTitle.Stop();
        seams.pauses.clear();
        SendMouse(w->FindWindow(id), wxEVT_LEAVE_WINDOW);
        EXPECT_FALSE(w->m_timerTitle.IsRunning()) << id;
        EXPECT_TRUE(seams.pauses.empty()) << id;
    }
}

TEST_F(HoverTest, TitleComesBackWhenTheTimerFires) {
    Enter(WindowId::CheckSwapMode);
    ASSERT_NE(MainTitle, w->m_staticTextMainTitle->GetLabel());
    FireTitleTimer();
    EXPECT_EQ(MainTitle, w->m_staticTextMainTitle->GetLabel());
}

// A later hover replaces the presentation message and its shorter count.
TEST_F(HoverTest, LastRestartWins) {
    w->RestartTitleTimer(3500);
    Enter(WindowId::ButtonMore);
    EXPECT_EQ("More Options", w->m_staticTextMainTitle->GetLabel());
    ExpectTimerRestartedFor4s();
}

// The real timer, run by the event loop, hands over to the title restore.
TEST_F(HoverTest, RealTimerRestoresTheTitleOfTheShownPage) {
    Enter(WindowId::ButtonSaveCloseMain);
    EXPECT_TRUE(RunUntil([this] { return !w->m_timerTitle.IsRunning(); }, 8000));
    EXPECT_TRUE(RunUntil([this] { return w->m_staticTextMainTitle->GetLabel() == MainTitle; }));
}
