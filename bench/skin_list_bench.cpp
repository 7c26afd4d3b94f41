// How long choosing "Normal" on the skin page takes, against filling the same list with one
// bulk call. Runs the real window on the X display and prints a table; not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/panel.h>

#include "app.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "skins/skin_catalogue.h"

namespace {

// With 20 runs, index Runs / 2 = 10 in MedianMs picks the upper of the two middle values of the
// sorted times.
constexpr int Runs = 20;

// OnInit builds nothing. main creates the window itself after CallOnInit succeeds.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Lets the toolkit lay out and paint what the step changed, so the time includes it.
void Settle() {
    // The first yield handles what the step queued. ProcessPendingEvents runs events that were
    // posted to handlers, and the second yield handles whatever those events queued in turn.
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

// prepare and its Settle run before the clock starts, so only the step and the drawing it causes
// are timed.
double MedianMs(const std::function<void()>& prepare, const std::function<void()>& step) {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        prepare();
        Settle();
        const auto start = std::chrono::steady_clock::now();
        step();
        Settle();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

// The page's control of that window name.
template <class Control> Control* Named(wxWindow* page, const char* name) {
    // FindWindow searches the page and its children by name. dynamic_cast gives null for a missing
    // window or one of another type, and callers use the result directly, so the names must exist.
    return dynamic_cast<Control*>(page->FindWindow(name));
}

// SetSelection alone sends no event, so a wxEVT_CHOICE event is built and sent through the
// control's own handler. That way the page reacts as it would to a user's pick. The event carries
// the PedType's value as its index.
void Choose(DravCfg& window, PedType type) {
    auto* pedType = Named<wxChoice>(window.Skin(), "PedType");
    pedType->SetSelection(static_cast<int>(type));
    wxCommandEvent event(wxEVT_CHOICE, pedType->GetId());
    event.SetInt(static_cast<int>(type));
    event.SetEventObject(pedType);
    pedType->GetEventHandler()->ProcessEvent(event);
}

// The texts are converted from UTF-8 once here, outside the timed steps, so the bulk steps time
// only the list work.
wxArrayString NormalTexts() {
    wxArrayString texts;
    for (const std::string& text : GetSkinListTexts(PedType::Normal)) {
        texts.Add(wxString::FromUTF8(text));
    }
    return texts;
}

} // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "skin_list_bench: no display\n");
        return 2;
    }
    wxInitAllImageHandlers();

    DravCfg* window = CreateMainWindow();
    // No game folder here: skip the start-up checks and open the skin page directly.
    window->StartTimer().Stop();
    window->Show();
    // Opens the skin page from the main page, then shows the list and the preview so the layout
    // already holds them before any timing.
    window->SwitchPage(*window->Main(), *window->Skin());
    Named<wxBitmapButton>(window->Skin(), "Preview")->Show();
    Named<wxListBox>(window->Skin(), "List")->Show();
    window->Layout();
    Settle();

    // Before every run, this resets the page to Player, so each timed step fills the list starting
    // from the same state.
    const auto fromPlayer = [window] { Choose(*window, PedType::Player); };
    const wxArrayString normal = NormalTexts();

    const double handler = MedianMs(fromPlayer, [window] { Choose(*window, PedType::Normal); });
    auto* pedType = Named<wxChoice>(window->Skin(), "PedType");
    auto* list = Named<wxListBox>(window->Skin(), "List");
    // Set() replaces all the items in a single call. The step then makes the same selection and
    // shows the same picture as the handler.
    const double bulk = MedianMs(fromPlayer, [window, pedType, list, &normal] {
        pedType->SetSelection(static_cast<int>(PedType::Normal));
        list->Set(normal);
        list->SetSelection(0);
        window->Skin()->ShowSkinPicture(GetSkinPictureNumber(PedType::Normal, 0));
    });
    // For reference: the same appends without freezing the list.
    const double unfrozen = MedianMs(fromPlayer, [window, pedType, list, &normal] {
        pedType->SetSelection(static_cast<int>(PedType::Normal));
        list->Clear();
        for (const wxString& text : normal) {
            list->AppendAndEnsureVisible(text);
        }
        list->SetSelection(0);
        window->Skin()->ShowSkinPicture(GetSkinPictureNumber(PedType::Normal, 0));
    });

    std::printf("Filling the skin list with the %zu normal skins, median of %d runs\n\n",
                normal.size(), Runs);
    std::printf("%-46s %10s %8s\n", "way", "ms", "ratio");
    // Every row is divided by the bulk time, so the bulk row itself reads 1.00x.
    const auto row = [bulk](const char* way, double ms) {
        std::printf("%-46s %10.2f %7.2fx\n", way, ms, ms / bulk);
    };
    row("bulk Set(), select, picture", bulk);
    row("OnPedTypeChoice (frozen, append one by one)", handler);
    row("append one by one, not frozen", unfrozen);

    // The window is destroyed and then settled, so it is really deleted before OnExit and the
    // toolkit cleanup run.
    window->Destroy();
    Settle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
