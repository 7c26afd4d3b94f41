// The other options page: five flight values, two switches, the title and its buttons.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "page_widgets.h"
#include "pictures.h"
#include "window_ids.h"

namespace {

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
    m_panelOther = new wxPanel(this, PanelOther, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_panelOther->Hide();
    wxPanel* page = m_panelOther;
    auto* sizerOther = new wxBoxSizer(wxVERTICAL);

    m_bitmapOtherHeader =
        new wxStaticBitmap(page, BitmapOtherHeader, ScaledWithDisplay(OtherBannerBitmap()));
    sizerOther->Add(m_bitmapOtherHeader, 0, wxALIGN_CENTER, 5);
    m_staticLineOther1 = MakeLine(page, StaticLineOther1, wxLI_HORIZONTAL);
    sizerOther->Add(m_staticLineOther1, 0, wxEXPAND, 5);

    auto* sizerOtherColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* sizerOtherList = new wxBoxSizer(wxVERTICAL);
    for (const FlightRow& row : FlightRows) {
        auto* sizerOtherRow = new wxBoxSizer(wxHORIZONTAL);
        wxStaticText* label = MakeWhiteText(page, row.labelId, wxGetTranslation(row.label));
        this->*row.labelMember = label;
        sizerOtherRow->Add(label, 1, wxLEFT | wxALIGN_CENTER, FromDIP(5));
        wxSpinCtrlDouble* spin = MakeDecimalSpin(page, row.labelId + 1, wxSP_ARROW_KEYS, 70,
                                                 row.min, row.max, row.initial, row.increment);
        this->*row.spinMember = spin;
        sizerOtherRow->Add(spin, 0, wxBOTTOM, FromDIP(2));
        sizerOtherList->Add(sizerOtherRow, 0, wxRIGHT | wxEXPAND, FromDIP(5));
    }
    m_staticLineOther2 = MakeLine(page, StaticLineOther2, wxLI_HORIZONTAL);
    sizerOtherList->Add(m_staticLineOther2, 0, wxTOP | wxEXPAND, FromDIP(5));
    m_checkUseFlightCamera =
        MakeWhiteCheck(page, CheckUseFlightCamera, _("Use Dravelink Flight Camera While Flying"));
    sizerOtherList->Add(m_checkUseFlightCamera, 0, wxLEFT | wxTOP, FromDIP(5));
    m_checkPedMode18Plus =
        MakeWhiteCheck(page, CheckPedMode18Plus, _("Enable 18+ Ped  Interactions"));
    sizerOtherList->Add(m_checkPedMode18Plus, 0, wxALL, FromDIP(5));
    sizerOtherColumns->Add(sizerOtherList, 1, wxTOP, FromDIP(5));

    m_staticLineOther3 = MakeLine(page, StaticLineOther3, wxLI_VERTICAL);
    sizerOtherColumns->Add(m_staticLineOther3, 0, wxRIGHT | wxEXPAND, FromDIP(5));

    auto* sizerOtherSide = new wxBoxSizer(wxVERTICAL);
    m_staticTextOtherTitle =
        MakeWhiteText(page, StaticTextOtherTitle, _("Other Options"),
                      wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE, wxSize(-1, -1));
    sizerOtherSide->Add(m_staticTextOtherTitle, 1, wxALL | wxEXPAND, FromDIP(5));
    auto* sizerOtherButtons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonSaveOther = MakeButton(page, ButtonSaveOther, _("Save"), wxSize(70, 22));
    sizerOtherButtons->Add(m_buttonSaveOther, 0, 0, 5);
    m_buttonSaveCloseOther =
        MakeButton(page, ButtonSaveCloseOther, _("Save and Close"), wxSize(90, 22));
    sizerOtherButtons->Add(m_buttonSaveCloseOther, 0, 0, 5);
    m_buttonCloseOther = MakeButton(page, ButtonCloseOther, _("Close"), wxSize(70, 22));
    sizerOtherButtons->Add(m_buttonCloseOther, 0, 0, 5);
    sizerOtherSide->Add(sizerOtherButtons, 0, wxALIGN_CENTER, 5);
    sizerOtherColumns->Add(sizerOtherSide, 1, wxTOP | wxBOTTOM | wxEXPAND, FromDIP(5));
    sizerOther->Add(sizerOtherColumns, 1, wxEXPAND, 5);

    page->SetSizer(sizerOther);
    page->Layout();
    sizerOther->Fit(page);
    sizerFrame->Add(page, 0, wxEXPAND | wxFIXED_MINSIZE, 5);
}
