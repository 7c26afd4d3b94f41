// Notices changes another program (the mod's in-game options panel, an editor) makes to the
// settings file while the window is open, and has the owner look at the file once they have
// settled.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <wx/event.h>
#include <wx/timer.h>

class IdSequence;
class wxFileSystemWatcherBase;
class wxFileSystemWatcherEvent;

class SettingsFileWatch : public wxEvtHandler {
public:
    // What the owner made of the file.
    enum class Outcome {
        Done,           // nothing more to do until the file changes again
        ReadAgainLater, // caught in the middle of a rewrite: look again a little later
    };
    using Look = std::function<Outcome()>;

    // The watch's timers take the next ids of the sequence.
    SettingsFileWatch(IdSequence& ids, Look look);
    ~SettingsFileWatch() override;

    // Starts watching the file at `path` (UTF-8), and only it: through the system's watch of its
    // folder where there is one, else by a light poll of the file's size and time. Needs the
    // running event loop.
    void Start(const std::string& path);
    // Whether the system's watch serves (false: the poll does, or nothing has started).
    bool UsesSystemWatch() const { return m_system != nullptr; }
    // How often the owner has looked at the file so far.
    int Looks() const { return m_looks; }

private:
    void Stop();
    // What the poll compares: whether the file is there, its size and its time.
    struct Fingerprint {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const Fingerprint&) const = default;
    };
    Fingerprint FingerprintNow() const;
    bool StartSystemWatch();
    // Another change: the look waits until none has come for a while.
    void Changed();
    void OnFileSystemEvent(wxFileSystemWatcherEvent& event);
    void OnSettled(wxTimerEvent& event);
    void OnPoll(wxTimerEvent& event);

    Look m_look;
    std::filesystem::path m_path;
    std::unique_ptr<wxFileSystemWatcherBase> m_system;
    wxTimer m_settle;
    wxTimer m_poll;
    Fingerprint m_polled;
    int m_looks = 0;
};
