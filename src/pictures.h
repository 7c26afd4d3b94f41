// Pictures carried inside the program, decoded from their embedded PNG data.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// Decodes the embedded PNG of that name (case does not matter); an invalid bitmap when
// there is no such resource or it does not decode.
wxBitmap LoadPngResource(const wxString& name);
