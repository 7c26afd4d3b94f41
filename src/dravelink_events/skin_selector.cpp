#include "main_window.h"

void DravCfg::RestoreSkinSelection() {}
void DravCfg::ShowLastSkinText() {}
void DravCfg::ShowSkinPicture(int /*pictureNumber*/) {}
void DravCfg::OnPedTypeChoice(wxCommandEvent& /*event*/) {}
void DravCfg::OnSkinListSelect(wxCommandEvent& /*event*/) {}
void DravCfg::OnAcceptSkin(wxCommandEvent& /*event*/) {}
