// Page changes, the title line and the presentation toggle.
#include <wx/panel.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "window_ids.h"

void DravCfg::SetLabelIfChanged(wxStaticText* label, const wxString& text) {
    if (label->GetLabel() != text) {
        label->SetLabel(text);
    }
}

void DravCfg::RestartTitleTimer(int milliseconds) {
    if (m_timerTitle.IsRunning()) {
        m_timerTitle.Stop();
    }
    m_timerTitle.StartOnce(milliseconds);
}

void DravCfg::SwitchPage(wxPanel* pageLeft, wxPanel* pageEntered, int width, int height) {
    HideWithEffect(wxSHOW_EFFECT_BLEND, 200);
    pageLeft->Show(false);
    SetSize(width, height);
    Centre(wxBOTH);
    pageEntered->Show(true);
    ShowWithEffect(wxSHOW_EFFECT_EXPAND, 200);
}

void DravCfg::OnTitleTimer(wxTimerEvent& /*event*/) {}
void DravCfg::OnTogglePresentation(wxMouseEvent& /*event*/) {}
void DravCfg::OnSetKeys(wxCommandEvent& /*event*/) {}
void DravCfg::OnMoreOptions(wxCommandEvent& /*event*/) {}
void DravCfg::OnSelectSkin(wxCommandEvent& /*event*/) {}
void DravCfg::ResetKeysPage() {}
void DravCfg::ResetOtherPage() {}

void DravCfg::OnClose(wxCommandEvent& event) {
    if (event.GetId() == WindowId::ButtonCloseMain) {
        HideWithEffect(wxSHOW_EFFECT_BLEND, 200);
        Close(false);
    }
    SetFocus();
}
