// Taking another program's changes of the settings file into the record and the controls,
// with a word in the title line.
#include <string>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include "frame/main_frame.h"

wxStaticText* DravCfg::ShownTitleLine() const {
    for (Page* page : BuiltPages()) {
        if (page->IsShown()) {
            return page->TitleLine();
        }
    }
    return nullptr;
}

SettingsFileWatch::Outcome DravCfg::TakeOutsideChanges() {
    using Kind = SettingsFile::OutsideChange::Kind;
    const SettingsFile::OutsideChange change = m_settings.TakeOutsideChanges(ValuesToSave());
    wxString status;
    switch (change.kind) {
    case Kind::None:
        return SettingsFileWatch::Outcome::Done;
    case Kind::Unsettled:
        return SettingsFileWatch::Outcome::ReadAgainLater;
    case Kind::Gone:
        // The values stay; the next save writes the file anew.
        status = _("The dravelink.ini file was deleted!");
        break;
    case Kind::Read:
        if (change.taken.empty()) {
            return SettingsFileWatch::Outcome::Done; // nothing the tool shows changed
        }
        FillSettings(change.taken);
        // What the controls now show is what the user has not changed.
        m_settings.RememberValuesOf(ValuesToSave(), change.taken);
        for (const std::string& error : change.errors) {
            wxLogError("%s", wxString::FromUTF8(error));
        }
        status = _("Settings Updated from the Game!");
        break;
    }
    if (wxStaticText* title = ShownTitleLine()) {
        title->SetLabel(status);
        KeepStatusShown();
    }
    return SettingsFileWatch::Outcome::Done;
}
