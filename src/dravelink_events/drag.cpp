#include "main_window.h"

void DravCfg::OnDragStart(wxMouseEvent& /*event*/) {}
void DravCfg::OnDragMove(wxMouseEvent& /*event*/) {}
void DravCfg::OnDragEnd(wxMouseEvent& /*event*/) {}
void DravCfg::OnProfileLink(wxCommandEvent& /*event*/) {}
