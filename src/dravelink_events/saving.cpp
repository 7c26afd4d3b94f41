#include "main_window.h"

void DravCfg::OnSave(wxCommandEvent& /*event*/) {}
void DravCfg::OnSaveAndClose(wxCommandEvent& /*event*/) {}
bool DravCfg::WriteSettingsFile() {
    return true;
}
