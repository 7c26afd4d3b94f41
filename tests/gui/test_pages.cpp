// The four pages as constructed: every window's id, class, page, text, state and colour, the
// spin fields' behaviour and the reserved room of the skin page.
#include <cmath>
#include <set>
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
#include "main_window.h"
#include "settings/key_codes.h"
#include "window_ids.h"

using namespace guitest;

namespace {

enum class Fg { System, White, Red };

struct WindowRow {
    int id;
    const char* className;
    int page;          // id of the page panel holding it
    const char* label; // label or value text; nullptr where the window shows none
    Fg foreground;
};

constexpr int M = 1001, K = 1047, O = 1071, S = 1092;

// clang-format off
const WindowRow Rows[] = {
    {1002, "wxStaticBitmap", M, nullptr, Fg::System},
    {1003, "wxStaticLine", M, nullptr, Fg::System},
    {1004, "wxStaticText", M, "Mod Options", Fg::White},
    {1005, "wxStaticLine", M, nullptr, Fg::System},
    {1006, "wxStaticLine", M, nullptr, Fg::White},
    {1007, "wxStaticLine", M, nullptr, Fg::System},
    {1008, "wxCheckBox", M, "Enable mod", Fg::White},
    {1009, "wxButton", M, "Set Keys", Fg::System},
    {1010, "wxStaticLine", M, nullptr, Fg::System},
    {1011, "wxButton", M, "More...", Fg::System},
    {1012, "wxStaticLine", M, nullptr, Fg::System},
    {1013, "wxCheckBox", M, "Gamepad Flight Mode", Fg::White},
    {1014, "wxStaticLine", M, nullptr, Fg::System},
    {1015, "wxStaticLine", M, nullptr, Fg::System},
    {1016, "wxCheckBox", M, "Swap Mode", Fg::White},
    {1017, "wxCheckBox", M, "Use Ped Personality", Fg::White},
    {1018, "wxCheckBox", M, "Possession Curse", Fg::White},
    {1019, "wxCheckBox", M, "Possession Curse Inmortal Mode", Fg::White},
    {1020, "wxCheckBox", M, "New Slow Death Effect", Fg::White},
    {1021, "wxStaticText", M, "Speed", Fg::White},
    {1022, "wxSpinCtrlDouble", M, nullptr, Fg::System},
    {1023, "wxStaticLine", M, nullptr, Fg::System},
    {1024, "wxStaticText", M, "Possession Mode", Fg::White},
    {1025, "wxChoice", M, nullptr, Fg::System},
    {1026, "wxStaticLine", M, nullptr, Fg::System},
    {1027, "wxStaticLine", M, nullptr, Fg::System},
    {1028, "wxCheckBox", M, "Old CJ SwapFail Animation", Fg::White},
    {1029, "wxStaticLine", M, nullptr, Fg::System},
    {1030, "wxCheckBox", M, "Set the Last Skin After Loading the Game", Fg::White},
    {1031, "wxStaticLine", M, nullptr, Fg::System},
    {1032, "wxStaticLine", M, nullptr, Fg::System},
    {1033, "wxCheckBox", M, "Legal Assassin Mode", Fg::White},
    {1034, "wxCheckBox", M, "Flight Fire Effect", Fg::White},
    {1035, "wxCheckBox", M, "Flight Inmunities", Fg::White},
    {1036, "wxCheckBox", M, "CJ Ped Behavior Mode", Fg::White},
    {1037, "wxCheckBox", M, "Remove Ped Gender Interaction Limits", Fg::White},
    {1038, "wxStaticLine", M, nullptr, Fg::System},
    {1039, "wxStaticText", M, "Last Skin ID", Fg::White},
    {1040, "wxTextCtrl", M, "0 [ PLAYER ]", Fg::System},
    {1041, "wxButton", M, "...", Fg::System},
    {1042, "wxStaticLine", M, nullptr, Fg::System},
    {1043, "wxButton", M, nullptr, Fg::Red},
    {1044, "wxButton", M, "Save", Fg::System},
    {1045, "wxButton", M, "Save and Close", Fg::System},
    {1046, "wxButton", M, "Close", Fg::System},
    {1048, "wxStaticBitmap", K, nullptr, Fg::System},
    {1049, "wxStaticLine", K, nullptr, Fg::System},
    {1050, "wxStaticText", K, "Possession Key", Fg::White},
    {1051, "wxChoice", K, nullptr, Fg::System},
    {1052, "wxStaticText", K, "Possess Dead Peds Key", Fg::White},
    {1053, "wxChoice", K, nullptr, Fg::System},
    {1054, "wxStaticText", K, "Swap to CJ Key", Fg::White},
    {1055, "wxChoice", K, nullptr, Fg::System},
    {1056, "wxStaticText", K, "Flight Key", Fg::White},
    {1057, "wxChoice", K, nullptr, Fg::System},
    {1058, "wxStaticText", K, "Flight High Speed Key", Fg::White},
    {1059, "wxChoice", K, nullptr, Fg::System},
    {1060, "wxStaticText", K, "Increase Height Key", Fg::White},
    {1061, "wxChoice", K, nullptr, Fg::System},
    {1062, "wxStaticText", K, "Decrease Height Key", Fg::White},
    {1063, "wxChoice", K, nullptr, Fg::System},
    {1064, "wxStaticText", K, "Exit Flight Mode Key", Fg::White},
    {1065, "wxChoice", K, nullptr, Fg::System},
    {1066, "wxStaticLine", K, nullptr, Fg::System},
    {1067, "wxStaticText", K, "Configure the Dravelink: Korrith Mod keys", Fg::White},
    {1068, "wxButton", K, "Save", Fg::System},
    {1069, "wxButton", K, "Save and Close", Fg::System},
    {1070, "wxButton", K, "Close", Fg::System},
    {1072, "wxStaticBitmap", O, nullptr, Fg::System},
    {1073, "wxStaticLine", O, nullptr, Fg::System},
    {1074, "wxStaticText", O, "Flight Speed Multiplier", Fg::White},
    {1075, "wxSpinCtrlDouble", O, nullptr, Fg::System},
    {1076, "wxStaticText", O, "Flight Direction Limit", Fg::White},
    {1077, "wxSpinCtrlDouble", O, nullptr, Fg::System},
    {1078, "wxStaticText", O, "Flight Elevation Multiplier", Fg::White},
    {1079, "wxSpinCtrlDouble", O, nullptr, Fg::System},
    {1080, "wxStaticText", O, "High Speed FX Enabled At", Fg::White},
    {1081, "wxSpinCtrlDouble", O, nullptr, Fg::System},
    {1082, "wxStaticText", O, "Near Ground Distance Speed", Fg::White},
    {1083, "wxSpinCtrlDouble", O, nullptr, Fg::System},
    {1084, "wxStaticLine", O, nullptr, Fg::System},
    {1085, "wxCheckBox", O, "Use Dravelink Flight Camera While Flying", Fg::White},
    {1086, "wxCheckBox", O, "Enable 18+ Ped  Interactions", Fg::White},
    {1087, "wxStaticLine", O, nullptr, Fg::System},
    {1088, "wxStaticText", O, "Other Options", Fg::White},
    {1089, "wxButton", O, "Save", Fg::System},
    {1090, "wxButton", O, "Save and Close", Fg::System},
    {1091, "wxButton", O, "Close", Fg::System},
    {1093, "wxBitmapButton", S, nullptr, Fg::System},
    {1094, "wxStaticText", S, "Skin Selection", Fg::White},
    {1095, "wxStaticText", S,
     "The Mod Sets this skin after loading the game, but\nit only works if the option \"Set "
     "the Last Skin After\nLoading the Game\" is enabled. Click on the image\nof the skin to "
     "accept, or click on the logo to cancel",
     Fg::White},
    {1096, "wxStaticText", S, "Ped Type", Fg::White},
    {1097, "wxChoice", S, nullptr, Fg::System},
    {1098, "wxStaticText", S, "Ped Skin Selector", Fg::White},
    {1099, "wxListBox", S, nullptr, Fg::System},
    {1100, "wxBitmapButton", S, nullptr, Fg::System},
};
// clang-format on

wxString Text(wxWindow* window) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
        return text->GetValue();
    }
    return window->GetLabel();
}

std::vector<std::string> Items(wxItemContainerImmutable* container) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < container->GetCount(); ++i) {
        items.push_back(container->GetString(i).utf8_string());
    }
    return items;
}

class Pages : public ::testing::Test {
protected:
    void SetUp() override { window = CreateWindow(); } // not shown: construction state
    void TearDown() override { DestroyWindow(window); }
    GameFolder game;
    DravCfg* window = nullptr;
};

} // namespace

TEST_F(Pages, EveryWindowHasItsIdClassPageTextAndColour) {
    std::set<int> seen;
    for (const WindowRow& row : Rows) {
        SCOPED_TRACE(row.id);
        wxWindow* control = window->FindWindow(row.id);
        ASSERT_NE(nullptr, control);
        seen.insert(row.id);
        EXPECT_EQ(row.className, wxString(control->GetClassInfo()->GetClassName()).utf8_string());
        EXPECT_EQ(row.page, control->GetParent()->GetId());
        if (row.label != nullptr) {
            EXPECT_EQ(row.label, Text(control).utf8_string());
        }
        switch (row.foreground) {
        case Fg::White:
            EXPECT_EQ(wxColour(255, 255, 255), control->GetForegroundColour());
            break;
        case Fg::Red:
            EXPECT_EQ(wxColour(255, 0, 0), control->GetForegroundColour());
            EXPECT_EQ(wxColour(0, 0, 0), control->GetBackgroundColour());
            break;
        case Fg::System: // whatever the toolkit gives, possibly inherited from the page
            break;
        }
        EXPECT_EQ(row.id != 1099 && row.id != 1100, control->IsShown());
    }
    // The pages themselves and the one line created without an id of its own.
    for (int page : {M, K, O, S}) {
        EXPECT_EQ(window, window->FindWindow(page)->GetParent());
    }
    EXPECT_EQ(window->m_panelMain, window->m_staticLineMain5->GetParent());
    EXPECT_LT(window->m_staticLineMain5->GetId(), 0);
    // Nothing else lives on the pages.
    std::size_t children = 0;
    for (int page : {M, K, O, S}) {
        children += window->FindWindow(page)->GetChildren().size();
    }
    EXPECT_EQ(seen.size() + 1, children);
}

TEST_F(Pages, ChecksAreTickedAndChoicesHoldTheirItems) {
    for (wxWindow* page : {window->m_panelMain, window->m_panelOther}) {
        for (wxWindow* child : page->GetChildren()) {
            if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
                EXPECT_TRUE(check->GetValue()) << check->GetLabel();
            }
        }
    }
    EXPECT_EQ(
        (std::vector<std::string>{"Copy the Ped Skin", "Replace the Ped", "Kill Ped After Swap"}),
        Items(window->m_choicePossessionMode));
    EXPECT_EQ(0, window->m_choicePossessionMode->GetSelection());
    EXPECT_EQ((std::vector<std::string>{"Player (CJ)", "Normal", "Special", "Nude Girlfriends"}),
              Items(window->m_choicePedType));
    EXPECT_EQ(0, window->m_choicePedType->GetSelection());
    EXPECT_EQ((std::vector<std::string>{"The Player Skin... Nothing to show here..."}),
              Items(window->m_listSkins));
    EXPECT_EQ(wxNOT_FOUND, window->m_listSkins->GetSelection());

    std::vector<std::string> actions;
    for (const KeyAction& action : KeyActions()) {
        actions.push_back(action.name);
    }
    ASSERT_EQ("Action", actions.front());
    ASSERT_EQ("Lock Behind", actions.back());
    const std::pair<wxChoice*, int> keys[] = {{window->m_choiceSwapKey, 9},
                                              {window->m_choiceDeadPossessionKey, 6},
                                              {window->m_choiceCJKey, 5},
                                              {window->m_choiceFlightKey, 9},
                                              {window->m_choiceFlightHighKey, 9},
                                              {window->m_choiceIncreaseHeightKey, 1},
                                              {window->m_choiceDecreaseHeightKey, 2},
                                              {window->m_choiceExitFlightModeKey, 8}};
    for (auto [choice, selection] : keys) {
        EXPECT_EQ(actions, Items(choice));
        EXPECT_EQ(selection, choice->GetSelection());
    }
    EXPECT_TRUE(window->m_textLastSkin->HasFlag(wxTE_READONLY));
    EXPECT_FALSE(window->m_textLastSkin->IsEditable());
}

TEST_F(Pages, SpinFieldsHaveTheirRangesValuesAndOneDigit) {
    struct SpinCase {
        wxSpinCtrlDouble* spin;
        double min, max, value, increment;
        const char* shown;
    };
    const SpinCase cases[] = {
        {window->m_spinDeadEffectSpeed, 0.1, 1.0, 0.2, 0.1, "0.2"},
        {window->m_spinFlightSpeedMult, 1.0, 100.0, 2.0, 0.1, "2.0"},
        {window->m_spinFlightDirectionLimit, 1.0, 100.0, 10.0, 0.1, "10.0"},
        {window->m_spinFlightElevationMult, 1.0, 100.0, 5.0, 0.1, "5.0"},
        {window->m_spinFlightHSFXEnabledAt, 1.0, 200.0, 100.0, 0.1, "100.0"},
        {window->m_spinFlightDistGrndDSP, -50.0, 0.0, -4.0, -0.1, "-4.0"},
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
    GameFolder game;
    game.writeSettings(DefaultSettingsText());
    DravCfg* window = CreateShownWindow();
    window->m_panelMain->Hide();
    window->m_panelOther->Show();
    window->Layout();
    wxSpinCtrlDouble* spin = window->m_spinFlightDistGrndDSP;
    ASSERT_DOUBLE_EQ(-4.0, spin->GetValue());
    spin->SetFocus();
    RunFor(300);
    wxUIActionSimulator sim;
    sim.Char(WXK_UP);
    RunUntil([spin] { return spin->GetValue() != -4.0; }, 2000);
    EXPECT_NEAR(-4.1, spin->GetValue(), 1e-9);
    EXPECT_EQ("-4.1", spin->GetTextValue().utf8_string());
    sim.Char(WXK_DOWN);
    sim.Char(WXK_DOWN);
    RunUntil([spin] { return std::abs(spin->GetValue() + 3.9) < 1e-9; }, 2000);
    EXPECT_NEAR(-3.9, spin->GetValue(), 1e-9);
    DestroyWindow(window);
}

TEST_F(Pages, SkinTitleIsTheOnlyTextWithItsOwnFont) {
    const wxFont title = window->m_staticTextSkinTitle->GetFont();
    EXPECT_EQ(24, title.GetPointSize());
    EXPECT_EQ(wxFONTFAMILY_TELETYPE, title.GetFamily());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, title.GetWeight());
    EXPECT_FALSE(title.GetUnderlined());
    EXPECT_NE(24, window->m_staticTextSkinHelp->GetFont().GetPointSize());
    // Everything else is in the user's own GUI font, at its size.
    const int systemSize = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    EXPECT_EQ(systemSize, window->GetFont().GetPointSize());
    std::vector<wxWindow*> pending(window->GetChildren().begin(), window->GetChildren().end());
    while (!pending.empty()) {
        wxWindow* control = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), control->GetChildren().begin(), control->GetChildren().end());
        if (control != window->m_staticTextSkinTitle) {
            EXPECT_EQ(systemSize, control->GetFont().GetPointSize())
                << control->GetClassInfo()->GetClassName() << " " << control->GetId();
        }
    }
}

TEST_F(Pages, ShowingTheSkinListAndPreviewMovesNothing) {
    window->m_panelMain->Hide();
    window->m_panelSkin->Show();
    window->SetSize(window->PageWindowSize(window->m_panelSkin, {570, 376}));
    window->Layout();
    std::vector<wxRect> before;
    for (wxWindow* child : window->m_panelSkin->GetChildren()) {
        before.push_back(child->GetRect());
    }
    window->m_listSkins->Show();
    window->m_bpButtonSkinPreview->Show();
    window->m_panelSkin->Layout();
    std::size_t i = 0;
    for (wxWindow* child : window->m_panelSkin->GetChildren()) {
        EXPECT_EQ(before[i++], child->GetRect()) << child->GetId();
    }
}
