// Small builders for the controls and the page skeletons the pages share.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxButton;
class wxCheckBox;
class wxSizer;
class wxSpinCtrlDouble;
class wxStaticLine;
class wxStaticText;
class wxWindow;

// Gives the control its design size (device-independent pixels) scaled for the display, or
// more where its content needs it, so nothing is cut at any scale or with any font; -1 leaves
// that direction to the toolkit.
void SetDesignSize(wxWindow* control, const wxSize& design);
// A button of at least the design size, larger only when its label needs it.
wxButton* MakeButton(wxWindow* parent, int id, const wxString& label, const wxSize& design,
                     long style = 0);
// White text with wrapping switched off. A text that does not resize itself keeps the room
// its first label needs, so a longer status text later neither widens nor narrows the page.
wxStaticText* MakeWhiteText(wxWindow* parent, int id, const wxString& label, long style = 0,
                            const wxSize& size = wxDefaultSize);
// Ticked, white check box.
wxCheckBox* MakeWhiteCheck(wxWindow* parent, int id, const wxString& label);
// A line added to the sizer, by default stretched across it.
wxStaticLine* AddLine(wxWindow* parent, wxSizer* sizer, int id, long style, int flag = wxEXPAND,
                      int border = 5);
// A white check box added to the sizer with the pages' usual 5-pixel border all round.
wxCheckBox* AddWhiteCheck(wxWindow* parent, wxSizer* sizer, int id, const wxString& label);
// Decimal spin field showing one digit, at least the design width.
wxSpinCtrlDouble* MakeDecimalSpin(wxWindow* parent, int id, long style, int width, double min,
                                  double max, double initial, double increment);
