// Accessible names for the controls that show no text of their own.
#pragma once

#include <wx/string.h>

class wxStaticText;
class wxWindow;

// GTK names check boxes and buttons after their text, but a drop-down announces its current
// item, and spin fields, text boxes, lists and picture buttons announce nothing. These give
// such a control the name a screen reader announces; they do nothing where the toolkit names
// controls itself.
// The label's text, with the label and the control related both ways.
void NameAfterLabel(wxWindow* control, wxStaticText* label);
// A name of its own, for a control with no label beside it.
void NameControl(wxWindow* control, const wxString& name);
