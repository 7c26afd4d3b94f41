// The four pages as constructed: every window's id, class, page, text, state and colour, the
// spin fields' behaviour and the reserved room of the skin page.
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "settings/key_codes.h"

using namespace guitest;

namespace {

// Returns what a person sees in the window: a text control's current value, or the label of any
// other window. The trace messages use it so that a failing check names the control by its text as
// well as its id.
wxString Text(wxWindow* window) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
        return text->GetValue();
    }
    return window->GetLabel();
}

// Copies every item of a choice or list box into UTF-8 strings in index order, so a whole item
// list can be compared in one EXPECT_EQ. An empty container gives an empty vector.
std::vector<std::string> Items(wxItemContainerImmutable* container) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < container->GetCount(); ++i) {
        items.push_back(container->GetString(i).utf8_string());
    }
    return items;
}

// Each test gets a freshly built window and destroys it in TearDown. The game folder member is
// constructed before SetUp runs, so it exists for the window's whole life.
class Pages : public ::testing::Test {
protected:
    void SetUp() override { window = CreateWindow(); } // not shown: construction state
    void TearDown() override { DestroyWindow(window); }
    GameFolder game;
    DravCfg* window = nullptr;
};

} // namespace

// Every text and check box is white on the black pages, the footer's credit line red on black,
// the main page's first box edge white; every window is shown with its page but the skin list
// and preview, which slide in when the skin page opens.
TEST_F(Pages, EveryWindowHasItsColourAndIsShownWithItsPage) {
    // The main page's children are scanned in creation order, so the first vertical static line
    // found is the one box edge the colour rule covers.
    const MainPage* main = window->Main();
    wxWindow* firstBoxEdge = nullptr;
    for (wxWindow* child : main->GetChildren()) {
        if (child->IsKindOf(wxCLASSINFO(wxStaticLine)) && child->HasFlag(wxLI_VERTICAL)) {
            firstBoxEdge = child;
            break;
        }
    }
    // The test stops here when no vertical line exists, because firstBoxEdge would otherwise be
    // null and the colour rule would silently check nothing for it.
    ASSERT_NE(nullptr, firstBoxEdge);
    const wxColour white(255, 255, 255);
    for (Page* page : AllPages(window)) {
        EXPECT_EQ(window, page->GetParent());
        for (wxWindow* control : page->GetChildren()) {
            // Each failure below is reported with the control's id and shown text, since a page
            // has many controls of the same class.
            SCOPED_TRACE(std::to_string(control->GetId()) + " " + Text(control).utf8_string());
            if (control->IsKindOf(wxCLASSINFO(wxStaticText)) ||
                control->IsKindOf(wxCLASSINFO(wxCheckBox)) || control == firstBoxEdge) {
                EXPECT_EQ(white, control->GetForegroundColour());
            }
            // A control's shown state must equal "not the skin list and not the preview". Controls
            // of the other pages never match those two, so they must all be shown.
            EXPECT_EQ(control != Named<wxListBox>(window->Skin(), "List") &&
                          control != Named<wxBitmapButton>(window->Skin(), "Preview"),
                      control->IsShown());
        }
    }
    EXPECT_EQ(wxColour(255, 0, 0), Named<wxButton>(main, "Credits")->GetForegroundColour());
    EXPECT_EQ(wxColour(0, 0, 0), Named<wxButton>(main, "Credits")->GetBackgroundColour());
    // The one line created without an id of the sequence sits before "Set Keys".
    EXPECT_LT(Named<wxButton>(main, "SetKeys")->GetPrevSibling()->GetId(), 0);
}

// The pages' tables together show every setting the user edits in one control each, of the
// class its form needs (the skins have the skin page's selector; the presentation flag only
// the banner's right click).
TEST_F(Pages, EverySettingIsShownOnceByAControlThatFitsIt) {
    // Counts how many controls across all pages' tables edit each key. std::map's operator[]
    // starts a missing key at 0, so a setting with no control reads 0 below instead of failing to
    // be found.
    std::map<std::string, int> shown;
    for (Page* page : AllPages(window)) {
        for (const SettingControl& c : page->SettingControls()) {
            EXPECT_TRUE(ControlFitsSetting(c)) << c.setting->key;
            ++shown[c.setting->key];
        }
    }
    // The expected count is 1 for a key with a control of its own, and 0 for the skin id and skin
    // name forms and for EnableModPresentation. A setting listed on two pages counts 2 and fails.
    for (const SettingsKey& key : SettingsKeys()) {
        const bool ownControl = key.form != ValueForm::SkinId && key.form != ValueForm::SkinName &&
                                std::string_view(key.key) != "EnableModPresentation";
        EXPECT_EQ(ownControl ? 1 : 0, shown[key.key]) << key.key;
    }
}

// A setting's control on a list page follows its label, the label a screen reader reads for it.
TEST_F(Pages, ListRowsPutTheirLabelBeforeTheirControl) {
    // Only the keys and other pages are list pages; the main page is left out of this check.
    for (Page* page : {static_cast<Page*>(window->Keys()), static_cast<Page*>(window->Other())}) {
        for (const SettingControl& shown : page->SettingControls()) {
            if (shown.control->IsKindOf(wxCLASSINFO(wxCheckBox))) {
                continue; // a check box is its own label
            }
            SCOPED_TRACE(shown.setting->key);
            // dynamic_cast gives null when the previous sibling is missing or is not a static
            // text, and the ASSERT stops the row before it is dereferenced.
            auto* label = dynamic_cast<wxStaticText*>(shown.control->GetPrevSibling());
            ASSERT_NE(nullptr, label);
            EXPECT_FALSE(label->GetLabel().empty());
        }
    }
}

// Checks the state as constructed: every check box on the main and other pages is ticked, each
// choice holds its items with the first selected, and the skin list holds only its placeholder
// with nothing selected.
TEST_F(Pages, ChecksAreTickedAndChoicesHoldTheirItems) {
    for (wxWindow* page : std::initializer_list<wxWindow*>{window->Main(), window->Other()}) {
        for (wxWindow* child : page->GetChildren()) {
            if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
                EXPECT_TRUE(check->GetValue()) << check->GetLabel();
            }
        }
    }
    EXPECT_EQ(
        (std::vector<std::string>{"Copy the Ped Skin", "Replace the Ped", "Kill Ped After Swap"}),
        Items(ControlFor<wxChoice>(window->Main(), "PossessionMode")));
    EXPECT_EQ(0, ControlFor<wxChoice>(window->Main(), "PossessionMode")->GetSelection());
    EXPECT_EQ((std::vector<std::string>{"Player (CJ)", "Normal", "Special", "Nude Girlfriends"}),
              Items(Named<wxChoice>(window->Skin(), "PedType")));
    EXPECT_EQ(0, Named<wxChoice>(window->Skin(), "PedType")->GetSelection());
    EXPECT_EQ((std::vector<std::string>{"The Player Skin... Nothing to show here..."}),
              Items(Named<wxListBox>(window->Skin(), "List")));
    EXPECT_EQ(wxNOT_FOUND, Named<wxListBox>(window->Skin(), "List")->GetSelection());

    // The expected item list is taken from KeyActions, so every key choice must list exactly those
    // actions in the same order.
    std::vector<std::string> actions;
    for (const KeyAction& action : KeyActions()) {
        actions.push_back(action.name);
    }
    // Pinning both ends of the table makes the selection indices below refer to a known list; for
    // example, SwapKey at 9 is the tenth action.
    ASSERT_EQ("Action", actions.front());
    ASSERT_EQ("Lock Behind", actions.back());
    const std::pair<wxChoice*, int> keys[] = {
        {ControlFor<wxChoice>(window->Keys(), "SwapKey"), 9},
        {ControlFor<wxChoice>(window->Keys(), "DeadPossessionKey"), 6},
        {ControlFor<wxChoice>(window->Keys(), "CJkey"), 5},
        {ControlFor<wxChoice>(window->Keys(), "FlightKey"), 9},
        {ControlFor<wxChoice>(window->Keys(), "FlightHighKey"), 9},
        {ControlFor<wxChoice>(window->Keys(), "IncreaseHeightKey"), 1},
        {ControlFor<wxChoice>(window->Keys(), "DecreaseHeightKey"), 2},
        {ControlFor<wxChoice>(window->Keys(), "ExitFlightModeKey"), 8}};
    // Each pair gives a key's choice and its starting index into the actions list.
    for (auto [choice, selection] : keys) {
        EXPECT_EQ(actions, Items(choice));
        EXPECT_EQ(selection, choice->GetSelection());
    }
    // The last-skin box must be read-only both by its style flag and by what the control reports.
    EXPECT_TRUE(Named<wxTextCtrl>(window->Main(), "LastSkin")->HasFlag(wxTE_READONLY));
    EXPECT_FALSE(Named<wxTextCtrl>(window->Main(), "LastSkin")->IsEditable());
}

TEST_F(Pages, SpinFieldsHaveTheirRangesValuesAndOneDigit) {
    struct SpinCase {
        wxSpinCtrlDouble* spin;
        double min, max, value, increment;
        const char* shown;
    };
    // Each case gives a field's limits, start value, step and its text at one digit. For example,
    // 10.0 must show as "10.0", not "10". The near-ground field steps by -0.1.
    const SpinCase cases[] = {
        {ControlFor<wxSpinCtrlDouble>(window->Main(), "DeadEffectSpeed"), 0.1, 1.0, 0.2, 0.1,
         "0.2"},
        {ControlFor<wxSpinCtrlDouble>(window->Other(), "FlightSpeedMult"), 1.0, 100.0, 2.0, 0.1,
         "2.0"},
        {ControlFor<wxSpinCtrlDouble>(window->Other(), "FlightDirectionLimit"), 1.0, 100.0, 10.0,
         0.1, "10.0"},
        {ControlFor<wxSpinCtrlDouble>(window->Other(), "FlightElevationMult"), 1.0, 100.0, 5.0, 0.1,
         "5.0"},
        {ControlFor<wxSpinCtrlDouble>(window->Other(), "FlightHSFXEnabledAt"), 1.0, 200.0, 100.0,
         0.1, "100.0"},
        {ControlFor<wxSpinCtrlDouble>(window->Other(), "FlightDistGrndDSP"), -50.0, 0.0, -4.0, -0.1,
         "-4.0"},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_DOUBLE_EQ(c.min, c.spin->GetMin());
        EXPECT_DOUBLE_EQ(c.max, c.spin->GetMax());
        EXPECT_DOUBLE_EQ(c.value, c.spin->GetValue());
        EXPECT_DOUBLE_EQ(c.increment, c.spin->GetIncrement());
        EXPECT_EQ(1u, c.spin->GetDigits());
        EXPECT_EQ(c.shown, c.spin->GetTextValue().utf8_string());
        // Values outside the range are clamped to the nearer limit.
        c.spin->SetValue(c.max + 1000);
        EXPECT_DOUBLE_EQ(c.max, c.spin->GetValue());
        c.spin->SetValue(c.min - 1000);
        EXPECT_DOUBLE_EQ(c.min, c.spin->GetValue());
    }
}

// The near-ground speed steps by -0.1: its up arrow lowers the value, its down arrow raises it.
TEST(PagesShown, NegativeIncrementArrowsStepTheOtherWay) {
    // This test builds its own shown window instead of using the fixture, and writes the default
    // settings first so the field starts at -4.0.
    GameFolder game;
    game.writeSettings(DefaultSettingsText());
    DravCfg* window = CreateShownWindow();
    // Switches to the other page by hand and lays it out, so the spin field has real screen
    // geometry before keys are sent to it.
    window->Main()->Hide();
    window->Other()->Show();
    window->Layout();
    wxSpinCtrlDouble* spin = ControlFor<wxSpinCtrlDouble>(window->Other(), "FlightDistGrndDSP");
    ASSERT_DOUBLE_EQ(-4.0, spin->GetValue());
    spin->SetFocus();
    // Simulated keys go to the focused window, so the test pumps events until focus has really
    // arrived.
    ASSERT_TRUE(RunUntil([spin] { return wxWindow::FindFocus() == spin; }));
    wxUIActionSimulator sim;
    // With an increment of -0.1, one up key takes -4.0 to -4.1.
    sim.Char(WXK_UP);
    EXPECT_TRUE(RunUntil([spin] { return spin->GetValue() != -4.0; }, 2000));
    EXPECT_NEAR(-4.1, spin->GetValue(), 1e-9);
    EXPECT_EQ("-4.1", spin->GetTextValue().utf8_string());
    // Two down keys take -4.1 to -4.0 and then to -3.9. The value is compared with a tolerance
    // because tenths add up inexactly in binary.
    sim.Char(WXK_DOWN);
    sim.Char(WXK_DOWN);
    EXPECT_TRUE(RunUntil([spin] { return std::abs(spin->GetValue() + 3.9) < 1e-9; }, 2000));
    EXPECT_NEAR(-3.9, spin->GetValue(), 1e-9);
    // Without a fixture, the window is destroyed here explicitly.
    DestroyWindow(window);
}

TEST_F(Pages, SkinTitleIsTheOnlyTextWithItsOwnFont) {
    const wxFont title = Named<wxStaticText>(window->Skin(), "Heading")->GetFont();
    EXPECT_EQ(24, title.GetPointSize());
    EXPECT_EQ(wxFONTFAMILY_TELETYPE, title.GetFamily());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, title.GetWeight());
    EXPECT_FALSE(title.GetUnderlined());
    EXPECT_NE(24, Named<wxStaticText>(window->Skin(), "Help")->GetFont().GetPointSize());
    // Everything else is in the user's own GUI font, at its size.
    const int systemSize = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    EXPECT_EQ(systemSize, window->GetFont().GetPointSize());
    // Walks every window below the frame using an explicit stack. Each popped window pushes its
    // own children, so nested controls and the pages themselves are all checked.
    std::vector<wxWindow*> pending(window->GetChildren().begin(), window->GetChildren().end());
    while (!pending.empty()) {
        wxWindow* control = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), control->GetChildren().begin(), control->GetChildren().end());
        if (control != Named<wxStaticText>(window->Skin(), "Heading")) {
            EXPECT_EQ(systemSize, control->GetFont().GetPointSize())
                << control->GetClassInfo()->GetClassName() << " " << control->GetId();
        }
    }
}

TEST_F(Pages, ShowingTheSkinListAndPreviewMovesNothing) {
    window->Main()->Hide();
    window->Skin()->Show();
    // Sizes the frame with PageWindowSize for the skin page and 570 by 376, so the layout is
    // measured at a fixed size.
    window->SetSize(window->PageWindowSize(*window->Skin(), {570, 376}));
    window->Layout();
    // Records each child's rectangle in child order, before the list and preview are shown.
    std::vector<wxRect> before;
    for (wxWindow* child : window->Skin()->GetChildren()) {
        before.push_back(child->GetRect());
    }
    Named<wxListBox>(window->Skin(), "List")->Show();
    Named<wxBitmapButton>(window->Skin(), "Preview")->Show();
    window->Skin()->Layout();
    // Rectangles are compared by index, which relies on the child list keeping its order between
    // the two loops.
    std::size_t i = 0;
    for (wxWindow* child : window->Skin()->GetChildren()) {
        EXPECT_EQ(before[i++], child->GetRect()) << child->GetId();
    }
}
