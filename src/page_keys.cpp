// The keys page: eight labelled drop-downs of game actions, the title and its buttons.
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "main_window.h"
#include "page_widgets.h"
#include "setting_controls.h"
#include "settings/key_codes.h"
#include "window_ids.h"

namespace {

// One row of the keys page. The two member pointers tell the builder which of the window's fields
// receive the label and the drop-down it creates, so one loop can fill all eight pairs.
struct KeyRow {
    int labelId;
    const char* label;
    wxStaticText* DravCfg::*labelMember;
    wxChoice* DravCfg::*choiceMember;
};

// Rows appear on the page top to bottom in this order; each entry fills exactly one label field
// and one drop-down field of the window.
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

// Layout handed to BuildListPage. Against OtherLayout, the list here expands with top and bottom
// borders, and the side and the columns get no stretch (proportion 0).
const ListPageLayout KeysLayout{.listProportion = 1,
                                .listFlag = wxTOP | wxBOTTOM | wxEXPAND,
                                .dividerFlag = wxLEFT | wxRIGHT | wxEXPAND,
                                .titleBorder = 6,
                                .sideProportion = 0,
                                .sideFlag = wxALL | wxEXPAND,
                                .columnsProportion = 0};

// Translated action names in KeyActions() order, so an item's position in a drop-down equals the
// action's index in KeyActions(). It is built once and given to all eight drop-downs.
wxArrayString ActionNames() {
    wxArrayString names;
    for (const KeyAction& action : KeyActions()) {
        names.Add(wxGetTranslation(action.name));
    }
    return names;
}

} // namespace

void DravCfg::BuildKeysPage(wxBoxSizer* sizerFrame) {
    const ListPageParts parts{&m_panelKeys,           &m_bitmapKeysHeader,    &m_staticLineKeys1,
                              &m_staticLineKeys2,     &m_staticTextKeysTitle, &m_buttonSaveKeys,
                              &m_buttonSaveCloseKeys, &m_buttonCloseKeys};
    const wxArrayString actions = ActionNames();
    // Called by BuildListPage with the page and the sizer for the rows. It captures actions and
    // this by reference, so it must run before BuildKeysPage returns.
    const auto addRows = [&](wxWindow* page, wxSizer* list) {
        for (const KeyRow& row : KeyRows) {
            this->*row.labelMember = AddLabelledRow(
                page, list, row.labelId, wxGetTranslation(row.label), wxALL, wxEXPAND, [&](int id) {
                    auto* choice =
                        new wxChoice(page, id, wxDefaultPosition, wxDefaultSize, actions);
                    // The first selection comes from DefaultKeyPosition, keyed by the drop-down's
                    // member pointer. This means each action row starts on its own default rather
                    // than on the first item.
                    choice->SetSelection(DefaultKeyPosition(row.choiceMember));
                    // Stores the drop-down in its field and also returns it, so AddLabelledRow can
                    // place it beside the label.
                    return this->*row.choiceMember = choice;
                });
        }
    };
    // BuildListPage fills the fields named in parts. StaticLineKeys2 is the id for parts' fourth
    // line, m_staticLineKeys2.
    BuildListPage(this, sizerFrame, parts, WindowId::PanelKeys, WindowId::StaticLineKeys2,
                  KeysBannerBitmap(), _("Configure the Dravelink: Korrith Mod keys"), KeysLayout,
                  addRows);
}
