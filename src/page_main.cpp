// The main options page: banner, title, two boxed columns of switches and the footer.
#include <algorithm>
#include <span>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dravelink_events/hover_texts.h"
#include "main_window.h"
#include "page_widgets.h"
#include "pictures.h"
#include "window_ids.h"

namespace {

// A check box of a column, in creation order. In a box of lines, the line under the check
// (with the next id) closes its row.
struct CheckRow {
    // Field that receives the created check box.
    wxCheckBox* DravCfg::*check;
    int id;
    const char* text;
    // Left null for rows outside a line box, which get no line under them.
    wxStaticLine* DravCfg::*lineBelow = nullptr;
};

// Checks inside the left line box, under the enable row; each one is closed by its own line.
const CheckRow LeftBoxChecks[] = {
    {&DravCfg::m_checkUseGamepad, WindowId::CheckUseGamepad, wxTRANSLATE("Gamepad Flight Mode"),
     &DravCfg::m_staticLineMain8},
};
// Checks under the left box, with no lines between them.
const CheckRow LeftChecks[] = {
    {&DravCfg::m_checkSwapMode, WindowId::CheckSwapMode, wxTRANSLATE("Swap Mode")},
    {&DravCfg::m_checkPedPersonality, WindowId::CheckPedPersonality,
     wxTRANSLATE("Use Ped Personality")},
    {&DravCfg::m_checkPossessCurse, WindowId::CheckPossessCurse, wxTRANSLATE("Possession Curse")},
    {&DravCfg::m_checkInmortalPossessCurse, WindowId::CheckInmortalPossessCurse,
     wxTRANSLATE("Possession Curse Inmortal Mode")},
};
// Both checks sit inside the right line box, each with its own closing line (ids StaticLineMain13
// and StaticLineMain14).
const CheckRow RightBoxChecks[] = {
    {&DravCfg::m_checkOldCJSwapFailAnim, WindowId::CheckOldCJSwapFailAnim,
     wxTRANSLATE("Old CJ SwapFail Animation"), &DravCfg::m_staticLineMain13},
    {&DravCfg::m_checkSetLastSkinOnLoad, WindowId::CheckSetLastSkinOnLoad,
     wxTRANSLATE("Set the Last Skin After Loading the Game"), &DravCfg::m_staticLineMain14},
};
// Free checks under the right box.
const CheckRow RightChecks[] = {
    {&DravCfg::m_checkLegalAssassinMode, WindowId::CheckLegalAssassinMode,
     wxTRANSLATE("Legal Assassin Mode")},
    {&DravCfg::m_checkFlightFireEffect, WindowId::CheckFlightFireEffect,
     wxTRANSLATE("Flight Fire Effect")},
    {&DravCfg::m_checkFlightSetImmunities, WindowId::CheckFlightSetImmunities,
     wxTRANSLATE("Flight Inmunities")},
    {&DravCfg::m_checkCJPedBehaviorMode, WindowId::CheckCJPedBehaviorMode,
     wxTRANSLATE("CJ Ped Behavior Mode")},
    {&DravCfg::m_checkRemovePedGenderLimits, WindowId::CheckRemovePedGenderLimits,
     wxTRANSLATE("Remove Ped Gender Interaction Limits")},
};

// Creates the checks in order and stores each through its member pointer. A row's line takes
// row.id + 1: for example, the line under CheckUseGamepad uses CheckUseGamepad + 1 as the id for
// m_staticLineMain8, so the WindowId values must keep that pairing.
void AddChecks(DravCfg& window, wxWindow* page, wxSizer* sizer, std::span<const CheckRow> rows) {
    for (const CheckRow& row : rows) {
        window.*row.check = AddWhiteCheck(page, sizer, row.id, wxGetTranslation(row.text));
        if (row.lineBelow != nullptr) {
            window.*row.lineBelow = AddLine(page, sizer, row.id + 1, wxLI_HORIZONTAL);
        }
    }
}

// A box drawn with lines around a column: a vertical line on each side, a horizontal one on
// top, and under each row the line its row adds.
struct LineBox {
    // frame lays the left line, the column and the right line side by side; column stacks the top
    // line and the rows.
    wxBoxSizer* frame;
    wxBoxSizer* column;
};

// The left line and the top one, which takes the next id.
LineBox OpenLineBox(DravCfg& window, wxWindow* page, wxStaticLine* DravCfg::*left, int leftId,
                    wxStaticLine* DravCfg::*top) {
    // Neither sizer is attached to anything yet; CloseLineBox places the frame into the column it
    // belongs to.
    const LineBox box{new wxBoxSizer(wxHORIZONTAL), new wxBoxSizer(wxVERTICAL)};
    window.*left = AddLine(page, box.frame, leftId, wxLI_VERTICAL);
    // The top line takes leftId + 1; for the left box, StaticLineMain3 + 1 is the id for
    // m_staticLineMain4.
    window.*top = AddLine(page, box.column, leftId + 1, wxLI_HORIZONTAL);
    return box;
}

// Must follow the rows: the column is added to the frame only now, after the left line, and the
// right line last. This keeps the column between the two vertical lines, and proportion 1 lets it
// fill the width between them.
void CloseLineBox(DravCfg& window, wxWindow* page, const LineBox& box,
                  wxStaticLine* DravCfg::*right, int rightId, wxSizer* into) {
    box.frame->Add(box.column, 1, wxEXPAND, 5);
    window.*right = AddLine(page, box.frame, rightId, wxLI_VERTICAL);
    into->Add(box.frame, 0, wxEXPAND, 5);
}

// A row set in under the checks above it: a gap, a vertical line, a gap and a white label
// (the label takes the line's id plus one); the caller adds the row's control.
struct IndentedRow {
    // Horizontal sizer for the whole row; the caller appends its control and adds it to a column.
    wxBoxSizer* sizer;
    wxStaticLine* line;
    wxStaticText* label;
};

// Gap of 10 DIP, then the vertical line with a 3-pixel border, a gap of 8 DIP, and the label
// centred in the row.
IndentedRow MakeIndentedRow(wxWindow* page, int lineId, const wxString& label) {
    IndentedRow row{new wxBoxSizer(wxHORIZONTAL), nullptr, nullptr};
    row.sizer->Add(page->FromDIP(10), 0, 0, wxEXPAND, 5);
    row.line = AddLine(page, row.sizer, lineId, wxLI_VERTICAL, wxEXPAND, 3);
    row.sizer->Add(page->FromDIP(8), 0, 0, wxEXPAND, 5);
    // The label's id is lineId + 1: StaticLineMain10 gives the Possession Mode label, and
    // StaticLineMain16 gives the Last Skin label.
    row.label = MakeWhiteText(page, lineId + 1, label);
    row.sizer->Add(row.label, 0, wxALIGN_CENTER, 5);
    return row;
}

} // namespace

// Control is created and added in the order the page shows it from top to bottom: banner, title,
// two columns, footer. Each control is kept in its window field.
void DravCfg::BuildMainPage(wxBoxSizer* sizerFrame) {
    using namespace WindowId;
    // Created as a plain visible panel, unlike the skin page, which MakeHiddenPage builds.
    m_panelMain = new wxPanel(this, PanelMain, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxPanel* page = m_panelMain;
    auto* sizerMain = new wxBoxSizer(wxVERTICAL);

    m_bitmapMainHeader =
        new wxStaticBitmap(page, BitmapMainHeader, ScaledWithDisplay(MainBannerBitmap()));
    // A minimum of 500 DIP wide; the height is left to the picture.
    m_bitmapMainHeader->SetMinSize(FromDIP(wxSize(500, -1)));
    // The banner is stretched to the page's width; some toolkits fill the margin beside the
    // picture with the system colour instead of the window's black.
    m_bitmapMainHeader->SetBackgroundColour(wxColour(0, 0, 0));
    sizerMain->Add(m_bitmapMainHeader, 0, wxEXPAND, 0);
    m_staticLineMain1 = AddLine(page, sizerMain, StaticLineMain1, wxLI_HORIZONTAL);
    m_staticTextMainTitle = MakeWhiteText(page, StaticTextMainTitle, _("Mod Options"),
                                          wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    // The title line shows this page's help texts, one line each, while the pointer is over a
    // control: it keeps room for the longest, so none is cut whatever the font or language.
    int titleWidth = m_staticTextMainTitle->GetMinSize().x;
    // Only help texts of the main page are measured. Each one is translated first, so the width
    // fits the language actually shown.
    for (const HoverText& help : HoverTexts()) {
        if (help.page == HoverPage::Main) {
            const wxString text = wxGetTranslation(help.text);
            // One pixel more, as the toolkit's own best size of a label has.
            titleWidth = std::max(titleWidth, m_staticTextMainTitle->GetTextExtent(text).x + 1);
        }
    }
    // Only the width is raised; the height stays as the label had it. wxST_NO_AUTORESIZE keeps the
    // label from resizing itself each time a help text replaces its text.
    m_staticTextMainTitle->SetMinSize(wxSize(titleWidth, m_staticTextMainTitle->GetMinSize().y));
    sizerMain->Add(m_staticTextMainTitle, 0, wxEXPAND, 5);
    m_staticLineMain2 = AddLine(page, sizerMain, StaticLineMain2, wxLI_HORIZONTAL);

    auto* sizerMainColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* sizerMainLeft = new wxBoxSizer(wxVERTICAL);
    // Left line StaticLineMain3, top line StaticLineMain3 + 1 (m_staticLineMain4); the right line
    // is added by CloseLineBox below.
    const LineBox leftBox = OpenLineBox(*this, page, &DravCfg::m_staticLineMain3, StaticLineMain3,
                                        &DravCfg::m_staticLineMain4);
    // Of the box's lines, only the left one gets a white foreground here.
    m_staticLineMain3->SetForegroundColour(wxColour(255, 255, 255));

    auto* sizerMainEnableRow = new wxBoxSizer(wxHORIZONTAL);
    m_checkEnableMod = MakeWhiteCheck(page, CheckEnableMod, _("Enable mod"));
    sizerMainEnableRow->Add(m_checkEnableMod, 1, wxALL, FromDIP(5));
    m_staticLineMain5 = AddLine(page, sizerMainEnableRow, wxID_ANY, wxLI_VERTICAL);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_buttonSetKeys = MakeButton(page, ButtonSetKeys, _("Set Keys"), wxSize(60, 23));
    sizerMainEnableRow->Add(m_buttonSetKeys, 0, wxALIGN_CENTER, 1);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_staticLineMain6 = AddLine(page, sizerMainEnableRow, StaticLineMain6, wxLI_VERTICAL);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_buttonMore = MakeButton(page, ButtonMore, _("More..."), wxSize(60, 23));
    sizerMainEnableRow->Add(m_buttonMore, 0, wxALIGN_CENTER, 5);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    // Proportion 1, so the enable row takes the spare height of the box's column.
    leftBox.column->Add(sizerMainEnableRow, 1, wxEXPAND, 0);
    m_staticLineMain7 = AddLine(page, leftBox.column, StaticLineMain7, wxLI_HORIZONTAL);
    AddChecks(*this, page, leftBox.column, LeftBoxChecks);
    // Closes the left box with m_staticLineMain9 and places it at the top of the left column,
    // before the free checks.
    CloseLineBox(*this, page, leftBox, &DravCfg::m_staticLineMain9, StaticLineMain9, sizerMainLeft);
    AddChecks(*this, page, sizerMainLeft, LeftChecks);

    auto* sizerMainDeadEffectRow = new wxBoxSizer(wxHORIZONTAL);
    m_checkDeadEffect = MakeWhiteCheck(page, CheckDeadEffect, _("New Slow Death Effect"));
    sizerMainDeadEffectRow->Add(m_checkDeadEffect, 0, wxLEFT | wxALIGN_CENTER, FromDIP(5));
    sizerMainDeadEffectRow->Add(FromDIP(20), 0, 0, wxEXPAND, 8);
    m_staticTextDeadEffectSpeed = MakeWhiteText(page, StaticTextDeadEffectSpeed, _("Speed"));
    sizerMainDeadEffectRow->Add(m_staticTextDeadEffectSpeed, 0, wxALIGN_CENTER, 20);
    // Width 60, range 0.1 to 1.0, starting at 0.2, step 0.1. These follow the argument order that
    // FlightRow's min, max, initial and increment use on the other page.
    m_spinDeadEffectSpeed = MakeDecimalSpin(
        page, SpinDeadEffectSpeed, wxSP_ARROW_KEYS | wxBORDER_SUNKEN, 60, 0.1, 1.0, 0.2, 0.1);
    sizerMainDeadEffectRow->Add(m_spinDeadEffectSpeed, 0, wxLEFT | wxALIGN_CENTER, FromDIP(6));
    sizerMainLeft->Add(sizerMainDeadEffectRow, 1, wxEXPAND, 5);

    const IndentedRow possession = MakeIndentedRow(page, StaticLineMain10, _("Possession Mode"));
    m_staticLineMain10 = possession.line;
    m_staticTextPossessionMode = possession.label;
    // Item order fixes the selection index; index 0, "Copy the Ped Skin", is the starting choice.
    const wxString possessionModes[] = {_("Copy the Ped Skin"), _("Replace the Ped"),
                                        _("Kill Ped After Swap")};
    m_choicePossessionMode = new wxChoice(page, ChoicePossessionMode, wxDefaultPosition,
                                          wxDefaultSize, 3, possessionModes);
    // Design width 138; -1 leaves the height to the toolkit.
    SetDesignSize(m_choicePossessionMode, wxSize(138, -1));
    m_choicePossessionMode->SetSelection(0);
    possession.sizer->Add(m_choicePossessionMode, 0, wxLEFT | wxALIGN_CENTER, FromDIP(15));
    sizerMainLeft->Add(possession.sizer, 0, wxEXPAND, 7);
    // Both columns take proportion 1, so they share the page's width equally, each with a 6 DIP
    // border all round.
    sizerMainColumns->Add(sizerMainLeft, 1, wxALL, FromDIP(6));

    auto* sizerMainRight = new wxBoxSizer(wxVERTICAL);
    // Right box: left line StaticLineMain11, top line StaticLineMain12, and right line
    // StaticLineMain15, added when it is closed.
    const LineBox rightBox = OpenLineBox(*this, page, &DravCfg::m_staticLineMain11,
                                         StaticLineMain11, &DravCfg::m_staticLineMain12);
    AddChecks(*this, page, rightBox.column, RightBoxChecks);
    CloseLineBox(*this, page, rightBox, &DravCfg::m_staticLineMain15, StaticLineMain15,
                 sizerMainRight);
    AddChecks(*this, page, sizerMainRight, RightChecks);

    const IndentedRow lastSkin = MakeIndentedRow(page, StaticLineMain16, _("Last Skin ID"));
    m_staticLineMain16 = lastSkin.line;
    m_staticTextLastSkin = lastSkin.label;
    // Read-only, with a starting text until a skin is shown.
    m_textLastSkin = new wxTextCtrl(page, TextLastSkin, _("0 [ PLAYER ]"), wxDefaultPosition,
                                    wxDefaultSize, wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_SUNKEN);
    SetDesignSize(m_textLastSkin, wxSize(140, 22));
    lastSkin.sizer->Add(m_textLastSkin, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(18));
    m_buttonSelectSkin = MakeButton(page, ButtonSelectSkin, _("..."), wxSize(23, 22));
    lastSkin.sizer->Add(m_buttonSelectSkin, 0, wxALIGN_CENTER_VERTICAL, 0);
    sizerMainRight->Add(lastSkin.sizer, 0, wxEXPAND, 7);
    sizerMainColumns->Add(sizerMainRight, 1, wxALL, FromDIP(6));
    // The columns are the only part of the page that takes spare height (proportion 1).
    sizerMain->Add(sizerMainColumns, 1, wxEXPAND, 3);

    auto* sizerMainFooter = new wxBoxSizer(wxVERTICAL);
    m_staticLineMain17 = AddLine(page, sizerMainFooter, StaticLineMain17, wxLI_HORIZONTAL);
    auto* sizerMainButtons = new wxBoxSizer(wxHORIZONTAL);
    // A minimum of 558 DIP wide. The credits button has proportion 1, so it takes whatever the
    // three 90-wide buttons leave.
    sizerMainButtons->SetMinSize(FromDIP(wxSize(558, -1)));
    m_buttonCredits = MakeButton(page, ButtonCredits,
                                 _("Dravelink: Korrith Config Tool  -  by the Dravelink Team"),
                                 wxSize(-1, 20), wxBORDER_NONE);
    // Red text on black with no border, so it reads as a line of text rather than a button.
    m_buttonCredits->SetForegroundColour(wxColour(255, 0, 0));
    m_buttonCredits->SetBackgroundColour(wxColour(0, 0, 0));
    sizerMainButtons->Add(m_buttonCredits, 1, 0, 5);
    m_buttonSaveMain = MakeButton(page, ButtonSaveMain, _("Save"), wxSize(90, 22));
    sizerMainButtons->Add(m_buttonSaveMain, 0, wxALIGN_CENTER, 5);
    m_buttonSaveCloseMain =
        MakeButton(page, ButtonSaveCloseMain, _("Save and Close"), wxSize(90, 22));
    sizerMainButtons->Add(m_buttonSaveCloseMain, 0, wxALIGN_CENTER, 5);
    m_buttonCloseMain = MakeButton(page, ButtonCloseMain, _("Close"), wxSize(90, 22));
    sizerMainButtons->Add(m_buttonCloseMain, 0, wxALIGN_CENTER, 5);
    sizerMainFooter->Add(sizerMainButtons, 1, wxEXPAND, 5);
    sizerMain->Add(sizerMainFooter, 0, wxEXPAND, 5);

    // Proportion 0 with wxFIXED_MINSIZE, unlike the skin page's proportion 1.
    AddPageToFrame(sizerFrame, page, sizerMain, 0, wxEXPAND | wxFIXED_MINSIZE);
}
