/*
 * Helpers for the window tests. RunUntil pumps the event loop with a timeout, and the waiting
 * helpers are built on it. RAII objects capture wxLog errors, record calls to the pause and
 * browser seams, and create a temporary game folder that is also the working folder. The remaining
 * functions create, drive and inspect the main window. Each RAII object changes process-wide state
 * in its constructor and puts it back in its destructor, so their lifetimes should nest.
 */
#include "gui_test_support.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app.h"
#include "display_fit.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "resources/embedded_resources.h"
#include "platform/seams.h"
#include "settings_lines.h"

namespace fs = std::filesystem;

namespace guitest {

// Checks the condition between rounds. Each round yields without blocking, processes wx's pending
// events, then sleeps 2 ms. The deadline is checked only after a false result, so a condition that
// is already true returns true even with a zero timeout.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void RunFor(int milliseconds) {
    // The condition never holds, so events are pumped for the full duration and the false result
    // is ignored.
    RunUntil([] { return false; }, milliseconds);
}

bool RunUntilIdle(int timeoutMs) {
    // At least one round of the loop: the tests run outside the application's main loop, whose
    // Pending() would always say no.
    bool yielded = false;
    return RunUntil(
        [&yielded] {
            if (!yielded) {
                yielded = true;
                return false;
            }
#ifdef __WXGTK__
            // A round trip: whatever the server sends for the requests so far is on its way.
            gdk_display_sync(gdk_display_get_default());
            // Idle means neither GTK nor wx has anything queued after the sync. Timers that fire
            // later are not waited for.
            return !gtk_events_pending() && !wxTheApp->HasPendingEvents();
#else
            return !wxTheApp->HasPendingEvents();
#endif
        },
        timeoutMs);
}

// 500 ms scaled by DRAVELINK_SLOWDOWN. An unset variable, a factor below 1 and text atof cannot
// parse (read as 0) all give 500. A value of 3 gives 1500.
int QuietMs() {
    const char* slowdown = std::getenv("DRAVELINK_SLOWDOWN");
    const double factor = slowdown != nullptr ? std::atof(slowdown) : 1.0;
    return static_cast<int>(500 * (factor >= 1.0 ? factor : 1.0));
}

// True only if the condition held at every check for the whole duration. RunUntil on its negation
// stops at the first false.
bool StaysTrue(const std::function<bool()>& condition, int durationMs) {
    return !RunUntil([&condition] { return !condition(); }, durationMs);
}

// Becomes the active log target and keeps the previous one, which the destructor reinstates.
LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture() {
    wxLog::SetActiveTarget(m_previous);
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg,
                             const wxLogRecordInfo& /*info*/) {
    // Keeps only records at error level or more severe. Warnings and info are dropped.
    if (level <= wxLOG_Error) {
        errors.push_back(msg.utf8_string());
    }
}

SeamRecorder::SeamRecorder() {
    // The seams capture `this`, so the recorder must stay alive until its destructor resets them
    // to empty functions.
    seams::SetPauseFunction([this](unsigned ms) {
        pauses.push_back(ms);
        // duringPause lets a test act at the moment the code under test pauses.
        if (duringPause) {
            duringPause(ms);
        }
    });
    seams::SetBrowserFunction(
        [this](const wxString& address) { openedAddresses.push_back(address.utf8_string()); });
}

SeamRecorder::~SeamRecorder() {
    seams::SetPauseFunction({});
    seams::SetBrowserFunction({});
}

GameFolder::GameFolder() : GameFolder(Options{}) {}

GameFolder::GameFolder(Options options) {
    // Process id plus a per-process counter keeps each folder distinct. Any leftover folder with
    // the same name is deleted first.
    static int counter = 0;
    root = fs::temp_directory_path() /
           ("dravelink-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root / "tool");
    if (options.mainScm) {
        fs::create_directories(root / "data" / "script");
        std::ofstream(root / "data" / "script" / "main.scm") << "main";
    }
    if (options.cleoAsi) {
        std::ofstream(root / "cleo.asi") << "cleo";
    }
    if (options.cleoFolder) {
        fs::create_directories(root / "cleo");
    }
    // The default settings are written only when the cleo folder was created too.
    if (options.cleoFolder && options.settingsFile) {
        writeSettings(DefaultSettingsText());
    }
    // Relative paths resolve from root/tool until the destructor restores the previous working
    // folder, which it does before deleting root.
    m_previousDir = fs::current_path();
    fs::current_path(root / "tool");
}

GameFolder::~GameFolder() {
    fs::current_path(m_previousDir);
    std::error_code ignored;
    // Removal errors are ignored so the destructor does not throw.
    fs::remove_all(root, ignored);
}

void GameFolder::writeSettings(const std::string& bytes) const {
    std::ofstream(settingsFile(), std::ios::binary) << bytes;
}

std::string GameFolder::readSettings() const {
    return ReadFile(settingsFile());
}

// A missing or unreadable file reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string DefaultSettingsText() {
    const EmbeddedResource text = FindEmbeddedResource("DRAVELINKCFG");
    return std::string(reinterpret_cast<const char*>(text.data), text.size);
}

DravCfg* CreateWindow() {
    return CreateMainWindow();
}

DravCfg* CreateShownWindow() {
    DravCfg* window = CreateMainWindow();
    EXPECT_TRUE(RunUntil([window] { return window->IsShown(); }));
    return window;
}

// Returns 0 when no hold is running, the interval in ms for a one-shot timer, and -1 for a
// repeating one.
int TitleHoldMs(DravCfg* window) {
    const wxTimer& timer = window->TitleTimer();
    if (!timer.IsRunning()) {
        return 0;
    }
    return timer.IsOneShot() ? timer.GetInterval() : -1;
}

// Stops the timer and delivers its event at once, as if the hold had run out.
void EndTitleHold(DravCfg* window) {
    window->TitleTimer().Stop();
    wxTimerEvent event(window->TitleTimer());
    window->GetEventHandler()->ProcessEvent(event);
}

// Unlike EndTitleHold, sends no timer event, so nothing the expiry would trigger runs.
void DropTitleHold(DravCfg* window) {
    window->TitleTimer().Stop();
}

// Pumps events until no top-level window is left, for at most 2 s, because wxWidgets finishes
// destroying top-level windows later.
void DestroyWindow(DravCfg* window) {
    window->Destroy();
    RunUntil([] { return wxTopLevelWindows.empty(); }, 2000);
}

void ExpectPageFits(wxWindow* page) {
    for (const std::string& problem : DisplayFitProblems(page)) {
        ADD_FAILURE() << page->GetName().utf8_string() << " " << page->GetId() << ": " << problem;
    }
}

// SetSelection sends no event, so one is built and processed at once, as a user's choice would be.
void Choose(wxChoice* choice, int position) {
    choice->SetSelection(position);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(position);
    event.SetString(choice->GetString(position));
    choice->GetEventHandler()->ProcessEvent(event);
}

// Moves the real pointer and clicks through the display, unlike Click, which calls the handlers
// directly.
void RealClick(wxWindow* control) {
    wxUIActionSimulator pointer;
    MovePointer(pointer, ScreenCentre(control));
    pointer.MouseClick();
}

std::string DefaultWith(const std::vector<std::pair<std::string, std::string>>& lines) {
    return WithLines(DefaultSettingsText(), lines);
}

wxWindow* NamedWindow(const wxWindow* page, const char* name) {
    wxWindow* found = page->FindWindow(name);
    if (found == nullptr) {
        ADD_FAILURE() << "no window named " << name << " on page " << page->GetId();
    }
    return found;
}

std::array<Page*, 4> AllPages(DravCfg* window) {
    return {window->Main(), window->Keys(), window->Other(), window->Skin()};
}

wxButton* OpenerOf(DravCfg* window, PageId page) {
    switch (page) {
    case PageId::Keys:
        return Named<wxButton>(window->Main(), "SetKeys");
    case PageId::Other:
        return Named<wxButton>(window->Main(), "More");
    case PageId::Skin:
        return Named<wxButton>(window->Main(), "SelectSkin");
    case PageId::Main:
        break;
    }
    return nullptr;
}

wxWindow* CloserOf(DravCfg* window, PageId page) {
    switch (page) {
    case PageId::Keys:
        return Named<wxButton>(window->Keys(), "Close");
    case PageId::Other:
        return Named<wxButton>(window->Other(), "Close");
    case PageId::Skin:
        // The Skin page closes through its logo button.
        return Named<wxBitmapButton>(window->Skin(), "Logo");
    case PageId::Main:
        break;
    }
    // Main gets the Main page's Close button. OpenerOf returns null for Main instead.
    return Named<wxButton>(window->Main(), "Close");
}

void ExpectMainHelpTextsFit(DravCfg* window) {
    wxStaticText* title = window->Main()->TitleLine();
    const wxString shown = title->GetLabel();
    for (const HelpText& help : window->Main()->HelpTexts()) {
        // Puts each help text in the title line in turn and checks that the page still fits. The
        // label shown before is restored afterwards.
        title->SetLabel(wxGetTranslation(help.text));
        SCOPED_TRACE("help text of window " + std::to_string(help.control->GetId()));
        ExpectPageFits(window->Main());
    }
    title->SetLabel(shown);
}

void Click(wxWindow* control) {
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    // Runs only the handler chain, with no focus, pointer or enabled check.
    control->GetEventHandler()->ProcessEvent(event);
}

void SendMouse(wxWindow* window, wxEventType type) {
    wxMouseEvent event(type);
    event.SetId(window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

void MovePointer(wxUIActionSimulator& sim, wxPoint to) {
    sim.MouseMove(to);
    wxYield();
    // Waits up to 1 s for the pointer to be reported at the target.
    RunUntil([to] { return wxGetMousePosition() == to; }, 1000);
    // The motion GTK reports once the pointer is there comes as a hint, and each hint is only
    // followed by the next once the program asks where the pointer is; nothing tells when the
    // last one has come, so the events it causes get a short while of their own.
    RunFor(30);
}

wxPoint ScreenCentre(const wxWindow* control) {
    const wxRect r = control->GetScreenRect();
    // Integer halves round down: a 75x23 rectangle at (100,50) gives (137,61).
    return {r.x + r.width / 2, r.y + r.height / 2};
}

} // namespace guitest
