// The design's floor for the start-up benchmark: the tool's window written the way a form
// designer's generated code would build it. The same frame, the same controls in the same
// order, with the same texts, styles, sizers, borders, colours and pictures, and the values
// the tool shows at start with its default settings file, but in straight wxWidgets calls:
// no page classes, no translations, no settings file, no help texts, no event handlers but
// the timer that shows the window. Sizes the tool works out at run time (from its texts and
// the toolkit's best sizes) are written here as the values it ends up with under the default
// font at 100 %.
//
// Built twice (bench/CMakeLists.txt): plain_pages holds all four pages, the last three
// hidden, as the tool does; plain_main_page (PLAIN_MAIN_PAGE_ONLY) only the main page.
#include <algorithm>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "platform/toolkit_style.h"
#include "resources/pictures.h"
#include "settings/key_codes.h"

namespace {

// Shared by every builder below: each label and check box gets white text, which only reads
// because BuildFrame paints the frame and the banners sit on black.
const wxColour White(255, 255, 255);
const wxColour Black(0, 0, 0);

// A check box of a column: its label and whether the default settings tick it.
struct CheckRow {
    const char* label;
    bool ticked;
};

wxStaticLine* NewLine(wxWindow* parent, long style) {
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
}

// SetValue only sets the starting tick and sends no event, which is fine here since no handlers
// are bound. The new control belongs to its parent window and is deleted with it.
wxCheckBox* NewWhiteCheck(wxWindow* parent, const char* label, bool ticked) {
    auto* check = new wxCheckBox(parent, wxID_ANY, label);
    check->SetValue(ticked);
    check->SetForegroundColour(White);
    return check;
}

// The style takes the label's alignment flags. With wxST_NO_AUTORESIZE the label keeps the size
// the sizer gives it instead of shrinking to its text, so a centred title stays centred across the
// full width.
wxStaticText* NewWhiteText(wxWindow* parent, const char* label, long style = 0) {
    auto* text = new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, style);
    text->SetForegroundColour(White);
    return text;
}

// The size is in DIPs and is converted with the parent's FromDIP, so a 60x23 button becomes 120x46
// pixels on a 200 % display. wxBU_EXACTFIT is always added so the toolkit does not widen short
// labels such as "..." to its standard button width.
wxButton* NewButton(wxWindow* parent, const char* label, const wxSize& size, long style = 0) {
    return new wxButton(parent, wxID_ANY, label, wxDefaultPosition, parent->FromDIP(size),
                        style | wxBU_EXACTFIT);
}

// The width is in DIPs and the height is left at -1 for the toolkit to choose. SetDigits(1) shows
// one decimal place, so a value of 0.2 is shown as "0.2" and the arrows move it by `increment`.
wxSpinCtrlDouble* NewDecimalSpin(wxWindow* parent, long style, int width, double min, double max,
                                 double value, double increment) {
    auto* spin = new wxSpinCtrlDouble(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, style, min, max, value, increment);
    spin->SetDigits(1);
    spin->SetInitialSize(parent->FromDIP(wxSize(width, -1)));
    return spin;
}

// A row set in under a column's checks: a gap, a vertical line, a gap and its label.
wxBoxSizer* NewIndentedRow(wxWindow* page, const char* label) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The spacer widths go through FromDIP so that the indent in front of the line scales with the
    // display along with everything else.
    row->Add(page->FromDIP(10), 0, 0, wxEXPAND, 5);
    row->Add(NewLine(page, wxLI_VERTICAL), 0, wxEXPAND, 3);
    row->Add(page->FromDIP(8), 0, 0, wxEXPAND, 5);
    // The caller appends its own control after this label, so the row ends up reading: gap, line,
    // gap, label, control.
    row->Add(NewWhiteText(page, label), 0, wxALIGN_CENTER, 5);
    return row;
}

// The order matters. The sizer is attached first so that Layout can place the children, and then
// Fit shrinks or grows the page to the sizer's minimum size. BuildFrame later reads that same
// minimum through GetSizer()->GetMinSize().
void FinishPage(wxPanel* page, wxSizer* sizer) {
    page->SetSizer(sizer);
    page->Layout();
    sizer->Fit(page);
}

// Builds a frame drawn from static lines (vertical lines on both sides, horizontal lines between
// the rows) around "Enable mod" with its two buttons and "Gamepad Flight Mode". Below the frame
// come the plain checks, the death effect row and the possession mode row. The column is added
// with proportion 1, so the two columns split the page's width evenly.
void BuildMainLeftColumn(wxPanel* page, wxSizer* columns) {
    // This border is converted once here and reused for every check, so all the checks sit 5 DIPs
    // in on each side.
    const int border = page->FromDIP(5);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* box = new wxBoxSizer(wxHORIZONTAL);
    wxStaticLine* boxLeft = NewLine(page, wxLI_VERTICAL);
    boxLeft->SetForegroundColour(White);
    box->Add(boxLeft, 0, wxEXPAND, 5);
    auto* boxColumn = new wxBoxSizer(wxVERTICAL);
    boxColumn->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    auto* enableRow = new wxBoxSizer(wxHORIZONTAL);
    // The check takes proportion 1, so it fills the row's spare width and pushes the two buttons
    // to the row's right end.
    enableRow->Add(NewWhiteCheck(page, "Enable mod", true), 1, wxALL, border);
    enableRow->Add(NewLine(page, wxLI_VERTICAL), 0, wxEXPAND, 5);
    // These 5-DIP spacers, one on each side of each button, keep the buttons off the vertical
    // lines around them.
    enableRow->Add(page->FromDIP(5), 0, 0, wxEXPAND, 5);
    enableRow->Add(NewButton(page, "Set Keys", wxSize(60, 23)), 0, wxALIGN_CENTER, 1);
    enableRow->Add(page->FromDIP(5), 0, 0, wxEXPAND, 5);
    enableRow->Add(NewLine(page, wxLI_VERTICAL), 0, wxEXPAND, 5);
    enableRow->Add(page->FromDIP(5), 0, 0, wxEXPAND, 5);
    enableRow->Add(NewButton(page, "More...", wxSize(60, 23)), 0, wxALIGN_CENTER, 5);
    enableRow->Add(page->FromDIP(5), 0, 0, wxEXPAND, 5);
    // Proportion 1 in the vertical box column lets this row take any extra height the box is
    // given.
    boxColumn->Add(enableRow, 1, wxEXPAND, 0);
    boxColumn->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    boxColumn->Add(NewWhiteCheck(page, "Gamepad Flight Mode", false), 0, wxALL, border);
    boxColumn->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    box->Add(boxColumn, 1, wxEXPAND, 5);
    box->Add(NewLine(page, wxLI_VERTICAL), 0, wxEXPAND, 5);
    left->Add(box, 0, wxEXPAND, 5);

    // The checks are added in array order, each with the 5-DIP border on all sides. Each tick
    // value is the state that the default settings give that option.
    const CheckRow checks[] = {{"Swap Mode", true},
                               {"Use Ped Personality", true},
                               {"Possession Curse", false},
                               {"Possession Curse Inmortal Mode", false}};
    for (const CheckRow& row : checks) {
        left->Add(NewWhiteCheck(page, row.label, row.ticked), 0, wxALL, border);
    }

    auto* deadEffectRow = new wxBoxSizer(wxHORIZONTAL);
    deadEffectRow->Add(NewWhiteCheck(page, "New Slow Death Effect", true), 0,
                       wxLEFT | wxALIGN_CENTER, border);
    // A fixed 20-DIP gap separates the check from the "Speed" label that follows it.
    deadEffectRow->Add(page->FromDIP(20), 0, 0, wxEXPAND, 8);
    deadEffectRow->Add(NewWhiteText(page, "Speed"), 0, wxALIGN_CENTER, 20);
    // The spin control ranges from 0.1 to 1.0, starts at 0.2, steps by 0.1 and is 78 DIPs wide.
    // The left border keeps it 6 DIPs away from its label.
    deadEffectRow->Add(
        NewDecimalSpin(page, wxSP_ARROW_KEYS | wxBORDER_SUNKEN, 78, 0.1, 1.0, 0.2, 0.1), 0,
        wxLEFT | wxALIGN_CENTER, page->FromDIP(6));
    // Proportion 1 gives this row whatever height is left over in the left column.
    left->Add(deadEffectRow, 1, wxEXPAND, 5);

    wxBoxSizer* possessionRow = NewIndentedRow(page, "Possession Mode");
    const wxString modes[] = {"Copy the Ped Skin", "Replace the Ped", "Kill Ped After Swap"};
    // The choice is 154 DIPs wide and holds the three fixed modes. SetSelection(0) shows "Copy the
    // Ped Skin" at the start.
    auto* mode =
        new wxChoice(page, wxID_ANY, wxDefaultPosition, page->FromDIP(wxSize(154, -1)), 3, modes);
    mode->SetSelection(0);
    possessionRow->Add(mode, 0, wxLEFT | wxALIGN_CENTER, page->FromDIP(15));
    left->Add(possessionRow, 0, wxEXPAND, 7);
    // The 6-DIP border on all sides sets each column apart from the page edge and from the other
    // column.
    columns->Add(left, 1, wxALL, page->FromDIP(6));
}

// Uses the same frame of lines as the left column, here around two checks. Five plain checks
// follow, then the "Last Skin ID" row with its read-only text and a small "..." button. The column
// is added with the same proportion and border as the left one.
void BuildMainRightColumn(wxPanel* page, wxSizer* columns) {
    const int border = page->FromDIP(5);
    auto* right = new wxBoxSizer(wxVERTICAL);

    auto* box = new wxBoxSizer(wxHORIZONTAL);
    box->Add(NewLine(page, wxLI_VERTICAL), 0, wxEXPAND, 5);
    auto* boxColumn = new wxBoxSizer(wxVERTICAL);
    boxColumn->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    boxColumn->Add(NewWhiteCheck(page, "Old CJ SwapFail Animation", false), 0, wxALL, border);
    boxColumn->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    boxColumn->Add(NewWhiteCheck(page, "Set the Last Skin After Loading the Game", true), 0, wxALL,
                   border);
    boxColumn->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    box->Add(boxColumn, 1, wxEXPAND, 5);
    box->Add(NewLine(page, wxLI_VERTICAL), 0, wxEXPAND, 5);
    right->Add(box, 0, wxEXPAND, 5);

    const CheckRow checks[] = {{"Legal Assassin Mode", false},
                               {"Flight Fire Effect", true},
                               {"Flight Inmunities", false},
                               {"CJ Ped Behavior Mode", true},
                               {"Remove Ped Gender Interaction Limits", false}};
    for (const CheckRow& row : checks) {
        right->Add(NewWhiteCheck(page, row.label, row.ticked), 0, wxALL, border);
    }

    wxBoxSizer* lastSkinRow = NewIndentedRow(page, "Last Skin ID");
    // Read-only, so the value it shows cannot be typed over. The box is fixed at 140x22 DIPs and
    // sits 18 DIPs after its label.
    auto* lastSkin = new wxTextCtrl(page, wxID_ANY, "0 [PLAYER]", wxDefaultPosition,
                                    page->FromDIP(wxSize(140, 22)),
                                    wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_SUNKEN);
    lastSkinRow->Add(lastSkin, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, page->FromDIP(18));
    lastSkinRow->Add(NewButton(page, "...", wxSize(23, 22)), 0, wxALIGN_CENTER_VERTICAL, 0);
    right->Add(lastSkinRow, 0, wxEXPAND, 7);
    columns->Add(right, 1, wxALL, page->FromDIP(6));
}

// The main page is the only page built without Hide(), so it is the one the frame shows. From top
// to bottom it holds: the banner, a line, the title, a line, the two columns, and the footer with
// the credits and the three buttons.
wxPanel* BuildMainPage(wxWindow* frame) {
    auto* page = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* banner = new wxStaticBitmap(page, wxID_ANY, ScaledWithDisplay(MainBannerBitmap()));
    // The minimum width is 500 DIPs and the height is -1, so the sizer keeps the banner at least
    // that wide while the height follows the picture.
    banner->SetMinSize(page->FromDIP(wxSize(500, -1)));
    banner->SetBackgroundColour(Black);
    sizer->Add(banner, 0, wxEXPAND, 0);
    sizer->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    wxStaticText* title =
        NewWhiteText(page, "Mod Options", wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    // The width the tool keeps in its title line for its longest help text.
    title->SetMinSize(page->FromDIP(wxSize(713, -1)));
    sizer->Add(title, 0, wxEXPAND, 5);
    sizer->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    BuildMainLeftColumn(page, columns);
    BuildMainRightColumn(page, columns);
    // Proportion 1 gives the columns the page's leftover height; the banner, title and footer keep
    // their minimum heights.
    sizer->Add(columns, 1, wxEXPAND, 3);

    auto* footer = new wxBoxSizer(wxVERTICAL);
    footer->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The footer row is never narrower than 558 DIPs, whatever the buttons need.
    buttons->SetMinSize(page->FromDIP(wxSize(558, -1)));
    // The credits line is a borderless button with red text on black. Proportion 1 lets it take
    // all the width the three fixed-size buttons leave.
    wxButton* credits = NewButton(page, "Dravelink: Korrith Config Tool  -  by the Dravelink Team",
                                  wxSize(-1, 20), wxBORDER_NONE);
    credits->SetForegroundColour(wxColour(255, 0, 0));
    credits->SetBackgroundColour(Black);
    buttons->Add(credits, 1, 0, 5);
    buttons->Add(NewButton(page, "Save", wxSize(90, 22)), 0, wxALIGN_CENTER, 5);
    buttons->Add(NewButton(page, "Save and Close", wxSize(102, 22)), 0, wxALIGN_CENTER, 5);
    buttons->Add(NewButton(page, "Close", wxSize(90, 22)), 0, wxALIGN_CENTER, 5);
    footer->Add(buttons, 1, wxEXPAND, 5);
    sizer->Add(footer, 0, wxEXPAND, 5);
    FinishPage(page, sizer);
    return page;
}

#ifndef PLAIN_MAIN_PAGE_ONLY
// How the keys and other options pages share their width, and their sizer flags.
struct ListLayout {
    int listFlag;
    int dividerFlag;
    // titleBorder is in DIPs and goes through FromDIP where it is used. The flag fields and
    // proportions are passed straight to the sizer Add calls in BuildListPage.
    int titleBorder;
    int sideProportion;
    int sideFlag;
    int columnsProportion;
};

// The keys page's list: each function and the action the default settings give it.
void AddKeyRows(wxPanel* page, wxSizer* list) {
    // The choice entries are the KeyActions() names in their order, so each row's action number
    // below is an index into this list: an action of 9 selects the tenth name.
    wxArrayString actions;
    for (const KeyAction& action : KeyActions()) {
        actions.Add(action.name);
    }
    const struct {
        const char* label;
        int action;
    } rows[] = {{"Possession Key", 9},        {"Possess Dead Peds Key", 6},
                {"Swap to CJ Key", 5},        {"Flight Key", 9},
                {"Flight High Speed Key", 9}, {"Increase Height Key", 1},
                {"Decrease Height Key", 2},   {"Exit Flight Mode Key", 8}};
    for (const auto& row : rows) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        // The label takes proportion 1 so every choice lines up at the right edge of the list
        // column.
        line->Add(NewWhiteText(page, row.label), 1, wxLEFT | wxALIGN_CENTER, page->FromDIP(5));
        auto* choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, actions);
        choice->SetSelection(row.action);
        // Each choice keeps its default width and has a 2-DIP border on all sides.
        line->Add(choice, 0, wxALL, page->FromDIP(2));
        list->Add(line, 0, wxEXPAND, page->FromDIP(5));
    }
}

// The other options page's list: each flight value with its range, the default settings'
// value and the arrows' step, then the two switches.
void AddFlightRows(wxPanel* page, wxSizer* list) {
    const struct {
        const char* label;
        double min;
        double max;
        double value;
        double increment;
    } rows[] = {{"Flight Speed Multiplier", 1.0, 100.0, 2.0, 0.1},
                {"Flight Direction Limit", 1.0, 100.0, 12.0, 0.1},
                {"Flight Elevation Multiplier", 1.0, 100.0, 5.0, 0.1},
                {"High Speed FX Enabled At", 1.0, 200.0, 100.0, 0.1},
                {"Near Ground Distance Speed", -50.0, 0.0, -4.0, -0.1}};
    for (const auto& row : rows) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(NewWhiteText(page, row.label), 1, wxLEFT | wxALIGN_CENTER, page->FromDIP(5));
        line->Add(
            NewDecimalSpin(page, wxSP_ARROW_KEYS, 90, row.min, row.max, row.value, row.increment),
            0, wxBOTTOM, page->FromDIP(2));
        list->Add(line, 0, wxRIGHT | wxEXPAND, page->FromDIP(5));
    }
    // Only a top border is set on the line, which puts 5 DIPs of space between the last value row
    // and the two switches.
    list->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxTOP | wxEXPAND, page->FromDIP(5));
    list->Add(NewWhiteCheck(page, "Use Dravelink Flight Camera While Flying", true), 0,
              wxLEFT | wxTOP, page->FromDIP(5));
    list->Add(NewWhiteCheck(page, "Enable 18+ Ped  Interactions", false), 0, wxALL,
              page->FromDIP(5));
}

// The keys and other options pages: banner, line, then the list beside a divider, the title
// and the three buttons.
wxPanel* BuildListPage(wxWindow* frame, const wxBitmap& bannerPicture, const char* titleText,
                       const ListLayout& layout, void (*addRows)(wxPanel*, wxSizer*)) {
    auto* page = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // The page is hidden before the frame's sizer holds it. A sizer skips hidden windows, so the
    // frame lays out only the main page, as the tool does.
    page->Hide();
    const int border = page->FromDIP(5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticBitmap(page, wxID_ANY, ScaledWithDisplay(bannerPicture)), 0,
               wxALIGN_CENTER, 5);
    sizer->Add(NewLine(page, wxLI_HORIZONTAL), 0, wxEXPAND, 5);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* list = new wxBoxSizer(wxVERTICAL);
    // The rows are created before the divider, the title and the buttons. Since creation order
    // sets tab order, the list's controls come first when tabbing.
    addRows(page, list);
    columns->Add(list, 1, layout.listFlag, border);
    columns->Add(NewLine(page, wxLI_VERTICAL), 0, layout.dividerFlag, border);
    auto* side = new wxBoxSizer(wxVERTICAL);
    // The title takes proportion 1 with wxEXPAND, so it fills the side column's height above the
    // buttons, and its centre alignment spreads across that space.
    side->Add(NewWhiteText(page, titleText, wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE), 1,
              wxALL | wxEXPAND, page->FromDIP(layout.titleBorder));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(NewButton(page, "Save", wxSize(70, 22)), 0, 0, 5);
    buttons->Add(NewButton(page, "Save and Close", wxSize(102, 22)), 0, 0, 5);
    buttons->Add(NewButton(page, "Close", wxSize(70, 22)), 0, 0, 5);
    side->Add(buttons, 0, wxALIGN_CENTER, 5);
    columns->Add(side, layout.sideProportion, layout.sideFlag, border);
    sizer->Add(columns, layout.columnsProportion, wxEXPAND, 5);
    FinishPage(page, sizer);
    return page;
}

// For the keys page, the list gets borders above and below, the divider gets borders on both
// sides, and the side column keeps its minimum width.
wxPanel* BuildKeysPage(wxWindow* frame) {
    return BuildListPage(frame, KeysBannerBitmap(), "Configure the Dravelink: Korrith Mod keys",
                         {.listFlag = wxTOP | wxBOTTOM | wxEXPAND,
                          .dividerFlag = wxLEFT | wxRIGHT | wxEXPAND,
                          .titleBorder = 6,
                          .sideProportion = 0,
                          .sideFlag = wxALL | wxEXPAND,
                          .columnsProportion = 0},
                         AddKeyRows);
}

// For the other options page, the list gets only a top border, the divider only a right border,
// and the side column stretches across the remaining width.
wxPanel* BuildOtherPage(wxWindow* frame) {
    return BuildListPage(frame, OtherBannerBitmap(), "Other Options",
                         {.listFlag = wxTOP,
                          .dividerFlag = wxRIGHT | wxEXPAND,
                          .titleBorder = 5,
                          .sideProportion = 1,
                          .sideFlag = wxTOP | wxBOTTOM | wxEXPAND,
                          .columnsProportion = 1},
                         AddFlightRows);
}

// Lays out the logo button, then the centre column, then the preview button from left to right.
// The skin list and the preview start hidden, but wxRESERVE_SPACE_EVEN_IF_HIDDEN keeps their
// space, so the page's size does not change when they are shown.
wxPanel* BuildSkinPage(wxWindow* frame) {
    auto* page = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    page->Hide();
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* logo =
        new wxBitmapButton(page, wxID_ANY, ScaledWithDisplay(SkinStripBitmap()), wxDefaultPosition,
                           wxDefaultSize, wxBU_AUTODRAW | wxBORDER_NONE);
    sizer->Add(logo, 0, wxALL | wxALIGN_CENTER, page->FromDIP(5));

    auto* centre = new wxBoxSizer(wxVERTICAL);
    // Sized for its 24-point text: GTK measures a label in its old font until it is drawn.
    auto* heading = new wxStaticText(page, wxID_ANY, "Skin Selection", wxDefaultPosition,
                                     page->FromDIP(wxSize(267, 38)),
                                     wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    heading->SetForegroundColour(White);
    // A 24-point font in the teletype family, with an empty face name so the toolkit picks the
    // face.
    heading->SetFont(wxFont(24, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                            false, wxEmptyString));
    centre->Add(heading, 0, wxTOP | wxEXPAND, page->FromDIP(5));
    centre->Add(NewWhiteText(page,
                             "The Mod Sets this skin after loading the game, but\nit only works "
                             "if the option \"Set the Last Skin After\nLoading the Game\" is "
                             "enabled. Click on the image\nof the skin to accept, or click on "
                             "the logo to cancel",
                             wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE),
                0, wxTOP | wxEXPAND, page->FromDIP(10));
    // A fixed 40-DIP vertical gap between the explanation text and the "Ped Type" row.
    centre->Add(0, page->FromDIP(40), 0, wxEXPAND, 5);

    auto* pedTypeRow = new wxBoxSizer(wxHORIZONTAL);
    pedTypeRow->Add(NewWhiteText(page, "Ped Type", wxST_NO_AUTORESIZE), 0, wxALL, page->FromDIP(5));
    const wxString pedTypes[] = {"Player (CJ)", "Normal", "Special", "Nude Girlfriends"};
    // The choice lists four fixed ped types, and the first one, "Player (CJ)", is selected at the
    // start.
    auto* pedType = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, pedTypes);
    pedType->SetSelection(0);
    pedTypeRow->Add(pedType, 0, 0, 5);
    centre->Add(pedTypeRow, 0, wxALIGN_CENTER, 5);
    centre->Add(0, page->FromDIP(20), 0, 0, 5);

    centre->Add(
        NewWhiteText(page, "Ped Skin Selector", wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE), 0,
        wxEXPAND, 5);
    // The list is 144 DIPs tall, and its width comes from the column through wxEXPAND. It allows a
    // single selection and always shows its scrollbar. It starts with one placeholder entry, which
    // is selected.
    auto* skins = new wxListBox(page, wxID_ANY, wxDefaultPosition, page->FromDIP(wxSize(-1, 144)),
                                0, nullptr, wxLB_SINGLE | wxLB_ALWAYS_SB);
    skins->Append("The Player Skin... Nothing to show here...");
    skins->SetSelection(0);
    // The list is hidden but still counted in the layout, because of the flag it is added with
    // below.
    skins->Hide();
    centre->Add(skins, 0, wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 5);
    sizer->Add(centre, 1, wxALIGN_CENTER, 5);

    auto* preview =
        new wxBitmapButton(page, wxID_ANY, ScaledWithDisplay(PlaceholderBitmap()),
                           wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW | wxBORDER_NONE);
    // Hidden in the same way as the list, so the page is laid out at its full width from the
    // start.
    preview->Hide();
    sizer->Add(preview, 0, wxALL | wxALIGN_CENTER | wxRESERVE_SPACE_EVEN_IF_HIDDEN,
               page->FromDIP(5));
    FinishPage(page, sizer);
    return page;
}
#endif

// The tool's caption-less frame, hidden, at the main page's size.
wxFrame* BuildFrame() {
    // This size is in pixels, not DIPs. It only serves until the SetSize call below, which works
    // in DIPs.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Dravelink Config Tool", wxDefaultPosition,
                              wxSize(580, 382), wxBORDER_RAISED | wxTAB_TRAVERSAL);
    ApplyCompactToolkitStyle();
    // Passing default sizes clears any minimum or maximum size, so the SetSize call below is not
    // clamped.
    frame->SetSizeHints(wxDefaultSize, wxDefaultSize);
    frame->SetForegroundColour(White);
    frame->SetBackgroundColour(Black);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxPanel* main = BuildMainPage(frame);
    // wxFIXED_MINSIZE makes the sizer use each page's size at the moment it is added instead of
    // asking the page again later.
    sizer->Add(main, 0, wxEXPAND | wxFIXED_MINSIZE, 5);
#ifndef PLAIN_MAIN_PAGE_ONLY
    sizer->Add(BuildKeysPage(frame), 0, wxEXPAND | wxFIXED_MINSIZE, 5);
    sizer->Add(BuildOtherPage(frame), 0, wxEXPAND | wxFIXED_MINSIZE, 5);
    // The skin page is added last, with proportion 1 and without wxFIXED_MINSIZE, so it takes
    // whatever height remains.
    sizer->Add(BuildSkinPage(frame), 1, wxEXPAND, 5);
#endif
    frame->SetSizer(sizer);
    // At least the start size, more where the main page needs it, as the tool does.
    const wxSize needed =
        main->GetSizer()->GetMinSize() + (frame->GetSize() - frame->GetClientSize());
    const wxSize start = frame->FromDIP(wxSize(580, 382));
    frame->SetSize(wxSize(std::max(start.x, needed.x), std::max(start.y, needed.y)));
    frame->Layout();
    // The frame is centred only after its final size is set, so the centring uses that size.
    frame->Centre(wxBOTH);
    return frame;
}

// OnInit builds the hidden frame and leaves showing it to a one-shot timer, so the window appears
// from inside the running event loop.
class PlainPagesApp : public wxApp {
public:
    bool OnInit() override {
        // The image handlers are registered before BuildFrame, which creates all the pictures.
        wxInitAllImageHandlers();
        wxFrame* frame = BuildFrame();
        SetTopWindow(frame);
        // Shown from the event loop, as the tool shows its window from its start-up timer.
        m_show.Bind(wxEVT_TIMER, [frame](wxTimerEvent&) {
            frame->SetFocus();
            frame->Show();
        });
        // The timer fires once, after 1 ms. Timer events are only handled once the main loop runs,
        // so the window is shown after OnInit has returned.
        m_show.StartOnce(1);
        return true;
    }

private:
    wxTimer m_show;
};

} // namespace

// Supplies the program's entry point, which creates a PlainPagesApp and runs OnInit.
wxIMPLEMENT_APP(PlainPagesApp);
