// The other options page: five flight values, two switches, the title and its buttons.
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>

#include "main_window.h"
#include "page_widgets.h"
#include "window_ids.h"

namespace {

// One spin row of the page. min, max, initial and increment are passed to MakeDecimalSpin in that
// order.
struct FlightRow {
    int labelId; // the spin field follows with the next id
    const char* label;
    wxStaticText* DravCfg::*labelMember;
    wxSpinCtrlDouble* DravCfg::*spinMember;
    double min;
    double max;
    double initial;
    double increment;
};

// Against KeysLayout: the list has only a top border, the divider only a right one, and the side
// area and the columns both stretch (proportion 1).
const ListPageLayout OtherLayout{.listProportion = 1,
                                 .listFlag = wxTOP,
                                 .dividerFlag = wxRIGHT | wxEXPAND,
                                 .titleBorder = 5,
                                 .sideProportion = 1,
                                 .sideFlag = wxTOP | wxBOTTOM | wxEXPAND,
                                 .columnsProportion = 1};

// The near-ground speed is negative: its up arrow lowers the value towards -50.
const FlightRow FlightRows[] = {
    {WindowId::StaticTextFlightSpeedMult, wxTRANSLATE("Flight Speed Multiplier"),
     &DravCfg::m_staticTextFlightSpeedMult, &DravCfg::m_spinFlightSpeedMult, 1.0, 100.0, 2.0, 0.1},
    {WindowId::StaticTextFlightDirectionLimit, wxTRANSLATE("Flight Direction Limit"),
     &DravCfg::m_staticTextFlightDirectionLimit, &DravCfg::m_spinFlightDirectionLimit, 1.0, 100.0,
     10.0, 0.1},
    {WindowId::StaticTextFlightElevationMult, wxTRANSLATE("Flight Elevation Multiplier"),
     &DravCfg::m_staticTextFlightElevationMult, &DravCfg::m_spinFlightElevationMult, 1.0, 100.0,
     5.0, 0.1},
    {WindowId::StaticTextFlightHSFXEnabledAt, wxTRANSLATE("High Speed FX Enabled At"),
     &DravCfg::m_staticTextFlightHSFXEnabledAt, &DravCfg::m_spinFlightHSFXEnabledAt, 1.0, 200.0,
     100.0, 0.1},
    {WindowId::StaticTextFlightDistGrndDSP, wxTRANSLATE("Near Ground Distance Speed"),
     &DravCfg::m_staticTextFlightDistGrndDSP, &DravCfg::m_spinFlightDistGrndDSP, -50.0, 0.0, -4.0,
     -0.1},
};

} // namespace

void DravCfg::BuildOtherPage(wxBoxSizer* sizerFrame) {
    using namespace WindowId;
    const ListPageParts parts{&m_panelOther,           &m_bitmapOtherHeader,    &m_staticLineOther1,
                              &m_staticLineOther3,     &m_staticTextOtherTitle, &m_buttonSaveOther,
                              &m_buttonSaveCloseOther, &m_buttonCloseOther};
    // Called by BuildListPage with the page and its list sizer. It adds the five spin rows, then a
    // divider and the two switches.
    const auto addRows = [&](wxWindow* page, wxSizer* list) {
        for (const FlightRow& row : FlightRows) {
            // The label has a bottom border; the spin field gets a right border and expands.
            this->*row.labelMember =
                AddLabelledRow(page, list, row.labelId, wxGetTranslation(row.label), wxBOTTOM,
                               wxRIGHT | wxEXPAND, [&](int id) {
                                   // Each field is 70 wide. For example, the speed row runs from 1
                                   // to 100, starts at 2 and moves in steps of 0.1. The
                                   // near-ground row's step of -0.1 makes its up arrow go down.
                                   return this->*row.spinMember = MakeDecimalSpin(
                                              page, id, wxSP_ARROW_KEYS, 70, row.min, row.max,
                                              row.initial, row.increment);
                               });
        }
        // The divider between the values and the switches, with a 5 DIP top border.
        m_staticLineOther2 =
            AddLine(page, list, StaticLineOther2, wxLI_HORIZONTAL, wxTOP | wxEXPAND, FromDIP(5));
        m_checkUseFlightCamera = MakeWhiteCheck(page, CheckUseFlightCamera,
                                                _("Use Dravelink Flight Camera While Flying"));
        // Placed by hand with a 5 DIP left and top border, rather than through AddWhiteCheck like
        // the check below it.
        list->Add(m_checkUseFlightCamera, 0, wxLEFT | wxTOP, FromDIP(5));
        m_checkPedMode18Plus =
            AddWhiteCheck(page, list, CheckPedMode18Plus, _("Enable 18+ Ped  Interactions"));
    };
    // StaticLineOther3 is the id for parts' fourth line. m_staticLineOther2 is not in parts,
    // because addRows creates it.
    BuildListPage(this, sizerFrame, parts, PanelOther, StaticLineOther3, OtherBannerBitmap(),
                  _("Other Options"), OtherLayout, addRows);
}
