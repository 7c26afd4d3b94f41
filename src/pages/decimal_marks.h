// Decimal spin fields show the user's decimal mark (a comma in much of the world); a player
// may still type or paste the point, as the settings file and most guides write numbers.
#pragma once

#include <wx/string.h>

class wxSpinCtrlDouble;

// Typing '.' or ',' into the field enters the decimal mark it shows, and a number pasted with
// the other mark is pasted with the field's.
void AcceptEitherDecimalMark(wxSpinCtrlDouble* spin);

// `text` with its decimal mark written as `mark`: a text holding `mark` already is kept as it
// is (the other mark may then group thousands), otherwise the first '.' or ',' becomes `mark`.
wxString WithDecimalMark(const wxString& text, wxChar mark);
