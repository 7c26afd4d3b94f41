/*
 * Moves setting values between a record and the controls that show them, choosing the conversion
 * by the control's class: a check box holds a flag, a drop-down's selection holds a number, and a
 * spin field holds a decimal kept as text. Each setting's RecordField gives member pointers into
 * ModSettingsRecord; FillControls reads through them and CommitControls writes through them.
 * ControlValueText gives the same values as text, so two readings compare as strings.
 * ControlFitsSetting tells whether a control's class matches its setting's form.
 */
#include "pages/setting_controls.h"

#include <charconv>
#include <cstring>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/debug.h>
#include <wx/spinctrl.h>

#include "settings/decimal_text.h"
#include "settings/key_codes.h"

const SettingsKey& SettingOf(std::string_view key) {
    const SettingsKey* setting = FindSettingsKey(key);
    // An unknown key fails the check and falls back to the table's first entry, so the caller
    // still gets a valid reference.
    wxCHECK_MSG(setting != nullptr, SettingsKeys().front(), "a page names an unknown setting");
    return *setting;
}

bool ControlFitsSetting(const SettingControl& c) {
    switch (c.setting->form) {
    case ValueForm::Flag:
        return dynamic_cast<const wxCheckBox*>(c.control) != nullptr;
    case ValueForm::Mode:
    case ValueForm::KeyCode:
        return dynamic_cast<const wxChoice*>(c.control) != nullptr;
    case ValueForm::Decimal:
        return dynamic_cast<const wxSpinCtrlDouble*>(c.control) != nullptr;
    default:
        return false; // skins are shown by the skin page's selector, not by one control
    }
}

void FillControls(std::span<const SettingControl> controls, const ModSettingsRecord& record) {
    // A control of none of the three classes is skipped, and its record field stays as it was.
    for (const SettingControl& c : controls) {
        const RecordField& f = c.setting->field;
        if (auto* check = dynamic_cast<wxCheckBox*>(c.control)) {
            check->SetValue(record.*f.flag);
        } else if (auto* choice = dynamic_cast<wxChoice*>(c.control)) {
            choice->SetSelection(record.*f.number);
        } else if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(c.control)) {
            // The decimal is stored as text in the record and parsed into a number for the spin
            // field.
            spin->SetValue(ParseDecimal(record.*f.text));
        }
    }
}

void CommitControls(std::span<const SettingControl> controls, ModSettingsRecord& into) {
    for (const SettingControl& c : controls) {
        const RecordField& f = c.setting->field;
        if (const auto* check = dynamic_cast<const wxCheckBox*>(c.control)) {
            into.*f.flag = check->GetValue();
        } else if (const auto* choice = dynamic_cast<const wxChoice*>(c.control)) {
            into.*f.number = choice->GetSelection();
        } else if (const auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(c.control)) {
            // The reverse of the fill: the spin field's number goes back into the record as text.
            into.*f.text = FormatDecimal(spin->GetValue());
        }
    }
}

std::string ControlValueText(const SettingControl& c) {
    if (const auto* check = dynamic_cast<const wxCheckBox*>(c.control)) {
        return check->GetValue() ? "1" : "0";
    }
    if (const auto* choice = dynamic_cast<const wxChoice*>(c.control)) {
        return std::to_string(choice->GetSelection());
    }
    if (const auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(c.control)) {
        return FormatDecimal(spin->GetValue());
    }
    // Any other control gives an empty text.
    return {};
}

int DefaultKeyPosition(const SettingsKey& setting) {
    int code = 0;
    const char* text = setting.defaultText;
    // When the default text is not a number, from_chars leaves code at 0. For a default of "45",
    // code becomes 45.
    std::from_chars(text, text + std::strlen(text), code);
    return GetGTAVKey(code, true).value;
}
