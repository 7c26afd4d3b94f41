// What every page of the window shares: its place in the window, its settings, its title
// line and help texts, and what it asks of the window that holds it.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/panel.h>

#include "pages/setting_controls.h"

class IdSequence;
class SettingsFile;
class wxStaticText;

enum class PageId { Main, Keys, Other, Skin };

class Page;

// What a page asks of the window that holds it.
class PageHost {
public:
    // The length of the window's and controls' show and hide effects.
    static constexpr int EffectMs = 200;
    // How long "Save and Close" waits with its status shown before the window moves on.
    static constexpr unsigned ClosePauseMs = 500;
    // What every enter or leave of a described control costs, even when nothing changes.
    static constexpr unsigned HoverPauseMs = 10;

    virtual ~PageHost() = default;
    // From the main page to another, with the fade, resize and expand of a page change.
    virtual void OpenPage(PageId page) = 0;
    // Back to the main page from `from`; whileHidden runs while the window is faded out.
    virtual void ReturnToMain(Page& from, const std::function<void()>& whileHidden = {}) = 0;
    // "Save": writes the settings file, with its status in the main page's title line.
    virtual void Save() = 0;
    // The main page's "Save and Close": writes the file and, if it was written, quits.
    virtual void SaveAndQuit() = 0;
    // Fades the window out and ends the program, saving nothing.
    virtual void Quit() = 0;
    // Keeps a status, or a help text, in a title line for a while before the page's title
    // comes back.
    virtual void KeepStatusShown() = 0;
    virtual void KeepHelpShown() = 0;
    // The page has changed these settings (keys) in the record: the other pages show them.
    virtual void RecordChanged(Page& by, const std::vector<std::string>& keys) = 0;
};

// A help text of a control: shown in the page's title line while the pointer is over it.
struct HelpText {
    wxWindow* control;
    const char* text; // untranslated
};

class Page : public wxPanel {
public:
    // Creates the panel with the next id of the sequence; a page other than the main page
    // starts hidden.
    Page(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings, PageId id);

    PageId Id() const { return m_pageId; }
    // The window's design size while the page is shown, in device-independent pixels; a page
    // whose content needs more gets more.
    virtual wxSize DesignSize() const = 0;
    // Where a press starts dragging the window.
    virtual std::vector<wxWindow*> DragSurfaces() const = 0;

    // Sets the controls from the settings record: at start-up, on "Close", and when the
    // record takes another program's values.
    virtual void FillFromRecord();
    // Sets the controls of these settings (keys) from the record: those another program
    // changed. A page keeps an edit the user has not yet kept.
    virtual void FillSettings(const std::vector<std::string>& keys);
    // Takes the values of the controls into the record.
    void CommitTo(ModSettingsRecord& into) const;

    // The title line, or nullptr on a page without one, and putting its title back.
    wxStaticText* TitleLine() const { return m_title; }
    void RestoreTitle();

    // The controls that show settings, and the control of one setting (nullptr if the page
    // shows no such setting).
    std::span<const SettingControl> SettingControls() const { return m_settingControls; }
    wxWindow* ControlOf(std::string_view key) const;
    std::span<const HelpText> HelpTexts() const { return m_helpTexts; }

    // How the page takes its place in the window's page sizer.
    virtual int FrameProportion() const { return 0; }
    virtual int FrameFlags() const { return wxEXPAND | wxFIXED_MINSIZE; }

    // Steps of the page change: before it starts, and once the page is shown.
    virtual void BeforeEnter() {}
    virtual void AfterEnter() {}

protected:
    int NextId();
    PageHost& Host() { return m_host; }
    SettingsFile& Settings() { return m_settings; }

    // The page's title line and its title (untranslated); the line is the page's own status
    // line too.
    void SetTitleLine(wxStaticText* line, const char* title);
    // The control shows the setting of that key.
    void ShowsSetting(wxWindow* control, std::string_view key);
    // Help text for the control; footer buttons also keep it shown when the pointer leaves.
    void Describe(wxWindow* control, const char* text, bool keepOnLeave = false);
    // Gives the page its sizer and fits the page to it, once its controls are built.
    void FinishLayout(wxSizer* sizer);
    // Window names for the controls that the tests and the window map find by name.
    static void NameWindows(std::initializer_list<std::pair<wxWindow*, const char*>> named);

private:
    void OnDescribedEnter(wxMouseEvent& event);
    void OnDescribedLeave(wxMouseEvent& event);

    PageId m_pageId;
    IdSequence& m_ids;
    PageHost& m_host;
    SettingsFile& m_settings;
    wxStaticText* m_title = nullptr;
    const char* m_titleText = nullptr;
    std::vector<SettingControl> m_settingControls;
    std::vector<HelpText> m_helpTexts;
};

// Sets the label's text only when it differs from the current one.
void SetLabelIfChanged(wxStaticText* label, const wxString& text);
// Sets the label's text and paints it at once: a pause that follows blocks the event loop.
void ShowStatusNow(wxStaticText* label, const wxString& text);
