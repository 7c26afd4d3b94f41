// The few places where the program blocks or reaches outside itself. Tests replace them so
// nothing sleeps for real, no person has to answer and no browser starts.
#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

namespace seams {

// Blocks the calling (GUI) thread; no event is handled meanwhile.
void Pause(unsigned milliseconds);
// Opens a web address in the user's default browser.
void OpenWebAddress(const wxString& address);

using PauseFunction = std::function<void(unsigned)>;
using BrowserFunction = std::function<void(const wxString&)>;
// Replace the implementation; an empty function restores the real one.
void SetPauseFunction(PauseFunction function);
void SetBrowserFunction(BrowserFunction function);

} // namespace seams
