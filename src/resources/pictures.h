// Pictures carried inside the program, decoded from their embedded PNG data.
#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/string.h>

// Decodes the embedded PNG of that name (case does not matter); an invalid bitmap when
// there is no such resource or it does not decode.
wxBitmap LoadPngResource(const wxString& name);

// The picture as it follows the display's scale: itself at 100 %, and at any other scale
// resampled once with a high-quality filter to the scaled size (both sides by the same
// factor, so the proportions stay). Controls given the bundle ask for the size they need.
wxBitmapBundle ScaledWithDisplay(const wxBitmap& picture);

// The five window pictures, each decoded once on first use.
const wxBitmap& MainBannerBitmap();
const wxBitmap& KeysBannerBitmap();
const wxBitmap& OtherBannerBitmap();
const wxBitmap& SkinStripBitmap();
const wxBitmap& PlaceholderBitmap();
