#include "frame/settings_watch.h"

#include <optional>
#include <system_error>
#include <utility>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/fswatcher.h>
#include <wx/log.h>

#include "pages/id_sequence.h"
#include "settings/ini_file.h"

namespace {

// The in-game panel writes key by key, each write a rewrite of the whole file: the look waits
// until the writes have paused this long. A file caught halfway is looked at again after
// RetryMs; where there is no system watch, the file is polled every PollMs.
constexpr int SettleMs = 250;
constexpr int RetryMs = 400;
constexpr int PollMs = 500;

} // namespace

SettingsFileWatch::SettingsFileWatch(IdSequence& ids, Look look) : m_look(std::move(look)) {
    m_settle.SetOwner(this, ids.Next());
    m_poll.SetOwner(this, ids.Next());
    Bind(wxEVT_TIMER, &SettingsFileWatch::OnSettled, this, m_settle.GetId());
    Bind(wxEVT_TIMER, &SettingsFileWatch::OnPoll, this, m_poll.GetId());
}

SettingsFileWatch::~SettingsFileWatch() {
    Stop();
}

void SettingsFileWatch::Stop() {
    m_settle.Stop();
    m_poll.Stop();
    if (m_system) {
        // Ending the system's watch may report (a folder gone meanwhile) to this object while
        // it is half destroyed: nothing may listen any more.
        Unbind(wxEVT_FSWATCHER, &SettingsFileWatch::OnFileSystemEvent, this);
        m_system.reset();
    }
}

void SettingsFileWatch::Start(const std::string& path) {
    Stop();
    m_path = std::filesystem::absolute(ini::PathFromUtf8(path)).lexically_normal();
    if (!StartSystemWatch()) {
        m_polled = FingerprintNow();
        m_poll.Start(PollMs);
    }
}

bool SettingsFileWatch::StartSystemWatch() {
#if wxUSE_FSWATCHER
    // A failure is no error for the user: the poll takes over.
    wxLogNull quiet;
    // The watch hooks into the running event loop. Started where none runs (a handler called
    // from a yield, as in the window tests), it takes one made for the moment: the toolkit's
    // loops share the one place file events come from, so the hook outlives that loop.
    std::optional<wxGUIEventLoop> momentary;
    std::optional<wxEventLoopActivator> active;
    if (wxEventLoopBase::GetActive() == nullptr) {
        active.emplace(&momentary.emplace());
    }
    auto watcher = std::make_unique<wxFileSystemWatcher>();
    watcher->SetOwner(this);
    // The folder, not the file: a save replaces the file, and a watch of the old one would see
    // nothing after it.
    const wxFileName folder = wxFileName::DirName(wxString(m_path.parent_path().native()));
    // Only what changes the file's bytes or its name: a look reads the file, and were reads
    // reported, each look would call for the next one.
    constexpr int Changes = wxFSW_EVENT_CREATE | wxFSW_EVENT_DELETE | wxFSW_EVENT_RENAME |
                            wxFSW_EVENT_MODIFY | wxFSW_EVENT_WARNING | wxFSW_EVENT_ERROR;
    if (!folder.DirExists() || !watcher->Add(folder, Changes)) {
        return false;
    }
    Bind(wxEVT_FSWATCHER, &SettingsFileWatch::OnFileSystemEvent, this);
    m_system = std::move(watcher);
    return true;
#else
    return false;
#endif
}

SettingsFileWatch::Fingerprint SettingsFileWatch::FingerprintNow() const {
    Fingerprint print;
    std::error_code error;
    print.exists = std::filesystem::exists(m_path, error);
    if (print.exists) {
        print.size = std::filesystem::file_size(m_path, error);
        print.time = std::filesystem::last_write_time(m_path, error);
    }
    return print;
}

void SettingsFileWatch::Changed() {
    m_settle.StartOnce(SettleMs);
}

void SettingsFileWatch::OnFileSystemEvent(wxFileSystemWatcherEvent& event) {
    const int change = event.GetChangeType();
    if (change == wxFSW_EVENT_WARNING || change == wxFSW_EVENT_ERROR) {
        // Events were lost: the file may have changed unseen.
        Changed();
        return;
    }
    // In any letter case: the file may come back under another case of its name (any_case.h).
    const wxString name = wxString(m_path.filename().native());
    if (event.GetPath().GetFullName().IsSameAs(name, false) ||
        event.GetNewPath().GetFullName().IsSameAs(name, false)) {
        Changed();
    }
}

void SettingsFileWatch::OnSettled(wxTimerEvent& /*event*/) {
    ++m_looks;
    if (m_look() == Outcome::ReadAgainLater) {
        m_settle.StartOnce(RetryMs);
    }
}

void SettingsFileWatch::OnPoll(wxTimerEvent& /*event*/) {
    const Fingerprint now = FingerprintNow();
    if (now != m_polled) {
        m_polled = now;
        Changed();
    }
}
