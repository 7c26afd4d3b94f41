/*
 * Points a SettingsFile at the copy Windows keeps of its settings path, when the game folder's
 * file is not the one to edit. At start, TakeGameCopy switches to an existing copy and tells the
 * user, or hands back the copy's path for later. After a write was refused, OfferGameCopy asks the
 * user, seeds the copy from the current file and switches to it.
 */
#include "frame/game_copy.h"

#include <filesystem>
#include <system_error>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "settings/virtual_store.h"

std::optional<std::string> TakeGameCopy(SettingsFile& settings) {
    std::optional<std::string> copy = VirtualStoreCopyOf(settings.Path());
    std::error_code error;
    // A filesystem error while checking counts as no copy, so the path comes back for a later
    // offer; an empty optional passes straight through.
    if (!copy || !std::filesystem::exists(ini::PathFromUtf8(*copy), error)) {
        return copy;
    }
    settings.UseFile(*copy);
    wxMessageBox(wxString::Format(_("Windows keeps this game's settings in a copy of its own, "
                                    "and that copy is what the game reads:\n%s\n\nThis tool "
                                    "edits that copy. The file in the game folder is left as "
                                    "it is."),
                                  wxString::FromUTF8(*copy)),
                 _("Dravelink Config Tool"), wxOK | wxICON_INFORMATION | wxCENTRE);
    // Nothing is left to offer, because the settings already use the copy.
    return std::nullopt;
}

bool OfferGameCopy(SettingsFile& settings, const std::string& copy) {
    const int answer =
        wxMessageBox(wxString::Format(_("Windows does not allow this program to write the "
                                        "settings in the game folder.\n\nWindows keeps the "
                                        "game's own settings here instead, and the game reads "
                                        "them from there:\n%s\n\nDo you want to keep the "
                                        "settings there?"),
                                      wxString::FromUTF8(copy)),
                     _("Question"), wxYES_NO | wxCENTRE);
    if (answer != wxYES) {
        return false;
    }
    std::error_code error;
    // The error is not checked here; a folder that cannot be made shows up as the write's failure
    // below, when there is a file to copy.
    std::filesystem::create_directories(ini::PathFromUtf8(copy).parent_path(), error);
    // As Windows does for the game: the copy starts as the file was.
    const ini::Snapshot file = ini::Snapshot::Load(settings.Path());
    // With no file in the game folder, nothing is written, yet the settings still switch to the
    // copy's path.
    if (file.Found()) {
        const ini::WriteResult made = ini::WriteWholeFile(copy, file.Text());
        if (!made.ok) {
            wxLogError(_("The settings could not be saved to %s.\n%s"), wxString::FromUTF8(copy),
                       wxString::FromUTF8(made.error));
            return false;
        }
    }
    settings.UseFile(copy);
    return true;
}
