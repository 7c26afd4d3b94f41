// Moving the caption-less window by its banners and the skin page's background, and the
// footer link to the author's profile page.
#include <array>

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "seams.h"
#include "window_ids.h"

namespace {

// No profile page exists yet; the reserved .example domain keeps the link from reaching
// anyone else's site.
constexpr const char* ProfileAddress = "https://www.fennomod.example/profile/Dravelink";

wxWindow* DragSurface(DravCfg& window, int id) {
    switch (id) {
    case WindowId::BitmapMainHeader:
        return window.m_bitmapMainHeader;
    case WindowId::BitmapKeysHeader:
        return window.m_bitmapKeysHeader;
    case WindowId::BitmapOtherHeader:
        return window.m_bitmapOtherHeader;
    case WindowId::PanelSkin:
        return window.m_panelSkin;
    case WindowId::StaticTextSkinTitle:
        return window.m_staticTextSkinTitle;
    case WindowId::StaticTextSkinHelp:
        return window.m_staticTextSkinHelp;
    default:
        return nullptr;
    }
}

} // namespace

// The event position is converted as if it were relative to the frame's client area. The
// move does the same, so the surface's place inside the window cancels out and the window
// follows the pointer's movement since the press.
void DravCfg::OnDragStart(wxMouseEvent& event) {
    if (wxWindow* surface = DragSurface(*this, event.GetId())) {
        surface->CaptureMouse();
    }
    m_dragOffset = ClientToScreen(event.GetPosition()) - GetPosition();
}

void DravCfg::OnDragMove(wxMouseEvent& event) {
    if (event.Dragging() && event.LeftIsDown()) {
        Move(ClientToScreen(event.GetPosition()) - m_dragOffset);
    }
}

void DravCfg::OnDragEnd(wxMouseEvent& /*event*/) {
    // Released in this order; only the one pressed on should hold the capture.
    const std::array<wxWindow*, 6> surfaces{m_bitmapKeysHeader,    m_bitmapMainHeader,
                                            m_bitmapOtherHeader,   m_panelSkin,
                                            m_staticTextSkinTitle, m_staticTextSkinHelp};
    for (wxWindow* surface : surfaces) {
        if (surface->HasCapture()) {
            surface->ReleaseMouse();
        }
    }
}

void DravCfg::OnProfileLink(wxCommandEvent& /*event*/) {
    const int answer = wxMessageBox(_("Do you want to see my Fennomod profile?"), _("Question"),
                                    wxYES_NO | wxCENTRE, this);
    if (answer == wxYES) {
        seams::OpenWebAddress(ProfileAddress);
    }
}
