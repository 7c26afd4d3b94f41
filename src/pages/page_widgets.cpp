#include "pages/page_widgets.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "pages/decimal_marks.h"

namespace {

const wxColour White(255, 255, 255);

} // namespace

void SetDesignSize(wxWindow* control, const wxSize& design) {
    const wxSize scaled = control->FromDIP(design);
    wxSize best = control->GetBestSize();
    // GTK's text field reports a best height that counts its text's offset inside the height
    // it was last given, and before the window is first shown it was given none. Its line of
    // text, the frame and a pixel of room above and below it is what it needs once shown.
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(control); text && text->IsSingleLine()) {
        best.y = std::max(best.y, text->GetCharHeight() + 4);
    }
    control->SetInitialSize(wxSize(design.x < 0 ? -1 : std::max(scaled.x, best.x),
                                   design.y < 0 ? -1 : std::max(scaled.y, best.y)));
}

wxButton* MakeButton(wxWindow* parent, int id, const wxString& label, const wxSize& design,
                     long style) {
    // Exact fit: the button's best size is what its label needs rather than the toolkit's
    // standard button size, which is wider than several of the design's buttons.
    auto* button =
        new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, style | wxBU_EXACTFIT);
    SetDesignSize(button, design);
    return button;
}

wxStaticText* MakeWhiteText(wxWindow* parent, int id, const wxString& label, long style,
                            const wxSize& size) {
    auto* text = new wxStaticText(parent, id, label, wxDefaultPosition, size, style);
    text->SetForegroundColour(White);
    if (style & wxST_NO_AUTORESIZE) {
        text->SetMinSize(text->GetBestSize());
    }
    return text;
}

wxCheckBox* MakeWhiteCheck(wxWindow* parent, int id, const wxString& label) {
    auto* check = new wxCheckBox(parent, id, label);
    check->SetValue(true);
    check->SetForegroundColour(White);
    return check;
}

wxStaticLine* AddLine(wxWindow* parent, wxSizer* sizer, int id, long style, int flag, int border) {
    auto* line = new wxStaticLine(parent, id, wxDefaultPosition, wxDefaultSize, style);
    sizer->Add(line, 0, flag, border);
    return line;
}

wxCheckBox* AddWhiteCheck(wxWindow* parent, wxSizer* sizer, int id, const wxString& label) {
    wxCheckBox* check = MakeWhiteCheck(parent, id, label);
    sizer->Add(check, 0, wxALL, parent->FromDIP(5));
    return check;
}

wxSpinCtrlDouble* MakeDecimalSpin(wxWindow* parent, int id, long style, int width, double min,
                                  double max, double initial, double increment) {
    auto* spin = new wxSpinCtrlDouble(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      style, min, max, initial, increment);
    spin->SetDigits(1);
    AcceptEitherDecimalMark(spin);
    // After SetDigits, so that the best size allows for the decimal.
    SetDesignSize(spin, wxSize(width, -1));
    return spin;
}
