// The program's texts in the user's language, from catalogues carried inside the program.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Text domain of the program's own catalogues (po/<language>.po).
inline constexpr const char TextDomain[] = "dravelinkcfg";

// Makes the user's language and number format the program's: on Unix the language comes from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, on Windows from the user's UI language. Installs the
// matching catalogue and then the toolkit's own (Yes/No, "Fatal Error"), so a box never mixes
// two languages. Returns the language loaded, or an empty text when the program stays in English.
wxString UseSystemLanguage();

// The languages the program carries a catalogue of its own for, such as "es" or "pt_BR".
wxArrayString CarriedLanguages();
