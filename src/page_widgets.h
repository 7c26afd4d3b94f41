// Small builders for the controls every page repeats.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxCheckBox;
class wxSpinCtrlDouble;
class wxStaticLine;
class wxStaticText;
class wxWindow;

// White text with wrapping switched off.
wxStaticText* MakeWhiteText(wxWindow* parent, int id, const wxString& label, long style = 0,
                            const wxSize& size = wxDefaultSize);
// Ticked, white check box.
wxCheckBox* MakeWhiteCheck(wxWindow* parent, int id, const wxString& label);
wxStaticLine* MakeLine(wxWindow* parent, int id, long style, const wxSize& size = wxDefaultSize);
// Decimal spin field showing one digit.
wxSpinCtrlDouble* MakeDecimalSpin(wxWindow* parent, int id, long style, int width, double min,
                                  double max, double initial, double increment);
