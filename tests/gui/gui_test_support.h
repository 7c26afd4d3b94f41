// Shared pieces of the window tests: a test application, waiting on the event loop, captured
// error logs, answered message boxes and temporary game folders.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/testing.h>

#include "pages/page.h"

class DravCfg;
class wxButton;
class wxChoice;
enum class PageId;
class wxUIActionSimulator;

// A modal box nobody expected fails the running test instead of asserting.
class GTestModalHook : public wxTestingModalHook {
public:
    // wxTEST_DIALOG passes the place it is used at.
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& failure) override { ADD_FAILURE() << failure.utf8_string(); }
};
#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook

// Test failures show texts as text rather than as lists of characters.
inline void PrintTo(const wxString& text, std::ostream* out) {
    *out << '"' << text.utf8_string() << '"';
}

inline void PrintTo(const wxPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace guitest {

// Lets the event loop run until the condition holds or the time runs out; true if it held.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// Lets the event loop handle whatever is pending, for about the given time.
void RunFor(int milliseconds);
// Lets the event loop run until the display has handled every request made so far and nothing
// is left to handle (the events they caused included); true if that came within the time.
bool RunUntilIdle(int timeoutMs = 5000);
// How long a check that something does not happen watches for it: 500 ms, times
// DRAVELINK_SLOWDOWN on a machine that much slower.
int QuietMs();
// Lets the event loop run for QuietMs() while the condition holds; true if it held throughout.
bool StaysTrue(const std::function<bool()>& condition, int durationMs = QuietMs());

// Collects what the program sends to the error log while it lives.
class LogCapture : public wxLog {
public:
    LogCapture();
    ~LogCapture() override;
    std::vector<std::string> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
};

// Replaces the pause and browser seams: pauses are recorded and return at once, web addresses
// are recorded instead of opened.
class SeamRecorder {
public:
    SeamRecorder();
    ~SeamRecorder();
    std::vector<unsigned> pauses;
    std::vector<std::string> openedAddresses;
    // Runs inside every pause, in place of sleeping (for example to take a screenshot).
    std::function<void(unsigned)> duringPause;
};

// A temporary game folder (data/script/main.scm, cleo.asi, cleo/dravelink.ini) with the working
// directory set to its subfolder "tool", where the program is meant to sit.
class GameFolder {
public:
    struct Options {
        bool cleoAsi = true;
        bool mainScm = true;
        bool cleoFolder = true;
        // cleo/dravelink.ini holding the default text, as after an earlier run of the tool
        // (the start-up then asks nothing); needs cleoFolder.
        bool settingsFile = true;
    };
    GameFolder();
    explicit GameFolder(Options options);
    ~GameFolder();
    std::filesystem::path root;
    std::filesystem::path settingsFile() const { return root / "cleo" / "dravelink.ini"; }
    void writeSettings(const std::string& bytes) const;
    std::string readSettings() const;

private:
    std::filesystem::path m_previousDir;
};

// The main window as the application creates it (hidden until its start-up timer runs).
DravCfg* CreateWindow();
// Creates the window and runs the event loop until the start-up sequence has shown it.
DravCfg* CreateShownWindow();
// Destroys the window and lets the event loop finish the deletion.
void DestroyWindow(DravCfg* window);

// The status or help text the title line holds before the shown page's title comes back: how
// long it was asked to stay (0 when no text is held, -1 when the hold would repeat). End ends it
// at once, as if that time had passed; Drop forgets it and leaves the text (for a test's setup).
// The one place the tests know how the window times the hold.
int TitleHoldMs(DravCfg* window);
void EndTitleHold(DravCfg* window);
void DropTitleHold(DravCfg* window);

// Fails the running test with every fault DisplayFitProblems (display_fit.h) finds on the
// shown page: a control cut, overlapped or outside its page or window.
void ExpectPageFits(wxWindow* page);
// The same with each of the main page's help texts in its title line in turn (the pointer
// over the control each describes); the title is put back afterwards.
void ExpectMainHelpTextsFit(DravCfg* window);

// The page's control of that window name (as the window map names it: "SetKeys", "Close",
// "Preview"...); fails the test when the page has no such control of that class.
wxWindow* NamedWindow(const wxWindow* page, const char* name);
template <class Control = wxWindow> Control* Named(const wxWindow* page, const char* name) {
    auto* control = dynamic_cast<Control*>(NamedWindow(page, name));
    if (control == nullptr) {
        ADD_FAILURE() << name << " is not of the expected class";
    }
    return control;
}
// The page's control of a setting, by the setting's key.
template <class Control> Control* ControlFor(const Page* page, std::string_view key) {
    return dynamic_cast<Control*>(page->ControlOf(key));
}
// The four pages, in id order, every one built.
std::array<Page*, 4> AllPages(DravCfg* window);

// The main page's button that opens the page, and the page's own way back to the main page
// (its "Close", the skin page's logo).
wxButton* OpenerOf(DravCfg* window, PageId page);
wxWindow* CloserOf(DravCfg* window, PageId page);

// Picks the drop-down's entry as a user does: the selection, then the event the choice sends.
void Choose(wxChoice* choice, int position);
// A click with the real pointer, through the X server.
void RealClick(wxWindow* control);
// The default settings text with some "key=value" lines replaced.
std::string DefaultWith(const std::vector<std::pair<std::string, std::string>>& lines);

// Sends a command event as the control would when the user uses it.
void Click(wxWindow* control);
void SendMouse(wxWindow* window, wxEventType type);

// Moves the real pointer (XTest on X) and waits until the display reports it there and the
// events it caused have been handled.
void MovePointer(wxUIActionSimulator& sim, wxPoint to);
// The middle of a control on the screen, taken from where it is now.
wxPoint ScreenCentre(const wxWindow* control);

std::string ReadFile(const std::filesystem::path& path);
// The built default settings text, for comparisons.
std::string DefaultSettingsText();

} // namespace guitest
