// The save buttons: writing the settings file and committing the keys and flight pages.
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "seams.h"
#include "setting_controls.h"
#include "settings/ini_file.h"
#include "settings/mod_settings.h"
#include "window_ids.h"

namespace {

constexpr unsigned WritePauseMs = 1000;
constexpr unsigned ClosePauseMs = 500;
constexpr int TitleRestoreMs = 3500;

// What a save writes: the main page's controls, which are the live values of their keys, and
// the record for every other key.
ModSettingsRecord ValuesToSave(const DravCfg& window) {
    ModSettingsRecord values = ModSettings;
    CommitPage(window, values, SettingsPage::Main);
    return values;
}

// Pauses block the event loop, so a status text is painted at once or not before the pause ends.
void ShowStatusNow(wxStaticText* label, const wxString& text) {
    label->SetLabel(text);
    label->Update();
}

void ReportWriteFailure(const std::string& reason) {
    wxFileName file(wxString::FromUTF8(SettingsFilePath()));
    file.MakeAbsolute();
    wxLogError(_("The settings could not be saved to %s.\n%s"), file.GetFullPath(),
               wxString::FromUTF8(reason));
}

// The pages that edit the record: their "Save and Close", title line, settings and panel.
struct EditorPage {
    int saveAndClose;
    wxStaticText* DravCfg::*title;
    SettingsPage page;
    wxPanel* DravCfg::*panel;
};
const EditorPage EditorPages[] = {
    {WindowId::ButtonSaveCloseKeys, &DravCfg::m_staticTextKeysTitle, SettingsPage::Keys,
     &DravCfg::m_panelKeys},
    {WindowId::ButtonSaveCloseOther, &DravCfg::m_staticTextOtherTitle, SettingsPage::Other,
     &DravCfg::m_panelOther},
};

} // namespace

bool DravCfg::WriteSettingsFile() {
    ShowStatusNow(m_staticTextMainTitle, _("Writing the dravelink.ini file..."));
    // All 34 keys in one replacement of the file, so a failure leaves the old file whole. The
    // keys to write are chosen on the bytes the write replaces: what another program changed
    // since the tool last read or wrote the file, and the user did not, stays.
    const SettingsWrites save = ComposeSave(ValuesToSave(*this));
    for (const std::string& error : save.errors) {
        wxLogError("%s", wxString::FromUTF8(error));
    }
    SavePlan plan;
    std::string written;
    const ini::WriteResult result = ini::UpdateStrings(
        SettingsFilePath(),
        [&](const std::string* now) {
            plan = PlanSave(m_knownSettingsFile, now, save.writes);
            return plan.writes;
        },
        &written);
    seams::Pause(WritePauseMs);
    if (!result.ok) {
        ShowStatusNow(m_staticTextMainTitle, _("Settings NOT Saved!"));
        ReportWriteFailure(result.error);
        return false;
    }
    if (plan.keptFromFile.empty()) {
        ShowStatusNow(m_staticTextMainTitle, _("Settings Saved!"));
    } else {
        // The controls show the other program's values now; the file holds the user's too.
        for (const std::string& error :
             LoadSettings(ini::Snapshot::FromText(written), ModSettings)) {
            wxLogError("%s", wxString::FromUTF8(error));
        }
        FillControls();
        ShowStatusNow(m_staticTextMainTitle,
                      _("Settings Saved! Another program's changes were kept."));
    }
    RememberSettingsFile(true, std::move(written));
    return true;
}

void DravCfg::RememberSettingsFile(bool existed, std::string bytes) {
    m_knownSettingsFile = {existed, std::move(bytes), ComposeSave(ValuesToSave(*this)).writes};
}

void DravCfg::OnSave(wxCommandEvent& /*event*/) {
    WriteSettingsFile();
    RestartTitleTimer(TitleRestoreMs);
}

void DravCfg::OnSaveAndClose(wxCommandEvent& event) {
    if (event.GetId() == WindowId::ButtonSaveCloseMain) {
        // After a failed write the window stays, so the cause can be fixed and saved again.
        if (WriteSettingsFile()) {
            seams::Pause(ClosePauseMs);
            HideWithEffect(wxSHOW_EFFECT_BLEND, 200);
            Close(false);
        }
        return;
    }
    // The keys and flight pages keep their values in memory until a save writes them.
    for (const EditorPage& editor : EditorPages) {
        if (event.GetId() == editor.saveAndClose) {
            ShowStatusNow(this->*editor.title, _("Settings Saved on Memory!"));
            CommitPage(*this, ModSettings, editor.page);
            seams::Pause(ClosePauseMs);
            ReturnToMain(this->*editor.panel);
            SetFocus();
        }
    }
}
