// The start-up sequence: game folder checks, the settings file, the load into the controls.
#include <optional>
#include <string>
#include <string_view>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "frame/game_copy.h"
#include "frame/main_frame.h"
#include "platform/start_folder.h"
#include "resources/embedded_resources.h"
#include "settings/ini_file.h"

namespace {

// A folder counts as well as a file.
bool EntryExists(const std::string& path) {
    return wxFileName::Exists(wxString::FromUTF8(path), wxFILE_EXISTS_ANY);
}

// Exit status of a start outside a game folder: a mistake of placement, told to the user,
// not a crash (the fatal-error log would abort and leave a core).
constexpr int NotAGameFolderStatus = 3;

// False when the program does not sit in a subfolder of the game: the user has been told and
// the main loop ends with NotAGameFolderStatus, the window never shown.
bool CheckGameFolder() {
    const bool cleo = GameFolderHas("..", CleoLibrary);
    if (!cleo && !GameFolderHas("..", MainScript)) {
        wxMessageBox(_("This is not a valid GTA San Andreas directory.\nPlease place the "
                       "program in a subfolder within the directory where GTA San "
                       "Andreas is installed"),
                     _("Fatal Error"), wxOK | wxICON_STOP | wxCENTRE);
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
            loop->Exit(NotAGameFolderStatus);
        }
        return false;
    }
    if (!cleo) {
        wxLogError("%s", _("CLEO is not installed!\nPlease install CLEO, the\nmod won't work "
                           "without it!"));
    }
    return true;
}

// Copies the default text byte for byte, by the same replacement as a save: a file that
// cannot be written whole (a full disk, a failing flush) leaves no file behind. Where the system
// refuses it in the game folder and Windows keeps the game's own settings elsewhere
// (`gameCopy`), the user may have it made there.
void CreateSettingsFile(SettingsFile& settings, std::optional<std::string>& gameCopy) {
    const EmbeddedResource text = FindEmbeddedResource("DRAVELINKCFG");
    if (!text) {
        wxLogError("%s", _("Configuration file creation failed.\nThe default settings are "
                           "missing from the program; please download it again."));
        return;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(text.data), text.size);
    ini::WriteResult result = ini::WriteWholeFile(settings.Path(), bytes);
    if (!result.ok && result.refused && gameCopy) {
        if (!OfferGameCopy(settings, *gameCopy)) {
            return;
        }
        gameCopy.reset(); // in use from now on
        result = ini::WriteWholeFile(settings.Path(), bytes);
    }
    if (!result.ok) {
        wxLogError(_("Configuration file creation failed.\n%s"), wxString::FromUTF8(result.error));
    }
}

void OfferSettingsFile(SettingsFile& settings, std::optional<std::string>& gameCopy) {
    const int answer = wxMessageBox(_("Configuration file not found!\n\nDo you want to create it?"),
                                    _("Question"), wxYES_NO | wxCENTRE);
    if (answer == wxYES) {
        CreateSettingsFile(settings, gameCopy);
    }
}

} // namespace

void DravCfg::OnStartTimer(wxTimerEvent& /*event*/) {
    if (!CheckGameFolder()) {
        return;
    }
    m_gameCopy = TakeGameCopy(m_settings);
    if (!EntryExists(m_settings.Path())) {
        OfferSettingsFile(m_settings, m_gameCopy);
    }
    // Without a file the record and the controls keep their initial states.
    if (EntryExists(m_settings.Path())) {
        for (const std::string& error : m_settings.Load()) {
            wxLogError("%s", wxString::FromUTF8(error));
        }
        FillFromRecord();
    }
    m_settings.RememberValues(ValuesToSave());
    m_watch->Start(m_settings.Path());
    SetFocus();
    // Errors logged above are shown together once the window is up.
    ShowWithEffect(wxSHOW_EFFECT_EXPAND, EffectMs);
}
