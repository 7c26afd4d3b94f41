// Help texts with the real pointer: XTest moves it onto each control, and the toolkit decides
// which window hears of it, as it does for a person's mouse.
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "pointer_burst.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

// The help text of a described control, translated as the title shows it.
wxString HelpTextOf(const Page* page, const wxWindow* control) {
    for (const HelpText& help : page->HelpTexts()) {
        if (help.control == control) {
            return wxGetTranslation(help.text);
        }
    }
    return {};
}

class PointerHoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = CreateShownWindow();
        ASSERT_TRUE(RunUntil([this] { return w->IsShownOnScreen(); }));
        ASSERT_TRUE(RunUntilIdle());
    }
    void TearDown() override { DestroyWindow(w); }

    wxString NormalTitle(const wxStaticText* title) const {
        if (title == w->Main()->TitleLine()) {
            return _("Mod Options");
        }
        if (title == w->Keys()->TitleLine()) {
            return _("Configure the Dravelink: Korrith Mod keys");
        }
        return _("Other Options");
    }
    void ResetTitles() {
        w->TitleTimer().Stop();
        for (wxStaticText* title :
             {w->Main()->TitleLine(), w->Keys()->TitleLine(), w->Other()->TitleLine()}) {
            title->SetLabel(NormalTitle(title));
        }
        seams.pauses.clear();
    }
    bool TitlesAreNormal() const {
        for (const wxStaticText* title :
             {w->Main()->TitleLine(), w->Keys()->TitleLine(), w->Other()->TitleLine()}) {
            if (title->GetLabel() != NormalTitle(title)) {
                return false;
            }
        }
        return true;
    }

    void OpenPage(wxWindow* button, wxPanel* page) {
        Click(button);
        ASSERT_TRUE(RunUntil([page] { return page->IsShownOnScreen(); }));
        ASSERT_TRUE(RunUntilIdle());
    }

    // From a resting place on the page (its title line, which has no description of its own)
    // onto each control in turn; the page's title must show that control's text.
    void WalkDescribed(const Page* page) {
        wxStaticText* title = page->TitleLine();
        ASSERT_FALSE(page->HelpTexts().empty());
        for (const HelpText& help : page->HelpTexts()) {
            wxWindow* control = help.control;
            SCOPED_TRACE(testing::Message() << "control " << control->GetId() << " ("
                                            << control->GetClassInfo()->GetClassName() << ")");
            ASSERT_TRUE(control->IsShownOnScreen());
            const wxString expected = wxGetTranslation(help.text);

            MovePointer(sim, ScreenCentre(title));
            ResetTitles();
            MovePointer(sim, ScreenCentre(control));

            EXPECT_TRUE(RunUntil([&] { return title->GetLabel() == expected; }, 2000))
                << "title shows: " << title->GetLabel();
            EXPECT_TRUE(w->TitleTimer().IsRunning());
            EXPECT_EQ(4000, w->TitleTimer().GetInterval());
            // One bound event for the entry, each paying the short pause.
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);

            // Moving about inside the control is no new entry.
            MovePointer(sim, ScreenCentre(control) + wxPoint(2, 1));
            MovePointer(sim, ScreenCentre(control) + wxPoint(-2, 0));
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        }
    }

    void WalkUndescribed(const std::vector<wxWindow*>& controls, wxWindow* restingPlace) {
        MovePointer(sim, ScreenCentre(restingPlace));
        ResetTitles();
        for (wxWindow* control : controls) {
            const int id = control->GetId();
            ASSERT_TRUE(control->IsShownOnScreen()) << id;
            MovePointer(sim, ScreenCentre(control));
            // Nothing may follow: no text, no count, no pause.
            EXPECT_TRUE(StaysTrue([&] {
                return TitlesAreNormal() && !w->TitleTimer().IsRunning() && seams.pauses.empty();
            })) << id;
            EXPECT_TRUE(TitlesAreNormal()) << id;
            EXPECT_FALSE(w->TitleTimer().IsRunning()) << id;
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
    WalkDescribed(w->Main());
}

TEST_F(PointerHoverTest, EveryDescribedControlOfTheKeysPageShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SetKeys"), w->Keys()));
    WalkDescribed(w->Keys());
}

TEST_F(PointerHoverTest, EveryDescribedControlOfTheOtherPageShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "More"), w->Other()));
    WalkDescribed(w->Other());
}

TEST_F(PointerHoverTest, ControlsWithoutADescriptionShowNothing) {
    // Labels beside other controls, spin fields, the text box, a line and the banners.
    const MainPage* main = w->Main();
    wxWindow* lastSkinLabel = Named<wxTextCtrl>(main, "LastSkin")->GetPrevSibling();
    WalkUndescribed({main->ControlOf("PossessionMode")->GetPrevSibling(),
                     main->ControlOf("DeadEffectSpeed"), lastSkinLabel,
                     Named<wxTextCtrl>(main, "LastSkin"), lastSkinLabel->GetPrevSibling(),
                     Named<wxStaticBitmap>(main, "Banner")},
                    main->TitleLine());
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SetKeys"), w->Keys()));
    const KeysPage* keys = w->Keys();
    WalkUndescribed({keys->ControlOf("SwapKey")->GetPrevSibling(),
                     keys->ControlOf("FlightKey")->GetPrevSibling(),
                     keys->ControlOf("ExitFlightModeKey")->GetPrevSibling(),
                     Named<wxStaticBitmap>(keys, "Banner")},
                    keys->TitleLine());
    Click(Named<wxButton>(w->Keys(), "Close"));
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "More"), w->Other()));
    const OtherPage* other = w->Other();
    WalkUndescribed({other->ControlOf("FlightSpeedMult"), other->ControlOf("FlightDistGrndDSP"),
                     Named<wxStaticBitmap>(other, "Banner")},
                    other->TitleLine());
}

TEST_F(PointerHoverTest, TheSkinPageShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SelectSkin"), w->Skin()));
    ASSERT_TRUE(RunUntil([this] {
        return Named<wxListBox>(w->Skin(), "List")->IsShownOnScreen() &&
               Named<wxBitmapButton>(w->Skin(), "Preview")->IsShownOnScreen();
    }));
    const wxWindowList& all = w->Skin()->GetChildren();
    WalkUndescribed(std::vector<wxWindow*>(all.begin(), all.end()),
                    Named<wxStaticText>(w->Skin(), "Heading"));
}

// Leaving the main page's footer buttons restarts the count without a text; the keys page's
// buttons of the same names report only their entry.
TEST_F(PointerHoverTest, LeavingTheMainFooterButtonsRestartsTheCount) {
    for (wxWindow* button : {static_cast<wxWindow*>(Named<wxButton>(w->Main(), "Save")),
                             static_cast<wxWindow*>(Named<wxButton>(w->Main(), "SaveAndClose")),
                             static_cast<wxWindow*>(Named<wxButton>(w->Main(), "Close"))}) {
        SCOPED_TRACE(button->GetId());
        MovePointer(sim, ScreenCentre(button));
        const wxString shown = w->Main()->TitleLine()->GetLabel();
        w->TitleTimer().Stop();
        seams.pauses.clear();

        MovePointer(sim, ScreenCentre(w->Main()->TitleLine()));

        EXPECT_EQ(shown, w->Main()->TitleLine()->GetLabel());
        EXPECT_TRUE(w->TitleTimer().IsRunning());
        EXPECT_EQ(4000, w->TitleTimer().GetInterval());
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
    }
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SetKeys"), w->Keys()));
    MovePointer(sim, ScreenCentre(Named<wxButton>(w->Keys(), "Save")));
    w->TitleTimer().Stop();
    seams.pauses.clear();
    MovePointer(sim, ScreenCentre(w->Keys()->TitleLine()));
    EXPECT_FALSE(w->TitleTimer().IsRunning());
    EXPECT_TRUE(seams.pauses.empty());
}

// Labels and drop-downs get their entries from the pointer's motion on GTK: going onto the
// undescribed control beside one and back is a second entry, and the neighbour adds nothing.
TEST_F(PointerHoverTest, ComingBackToALabelOrDropDownIsANewEntry) {
    wxWindow* speed = w->Main()->ControlOf("DeadEffectSpeed");
    wxWindow* mode = w->Main()->ControlOf("PossessionMode");
    const struct {
        wxWindow* described;
        wxWindow* neighbour;
    } cases[] = {
        {speed->GetPrevSibling(), speed},
        {mode, mode->GetPrevSibling()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.described->GetId());
        MovePointer(sim, ScreenCentre(w->Main()->TitleLine()));
        ResetTitles();
        const wxString text = HelpTextOf(w->Main(), c.described);
        ASSERT_FALSE(text.empty());

        MovePointer(sim, ScreenCentre(c.described));
        EXPECT_TRUE(RunUntil([&] { return w->Main()->TitleLine()->GetLabel() == text; }, 2000));
        MovePointer(sim, ScreenCentre(c.neighbour));
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        w->TitleTimer().Stop();
        MovePointer(sim, ScreenCentre(c.described));

        EXPECT_EQ(text, w->Main()->TitleLine()->GetLabel());
        EXPECT_EQ((std::vector<unsigned>{10, 10}), seams.pauses);
        EXPECT_TRUE(w->TitleTimer().IsRunning());
    }
}

namespace {

// Straight from a control with a window of its own onto a drop-down or a described label: the
// toolkit tells the control left that the pointer left it, but the drop-down and the label
// hear of the pointer only through its motion. The pointer moves through XTest on a display
// connection of its own and nothing here asks the display where it is, as nothing does while
// a person moves the mouse (asking makes GTK report motion it might otherwise drop).
struct StraightCase {
    const char* name;
    PageId page;
    // Controls with a window of their own: buttons, check boxes, spin fields, the text box.
    std::vector<wxWindow*> (*from)(DravCfg* w);
};

const StraightCase StraightCases[] = {
    {"Main", PageId::Main,
     [](DravCfg* w) -> std::vector<wxWindow*> {
         const MainPage* main = w->Main();
         return {Named<wxButton>(main, "Credits"), main->ControlOf("SwapMode"),
                 Named<wxButton>(main, "Save"), main->ControlOf("DeadEffectSpeed"),
                 Named<wxTextCtrl>(main, "LastSkin")};
     }},
    {"Keys", PageId::Keys,
     [](DravCfg* w) -> std::vector<wxWindow*> {
         return {Named<wxButton>(w->Keys(), "Save"), Named<wxButton>(w->Keys(), "Close")};
     }},
    {"Other", PageId::Other,
     [](DravCfg* w) -> std::vector<wxWindow*> {
         return {Named<wxButton>(w->Other(), "Save"), w->Other()->ControlOf("UseFlightCamera"),
                 w->Other()->ControlOf("FlightSpeedMult")};
     }},
};

void PrintTo(const StraightCase& c, std::ostream* out) {
    *out << c.name;
}

class StraightFromAControlTest : public PointerHoverTest,
                                 public ::testing::WithParamInterface<StraightCase> {};

} // namespace

TEST_P(StraightFromAControlTest, ShowsTheTextOfTheDropDownOrLabelReached) {
    const StraightCase& c = GetParam();
    const Page* page = &w->PageOf(c.page);
    if (c.page != PageId::Main) {
        ASSERT_NO_FATAL_FAILURE(OpenPage(OpenerOf(w, c.page), &w->PageOf(c.page)));
    }
    wxStaticText* title = page->TitleLine();
    // Every described drop-down and label of the page.
    std::vector<const HelpText*> targets;
    for (const HelpText& help : page->HelpTexts()) {
        if (help.control->IsKindOf(wxCLASSINFO(wxChoice)) ||
            help.control->IsKindOf(wxCLASSINFO(wxStaticText))) {
            targets.push_back(&help);
        }
    }
    ASSERT_FALSE(targets.empty());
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
    for (wxWindow* source : c.from(w)) {
        // The pointer's arrival there, as the toolkit reports it.
        int entered = 0;
        auto countEntry = [&entered](wxMouseEvent& event) {
            ++entered;
            event.Skip();
        };
        source->Bind(wxEVT_ENTER_WINDOW, countEntry);
        for (const HelpText* target : targets) {
            SCOPED_TRACE(testing::Message()
                         << "from " << source->GetId() << " onto " << target->control->GetId());
            ResetTitles();
            const int before = entered;
            pointTo(source);
            ASSERT_TRUE(RunUntil([&] { return entered > before; }, 2000)) << "no entry";

            pointTo(target->control);

            const wxString expected = wxGetTranslation(target->text);
            EXPECT_TRUE(RunUntil([&] { return title->GetLabel() == expected; }, 2000))
                << "title shows: " << title->GetLabel();
            EXPECT_TRUE(w->TitleTimer().IsRunning());
        }
        source->Unbind(wxEVT_ENTER_WINDOW, countEntry);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StraightFromAControlTest, ::testing::ValuesIn(StraightCases),
                         [](const auto& info) { return std::string(info.param.name); });
