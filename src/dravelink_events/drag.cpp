// Moving the caption-less window by its banners and the skin page's background, and the
// footer link to the author's profile page.
#include <array>

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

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

// In the order the release gives the capture back.
std::array<wxWindow*, 6> DragSurfaces(DravCfg& window) {
    return {window.m_bitmapKeysHeader, window.m_bitmapMainHeader,    window.m_bitmapOtherHeader,
            window.m_panelSkin,        window.m_staticTextSkinTitle, window.m_staticTextSkinHelp};
}

// GTK draws pictures and texts into the window of the page they lie on. While such a surface
// holds the capture, the drag's motion and release arrive at that page, in the page's
// coordinates. The banners' pages have no drag handlers of their own, so they pass them on
// for as long as the drag lasts (the skin page's texts need nothing: the page is a surface).
// Where every control has a window of its own, the page never sees these events.
wxWindow* PageForwardingDragOf(DravCfg& window, wxWindow* surface) {
    wxWindow* page = surface->GetParent();
    return DragSurface(window, page->GetId()) == page ? nullptr : page;
}

void StopFollowingDrag(DravCfg& window);

// A capture taken away (by another application's grab, say) ends the drag without a release.
void OnDragCaptureLost(wxMouseCaptureLostEvent& event) {
    auto* surface = static_cast<wxWindow*>(event.GetEventObject());
    StopFollowingDrag(*static_cast<DravCfg*>(wxGetTopLevelParent(surface)));
}

void FollowDrag(DravCfg& window, wxWindow* surface) {
    StopFollowingDrag(window);
    surface->Bind(wxEVT_MOUSE_CAPTURE_LOST, &OnDragCaptureLost);
    if (wxWindow* page = PageForwardingDragOf(window, surface)) {
        page->Bind(wxEVT_MOTION, &DravCfg::OnDragMove, &window);
        page->Bind(wxEVT_LEFT_UP, &DravCfg::OnDragEnd, &window);
    }
}

void StopFollowingDrag(DravCfg& window) {
    for (wxWindow* surface : DragSurfaces(window)) {
        surface->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &OnDragCaptureLost);
        if (wxWindow* page = PageForwardingDragOf(window, surface)) {
            page->Unbind(wxEVT_MOTION, &DravCfg::OnDragMove, &window);
            page->Unbind(wxEVT_LEFT_UP, &DravCfg::OnDragEnd, &window);
        }
    }
}

// Where the press happened on the screen, converted by the window that reported it (the
// window is not moving yet, so its place still matches the event's).
wxPoint PressOnScreen(DravCfg& window, const wxMouseEvent& event) {
    auto* source = wxDynamicCast(event.GetEventObject(), wxWindow);
    return (source != nullptr ? source : &window)->ClientToScreen(event.GetPosition());
}

// GTK reports the pointer's motion as hints: it passes on one motion and drops the ones after
// it until the program asks where the pointer is. A touch screen puts the pointer down and
// presses in the same instant, so the finger's first movement can arrive together with the
// press and be dropped before the press is handled; then the window would wait for a motion
// that may never come. Asking now moves the window to where the drag has already got to.
void CatchUpWithPointer(DravCfg& window, wxPoint dragOffset) {
    if (!wxGetMouseState().LeftIsDown()) {
        return;
    }
    const wxPoint place = wxGetMousePosition() - dragOffset;
    if (place != window.GetPosition()) {
        window.Move(place);
    }
}

} // namespace

// The window keeps the pointer's offset from the press, so it follows the pointer's movement.
void DravCfg::OnDragStart(wxMouseEvent& event) {
    wxWindow* surface = DragSurface(*this, event.GetId());
    if (surface != nullptr) {
        surface->CaptureMouse();
        FollowDrag(*this, surface);
    }
    m_dragOffset = PressOnScreen(*this, event) - GetPosition();
    if (surface != nullptr) {
        CatchUpWithPointer(*this, m_dragOffset);
    }
}

void DravCfg::OnDragMove(wxMouseEvent& event) {
    if (event.Dragging() && event.LeftIsDown()) {
        // The pointer's screen position now, not the event's: the event's place is relative
        // to where the window was when the pointer moved, and a quick drag queues several
        // motions before the first Move lands, so those places are stale by then.
        Move(wxGetMousePosition() - m_dragOffset);
    }
}

void DravCfg::OnDragEnd(wxMouseEvent& /*event*/) {
    for (wxWindow* surface : DragSurfaces(*this)) {
        if (surface->HasCapture()) {
            surface->ReleaseMouse();
        }
    }
    StopFollowingDrag(*this);
}

void DravCfg::OnProfileLink(wxCommandEvent& /*event*/) {
    const int answer = wxMessageBox(_("Do you want to see my Fennomod profile?"), _("Question"),
                                    wxYES_NO | wxCENTRE, this);
    if (answer == wxYES) {
        seams::OpenWebAddress(ProfileAddress);
    }
}
