// The controls that show the settings (the control column of settings_table.inc) and the
// moves of values between them and a settings record.
#pragma once

#include "settings/mod_settings.h"

class DravCfg;
class wxChoice;

// Sets the controls of a page from the record. No setter sends a change event; a spin field
// clamps a value outside its range, and a decimal text that is no number shows 0.
void FillPage(DravCfg& window, const ModSettingsRecord& record, SettingsPage page);

// Takes the values of a page's controls into the record: a flag from its check box, a mode or
// key position from its choice's selection, a decimal as the "%1.1f" text of its spin field.
void CommitPage(const DravCfg& window, ModSettingsRecord& into, SettingsPage page);

// The choice position of the default key code of the setting a key choice shows.
int DefaultKeyPosition(wxChoice* DravCfg::*choice);
