// Decimal spin fields show the user's decimal mark (a comma in much of the world); a player
// may still type the point, as the settings file and most guides write numbers.
#pragma once

class wxSpinCtrlDouble;

// Typing '.' or ',' into the field enters the decimal mark it shows.
void AcceptEitherDecimalMark(wxSpinCtrlDouble* spin);
