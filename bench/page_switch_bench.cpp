// How long changing from the main page to each other page and back takes, with the real
// window on the X display: from the call of SwitchPage until the page entered has been painted
// and the X server has everything. Prints a table; not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gdk/gdk.h>
#endif

#include "app.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"

namespace {

constexpr int Runs = 21;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Runs the event loop until the toolkit has sent everything to the X server and handled what
// came back (map and expose events, then the painting they ask for).
void Settle() {
    wxTheApp->Yield(true);
#ifdef __WXGTK__
    gdk_display_sync(gdk_display_get_default());
#endif
    wxTheApp->Yield(true);
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Set by the paint handler of the page being entered.
wxPanel* g_awaited = nullptr;
bool g_painted = false;

void OnPagePaint(wxPaintEvent& event) {
    wxPaintDC dc(static_cast<wxWindow*>(event.GetEventObject()));
    if (event.GetEventObject() == g_awaited) {
        g_painted = true;
    }
    event.Skip();
}

// Times the step until the page has been painted (or a second has passed: then the time
// shows it), then lets the rest of the work of that event loop pass finish.
template <typename Step> double TimeMs(wxPanel* entered, Step step) {
    Settle();
    g_awaited = entered;
    g_painted = false;
    const auto start = std::chrono::steady_clock::now();
    step();
    while (!g_painted && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
        wxTheApp->Yield(true);
        wxMicroSleep(100);
    }
    Settle();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Visit {
    const char* name;
    PageId page;
};

const Visit Visits[] = {
    {"keys", PageId::Keys},
    {"other options", PageId::Other},
    {"skin selection", PageId::Skin},
};

} // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "page_switch_bench: no display\n");
        return 2;
    }
    wxInitAllImageHandlers();

    DravCfg* window = CreateMainWindow();
    // No game folder here: skip the start-up checks and show the main page at once.
    window->StartTimer().Stop();
    for (wxPanel* panel : window->Pages()) {
        panel->Bind(wxEVT_PAINT, OnPagePaint);
    }
    window->Show();
    Settle();

    std::printf("Changing pages with SwitchPage, median of %d runs (ms)\n\n", Runs);
    std::printf("%-16s %10s %10s\n", "page", "to page", "back");
    for (const Visit& visit : Visits) {
        Page& panel = window->PageOf(visit.page);
        std::vector<double> there;
        std::vector<double> back;
        for (int run = 0; run < Runs; ++run) {
            there.push_back(TimeMs(&panel, [&] { window->SwitchPage(*window->Main(), panel); }));
            back.push_back(
                TimeMs(window->Main(), [&] { window->SwitchPage(panel, *window->Main()); }));
        }
        std::printf("%-16s %10.2f %10.2f\n", visit.name, Median(there), Median(back));
    }

    window->Destroy();
    Settle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
