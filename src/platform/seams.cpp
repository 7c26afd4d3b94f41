#include "platform/seams.h"

#include <wx/utils.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace seams {
namespace {

PauseFunction& PauseImpl() {
    static PauseFunction impl;
    return impl;
}

BrowserFunction& BrowserImpl() {
    static BrowserFunction impl;
    return impl;
}

} // namespace

void Pause(unsigned milliseconds) {
    if (PauseImpl()) {
        PauseImpl()(milliseconds);
        return;
    }
#ifdef _WIN32
    // The platform's own blocking pause of the calling thread.
    ::Sleep(milliseconds);
#else
    wxMilliSleep(milliseconds);
#endif
}

void OpenWebAddress(const wxString& address) {
    if (BrowserImpl()) {
        BrowserImpl()(address);
        return;
    }
    // The toolkit hands the address to the desktop's default browser without a shell.
    wxLaunchDefaultBrowser(address);
}

void SetPauseFunction(PauseFunction function) {
    PauseImpl() = std::move(function);
}
void SetBrowserFunction(BrowserFunction function) {
    BrowserImpl() = std::move(function);
}

} // namespace seams
