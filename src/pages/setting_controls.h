// The controls that show a setting, and the moves of values between them and a record.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/mod_settings.h"

class wxWindow;

// A control and the setting it shows: a check box for a flag, a drop-down for a mode or a
// key (its position), a decimal spin field for a decimal.
struct SettingControl {
    const SettingsKey* setting;
    wxWindow* control;
};

// Whether the control is of the class the setting's form needs.
bool ControlFitsSetting(const SettingControl& c);

// The setting of that key; the key must be in the settings table.
const SettingsKey& SettingOf(std::string_view key);

// Sets the controls from the record. No setter sends a change event; a spin field clamps a
// value outside its range, and a decimal text that is no number shows 0.
void FillControls(std::span<const SettingControl> controls, const ModSettingsRecord& record);

// Takes the controls' values into the record: a flag from its check box, a mode or key
// position from its drop-down's selection, a decimal as the "%1.1f" text of its spin field.
void CommitControls(std::span<const SettingControl> controls, ModSettingsRecord& into);

// The control's value as a text ("1" or "0", the selection, the "%1.1f" of the spin field): two
// texts are equal when the control shows the same value.
std::string ControlValueText(const SettingControl& c);

// The drop-down position of the key setting's default key code.
int DefaultKeyPosition(const SettingsKey& setting);
