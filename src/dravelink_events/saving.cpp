// The save buttons: writing the settings file and committing the keys and flight pages.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "dravelink_events/page_fields.h"
#include "main_window.h"
#include "seams.h"
#include "settings/decimal_text.h"
#include "settings/ini_file.h"
#include "settings/mod_settings.h"
#include "window_ids.h"

namespace {

constexpr unsigned WritePauseMs = 1000;
constexpr unsigned ClosePauseMs = 500;
constexpr int TitleRestoreMs = 3500;

struct MainPageFlag {
    wxCheckBox* DravCfg::*control;
    bool ModSettingsRecord::*value;
};
using R = ModSettingsRecord;
const MainPageFlag MainPageFlags[] = {
    {&DravCfg::m_checkEnableMod, &R::EnableMod},
    {&DravCfg::m_checkUseGamepad, &R::UseGamepad},
    {&DravCfg::m_checkSwapMode, &R::SwapMode},
    {&DravCfg::m_checkPossessCurse, &R::PossessCurse},
    {&DravCfg::m_checkInmortalPossessCurse, &R::InmortalPossessCurse},
    {&DravCfg::m_checkLegalAssassinMode, &R::LegalAssassinMode},
    {&DravCfg::m_checkPedPersonality, &R::PedPersonality},
    {&DravCfg::m_checkSetLastSkinOnLoad, &R::SetLastSkinOnLoad},
    {&DravCfg::m_checkFlightFireEffect, &R::FlightFireEffect},
    {&DravCfg::m_checkFlightSetImmunities, &R::FlightSetImmunities},
    {&DravCfg::m_checkOldCJSwapFailAnim, &R::OldCJSwapFailAnim},
    {&DravCfg::m_checkDeadEffect, &R::EnableDeadEffect},
    {&DravCfg::m_checkCJPedBehaviorMode, &R::CJPedBehaviorMode},
    {&DravCfg::m_checkRemovePedGenderLimits, &R::RemovePedGenderLimits},
};

// What a save writes: the main page's controls, which are the live values of their keys, and
// the record for every other key.
ModSettingsRecord ValuesToSave(const DravCfg& window) {
    ModSettingsRecord values = ModSettings;
    for (const MainPageFlag& flag : MainPageFlags) {
        values.*flag.value = (window.*flag.control)->GetValue();
    }
    values.PossessionMode = window.m_choicePossessionMode->GetSelection();
    values.DeadEffectSpeed = FormatDecimal(window.m_spinDeadEffectSpeed->GetValue());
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

void CommitKeysPage(const DravCfg& window) {
    for (const auto& key : page_fields::KeysPageChoices) {
        ModSettings.*key.position = (window.*key.control)->GetSelection();
    }
}

void CommitOtherPage(const DravCfg& window) {
    for (const auto& decimal : page_fields::OtherPageDecimals) {
        ModSettings.*decimal.text = FormatDecimal((window.*decimal.control)->GetValue());
    }
    for (const auto& flag : page_fields::OtherPageFlags) {
        ModSettings.*flag.flag = (window.*flag.control)->GetValue();
    }
}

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
                      _("Settings Saved! Values another program changed meanwhile were kept."));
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
    switch (event.GetId()) {
    case WindowId::ButtonSaveCloseMain:
        // After a failed write the window stays, so the cause can be fixed and saved again.
        if (WriteSettingsFile()) {
            seams::Pause(ClosePauseMs);
            HideWithEffect(wxSHOW_EFFECT_BLEND, 200);
            Close(false);
        }
        break;
    case WindowId::ButtonSaveCloseKeys:
        ShowStatusNow(m_staticTextKeysTitle, _("Settings Saved on Memory!"));
        CommitKeysPage(*this);
        seams::Pause(ClosePauseMs);
        ReturnToMain(m_panelKeys);
        SetFocus();
        break;
    case WindowId::ButtonSaveCloseOther:
        ShowStatusNow(m_staticTextOtherTitle, _("Settings Saved on Memory!"));
        CommitOtherPage(*this);
        seams::Pause(ClosePauseMs);
        ReturnToMain(m_panelOther);
        SetFocus();
        break;
    default:
        break;
    }
}
