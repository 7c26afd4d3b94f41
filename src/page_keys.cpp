// The keys page: eight labelled drop-downs of game actions, the title and its buttons.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "page_widgets.h"
#include "pictures.h"
#include "setting_controls.h"
#include "settings/key_codes.h"
#include "window_ids.h"

namespace {

struct KeyRow {
    int labelId;
    const char* label;
    wxStaticText* DravCfg::*labelMember;
    wxChoice* DravCfg::*choiceMember;
};

const KeyRow KeyRows[] = {
    {WindowId::StaticTextSwapKey, wxTRANSLATE("Possession Key"), &DravCfg::m_staticTextSwapKey,
     &DravCfg::m_choiceSwapKey},
    {WindowId::StaticTextDeadPossessionKey, wxTRANSLATE("Possess Dead Peds Key"),
     &DravCfg::m_staticTextDeadPossessionKey, &DravCfg::m_choiceDeadPossessionKey},
    {WindowId::StaticTextCJKey, wxTRANSLATE("Swap to CJ Key"), &DravCfg::m_staticTextCJKey,
     &DravCfg::m_choiceCJKey},
    {WindowId::StaticTextFlightKey, wxTRANSLATE("Flight Key"), &DravCfg::m_staticTextFlightKey,
     &DravCfg::m_choiceFlightKey},
    {WindowId::StaticTextFlightHighKey, wxTRANSLATE("Flight High Speed Key"),
     &DravCfg::m_staticTextFlightHighKey, &DravCfg::m_choiceFlightHighKey},
    {WindowId::StaticTextIncreaseHeightKey, wxTRANSLATE("Increase Height Key"),
     &DravCfg::m_staticTextIncreaseHeightKey, &DravCfg::m_choiceIncreaseHeightKey},
    {WindowId::StaticTextDecreaseHeightKey, wxTRANSLATE("Decrease Height Key"),
     &DravCfg::m_staticTextDecreaseHeightKey, &DravCfg::m_choiceDecreaseHeightKey},
    {WindowId::StaticTextExitFlightModeKey, wxTRANSLATE("Exit Flight Mode Key"),
     &DravCfg::m_staticTextExitFlightModeKey, &DravCfg::m_choiceExitFlightModeKey},
};

wxArrayString ActionNames() {
    wxArrayString names;
    for (const KeyAction& action : KeyActions()) {
        names.Add(wxGetTranslation(action.name));
    }
    return names;
}

} // namespace

void DravCfg::BuildKeysPage(wxBoxSizer* sizerFrame) {
    using namespace WindowId;
    m_panelKeys = new wxPanel(this, PanelKeys, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_panelKeys->Hide();
    wxPanel* page = m_panelKeys;
    auto* sizerKeys = new wxBoxSizer(wxVERTICAL);

    m_bitmapKeysHeader =
        new wxStaticBitmap(page, BitmapKeysHeader, ScaledWithDisplay(KeysBannerBitmap()));
    sizerKeys->Add(m_bitmapKeysHeader, 0, wxALIGN_CENTER, 5);
    m_staticLineKeys1 = MakeLine(page, StaticLineKeys1, wxLI_HORIZONTAL);
    sizerKeys->Add(m_staticLineKeys1, 0, wxEXPAND, 5);

    auto* sizerKeysColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* sizerKeysList = new wxBoxSizer(wxVERTICAL);
    const wxArrayString actions = ActionNames();
    for (const KeyRow& row : KeyRows) {
        auto* sizerKeysRow = new wxBoxSizer(wxHORIZONTAL);
        wxStaticText* label = MakeWhiteText(page, row.labelId, wxGetTranslation(row.label));
        this->*row.labelMember = label;
        sizerKeysRow->Add(label, 1, wxLEFT | wxALIGN_CENTER, FromDIP(5));
        // Each choice follows its label in creation order, so its id is the label's plus one.
        auto* choice =
            new wxChoice(page, row.labelId + 1, wxDefaultPosition, wxDefaultSize, actions);
        choice->SetSelection(DefaultKeyPosition(row.choiceMember));
        this->*row.choiceMember = choice;
        sizerKeysRow->Add(choice, 0, wxALL, FromDIP(2));
        sizerKeysList->Add(sizerKeysRow, 0, wxEXPAND, 5);
    }
    sizerKeysColumns->Add(sizerKeysList, 1, wxTOP | wxBOTTOM | wxEXPAND, FromDIP(5));

    m_staticLineKeys2 = MakeLine(page, StaticLineKeys2, wxLI_VERTICAL);
    sizerKeysColumns->Add(m_staticLineKeys2, 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(5));

    auto* sizerKeysSide = new wxBoxSizer(wxVERTICAL);
    m_staticTextKeysTitle =
        MakeWhiteText(page, StaticTextKeysTitle, _("Configure the Dravelink: Korrith Mod keys"),
                      wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizerKeysSide->Add(m_staticTextKeysTitle, 1, wxALL | wxEXPAND, FromDIP(6));
    auto* sizerKeysButtons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonSaveKeys = MakeButton(page, ButtonSaveKeys, _("Save"), wxSize(70, 22));
    sizerKeysButtons->Add(m_buttonSaveKeys, 0, 0, 5);
    m_buttonSaveCloseKeys =
        MakeButton(page, ButtonSaveCloseKeys, _("Save and Close"), wxSize(90, 22));
    sizerKeysButtons->Add(m_buttonSaveCloseKeys, 0, 0, 5);
    m_buttonCloseKeys = MakeButton(page, ButtonCloseKeys, _("Close"), wxSize(70, 22));
    sizerKeysButtons->Add(m_buttonCloseKeys, 0, 0, 5);
    sizerKeysSide->Add(sizerKeysButtons, 0, wxALIGN_CENTER, 5);
    sizerKeysColumns->Add(sizerKeysSide, 0, wxALL | wxEXPAND, FromDIP(5));
    sizerKeys->Add(sizerKeysColumns, 0, wxEXPAND, 5);

    page->SetSizer(sizerKeys);
    page->Layout();
    sizerKeys->Fit(page);
    sizerFrame->Add(page, 0, wxEXPAND | wxFIXED_MINSIZE, 5);
}
