/*
 * Builds and runs the main page: a banner, the title line, two columns of setting controls and a
 * footer of buttons. Check boxes come from the tables below through AddChecks. Framed groups use
 * OpenLineBox and CloseLineBox, which must be called as a pair around the rows they frame. Every
 * control and line takes its id from NextId in creation order, except one line. The buttons open
 * other pages or save and quit through the host. The last-skin field is not tied to a setting, so
 * it is refreshed by hand from the record.
 */
#include "pages/main_page.h"

#include <algorithm>
#include <span>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "pages/page_widgets.h"
#include "platform/accessibility.h"
#include "platform/seams.h"
#include "resources/pictures.h"
#include "settings/settings_file.h"
#include "skins/skin_catalogue.h"

// A check box of a column, in creation order: its label, the flag setting it shows and its
// help text. In a box of lines, the line under the check closes its row.
struct MainPageCheck {
    // Untranslated; AddChecks translates it.
    const char* label;
    // Name of the flag setting, as ShowsSetting takes it.
    const char* setting;
    // Untranslated help text, handed to Describe as it stands.
    const char* help;
    // When set, AddChecks puts a horizontal line, with an id of its own, after the check.
    bool lineBelow = false;
};

namespace {

using CheckRow = MainPageCheck;

// Kept untranslated for SetTitleLine; only the label shown is translated.
const char* const Title = wxTRANSLATE("Mod Options");

// No profile page exists yet; the reserved .example domain keeps the link from reaching
// anyone else's site.
constexpr const char* ProfileAddress = "https://www.fennomod.example/profile/Dravelink";

// Sits inside the left column's box of lines, under the enable row.
const CheckRow LeftBoxChecks[] = {
    {wxTRANSLATE("Gamepad Flight Mode"), "UseGamepad",
     wxTRANSLATE("If enabled, you can control Flight Speed + Direction with the joystick"), true},
};
// Follows the left box, outside it.
const CheckRow LeftChecks[] = {
    {wxTRANSLATE("Swap Mode"), "SwapMode",
     wxTRANSLATE(
         "If enabled, you and the ped swap their skins, if disabled, you will only copy the ped's "
         "skin")},
    {wxTRANSLATE("Use Ped Personality"), "PedPersonality",
     wxTRANSLATE("If enabled, you can walk as the ped type of your current skin")},
    {wxTRANSLATE("Possession Curse"), "PossessCurse",
     wxTRANSLATE("If enabled, after the skin swap, the ped will be your bodyguard")},
    {wxTRANSLATE("Possession Curse Inmortal Mode"), "InmortalPossessCurse",
     wxTRANSLATE("If enabled, your bodyguards become immortal")},
};
// Inside the right column's box; each row is closed by its line.
const CheckRow RightBoxChecks[] = {
    {wxTRANSLATE("Old CJ SwapFail Animation"), "OldCJSwapFailAnim",
     wxTRANSLATE(
         "If enabled, if you press the Swap to CJ key while you are CJ, you will see the old "
         "animation from v1.0"),
     true},
    {wxTRANSLATE("Set the Last Skin After Loading the Game"), "SetLastSkinOnLoad",
     wxTRANSLATE("Restore the last skin after loading the game (disable it if you start a new game "
                 "to avoid "
                 "mesh deformations))"),
     true},
};
// Follows the right box, outside it.
const CheckRow RightChecks[] = {
    {wxTRANSLATE("Legal Assassin Mode"), "LegalAssassinMode",
     wxTRANSLATE(
         "If enabled, if you change your skin to that of a policeman or other, you will no longer "
         "have a wanted level")},
    {wxTRANSLATE("Flight Fire Effect"), "FlightFireEffect",
     wxTRANSLATE("A fire effect while flying at high speed")},
    {wxTRANSLATE("Flight Inmunities"), "FlightSetImmunities",
     wxTRANSLATE("If enabled, you can be immortal while flying")},
    {wxTRANSLATE("CJ Ped Behavior Mode"), "CJPedBehaviorMode",
     wxTRANSLATE(
         "You can interact with the other peds as one of them (limited to ped type/gender)")},
    {wxTRANSLATE("Remove Ped Gender Interaction Limits"), "RemovePedGenderLimits",
     wxTRANSLATE("Remove Ped gender limit from CJ Ped behavior mode")},
};

} // namespace

MainPage::MainPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings)
    : Page(frame, ids, host, settings, PageId::Main) {
    auto* sizerMain = new wxBoxSizer(wxVERTICAL);
    m_banner = new wxStaticBitmap(this, NextId(), ScaledWithDisplay(MainBannerBitmap()));
    // At least 500 device-independent pixels wide; wxEXPAND then stretches it to the page's width.
    m_banner->SetMinSize(FromDIP(wxSize(500, -1)));
    // The banner is stretched to the page's width; some toolkits fill the margin beside the
    // picture with the system colour instead of the window's black.
    m_banner->SetBackgroundColour(wxColour(0, 0, 0));
    sizerMain->Add(m_banner, 0, wxEXPAND, 0);
    AddLine(this, sizerMain, NextId(), wxLI_HORIZONTAL);
    // Translated for display, with the untranslated title kept beside it by SetTitleLine.
    wxStaticText* title = MakeWhiteText(this, NextId(), wxGetTranslation(Title),
                                        wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    SetTitleLine(title, Title);
    sizerMain->Add(title, 0, wxEXPAND, 5);
    AddLine(this, sizerMain, NextId(), wxLI_HORIZONTAL);

    auto* sizerMainColumns = new wxBoxSizer(wxHORIZONTAL);
    // Build order fixes the ids: left column, then right column, then footer.
    BuildLeftColumn(sizerMainColumns);
    BuildRightColumn(sizerMainColumns);
    sizerMain->Add(sizerMainColumns, 1, wxEXPAND, 3);
    BuildFooter(sizerMain);
    // Must come after every Describe call and before FinishLayout, so the title's minimum width
    // already covers all help texts at the first layout.
    MakeRoomForHelpTexts();
    FinishLayout(sizerMain);

    NameWindows({{m_banner, "Banner"},
                 {m_setKeys, "SetKeys"},
                 {m_more, "More"},
                 {m_lastSkin, "LastSkin"},
                 {m_selectSkin, "SelectSkin"},
                 {m_credits, "Credits"},
                 {m_save, "Save"},
                 {m_saveAndClose, "SaveAndClose"},
                 {m_close, "Close"}});

    // The right mouse button on the banner, not a button, toggles the presentation flag.
    m_banner->Bind(wxEVT_RIGHT_DOWN, &MainPage::OnTogglePresentation, this);
    m_setKeys->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().OpenPage(PageId::Keys); });
    m_more->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().OpenPage(PageId::Other); });
    m_selectSkin->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().OpenPage(PageId::Skin); });
    m_credits->Bind(wxEVT_BUTTON, &MainPage::OnCredits, this);
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().Save(); });
    // Unlike the list pages, these buttons act on the whole tool: save and quit, or quit without
    // saving.
    m_saveAndClose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().SaveAndQuit(); });
    m_close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().Quit(); });
}

void MainPage::AddChecks(wxSizer* sizer, std::span<const MainPageCheck> rows) {
    for (const CheckRow& row : rows) {
        // One id for each check, plus one more for its line when lineBelow is set.
        wxCheckBox* check = AddWhiteCheck(this, sizer, NextId(), wxGetTranslation(row.label));
        ShowsSetting(check, row.setting);
        Describe(check, row.help);
        if (row.lineBelow) {
            AddLine(this, sizer, NextId(), wxLI_HORIZONTAL);
        }
    }
}

MainPage::LineBox MainPage::OpenLineBox() {
    // frame is horizontal: a left vertical line, the column, a right vertical line. The column
    // opens with a horizontal top line, and CloseLineBox adds the rest, so each box needs both
    // calls in that order.
    LineBox box{new wxBoxSizer(wxHORIZONTAL), new wxBoxSizer(wxVERTICAL)};
    box.left = AddLine(this, box.frame, NextId(), wxLI_VERTICAL);
    AddLine(this, box.column, NextId(), wxLI_HORIZONTAL);
    return box;
}

void MainPage::CloseLineBox(const LineBox& box, wxSizer* into) {
    // The column is added only at close, after its rows, so it lands between the two vertical
    // lines and takes the box's spare width.
    box.frame->Add(box.column, 1, wxEXPAND, 5);
    AddLine(this, box.frame, NextId(), wxLI_VERTICAL);
    into->Add(box.frame, 0, wxEXPAND, 5);
}

MainPage::IndentedRow MainPage::MakeIndentedRow(const wxString& label) {
    IndentedRow row{new wxBoxSizer(wxHORIZONTAL), nullptr};
    // A 10-pixel spacer, a vertical line, an 8-pixel spacer, then the label; the caller appends
    // the control after it.
    row.sizer->Add(FromDIP(10), 0, 0, wxEXPAND, 5);
    AddLine(this, row.sizer, NextId(), wxLI_VERTICAL, wxEXPAND, 3);
    row.sizer->Add(FromDIP(8), 0, 0, wxEXPAND, 5);
    row.label = MakeWhiteText(this, NextId(), label);
    row.sizer->Add(row.label, 0, wxALIGN_CENTER, 5);
    return row;
}

void MainPage::BuildLeftColumn(wxSizer* columns) {
    auto* sizerMainLeft = new wxBoxSizer(wxVERTICAL);
    const LineBox box = OpenLineBox();
    // Only the left box's left line is coloured white.
    box.left->SetForegroundColour(wxColour(255, 255, 255));

    auto* enableRow = new wxBoxSizer(wxHORIZONTAL);
    wxCheckBox* enableMod = MakeWhiteCheck(this, NextId(), _("Enable mod"));
    ShowsSetting(enableMod, "EnableMod");
    Describe(enableMod, wxTRANSLATE("Enable/Disable this mod"));
    // Proportion 1 lets the check take the row's spare width, pushing the buttons to the right.
    enableRow->Add(enableMod, 1, wxALL, FromDIP(5));
    // The one control the window makes without an id of the sequence.
    AddLine(this, enableRow, wxID_ANY, wxLI_VERTICAL);
    enableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_setKeys = MakeButton(this, NextId(), _("Set Keys"), wxSize(60, 23));
    Describe(m_setKeys, wxTRANSLATE("Open the key selector window"));
    enableRow->Add(m_setKeys, 0, wxALIGN_CENTER, 1);
    enableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    AddLine(this, enableRow, NextId(), wxLI_VERTICAL);
    enableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_more = MakeButton(this, NextId(), _("More..."), wxSize(60, 23));
    Describe(m_more, wxTRANSLATE("More Options"));
    enableRow->Add(m_more, 0, wxALIGN_CENTER, 5);
    enableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    // Proportion 1 gives the enable row the box column's spare height.
    box.column->Add(enableRow, 1, wxEXPAND, 0);
    AddLine(this, box.column, NextId(), wxLI_HORIZONTAL);
    AddChecks(box.column, LeftBoxChecks);
    CloseLineBox(box, sizerMainLeft);
    AddChecks(sizerMainLeft, LeftChecks);

    auto* deadEffectRow = new wxBoxSizer(wxHORIZONTAL);
    wxCheckBox* deadEffect = MakeWhiteCheck(this, NextId(), _("New Slow Death Effect"));
    ShowsSetting(deadEffect, "EnableDeadEffect");
    Describe(deadEffect,
             wxTRANSLATE("If enabled, while dead the game slows down and plays a song"));
    deadEffectRow->Add(deadEffect, 0, wxLEFT | wxALIGN_CENTER, FromDIP(5));
    deadEffectRow->Add(FromDIP(20), 0, 0, wxEXPAND, 8);
    wxStaticText* speedLabel = MakeWhiteText(this, NextId(), _("Speed"));
    Describe(speedLabel,
             wxTRANSLATE("Speed of the Dead Effect. 1.0 is the normal speed of the game"));
    deadEffectRow->Add(speedLabel, 0, wxALIGN_CENTER, 20);
    wxSpinCtrlDouble* speed =
        MakeDecimalSpin(this, NextId(), wxSP_ARROW_KEYS | wxBORDER_SUNKEN, 60, 0.1, 1.0, 0.2, 0.1);
    ShowsSetting(speed, "DeadEffectSpeed");
    NameAfterLabel(speed, speedLabel);
    deadEffectRow->Add(speed, 0, wxLEFT | wxALIGN_CENTER, FromDIP(6));
    sizerMainLeft->Add(deadEffectRow, 1, wxEXPAND, 5);

    const IndentedRow possession = MakeIndentedRow(_("Possession Mode"));
    const wxString possessionModes[] = {_("Copy the Ped Skin"), _("Replace the Ped"),
                                        _("Kill Ped After Swap")};
    // Three modes in this order; the drop-down starts at the first.
    auto* mode = new wxChoice(this, NextId(), wxDefaultPosition, wxDefaultSize, 3, possessionModes);
    // At least 138 device-independent pixels wide, height left to the toolkit.
    SetDesignSize(mode, wxSize(138, -1));
    mode->SetSelection(0);
    ShowsSetting(mode, "PossessionMode");
    Describe(mode, wxTRANSLATE("Copy: only copy the Ped aspect | Replace: Replace the Ped "
                               "existence | Delete: The ped dies "
                               "after swap"));
    NameAfterLabel(mode, possession.label);
    possession.sizer->Add(mode, 0, wxLEFT | wxALIGN_CENTER, FromDIP(15));
    sizerMainLeft->Add(possession.sizer, 0, wxEXPAND, 7);
    columns->Add(sizerMainLeft, 1, wxALL, FromDIP(6));
}

void MainPage::BuildRightColumn(wxSizer* columns) {
    auto* sizerMainRight = new wxBoxSizer(wxVERTICAL);
    const LineBox box = OpenLineBox();
    AddChecks(box.column, RightBoxChecks);
    CloseLineBox(box, sizerMainRight);
    AddChecks(sizerMainRight, RightChecks);

    const IndentedRow lastSkin = MakeIndentedRow(_("Last Skin ID"));
    // Read-only and not tied to a setting; this text stays until ShowLastSkin replaces it.
    m_lastSkin = new wxTextCtrl(this, NextId(), _("0 [ PLAYER ]"), wxDefaultPosition, wxDefaultSize,
                                wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_SUNKEN);
    SetDesignSize(m_lastSkin, wxSize(140, 22));
    NameAfterLabel(m_lastSkin, lastSkin.label);
    lastSkin.sizer->Add(m_lastSkin, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(18));
    // Bound in the constructor to open the skin page.
    m_selectSkin = MakeButton(this, NextId(), _("..."), wxSize(23, 22));
    Describe(m_selectSkin,
             wxTRANSLATE("Select the skin to be used after loading the game (only works if the "
                         "\"Set last skin after...\" option is enabled!)"));
    lastSkin.sizer->Add(m_selectSkin, 0, wxALIGN_CENTER_VERTICAL, 0);
    sizerMainRight->Add(lastSkin.sizer, 0, wxEXPAND, 7);
    columns->Add(sizerMainRight, 1, wxALL, FromDIP(6));
}

void MainPage::BuildFooter(wxSizer* page) {
    auto* sizerMainFooter = new wxBoxSizer(wxVERTICAL);
    AddLine(this, sizerMainFooter, NextId(), wxLI_HORIZONTAL);
    auto* sizerMainButtons = new wxBoxSizer(wxHORIZONTAL);
    // The button row is at least 558 device-independent pixels wide, and the credits button's
    // proportion 1 takes whatever the three buttons leave.
    sizerMainButtons->SetMinSize(FromDIP(wxSize(558, -1)));
    m_credits =
        MakeButton(this, NextId(), _("Dravelink: Korrith Config Tool  -  by the Dravelink Team"),
                   wxSize(-1, 20), wxBORDER_NONE);
    m_credits->SetForegroundColour(wxColour(255, 0, 0));
    m_credits->SetBackgroundColour(wxColour(0, 0, 0));
    Describe(m_credits, wxTRANSLATE("Open my Fennomod profile page"));
    sizerMainButtons->Add(m_credits, 1, 0, 5);
    // Only the footer's buttons also keep their help text up when the pointer leaves them.
    m_save = MakeButton(this, NextId(), _("Save"), wxSize(90, 22));
    Describe(m_save, wxTRANSLATE("Save without closing"), true);
    sizerMainButtons->Add(m_save, 0, wxALIGN_CENTER, 5);
    m_saveAndClose = MakeButton(this, NextId(), _("Save and Close"), wxSize(90, 22));
    Describe(m_saveAndClose, wxTRANSLATE("Save and close"), true);
    sizerMainButtons->Add(m_saveAndClose, 0, wxALIGN_CENTER, 5);
    m_close = MakeButton(this, NextId(), _("Close"), wxSize(90, 22));
    Describe(m_close, wxTRANSLATE("Close without saving"), true);
    sizerMainButtons->Add(m_close, 0, wxALIGN_CENTER, 5);
    sizerMainFooter->Add(sizerMainButtons, 1, wxEXPAND, 5);
    page->Add(sizerMainFooter, 0, wxEXPAND, 5);
}

void MainPage::MakeRoomForHelpTexts() {
    wxStaticText* title = TitleLine();
    // Starts from the minimum MakeWhiteText pinned to the title's first label.
    int width = title->GetMinSize().x;
    // Example: a title minimum of 300 and a help text measuring 412 give 413.
    for (const HelpText& help : HelpTexts()) {
        // One pixel more, as the toolkit's own best size of a label has.
        width = std::max(width, title->GetTextExtent(wxGetTranslation(help.text)).x + 1);
    }
    // Height kept; the width only grows.
    title->SetMinSize(wxSize(width, title->GetMinSize().y));
}

wxSize MainPage::DesignSize() const {
    // In device-independent pixels.
    return {600, 385};
}

std::vector<wxWindow*> MainPage::DragSurfaces() const {
    return {m_banner};
}

void MainPage::FillFromRecord() {
    Page::FillFromRecord();
    // The skin field has no setting of its own, so it is refreshed after every full fill.
    ShowLastSkin();
}

void MainPage::FillSettings(const std::vector<std::string>& keys) {
    Page::FillSettings(keys);
    // Only when the keys name the stored skin; other keys leave the field as it is.
    if (NamesStoredSkin(keys)) {
        ShowLastSkin();
    }
}

void MainPage::ShowLastSkin() {
    const ModSettingsRecord& record = Settings().Record();
    // The text is built from both the stored skin and the stored SP skin.
    const wxString text = wxString::FromUTF8(StoredSkinText(record.LastSkin, record.LastSPSkin));
    // Clear then AppendText together replace the whole text.
    m_lastSkin->Clear();
    m_lastSkin->AppendText(text);
    // Appending leaves the view at the end; a long name would show only its tail.
    m_lastSkin->ShowPosition(0);
    // The tooltip carries the whole text, which the field may cut.
    m_lastSkin->SetToolTip(text);
}

void MainPage::OnCredits(wxCommandEvent& /*event*/) {
    // Parented to the top-level window so the box belongs to the frame, not the page.
    const int answer = wxMessageBox(_("Do you want to see my Fennomod profile?"), _("Question"),
                                    wxYES_NO | wxCENTRE, wxGetTopLevelParent(this));
    // Any answer but Yes does nothing.
    if (answer == wxYES) {
        seams::OpenWebAddress(ProfileAddress);
    }
}

void MainPage::OnTogglePresentation(wxMouseEvent& /*event*/) {
    // Flipped in the record directly, since no control shows this flag.
    bool& presentation = Settings().Record().EnableModPresentation;
    presentation = !presentation;
    // The title line reports the new state in place of a help text.
    TitleLine()->SetLabel(presentation ? _("Mod Presentation Enabled")
                                       : _("Mod Presentation Disabled"));
    // Called after the title is changed, so it applies to this status text.
    Host().KeepStatusShown();
}
