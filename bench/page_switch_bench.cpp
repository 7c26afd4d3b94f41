// How long changing from the main page to each other page and back takes, with the real
// window on the X display: from the page's button's call until the page entered has been
// painted and the X server has everything. The first opening builds the page (a new window
// each run); later openings and the way back only change pages. Prints a table; not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gdk/gdk.h>
#endif

#include "app.h"
#include "frame/main_frame.h"

namespace {

constexpr int Runs = 21;

// The page being entered, and whether it has been painted since the step began.
PageId g_awaited = PageId::Main;
bool g_painted = false;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }

    // A page built during the step gets no handler in time; every paint passes here first.
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT) {
            const auto* page = dynamic_cast<const Page*>(event.GetEventObject());
            g_painted = g_painted || (page != nullptr && page->Id() == g_awaited);
        }
        return -1;
    }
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

// Times the step until the page has been painted (or a second has passed: then the time
// shows it), then lets the rest of the work of that event loop pass finish.
template <typename Step> double TimeMs(PageId entered, Step step) {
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

    std::printf("Opening each page from the main page and going back, median of %d runs (ms)\n\n",
                Runs);
    std::printf("| %-16s | %14s | %15s | %8s |\n", "page", "first opening", "later openings",
                "back");
    std::printf("|%s|%s|%s|%s|\n", "------------------",
                "---------------:", "----------------:", "---------:");
    for (const Visit& visit : Visits) {
        std::vector<double> first;
        std::vector<double> later;
        std::vector<double> back;
        for (int run = 0; run < Runs; ++run) {
            DravCfg* window = CreateMainWindow();
            // No game folder here: skip the start-up checks and show the main page at once.
            window->StartTimer().Stop();
            window->Show();
            Settle();
            first.push_back(TimeMs(visit.page, [&] { window->OpenPage(visit.page); }));
            Page& page = window->PageOf(visit.page);
            back.push_back(TimeMs(PageId::Main, [&] { window->ReturnToMain(page); }));
            later.push_back(TimeMs(visit.page, [&] { window->OpenPage(visit.page); }));
            window->Destroy();
            Settle();
        }
        std::printf("| %-16s | %14.2f | %15.2f | %8.2f |\n", visit.name, Median(first),
                    Median(later), Median(back));
    }

    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
