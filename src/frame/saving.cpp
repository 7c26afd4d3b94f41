// Writing the settings file from the save buttons, with its status in the main page's title.
#include <string>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include "frame/game_copy.h"
#include "frame/main_frame.h"
#include "pages/main_page.h"
#include "platform/seams.h"

namespace {

// The pause after the write, with "Writing..." shown, before the result is.
constexpr unsigned WritePauseMs = 1000;

void ReportWriteFailure(const std::string& path, const std::string& reason) {
    wxFileName file(wxString::FromUTF8(path));
    file.MakeAbsolute();
    wxLogError(_("The settings could not be saved to %s.\n%s"), file.GetFullPath(),
               wxString::FromUTF8(reason));
}

} // namespace

ModSettingsRecord DravCfg::ValuesToSave() const {
    ModSettingsRecord values = m_settings.Record();
    m_main->CommitTo(values);
    return values;
}

bool DravCfg::WriteSettingsFile() {
    wxStaticText* status = m_main->TitleLine();
    ShowStatusNow(status, _("Writing the dravelink.ini file..."));
    SettingsFile::SaveResult save = m_settings.Save(ValuesToSave());
    if (!save.ok && save.refused && m_gameCopy && OfferGameCopy(m_settings, *m_gameCopy)) {
        // From now on the settings are the copy the game reads.
        m_gameCopy.reset();
        m_watch->Start(m_settings.Path());
        save = m_settings.Save(ValuesToSave());
    }
    for (const std::string& error : save.errors) {
        wxLogError("%s", wxString::FromUTF8(error));
    }
    seams::Pause(WritePauseMs);
    if (!save.ok) {
        ShowStatusNow(status, _("Settings NOT Saved!"));
        ReportWriteFailure(m_settings.Path(), save.error);
        return false;
    }
    if (save.keptFromFile.empty()) {
        ShowStatusNow(status, _("Settings Saved!"));
    } else {
        // The record took the other program's values; the file holds the user's too.
        FillFromRecord();
        ShowStatusNow(status, _("Settings Saved! Another program's changes were kept."));
    }
    m_settings.RememberValues(ValuesToSave());
    return true;
}

void DravCfg::Save() {
    WriteSettingsFile();
    KeepStatusShown();
}

void DravCfg::SaveAndQuit() {
    // After a failed write the window stays, so the cause can be fixed and saved again.
    if (WriteSettingsFile()) {
        seams::Pause(ClosePauseMs);
        Quit();
    }
}

void DravCfg::Quit() {
    // Nothing is saved and nothing is asked.
    HideWithEffect(wxSHOW_EFFECT_BLEND, EffectMs);
    Close(false);
}
