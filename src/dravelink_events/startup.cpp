#include "main_window.h"

void DravCfg::OnStartTimer(wxTimerEvent& /*event*/) {
    SetFocus();
    ShowWithEffect(wxSHOW_EFFECT_EXPAND, 200);
}
