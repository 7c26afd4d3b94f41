/*
 * Builds the "Other Options" page as a list page: the flight table becomes labelled decimal spin
 * fields, then a horizontal line, then the switch table becomes white check boxes. Each control is
 * tied to its setting with ShowsSetting and given help with Describe, so the base page can fill
 * and commit it and show its help in the title line. IdCount counts the ids these controls take
 * from the tables, so it has to change whenever the controls built here change.
 */
#include "pages/other_page.h"

#include <iterator>

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "pages/page_widgets.h"
#include "platform/accessibility.h"
#include "resources/pictures.h"

namespace {

// A flight value: its label (which carries the help text), the decimal setting its spin field
// shows, and the field's range, value before the load and step.
struct FlightRow {
    // Label and help hold wxTRANSLATE marks, so they stay untranslated here; the base page
    // translates the help only when it shows it.
    const char* label;
    const char* setting;
    const char* help;
    // These go to MakeDecimalSpin as min, max, initial and increment, in that order.
    double min;
    double max;
    double initial;
    double increment;
};

// The near-ground speed is negative: its up arrow lowers the value towards -50.
const FlightRow FlightRows[] = {
    {wxTRANSLATE("Flight Speed Multiplier"), "FlightSpeedMult",
     wxTRANSLATE("The mod multiplies this value with the base speed to adjust the flight "
                 "speed.\n1.0 is the "
                 "base speed.\nHigher values make flight much faster, but the fire/underwater "
                 "effect can show "
                 "up far behind the character...\n\nRecommended = 2.0 or as you want..."),
     1.0, 100.0, 2.0, 0.1},
    {wxTRANSLATE("Flight Direction Limit"), "FlightDirectionLimit",
     wxTRANSLATE(
         "The mod divides this value with the base speed to adjust the steering speed during "
         "flight.\n1.0 is the base speed, but it's super fast.\nHigher values reduce steering "
         "speed\n\nRecommended = 10.0"),
     1.0, 100.0, 10.0, 0.1},
    {wxTRANSLATE("Flight Elevation Multiplier"), "FlightElevationMult",
     wxTRANSLATE("The mod multiplies this value with the base speed to adjust the flight lift "
                 "speed.\n1.0 is "
                 "the base speed.\nWith higher values, you can increase and decrease your height "
                 "much faster "
                 "during flight\n\nRecommended = 5.0"),
     1.0, 100.0, 5.0, 0.1},
    {wxTRANSLATE("High Speed FX Enabled At"), "FlightHSFXEnabledAt",
     wxTRANSLATE(
         "The mod shows the fire effect if the flight speed is equal to or greater than this "
         "value.\nPress the F11 button while flying to get some flight data\n\nThis value must be "
         "less than the maximum flight speed or you will not be able to see them!"),
     1.0, 200.0, 100.0, 0.1},
    {wxTRANSLATE("Near Ground Distance Speed"), "FlightDistGrndDSP",
     wxTRANSLATE(
         "The mod sets the lift speed to this value if you are close to the ground (avoid landing "
         "impact damage)\nThe value 0.0 disables this\n\nRecommended = -4.0"),
     -50.0, 0.0, -4.0, -0.1},
};

// A switch under the flight values: its label, setting and help text.
struct SwitchRow {
    // The label is translated when its check box is made; the help is translated only when shown.
    const char* label;
    const char* setting;
    const char* help;
};

// Under a line, in creation order.
const SwitchRow Switches[] = {
    {wxTRANSLATE("Use Dravelink Flight Camera While Flying"), "UseFlightCamera",
     wxTRANSLATE(
         "Use Dravelink's automatic camera while flying.\nIf you disable this, you need to control "
         "the camera manually using the mouse\n\nRecommended = Your choise...")},
    {wxTRANSLATE("Enable 18+ Ped  Interactions"), "PedMode18Plus",
     wxTRANSLATE(
         "Change the \"Kiss\" interaction with \"Blowjobs\". If the Ped give you a blowjob you "
         "will "
         "lose between $20 and $100, if you do it (if you are a girl or \"Remove Ped Gender...\" "
         "is "
         "enabled) you will earn the same.\nWithout gender limits, if you interact with someone of "
         "the same gender, whoever does the blowjob will be randomly selected")},
};

// Designated initializers: any ListPageLayout field not named here keeps its default.
const ListPageLayout OtherLayout{.listProportion = 1,
                                 .listFlag = wxTOP,
                                 .dividerFlag = wxRIGHT | wxEXPAND,
                                 .titleBorder = 5,
                                 .sideProportion = 1,
                                 .sideFlag = wxTOP | wxBOTTOM | wxEXPAND,
                                 .columnsProportion = 1};

} // namespace

// PageId::Other is not the main page, so the base constructor starts this page hidden.
OtherPage::OtherPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings)
    : ListPage(frame, ids, host, settings, PageId::Other) {
    // The lambda fills the list sizer that Build passes it; it captures by reference, so the
    // tables and this page are reached directly.
    Build(OtherBannerBitmap(), wxTRANSLATE("Other Options"), OtherLayout, [&](wxSizer* list) {
        for (const FlightRow& row : FlightRows) {
            // Set by the inner lambda, which also returns it as the row's control, so the spin can
            // be tied to its setting once AddLabelledRow returns.
            wxSpinCtrlDouble* spin = nullptr;
            wxStaticText* label =
                AddLabelledRow(list, row.label, wxBOTTOM, wxRIGHT | wxEXPAND, [&]() -> wxWindow* {
                    spin = MakeDecimalSpin(this, NextId(), wxSP_ARROW_KEYS, 70, row.min, row.max,
                                           row.initial, row.increment);
                    return spin;
                });
            // ShowsSetting asserts that the control can show its setting's form, so each setting
            // named in the table must suit a decimal spin.
            ShowsSetting(spin, row.setting);
            // The help is bound to the label, not the spin, so the help text appears when the
            // pointer is over the label.
            Describe(label, row.help);
            NameAfterLabel(spin, label);
        }
        // Divides the flight values from the switches, with a 5 DIP border above.
        AddLine(this, list, NextId(), wxLI_HORIZONTAL, wxTOP | wxEXPAND, FromDIP(5));
        for (const SwitchRow& row : Switches) {
            // The first switch sits right under the line, with no border below it.
            const bool first = &row == &Switches[0];
            wxCheckBox* check = MakeWhiteCheck(this, NextId(), wxGetTranslation(row.label));
            // Every switch after the first gets a 5 DIP border on all sides.
            list->Add(check, 0, first ? wxLEFT | wxTOP : wxALL, FromDIP(5));
            ShowsSetting(check, row.setting);
            Describe(check, row.help);
        }
    });
}

// With five flight rows and two switches this is OwnIdCount() + 2 * 5 + 1 + 2, that is 13 beyond
// the page's own ids.
int OtherPage::IdCount() {
    // A label and a spin field for each value, then the line and the switches.
    return OwnIdCount() + 2 * static_cast<int>(std::size(FlightRows)) + 1 +
           static_cast<int>(std::size(Switches));
}

// In device-independent pixels; a page whose content needs more space gets more.
wxSize OtherPage::DesignSize() const {
    return {510, 270};
}
