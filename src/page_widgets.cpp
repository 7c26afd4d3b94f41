#include "page_widgets.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "decimal_marks.h"

namespace {

const wxColour White(255, 255, 255);

// GTK 3 draws a spin field's - and + buttons beside its text, so the narrow widths the layout
// asks for would hide the value; this is the smallest width that shows "-50.0" and both
// buttons there.
int SpinWidth(int requested) {
#ifdef __WXGTK__
    return std::max(requested, 85);
#else
    return requested;
#endif
}

} // namespace

wxStaticText* MakeWhiteText(wxWindow* parent, int id, const wxString& label, long style,
                            const wxSize& size) {
    auto* text = new wxStaticText(parent, id, label, wxDefaultPosition, size, style);
    text->Wrap(-1);
    text->SetForegroundColour(White);
    return text;
}

wxCheckBox* MakeWhiteCheck(wxWindow* parent, int id, const wxString& label) {
    auto* check = new wxCheckBox(parent, id, label);
    check->SetValue(true);
    check->SetForegroundColour(White);
    return check;
}

wxStaticLine* MakeLine(wxWindow* parent, int id, long style, const wxSize& size) {
    return new wxStaticLine(parent, id, wxDefaultPosition, size, style);
}

wxSpinCtrlDouble* MakeDecimalSpin(wxWindow* parent, int id, long style, int width, double min,
                                  double max, double initial, double increment) {
    auto* spin =
        new wxSpinCtrlDouble(parent, id, wxEmptyString, wxDefaultPosition,
                             wxSize(SpinWidth(width), -1), style, min, max, initial, increment);
    spin->SetDigits(1);
    AcceptEitherDecimalMark(spin);
    return spin;
}
