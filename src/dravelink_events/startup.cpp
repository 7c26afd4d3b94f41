// The start-up sequence: game folder checks, the settings file, the load into the controls.
#include <algorithm>
#include <string>
#include <string_view>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>

#include "dravelink_events/page_fields.h"
#include "main_window.h"
#include "resources/embedded_resources.h"
#include "settings/decimal_text.h"
#include "settings/ini_file.h"
#include "settings/mod_settings.h"

namespace {

// Paths are written with '/' and take the platform's separator.
wxString NativePath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return wxString::FromUTF8(path);
}

// A folder counts as well as a file.
bool EntryExists(const wxString& path) {
    return wxFileName::Exists(path, wxFILE_EXISTS_ANY);
}

// Exit status of a start outside a game folder: a mistake of placement, told to the user,
// not a crash (the fatal-error log would abort and leave a core).
constexpr int NotAGameFolderStatus = 3;

// False when the program does not sit in a subfolder of the game: the user has been told and
// the main loop ends with NotAGameFolderStatus, the window never shown.
bool CheckGameFolder() {
    const bool cleo = EntryExists(NativePath("../cleo.asi"));
    if (!cleo && !EntryExists(NativePath("../data/script/main.scm"))) {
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
// cannot be written whole (a full disk, a failing flush) leaves no file behind.
void CreateSettingsFile() {
    const EmbeddedResource text = FindEmbeddedResource("DRAVELINKCFG");
    if (!text) {
        wxLogError("%s", _("Configuration file creation failed.\nThe default settings are "
                           "missing from the program; please download it again."));
        return;
    }
    const ini::WriteResult result = ini::WriteWholeFile(
        SettingsFilePath(), std::string_view(reinterpret_cast<const char*>(text.data), text.size));
    if (!result.ok) {
        wxLogError(_("Configuration file creation failed.\n%s"), wxString::FromUTF8(result.error));
    }
}

void OfferSettingsFile() {
    const int answer = wxMessageBox(_("Configuration file not found!\n\nDo you want to create it?"),
                                    _("Question"), wxYES_NO | wxCENTRE);
    if (answer == wxYES) {
        CreateSettingsFile();
    }
}

using R = ModSettingsRecord;
using CheckFill = page_fields::FlagField;
using ChoiceFill = page_fields::KeyChoiceField;

const CheckFill ModChecks[] = {
    {&DravCfg::m_checkEnableMod, &R::EnableMod},
    {&DravCfg::m_checkUseGamepad, &R::UseGamepad},
    {&DravCfg::m_checkSwapMode, &R::SwapMode},
    {&DravCfg::m_checkPossessCurse, &R::PossessCurse},
    {&DravCfg::m_checkInmortalPossessCurse, &R::InmortalPossessCurse},
};
const CheckFill BehaviourChecks[] = {
    {&DravCfg::m_checkLegalAssassinMode, &R::LegalAssassinMode},
    {&DravCfg::m_checkPedPersonality, &R::PedPersonality},
    {&DravCfg::m_checkSetLastSkinOnLoad, &R::SetLastSkinOnLoad},
    {&DravCfg::m_checkFlightFireEffect, &R::FlightFireEffect},
    {&DravCfg::m_checkFlightSetImmunities, &R::FlightSetImmunities},
    {&DravCfg::m_checkOldCJSwapFailAnim, &R::OldCJSwapFailAnim},
    {&DravCfg::m_checkDeadEffect, &R::EnableDeadEffect},
};
const CheckFill PedChecks[] = {
    {&DravCfg::m_checkCJPedBehaviorMode, &R::CJPedBehaviorMode},
    {&DravCfg::m_checkRemovePedGenderLimits, &R::RemovePedGenderLimits},
    {&DravCfg::m_checkPedMode18Plus, &R::PedMode18Plus},
};
const ChoiceFill KeyChoices[] = {
    {&DravCfg::m_choiceDeadPossessionKey, &R::DeadPossessionKey},
    {&DravCfg::m_choiceSwapKey, &R::SwapKey},
    {&DravCfg::m_choiceCJKey, &R::CJkey},
    {&DravCfg::m_choiceFlightKey, &R::FlightKey},
    {&DravCfg::m_choiceFlightHighKey, &R::FlightHighKey},
    {&DravCfg::m_choiceIncreaseHeightKey, &R::IncreaseHeightKey},
    {&DravCfg::m_choiceDecreaseHeightKey, &R::DecreaseHeightKey},
    {&DravCfg::m_choiceExitFlightModeKey, &R::ExitFlightModeKey},
};

// None of these setters sends a change event; the spin fields clamp to their range.
template <std::size_t N> void Fill(DravCfg& window, const CheckFill (&rows)[N]) {
    for (const CheckFill& row : rows) {
        (window.*row.control)->SetValue(ModSettings.*row.flag);
    }
}
template <std::size_t N> void Fill(DravCfg& window, const ChoiceFill (&rows)[N]) {
    for (const ChoiceFill& row : rows) {
        (window.*row.control)->SetSelection(ModSettings.*row.position);
    }
}
template <std::size_t N>
void Fill(DravCfg& window, const std::array<page_fields::DecimalField, N>& rows) {
    for (const page_fields::DecimalField& row : rows) {
        (window.*row.control)->SetValue(ParseDecimal(ModSettings.*row.text));
    }
}

} // namespace

void DravCfg::FillControls() {
    DravCfg& window = *this;
    Fill(window, ModChecks);
    window.m_choicePossessionMode->SetSelection(ModSettings.PossessionMode);
    Fill(window, BehaviourChecks);
    window.m_spinDeadEffectSpeed->SetValue(ParseDecimal(ModSettings.DeadEffectSpeed));
    window.RestoreSkinSelection();
    window.ShowLastSkinText();
    Fill(window, PedChecks);
    Fill(window, KeyChoices);
    Fill(window, page_fields::OtherPageDecimals);
    window.m_checkUseFlightCamera->SetValue(ModSettings.UseFlightCamera);
}

void DravCfg::OnStartTimer(wxTimerEvent& /*event*/) {
    if (!CheckGameFolder()) {
        return;
    }
    const wxString settingsPath = wxString::FromUTF8(SettingsFilePath());
    if (!EntryExists(settingsPath)) {
        OfferSettingsFile();
    }
    // Without a file the record and the controls keep their initial states.
    if (EntryExists(settingsPath)) {
        const ini::Snapshot file = ini::Snapshot::Load(SettingsFilePath());
        for (const std::string& error : LoadSettings(file, ModSettings)) {
            wxLogError("%s", wxString::FromUTF8(error));
        }
        FillControls();
        RememberSettingsFile(file.Found(), file.Text());
    } else {
        RememberSettingsFile(false, {});
    }
    SetFocus();
    // Errors logged above are shown together once the window is up.
    ShowWithEffect(wxSHOW_EFFECT_EXPAND, 200);
}
