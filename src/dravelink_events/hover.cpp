#include "main_window.h"

void DravCfg::OnControlHover(wxMouseEvent& /*event*/) {}
