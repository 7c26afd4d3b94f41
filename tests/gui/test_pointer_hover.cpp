// Help texts with the real pointer: XTest moves it onto each control, and the toolkit decides
// which window hears of it, as it does for a person's mouse.
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "dravelink_events/hover_texts.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "pointer_burst.h"
#include "settings/mod_settings.h"
#include "window_ids.h"

using namespace guitest;
using namespace WindowId;

namespace {

// The described controls of each page, written out here rather than taken from the program's
// table, so a control the table lost still fails. Every kind is there: check boxes, buttons,
// drop-downs and labels.
const std::vector<int> MainPageIds = {CheckEnableMod,
                                      ButtonSetKeys,
                                      ButtonMore,
                                      CheckUseGamepad,
                                      CheckSwapMode,
                                      CheckPedPersonality,
                                      CheckPossessCurse,
                                      CheckInmortalPossessCurse,
                                      CheckDeadEffect,
                                      StaticTextDeadEffectSpeed,
                                      ChoicePossessionMode,
                                      CheckOldCJSwapFailAnim,
                                      CheckSetLastSkinOnLoad,
                                      CheckLegalAssassinMode,
                                      CheckFlightFireEffect,
                                      CheckFlightSetImmunities,
                                      CheckCJPedBehaviorMode,
                                      CheckRemovePedGenderLimits,
                                      ButtonSelectSkin,
                                      ButtonCredits,
                                      ButtonSaveMain,
                                      ButtonSaveCloseMain,
                                      ButtonCloseMain};
const std::vector<int> KeysPageIds = {
    ChoiceSwapKey,           ChoiceDeadPossessionKey, ChoiceCJKey,
    ChoiceFlightKey,         ChoiceFlightHighKey,     ChoiceIncreaseHeightKey,
    ChoiceDecreaseHeightKey, ChoiceExitFlightModeKey, ButtonSaveKeys,
    ButtonSaveCloseKeys,     ButtonCloseKeys};
const std::vector<int> OtherPageIds = {StaticTextFlightSpeedMult,
                                       StaticTextFlightDirectionLimit,
                                       StaticTextFlightElevationMult,
                                       StaticTextFlightHSFXEnabledAt,
                                       StaticTextFlightDistGrndDSP,
                                       CheckUseFlightCamera,
                                       CheckPedMode18Plus,
                                       ButtonSaveOther,
                                       ButtonSaveCloseOther,
                                       ButtonCloseOther};

// Controls of the three pages that have no description: labels beside other controls, spin
// fields, the text box, a line and the banners.
const std::vector<int> UndescribedMainIds = {StaticTextPossessionMode, SpinDeadEffectSpeed,
                                             StaticTextLastSkin,       TextLastSkin,
                                             StaticLineMain16,         BitmapMainHeader};
const std::vector<int> UndescribedKeysIds = {StaticTextSwapKey, StaticTextFlightKey,
                                             StaticTextExitFlightModeKey, BitmapKeysHeader};
const std::vector<int> UndescribedOtherIds = {SpinFlightSpeedMult, SpinFlightDistGrndDSP,
                                              BitmapOtherHeader};

class PointerHoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModSettings = ModSettingsRecord{};
        w = CreateShownWindow();
        ASSERT_TRUE(RunUntil([this] { return w->IsShownOnScreen(); }));
        RunFor(100);
    }
    void TearDown() override { DestroyWindow(w); }

    wxString NormalTitle(const wxStaticText* title) const {
        if (title == w->m_staticTextMainTitle) {
            return _("Mod Options");
        }
        if (title == w->m_staticTextKeysTitle) {
            return _("Configure the Dravelink: Korrith Mod keys");
        }
        return _("Other Options");
    }
    void ResetTitles() {
        w->m_timerTitle.Stop();
        for (wxStaticText* title :
             {w->m_staticTextMainTitle, w->m_staticTextKeysTitle, w->m_staticTextOtherTitle}) {
            title->SetLabel(NormalTitle(title));
        }
        seams.pauses.clear();
    }
    bool TitlesAreNormal() const {
        for (const wxStaticText* title :
             {w->m_staticTextMainTitle, w->m_staticTextKeysTitle, w->m_staticTextOtherTitle}) {
            if (title->GetLabel() != NormalTitle(title)) {
                return false;
            }
        }
        return true;
    }

    void OpenPage(wxWindow* button, wxPanel* page) {
        Click(button);
        ASSERT_TRUE(RunUntil([page] { return page->IsShownOnScreen(); }));
        RunFor(100);
    }

    // From a resting place on the page (its title line, which has no description of its own)
    // onto each control in turn; the page's title must show that control's text.
    void WalkDescribed(const std::vector<int>& ids, wxStaticText* title) {
        for (int id : ids) {
            wxWindow* control = w->FindWindow(id);
            ASSERT_NE(nullptr, control) << id;
            SCOPED_TRACE(testing::Message() << "control " << id << " ("
                                            << control->GetClassInfo()->GetClassName() << ")");
            ASSERT_TRUE(control->IsShownOnScreen());
            const HoverText* entry = FindHoverText(id);
            ASSERT_NE(nullptr, entry) << "no help text";
            const wxString expected = wxGetTranslation(entry->text);

            MovePointer(sim, ScreenCentre(title));
            ResetTitles();
            MovePointer(sim, ScreenCentre(control));

            EXPECT_TRUE(RunUntil([&] { return title->GetLabel() == expected; }, 2000))
                << "title shows: " << title->GetLabel();
            EXPECT_TRUE(w->m_timerTitle.IsRunning());
            EXPECT_EQ(4000, w->m_timerTitle.GetInterval());
            // One bound event for the entry, each paying the short pause.
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);

            // Moving about inside the control is no new entry.
            MovePointer(sim, ScreenCentre(control) + wxPoint(2, 1));
            MovePointer(sim, ScreenCentre(control) + wxPoint(-2, 0));
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        }
    }

    void WalkUndescribed(const std::vector<int>& ids, wxWindow* restingPlace) {
        MovePointer(sim, ScreenCentre(restingPlace));
        ResetTitles();
        for (int id : ids) {
            wxWindow* control = w->FindWindow(id);
            ASSERT_NE(nullptr, control) << id;
            ASSERT_TRUE(control->IsShownOnScreen()) << id;
            MovePointer(sim, ScreenCentre(control));
            RunFor(50);
            EXPECT_TRUE(TitlesAreNormal()) << id;
            EXPECT_FALSE(w->m_timerTitle.IsRunning()) << id;
            EXPECT_TRUE(seams.pauses.empty()) << id;
            MovePointer(sim, ScreenCentre(restingPlace));
        }
    }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
    wxUIActionSimulator sim;
};

} // namespace

TEST_F(PointerHoverTest, EveryDescribedControlOfTheMainPageShowsItsText) {
    WalkDescribed(MainPageIds, w->m_staticTextMainTitle);
}

TEST_F(PointerHoverTest, EveryDescribedControlOfTheKeysPageShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(w->m_buttonSetKeys, w->m_panelKeys));
    WalkDescribed(KeysPageIds, w->m_staticTextKeysTitle);
}

TEST_F(PointerHoverTest, EveryDescribedControlOfTheOtherPageShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(w->m_buttonMore, w->m_panelOther));
    WalkDescribed(OtherPageIds, w->m_staticTextOtherTitle);
}

TEST_F(PointerHoverTest, ControlsWithoutADescriptionShowNothing) {
    WalkUndescribed(UndescribedMainIds, w->m_staticTextMainTitle);
    ASSERT_NO_FATAL_FAILURE(OpenPage(w->m_buttonSetKeys, w->m_panelKeys));
    WalkUndescribed(UndescribedKeysIds, w->m_staticTextKeysTitle);
    Click(w->m_buttonCloseKeys);
    ASSERT_NO_FATAL_FAILURE(OpenPage(w->m_buttonMore, w->m_panelOther));
    WalkUndescribed(UndescribedOtherIds, w->m_staticTextOtherTitle);
}

TEST_F(PointerHoverTest, TheSkinPageShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(w->m_buttonSelectSkin, w->m_panelSkin));
    ASSERT_TRUE(RunUntil([this] {
        return w->m_listSkins->IsShownOnScreen() && w->m_bpButtonSkinPreview->IsShownOnScreen();
    }));
    WalkUndescribed({BpButtonSkinLogo, StaticTextSkinTitle, StaticTextSkinHelp, StaticTextPedType,
                     ChoicePedType, StaticTextSkinSelector, ListSkins, BpButtonSkinPreview},
                    w->m_staticTextSkinTitle);
}

// Leaving the main page's footer buttons restarts the count without a text; the keys page's
// buttons of the same names report only their entry.
TEST_F(PointerHoverTest, LeavingTheMainFooterButtonsRestartsTheCount) {
    for (wxWindow* button : {static_cast<wxWindow*>(w->m_buttonSaveMain),
                             static_cast<wxWindow*>(w->m_buttonSaveCloseMain),
                             static_cast<wxWindow*>(w->m_buttonCloseMain)}) {
        SCOPED_TRACE(button->GetId());
        MovePointer(sim, ScreenCentre(button));
        const wxString shown = w->m_staticTextMainTitle->GetLabel();
        w->m_timerTitle.Stop();
        seams.pauses.clear();

        MovePointer(sim, ScreenCentre(w->m_staticTextMainTitle));

        EXPECT_EQ(shown, w->m_staticTextMainTitle->GetLabel());
        EXPECT_TRUE(w->m_timerTitle.IsRunning());
        EXPECT_EQ(4000, w->m_timerTitle.GetInterval());
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
    }
    ASSERT_NO_FATAL_FAILURE(OpenPage(w->m_buttonSetKeys, w->m_panelKeys));
    MovePointer(sim, ScreenCentre(w->m_buttonSaveKeys));
    w->m_timerTitle.Stop();
    seams.pauses.clear();
    MovePointer(sim, ScreenCentre(w->m_staticTextKeysTitle));
    EXPECT_FALSE(w->m_timerTitle.IsRunning());
    EXPECT_TRUE(seams.pauses.empty());
}

// Labels and drop-downs get their entries from the pointer's motion on GTK: going onto the
// undescribed control beside one and back is a second entry, and the neighbour adds nothing.
TEST_F(PointerHoverTest, ComingBackToALabelOrDropDownIsANewEntry) {
    const struct {
        int described;
        int neighbour;
    } cases[] = {
        {StaticTextDeadEffectSpeed, SpinDeadEffectSpeed},
        {ChoicePossessionMode, StaticTextPossessionMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.described);
        MovePointer(sim, ScreenCentre(w->m_staticTextMainTitle));
        ResetTitles();
        const wxString text = wxGetTranslation(FindHoverText(c.described)->text);

        MovePointer(sim, ScreenCentre(w->FindWindow(c.described)));
        EXPECT_TRUE(RunUntil([&] { return w->m_staticTextMainTitle->GetLabel() == text; }, 2000));
        MovePointer(sim, ScreenCentre(w->FindWindow(c.neighbour)));
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        w->m_timerTitle.Stop();
        MovePointer(sim, ScreenCentre(w->FindWindow(c.described)));

        EXPECT_EQ(text, w->m_staticTextMainTitle->GetLabel());
        EXPECT_EQ((std::vector<unsigned>{10, 10}), seams.pauses);
        EXPECT_TRUE(w->m_timerTitle.IsRunning());
    }
}

namespace {

// Straight from a control with a window of its own onto a drop-down or a described label: the
// toolkit tells the control left that the pointer left it, but the drop-down and the label
// hear of the pointer only through its motion. The pointer moves through XTest on a display
// connection of its own and nothing here asks the display where it is, as nothing does while
// a person moves the mouse (asking makes GTK report motion it might otherwise drop).
struct StraightCase {
    const char* page;
    int openButton; // 0: the main page, shown at the start
    int panel;
    int title;
    std::vector<int> from;    // controls with a window of their own: buttons, check boxes,
                              // spin fields, the text box
    std::vector<int> targets; // every described drop-down and label of the page
};

const StraightCase StraightCases[] = {
    {"Main",
     0,
     PanelMain,
     StaticTextMainTitle,
     {ButtonCredits, CheckSwapMode, ButtonSaveMain, SpinDeadEffectSpeed, TextLastSkin},
     {ChoicePossessionMode, StaticTextDeadEffectSpeed}},
    {"Keys",
     ButtonSetKeys,
     PanelKeys,
     StaticTextKeysTitle,
     {ButtonSaveKeys, ButtonCloseKeys},
     {ChoiceSwapKey, ChoiceDeadPossessionKey, ChoiceCJKey, ChoiceFlightKey, ChoiceFlightHighKey,
      ChoiceIncreaseHeightKey, ChoiceDecreaseHeightKey, ChoiceExitFlightModeKey}},
    {"Other",
     ButtonMore,
     PanelOther,
     StaticTextOtherTitle,
     {ButtonSaveOther, CheckUseFlightCamera, SpinFlightSpeedMult},
     {StaticTextFlightSpeedMult, StaticTextFlightDirectionLimit, StaticTextFlightElevationMult,
      StaticTextFlightHSFXEnabledAt, StaticTextFlightDistGrndDSP}},
};

void PrintTo(const StraightCase& c, std::ostream* out) {
    *out << c.page;
}

class StraightFromAControlTest : public PointerHoverTest,
                                 public ::testing::WithParamInterface<StraightCase> {};

} // namespace

TEST_P(StraightFromAControlTest, ShowsTheTextOfTheDropDownOrLabelReached) {
    const StraightCase& c = GetParam();
    if (c.openButton != 0) {
        ASSERT_NO_FATAL_FAILURE(
            OpenPage(w->FindWindow(c.openButton), static_cast<wxPanel*>(w->FindWindow(c.panel))));
    }
    auto* title = static_cast<wxStaticText*>(w->FindWindow(c.title));
    auto helpText = [](int id) { return wxGetTranslation(FindHoverText(id)->text); };
    PointerBurst pointer;
    ASSERT_TRUE(pointer.Ready());
    auto pointTo = [&pointer](wxWindow* control) {
        wxPoint at = ScreenCentre(control);
        // On a spin field's text: GTK does not always report the pointer's arrival on the
        // arrows to the field itself.
        if (control->IsKindOf(wxCLASSINFO(wxSpinCtrlDouble))) {
            at.x = control->GetScreenRect().x + 8;
        }
        pointer.Moves({{at.x, at.y}});
    };
    for (int from : c.from) {
        // The pointer's arrival there, as the toolkit reports it.
        int entered = 0;
        auto countEntry = [&entered](wxMouseEvent& event) {
            ++entered;
            event.Skip();
        };
        wxWindow* source = w->FindWindow(from);
        source->Bind(wxEVT_ENTER_WINDOW, countEntry);
        for (int target : c.targets) {
            SCOPED_TRACE(testing::Message() << "from " << from << " onto " << target);
            ResetTitles();
            const int before = entered;
            pointTo(source);
            ASSERT_TRUE(RunUntil([&] { return entered > before; }, 2000)) << "no entry";

            pointTo(w->FindWindow(target));

            EXPECT_TRUE(RunUntil([&] { return title->GetLabel() == helpText(target); }, 2000))
                << "title shows: " << title->GetLabel();
            EXPECT_TRUE(w->m_timerTitle.IsRunning());
        }
        source->Unbind(wxEVT_ENTER_WINDOW, countEntry);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StraightFromAControlTest, ::testing::ValuesIn(StraightCases),
                         [](const auto& info) { return std::string(info.param.page); });
