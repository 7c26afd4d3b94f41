// The tool's only window: a caption-less frame holding the four pages, one shown at a time.
// The frame owns the open settings file and hands it to the pages; it changes pages with their
// transitions, drags the window by the pages' drag surfaces, runs the start-up sequence and the
// saves, and puts a page's title back in its title line once a status or help text has had its
// time.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <wx/frame.h>
#include <wx/timer.h>

#include "frame/settings_watch.h"
#include "pages/page.h"
#include "settings/settings_file.h"

class KeysPage;
class MainPage;
class OtherPage;
class SkinPage;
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
    MainPage* Main() const { return m_main; }
    KeysPage* Keys() const { return m_keys; }
    OtherPage* Other() const { return m_other; }
    SkinPage* Skin() const { return m_skin; }
    Page& PageOf(PageId id) const;
    // In creation order: main, keys, other, skin.
    std::array<Page*, 4> Pages() const;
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
    void OpenProfileLink() override;

private:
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
    void BindDragSurfaces();
    // Takes what another program changed in the settings file (settings_watch.h tells when);
    // the user's pending edits stay.
    SettingsFileWatch::Outcome TakeOutsideChanges();
    // The title line of the page shown, or nullptr (the skin page has none).
    wxStaticText* ShownTitleLine() const;

    void OnStartTimer(wxTimerEvent& event);
    void OnTitleTimer(wxTimerEvent& event);
    void OnFrameHover(wxMouseEvent& event);
    void OnDragStart(wxMouseEvent& event);
    void OnDragMove(wxMouseEvent& event);
    void OnDragEnd(wxMouseEvent& event);
    void OnDragCaptureLost(wxMouseCaptureLostEvent& event);
    // While a surface holds the capture, its page may be where GTK sends the drag's motion.
    void FollowDrag(wxWindow* surface);
    void StopFollowingDrag();
    wxWindow* PageForwardingDragOf(wxWindow* surface) const;
    std::vector<wxWindow*> DragSurfaces() const;

    SettingsFile m_settings;
    MainPage* m_main = nullptr;
    KeysPage* m_keys = nullptr;
    OtherPage* m_other = nullptr;
    SkinPage* m_skin = nullptr;
    wxTimer m_timerStart;
    wxTimer m_timerTitle;
    std::unique_ptr<SettingsFileWatch> m_watch;
    // Pointer position minus window position at the last press on a drag surface.
    wxPoint m_dragOffset{0, 0};
    // Enter and leave events for the labels and drop-downs, where the toolkit gives them none.
    std::unique_ptr<wxEventFilter> m_windowlessCrossing;
};
