// Page changes, the title line and the presentation toggle.
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "setting_controls.h"
#include "settings/mod_settings.h"
#include "window_ids.h"

namespace {

// Duration of every show and hide effect, for the frame and for the skin page's controls.
constexpr int EffectMs = 200;
// How long the presentation message stays up before OnTitleTimer puts the page title back.
constexpr int TitleRestoreMs = 3500;

// The window's design size for each page, in device-independent pixels; a page whose content
// needs more gets more.
struct PageSize {
    int width;
    int height;
};
// Each size goes with its page to PageWindowSize, which turns it into the frame size that is
// actually set.
constexpr PageSize MainSize{600, 385};
constexpr PageSize KeysSize{546, 314};
constexpr PageSize OtherSize{510, 270};
constexpr PageSize SkinSize{570, 376};

// The pages with a title line, in the order the title timer looks for the visible one.
struct PageTitle {
    wxPanel* DravCfg::*panel;
    wxStaticText* DravCfg::*label;
    const char* text;
};
// OnTitleTimer restores the title of the first shown page in this order. The main page comes first
// because ReturnToMain always restores its title.
const PageTitle PageTitles[] = {
    {&DravCfg::m_panelMain, &DravCfg::m_staticTextMainTitle, wxTRANSLATE("Mod Options")},
    {&DravCfg::m_panelKeys, &DravCfg::m_staticTextKeysTitle,
     wxTRANSLATE("Configure the Dravelink: Korrith Mod keys")},
    {&DravCfg::m_panelOther, &DravCfg::m_staticTextOtherTitle, wxTRANSLATE("Other Options")},
};

void RestoreTitle(DravCfg& window, const PageTitle& page) {
    DravCfg::SetLabelIfChanged(window.*page.label, wxGetTranslation(page.text));
}

} // namespace

void DravCfg::SetLabelIfChanged(wxStaticText* label, const wxString& text) {
    if (label->GetLabel() != text) {
        label->SetLabel(text);
    }
}

// Stopping first makes every call a fresh countdown, so each hover or toggle pushes the title
// restore back by the full time instead of keeping an earlier deadline.
void DravCfg::RestartTitleTimer(int milliseconds) {
    if (m_timerTitle.IsRunning()) {
        m_timerTitle.Stop();
    }
    m_timerTitle.StartOnce(milliseconds);
}

// The whole frame fades out before the page is hidden, so the page swap and the resize happen
// while nothing is visible.
void DravCfg::LeavePage(wxPanel* page) {
    HideWithEffect(wxSHOW_EFFECT_BLEND, EffectMs);
    page->Show(false);
}

void DravCfg::ResizeAndCentre(wxPanel* page, int width, int height) {
    SetSize(PageWindowSize(page, wxSize(width, height)));
    Centre(wxBOTH);
}

void DravCfg::EnterPage(wxPanel* page) {
    page->Show(true);
    // The frame's sizer skipped the page while it was hidden.
    Layout();
    ShowWithEffect(wxSHOW_EFFECT_EXPAND, EffectMs);
}

// The order matters: first hide the frame and the old page, then size and centre the frame for the
// new page, and only then show the new page and the frame.
void DravCfg::SwitchPage(wxPanel* pageLeft, wxPanel* pageEntered, int width, int height) {
    LeavePage(pageLeft);
    ResizeAndCentre(pageEntered, width, height);
    EnterPage(pageEntered);
}

// whileHidden runs after the frame is hidden and resized but before the main page is shown, so a
// page reset is never seen. The main title is restored first, then the title of the page being
// left, which clears any help text still sitting in that page's label.
void DravCfg::ReturnToMain(wxPanel* page, void (DravCfg::*whileHidden)()) {
    LeavePage(page);
    ResizeAndCentre(m_panelMain, MainSize.width, MainSize.height);
    if (whileHidden != nullptr) {
        (this->*whileHidden)();
    }
    RestoreTitle(*this, PageTitles[0]);
    for (const PageTitle& title : PageTitles) {
        if (this->*title.panel == page) {
            RestoreTitle(*this, title);
        }
    }
    EnterPage(m_panelMain);
}

void DravCfg::OnTitleTimer(wxTimerEvent& /*event*/) {
    for (const PageTitle& page : PageTitles) {
        if ((this->*page.panel)->IsShown()) {
            RestoreTitle(*this, page);
            return;
        }
    }
}

void DravCfg::OnTogglePresentation(wxMouseEvent& /*event*/) {
    // The new flag value only lives in ModSettings here; the title line shows which state is now
    // set until the timer restores it.
    ModSettings.EnableModPresentation = !ModSettings.EnableModPresentation;
    m_staticTextMainTitle->SetLabel(ModSettings.EnableModPresentation
                                        ? _("Mod Presentation Enabled")
                                        : _("Mod Presentation Disabled"));
    RestartTitleTimer(TitleRestoreMs);
}

void DravCfg::OnSetKeys(wxCommandEvent& /*event*/) {
    SwitchPage(m_panelMain, m_panelKeys, KeysSize.width, KeysSize.height);
}

void DravCfg::OnMoreOptions(wxCommandEvent& /*event*/) {
    SwitchPage(m_panelMain, m_panelOther, OtherSize.width, OtherSize.height);
}

void DravCfg::OnSelectSkin(wxCommandEvent& /*event*/) {
    // ShowSkinPicture(0) runs only while the first ped type is selected; any other selection keeps
    // the picture it already shows.
    if (m_choicePedType->GetSelection() == 0) {
        ShowSkinPicture(0);
    }
    SwitchPage(m_panelMain, m_panelSkin, SkinSize.width, SkinSize.height);
    m_bpButtonSkinPreview->ShowWithEffect(wxSHOW_EFFECT_SLIDE_TO_LEFT, EffectMs);
    m_listSkins->ShowWithEffect(wxSHOW_EFFECT_SLIDE_TO_BOTTOM, EffectMs);
}

void DravCfg::ResetKeysPage() {
    FillPage(*this, ModSettings, SettingsPage::Keys);
}

void DravCfg::ResetOtherPage() {
    FillPage(*this, ModSettings, SettingsPage::Other);
}

void DravCfg::OnClose(wxCommandEvent& event) {
    switch (event.GetId()) {
    case WindowId::ButtonCloseMain:
        // Nothing is saved and nothing is asked.
        HideWithEffect(wxSHOW_EFFECT_BLEND, EffectMs);
        // Close(false) is a request that a close handler may still veto.
        Close(false);
        break;
    case WindowId::ButtonCloseKeys:
        ReturnToMain(m_panelKeys, &DravCfg::ResetKeysPage);
        break;
    case WindowId::ButtonCloseOther:
        ReturnToMain(m_panelOther, &DravCfg::ResetOtherPage);
        break;
    case WindowId::BpButtonSkinLogo:
        // Cancel: the selector follows the committed skin; "Last Skin ID" already shows it.
        LeavePage(m_panelSkin);
        RestoreSkinSelection();
        ResizeAndCentre(m_panelMain, MainSize.width, MainSize.height);
        EnterPage(m_panelMain);
        // Hidden so that the next visit slides them in again.
        m_bpButtonSkinPreview->Show(false);
        m_listSkins->Show(false);
        break;
    default:
        break;
    }
    // Every case ends here, unknown ids included, so focus always returns to the frame.
    SetFocus();
}
