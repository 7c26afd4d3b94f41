// The tool's only window: a caption-less frame holding the four pages, one shown at a time.
// The frame owns the open settings file and hands it to the pages; it changes pages with their
// transitions, runs the start-up sequence and the saves, and puts a page's title back in its title
// line once a status or help text has had its time. Only the main page is built at start: the
// others are built when first opened, while the window is faded out, so the first picture costs no
// more than the page it shows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "frame/settings_watch.h"
#include "pages/id_sequence.h"
#include "pages/page.h"
#include "settings/settings_file.h"

class KeysPage;
class MainPage;
class OtherPage;
class SkinPage;
class WindowDrag;
class wxEventFilter;

class DravCfg : public wxFrame, public PageHost {
public:
    // Parent, id, position and style are fixed by the window itself; only the title, the
    // size (the main page's size at start, device-independent pixels) and the name are taken
    // from the caller.
    DravCfg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style, const wxString& name);
    ~DravCfg() override;

    SettingsFile& Settings() { return m_settings; }
    // The pages; one not built yet is built now (hidden), as its first opening would.
    MainPage* Main() const { return m_main; }
    KeysPage* Keys();
    OtherPage* Other();
    SkinPage* Skin();
    Page& PageOf(PageId id);
    bool HasBuilt(PageId id) const { return m_pages[Index(id)] != nullptr; }
    wxTimer& StartTimer() { return m_timerStart; }
    wxTimer& TitleTimer() { return m_timerTitle; }
    SettingsFileWatch& Watch() { return *m_watch; }

    // Page change with the fade / resize / expand transition, to the entered page's design size.
    void SwitchPage(Page& left, Page& entered);
    // The window's outer size while the page is shown: the design size (device-independent
    // pixels) scaled for the display, or more where the page's content needs it, so that no
    // control is cut or overlapped whatever the font, the scale or the length of its texts.
    wxSize PageWindowSize(Page& page, const wxSize& design) const;
    // Stops the title timer if it runs, then starts it one-shot with the interval.
    void RestartTitleTimer(int milliseconds);
    // Every page's controls from the settings record, as the start-up load does.
    void FillFromRecord();

    // What the pages ask of the window.
    void OpenPage(PageId page) override;
    void ReturnToMain(Page& from, const std::function<void()>& whileHidden = {}) override;
    void Save() override;
    void SaveAndQuit() override;
    void Quit() override;
    void KeepStatusShown() override;
    void KeepHelpShown() override;
    void RecordChanged(Page& by, const std::vector<std::string>& keys) override;

private:
    static std::size_t Index(PageId id) { return static_cast<std::size_t>(id); }
    // The pages built so far, in id order.
    std::vector<Page*> BuiltPages() const;
    // Builds the page with the ids set aside for it, fills it as the record has been shown so
    // far and puts it in its place in the window, hidden.
    Page& Build(PageId id);
    // Sets the built pages' controls of these settings from the record, but those of the page
    // `except`; a page built later shows them as well.
    void FillSettings(const std::vector<std::string>& keys, const Page* except = nullptr);

    // The three steps of a page change: fade the window out and hide the page; resize the
    // (invisible) window for the page entered and centre it; show the page and expand.
    void LeavePage(Page& page);
    void ResizeAndCentre(Page& page);
    void EnterPage(Page& page);
    // Writes every setting (those another program changed meanwhile, and the user did not, it
    // takes from the file instead); false (after telling the user) when the file could not be
    // written.
    bool WriteSettingsFile();
    // What a save writes: the main page's controls, which are the live values of their
    // settings, and the record for every other setting.
    ModSettingsRecord ValuesToSave() const;
    // Takes what another program changed in the settings file (settings_watch.h tells when);
    // the user's pending edits stay.
    SettingsFileWatch::Outcome TakeOutsideChanges();
    // The title line of the page shown, or nullptr (the skin page has none).
    wxStaticText* ShownTitleLine() const;

    void OnStartTimer(wxTimerEvent& event);
    void OnTitleTimer(wxTimerEvent& event);
    void OnFrameHover(wxMouseEvent& event);

    SettingsFile m_settings;
    // Where Windows would keep the game's settings, should the system refuse a write in the game
    // folder (game_copy.h); empty where that does not apply or the copy is in use.
    std::optional<std::string> m_gameCopy;
    MainPage* m_main = nullptr;
    std::array<Page*, 4> m_pages{}; // by PageId; nullptr until built
    // The ids of each page built later, set aside in id order when the window is made.
    std::array<IdSequence, 4> m_pageIds;
    // Whether the pages have shown the whole record (the start-up load, a save that took
    // another program's values); until then a page keeps its initial values but for the
    // settings named since, which a page built later fills as well.
    bool m_recordShown = false;
    std::vector<std::string> m_settingsShown;
    wxTimer m_timerStart;
    wxTimer m_timerTitle;
    std::unique_ptr<SettingsFileWatch> m_watch;
    std::unique_ptr<WindowDrag> m_drag;
    // Enter and leave events for the labels and drop-downs, where the toolkit gives them none.
    std::unique_ptr<wxEventFilter> m_windowlessCrossing;
};
