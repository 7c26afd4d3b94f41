// Help texts with the real pointer: XTest moves it onto each control, and the toolkit decides
// which window hears of it, as it does for a person's mouse.
#include <set>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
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
    // Returns the translated help text of the first table entry whose control is this one, or an
    // empty string when the page does not describe it.
    for (const HelpText& help : page->HelpTexts()) {
        if (help.control == control) {
            return wxGetTranslation(help.text);
        }
    }
    return {};
}

// Each described control, named by the label a person reads beside it, and the text the title
// line shows while the pointer is over it. Written out here, apart from the pages' own tables,
// so that a text given to the wrong control in those tables shows.
struct DescribedCase {
    PageId page;
    const char* label;
    const char* text;
};

// Each page's cases are grouped together; WalkDescribed picks out its own page's rows by comparing
// the page field. The labels must match the controls' labels exactly, spacing included.
const DescribedCase DescribedCases[] = {
    {PageId::Main, "Enable mod", "Enable/Disable this mod"},
    {PageId::Main, "Set Keys", "Open the key selector window"},
    {PageId::Main, "More...", "More Options"},
    {PageId::Main, "Gamepad Flight Mode",
     "If enabled, you can control Flight Speed + Direction with the joystick"},
    {PageId::Main, "Swap Mode",
     "If enabled, you and the ped swap their skins, if disabled, you will only copy the ped's "
     "skin"},
    {PageId::Main, "Use Ped Personality",
     "If enabled, you can walk as the ped type of your current skin"},
    {PageId::Main, "Possession Curse",
     "If enabled, after the skin swap, the ped will be your bodyguard"},
    {PageId::Main, "Possession Curse Inmortal Mode", "If enabled, your bodyguards become immortal"},
    {PageId::Main, "New Slow Death Effect",
     "If enabled, while dead the game slows down and plays a song"},
    {PageId::Main, "Speed", "Speed of the Dead Effect. 1.0 is the normal speed of the game"},
    {PageId::Main, "Possession Mode",
     "Copy: only copy the Ped aspect | Replace: Replace the Ped existence | Delete: The ped dies "
     "after swap"},
    {PageId::Main, "Old CJ SwapFail Animation",
     "If enabled, if you press the Swap to CJ key while you are CJ, you will see the old "
     "animation from v1.0"},
    {PageId::Main, "Set the Last Skin After Loading the Game",
     "Restore the last skin after loading the game (disable it if you start a new game to avoid "
     "mesh deformations))"},
    {PageId::Main, "Legal Assassin Mode",
     "If enabled, if you change your skin to that of a policeman or other, you will no longer "
     "have a wanted level"},
    {PageId::Main, "Flight Fire Effect", "A fire effect while flying at high speed"},
    {PageId::Main, "Flight Inmunities", "If enabled, you can be immortal while flying"},
    {PageId::Main, "CJ Ped Behavior Mode",
     "You can interact with the other peds as one of them (limited to ped type/gender)"},
    {PageId::Main, "Remove Ped Gender Interaction Limits",
     "Remove Ped gender limit from CJ Ped behavior mode"},
    {PageId::Main, "...",
     "Select the skin to be used after loading the game (only works if the \"Set last skin "
     "after...\" option is enabled!)"},
    {PageId::Main, "Dravelink: Korrith Config Tool  -  by the Dravelink Team",
     "Open my Fennomod profile page"},
    {PageId::Main, "Save", "Save without closing"},
    {PageId::Main, "Save and Close", "Save and close"},
    {PageId::Main, "Close", "Close without saving"},

    {PageId::Keys, "Possession Key",
     "While aiming at a Ped, press this button and you will get its appearance.\nIf the \"Swap "
     "Mode\" option is enabled, both can swap their skins"},
    {PageId::Keys, "Possess Dead Peds Key",
     "Stand on a dead pedestrian and press this button for a few moments and you will possess "
     "his body"},
    {PageId::Keys, "Swap to CJ Key",
     "Press this button for a few moments to restore your default skin...\n...CJ's skin, "
     "obviously, right? :P\n\nOk, this doesn't make any sense if you have the Quorlette "
     "(Remastered?) Mod or something similar installed ('^^)"},
    {PageId::Keys, "Flight Key",
     "While in the air, press this button to fly...\n\nYes, you are a God, a Devil, a "
     "Superhero... an Alien? Ok, ok, whatever you want... but whatever you are, you couldn't be "
     "if you don't fly >BD"},
    {PageId::Keys, "Flight High Speed Key",
     "If you press it (just once!) while flying, you switch between slow speed and high speed, "
     "with the latter you can fly to the point of producing flames... yes, flames >BD\n\nNote: it "
     "only works with the Gamepad Flight Mode disabled, if you enable it, the flight speed is "
     "limited by the joystick..."},
    {PageId::Keys, "Increase Height Key", "Press this key to increase your height while flying..."},
    {PageId::Keys, "Decrease Height Key", "Press this key to decrease your height while flying..."},
    {PageId::Keys, "Exit Flight Mode Key", "Press while flying to exit flight mode..."},
    {PageId::Keys, "Save", "Save without closing this page"},
    {PageId::Keys, "Save and Close", "Save and close this page"},
    {PageId::Keys, "Close", "Close this page without saving"},

    {PageId::Other, "Flight Speed Multiplier",
     "The mod multiplies this value with the base speed to adjust the flight speed.\n1.0 is the "
     "base speed.\nHigher values make flight much faster, but the fire/underwater effect can show "
     "up far behind the character...\n\nRecommended = 2.0 or as you want..."},
    {PageId::Other, "Flight Direction Limit",
     "The mod divides this value with the base speed to adjust the steering speed during "
     "flight.\n1.0 is the base speed, but it's super fast.\nHigher values reduce steering "
     "speed\n\nRecommended = 10.0"},
    {PageId::Other, "Flight Elevation Multiplier",
     "The mod multiplies this value with the base speed to adjust the flight lift speed.\n1.0 is "
     "the base speed.\nWith higher values, you can increase and decrease your height much faster "
     "during flight\n\nRecommended = 5.0"},
    {PageId::Other, "High Speed FX Enabled At",
     "The mod shows the fire effect if the flight speed is equal to or greater than this "
     "value.\nPress the F11 button while flying to get some flight data\n\nThis value must be "
     "less than the maximum flight speed or you will not be able to see them!"},
    {PageId::Other, "Near Ground Distance Speed",
     "The mod sets the lift speed to this value if you are close to the ground (avoid landing "
     "impact damage)\nThe value 0.0 disables this\n\nRecommended = -4.0"},
    {PageId::Other, "Use Dravelink Flight Camera While Flying",
     "Use Dravelink's automatic camera while flying.\nIf you disable this, you need to control "
     "the camera manually using the mouse\n\nRecommended = Your choise..."},
    {PageId::Other, "Enable 18+ Ped  Interactions",
     "Change the \"Kiss\" interaction with \"Blowjobs\". If the Ped give you a blowjob you will "
     "lose between $20 and $100, if you do it (if you are a girl or \"Remove Ped Gender...\" is "
     "enabled) you will earn the same.\nWithout gender limits, if you interact with someone of "
     "the same gender, whoever does the blowjob will be randomly selected"},
    {PageId::Other, "Save", "Save without closing this page"},
    {PageId::Other, "Save and Close", "Save and close this page"},
    {PageId::Other, "Close", "Close this page without saving"},
};

// The control of the page a person knows by that label: a check box or button showing it, a
// drop-down it stands before, or the label itself where it names no drop-down.
wxWindow* ControlLabelled(const Page* page, const wxString& label) {
    // Matching relies on sibling order. A choice is found through the static text just before it.
    // A static text counts as itself only when no choice follows it. Check boxes and buttons match
    // by their own label.
    std::vector<wxWindow*> found;
    for (wxWindow* child : page->GetChildren()) {
        wxWindow* before = child->GetPrevSibling();
        wxWindow* after = child->GetNextSibling();
        if (child->IsKindOf(wxCLASSINFO(wxChoice))) {
            if (before != nullptr && before->IsKindOf(wxCLASSINFO(wxStaticText)) &&
                before->GetLabel() == label) {
                found.push_back(child);
            }
        } else if (child->IsKindOf(wxCLASSINFO(wxStaticText))) {
            const bool namesDropDown = after != nullptr && after->IsKindOf(wxCLASSINFO(wxChoice));
            if (!namesDropDown && child->GetLabel() == label) {
                found.push_back(child);
            }
        } else if ((child->IsKindOf(wxCLASSINFO(wxCheckBox)) ||
                    child->IsKindOf(wxCLASSINFO(wxButton))) &&
                   child->GetLabel() == label) {
            found.push_back(child);
        }
    }
    // Exactly one match is required. With no match or a duplicate label, the EXPECT reports it and
    // null is returned, so the caller's ASSERT stops the case.
    EXPECT_EQ(1u, found.size()) << "controls labelled \"" << label.utf8_string() << "\"";
    return found.size() == 1 ? found.front() : nullptr;
}

class PointerHoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = CreateShownWindow();
        // Waits until the frame is on screen and events are idle, so pointer moves land on a
        // settled layout.
        ASSERT_TRUE(RunUntil([this] { return w->IsShownOnScreen(); }));
        ASSERT_TRUE(RunUntilIdle());
    }
    void TearDown() override { DestroyWindow(w); }

    // Gives the resting label of each title line. Any title that is neither the main nor the keys
    // title is treated as the other page's.
    wxString NormalTitle(const wxStaticText* title) const {
        if (title == w->Main()->TitleLine()) {
            return _("Mod Options");
        }
        if (title == w->Keys()->TitleLine()) {
            return _("Configure the Dravelink: Korrith Mod keys");
        }
        return _("Other Options");
    }
    // Clears any held help text, restores all three titles and forgets recorded pauses, so each
    // case starts with nothing pending.
    void ResetTitles() {
        DropTitleHold(w);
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

    // After the click, waits for the page to appear on screen and for events to settle before any
    // pointer moves.
    void OpenPage(wxWindow* button, wxPanel* page) {
        Click(button);
        ASSERT_TRUE(RunUntil([page] { return page->IsShownOnScreen(); }));
        ASSERT_TRUE(RunUntilIdle());
    }

    // From a resting place on the page (its title line, which has no description of its own)
    // onto each described control in turn; the page's title must show that control's text.
    void WalkDescribed(PageId id) {
        const Page* page = &w->PageOf(id);
        wxStaticText* title = page->TitleLine();
        std::set<const wxWindow*> walked;
        for (const DescribedCase& c : DescribedCases) {
            if (c.page != id) {
                continue;
            }
            SCOPED_TRACE(c.label);
            wxWindow* control = ControlLabelled(page, wxString::FromUTF8(c.label));
            ASSERT_NE(nullptr, control);
            walked.insert(control);
            ASSERT_TRUE(control->IsShownOnScreen());
            const wxString expected = wxString::FromUTF8(c.text);

            // The pointer first goes to the title line and only then are the titles reset, so
            // anything caused by leaving the previous control is wiped before the new entry.
            MovePointer(sim, ScreenCentre(title));
            ResetTitles();
            MovePointer(sim, ScreenCentre(control));

            // Waits up to 2000 ms for the title to show the expected text.
            EXPECT_TRUE(RunUntil([&] { return title->GetLabel() == expected; }, 2000))
                << "title shows: " << title->GetLabel();
            // Each entry must start a hold of 4000 ms.
            EXPECT_EQ(4000, TitleHoldMs(w));
            // One bound event for the entry, each paying the short pause.
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);

            // Moving about inside the control is no new entry.
            MovePointer(sim, ScreenCentre(control) + wxPoint(2, 1));
            // A second small move inside the same control must still leave exactly one recorded
            // pause.
            MovePointer(sim, ScreenCentre(control) + wxPoint(-2, 0));
            EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        }
        // The page describes no control beyond those.
        for (const HelpText& help : page->HelpTexts()) {
            // Every control in the page's help table must have been reached through a case. A
            // count of 0 names a described control that is missing from DescribedCases.
            EXPECT_EQ(1u, walked.count(help.control))
                << "described but not in the cases: control " << help.control->GetId();
        }
    }

    // Starts from a resting place with normal titles, then visits each control, going back to the
    // resting place in between, so that every visit is a fresh entry.
    void WalkUndescribed(const std::vector<wxWindow*>& controls, wxWindow* restingPlace) {
        MovePointer(sim, ScreenCentre(restingPlace));
        ResetTitles();
        for (wxWindow* control : controls) {
            const int id = control->GetId();
            ASSERT_TRUE(control->IsShownOnScreen()) << id;
            MovePointer(sim, ScreenCentre(control));
            // Nothing may follow: no text, no count, no pause.
            EXPECT_TRUE(StaysTrue([&] {
                return TitlesAreNormal() && TitleHoldMs(w) == 0 && seams.pauses.empty();
            })) << id;
            // The three conditions are checked again one by one, so the failure message shows
            // which of them broke.
            EXPECT_TRUE(TitlesAreNormal()) << id;
            EXPECT_EQ(0, TitleHoldMs(w)) << id;
            EXPECT_TRUE(seams.pauses.empty()) << id;
            MovePointer(sim, ScreenCentre(restingPlace));
        }
    }

    // Records the pauses that entries pay, so the tests can count entries through seams.pauses.
    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
    wxUIActionSimulator sim;
};

} // namespace

TEST_F(PointerHoverTest, EveryDescribedControlOfTheMainPageShowsItsText) {
    WalkDescribed(PageId::Main);
}

TEST_F(PointerHoverTest, EveryDescribedControlOfTheKeysPageShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SetKeys"), w->Keys()));
    WalkDescribed(PageId::Keys);
}

TEST_F(PointerHoverTest, EveryDescribedControlOfTheOtherPageShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "More"), w->Other()));
    WalkDescribed(PageId::Other);
}

TEST_F(PointerHoverTest, ControlsWithoutADescriptionShowNothing) {
    // Labels beside other controls, spin fields, the text box, a line and the banners.
    const MainPage* main = w->Main();
    // The label just before the last-skin box, and the sibling before that label, are both taken
    // by position among the children.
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
    // Closes the keys page before the main page's More button is used to open the other page.
    Click(Named<wxButton>(w->Keys(), "Close"));
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "More"), w->Other()));
    const OtherPage* other = w->Other();
    WalkUndescribed({other->ControlOf("FlightSpeedMult"), other->ControlOf("FlightDistGrndDSP"),
                     Named<wxStaticBitmap>(other, "Banner")},
                    other->TitleLine());
}

// Waits for the list and preview as well, because they appear after the page itself. Then every
// child of the skin page is visited, with the heading as the resting place.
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
    // For each footer button, the pointer enters it and the text it shows is noted. The hold and
    // the pauses are then cleared, so moving to the title line must restart the 4000 ms count with
    // one pause while the text stays the same.
    for (wxWindow* button : {static_cast<wxWindow*>(Named<wxButton>(w->Main(), "Save")),
                             static_cast<wxWindow*>(Named<wxButton>(w->Main(), "SaveAndClose")),
                             static_cast<wxWindow*>(Named<wxButton>(w->Main(), "Close"))}) {
        SCOPED_TRACE(button->GetId());
        MovePointer(sim, ScreenCentre(button));
        const wxString shown = w->Main()->TitleLine()->GetLabel();
        DropTitleHold(w);
        seams.pauses.clear();

        MovePointer(sim, ScreenCentre(w->Main()->TitleLine()));

        EXPECT_EQ(shown, w->Main()->TitleLine()->GetLabel());
        EXPECT_EQ(4000, TitleHoldMs(w));
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
    }
    // The keys page's Save button of the same name must add no hold and no pause when the pointer
    // leaves it.
    ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SetKeys"), w->Keys()));
    MovePointer(sim, ScreenCentre(Named<wxButton>(w->Keys(), "Save")));
    DropTitleHold(w);
    seams.pauses.clear();
    MovePointer(sim, ScreenCentre(w->Keys()->TitleLine()));
    EXPECT_EQ(0, TitleHoldMs(w));
    EXPECT_TRUE(seams.pauses.empty());
}

// Labels and drop-downs get their entries from the pointer's motion on GTK: going onto the
// undescribed control beside one and back is a second entry, and the neighbour adds nothing.
TEST_F(PointerHoverTest, ComingBackToALabelOrDropDownIsANewEntry) {
    // In one case a label is described and its spin field is the neighbour; in the other a choice
    // is described and the label before it is the neighbour.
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
        // Going onto the neighbour must add no pause of its own.
        MovePointer(sim, ScreenCentre(c.neighbour));
        EXPECT_EQ(std::vector<unsigned>{10}, seams.pauses);
        // The hold is dropped before coming back, so the nonzero hold checked below can only come
        // from the second entry.
        DropTitleHold(w);
        MovePointer(sim, ScreenCentre(c.described));

        EXPECT_EQ(text, w->Main()->TitleLine()->GetLabel());
        EXPECT_EQ((std::vector<unsigned>{10, 10}), seams.pauses);
        EXPECT_NE(0, TitleHoldMs(w));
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

// Each case names a page and the controls the pointer starts from. The lambdas run only once the
// window exists.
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

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const StraightCase& c, std::ostream* out) {
    *out << c.name;
}

class StraightFromAControlTest : public PointerHoverTest,
                                 public ::testing::WithParamInterface<StraightCase> {};

} // namespace

TEST_P(StraightFromAControlTest, ShowsTheTextOfTheDropDownOrLabelReached) {
    const StraightCase& c = GetParam();
    const Page* page = &w->PageOf(c.page);
    // The main page is already open; any other page is opened first through OpenerOf.
    if (c.page != PageId::Main) {
        ASSERT_NO_FATAL_FAILURE(OpenPage(OpenerOf(w, c.page), &w->PageOf(c.page)));
    }
    wxStaticText* title = page->TitleLine();
    // Every described drop-down and label of the page.
    std::vector<const HelpText*> targets;
    // Targets are only the described choices and static texts, the controls that hear of the
    // pointer through motion alone.
    for (const HelpText& help : page->HelpTexts()) {
        if (help.control->IsKindOf(wxCLASSINFO(wxChoice)) ||
            help.control->IsKindOf(wxCLASSINFO(wxStaticText))) {
            targets.push_back(&help);
        }
    }
    ASSERT_FALSE(targets.empty());
    PointerBurst pointer;
    // PointerBurst must report itself ready before any moves are sent through it.
    ASSERT_TRUE(pointer.Ready());
    auto pointTo = [&pointer](wxWindow* control) {
        wxPoint at = ScreenCentre(control);
        // On a spin field's text: GTK does not always report the pointer's arrival on the
        // arrows to the field itself.
        if (control->IsKindOf(wxCLASSINFO(wxSpinCtrlDouble))) {
            // Points 8 pixels inside the field's left edge, on its text rather than the arrows.
            at.x = control->GetScreenRect().x + 8;
        }
        pointer.Moves({{at.x, at.y}});
    };
    for (wxWindow* source : c.from(w)) {
        // The pointer's arrival there, as the toolkit reports it.
        int entered = 0;
        // Skip lets the frame's own handlers still receive each entry event.
        auto countEntry = [&entered](wxMouseEvent& event) {
            ++entered;
            event.Skip();
        };
        // The handler is bound for one source at a time and unbound after its loop, so it never
        // runs once the local counter it refers to is gone.
        source->Bind(wxEVT_ENTER_WINDOW, countEntry);
        for (const HelpText* target : targets) {
            SCOPED_TRACE(testing::Message()
                         << "from " << source->GetId() << " onto " << target->control->GetId());
            ResetTitles();
            const int before = entered;
            pointTo(source);
            // Waits until the source has really reported the pointer's arrival, so each trial goes
            // straight from inside that control onto the target.
            ASSERT_TRUE(RunUntil([&] { return entered > before; }, 2000)) << "no entry";

            pointTo(target->control);

            const wxString expected = wxGetTranslation(target->text);
            EXPECT_TRUE(RunUntil([&] { return title->GetLabel() == expected; }, 2000))
                << "title shows: " << title->GetLabel();
            // A nonzero hold shows that the text was shown by an entry and not just left in the
            // title.
            EXPECT_NE(0, TitleHoldMs(w));
        }
        source->Unbind(wxEVT_ENTER_WINDOW, countEntry);
    }
}

// Each instantiated test is named by its case's name, for example Main.
INSTANTIATE_TEST_SUITE_P(Pages, StraightFromAControlTest, ::testing::ValuesIn(StraightCases),
                         [](const auto& info) { return std::string(info.param.name); });
