// Page changes: the window fades out, takes the size of the page entered and expands with it.
#include <wx/stattext.h>

#include "frame/main_frame.h"
#include "pages/main_page.h"
#include "platform/first_focus.h"

void DravCfg::LeavePage(Page& page) {
    HideWithEffect(wxSHOW_EFFECT_BLEND, EffectMs);
    page.Show(false);
}

void DravCfg::ResizeAndCentre(Page& page) {
    SetSize(PageWindowSize(page, page.DesignSize()));
    Centre(wxBOTH);
}

void DravCfg::EnterPage(Page& page) {
    page.Show(true);
    // The frame's sizer skipped the page while it was hidden.
    Layout();
    ShowWithEffect(wxSHOW_EFFECT_EXPAND, EffectMs);
    FocusFirstControlIfNone(this, &page);
}

void DravCfg::SwitchPage(Page& left, Page& entered) {
    LeavePage(left);
    ResizeAndCentre(entered);
    EnterPage(entered);
}

void DravCfg::OpenPage(PageId id) {
    LeavePage(*m_main);
    // A page opened for the first time is built here, while nothing of the window shows.
    Page& page = PageOf(id);
    page.BeforeEnter();
    ResizeAndCentre(page);
    EnterPage(page);
    page.AfterEnter();
}

void DravCfg::ReturnToMain(Page& from, const std::function<void()>& whileHidden) {
    LeavePage(from);
    ResizeAndCentre(*m_main);
    if (whileHidden) {
        whileHidden();
    }
    // A page with a title line may have left a status in it, and in the main page's.
    if (from.TitleLine() != nullptr) {
        m_main->RestoreTitle();
        from.RestoreTitle();
    }
    EnterPage(*m_main);
}
