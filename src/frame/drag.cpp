// Moving the caption-less window by the pages' drag surfaces (the banners, the skin page's
// background and texts), and the footer link to the author's profile page.
#include <algorithm>

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "frame/main_frame.h"
#include "platform/seams.h"

namespace {

// No profile page exists yet; the reserved .example domain keeps the link from reaching
// anyone else's site.
constexpr const char* ProfileAddress = "https://www.fennomod.example/profile/Dravelink";

bool Contains(const std::vector<wxWindow*>& windows, const wxWindow* window) {
    return std::ranges::find(windows, window) != windows.end();
}

// GTK reports the pointer's motion as hints: it passes on one motion and drops the ones after
// it until the program asks where the pointer is. A touch screen puts the pointer down and
// presses in the same instant, so the finger's first movement can arrive together with the
// press and be dropped before the press is handled; then the window would wait for a motion
// that may never come. Asking now moves the window to where the drag has already got to.
void CatchUpWithPointer(wxWindow& window, wxPoint dragOffset) {
    if (!wxGetMouseState().LeftIsDown()) {
        return;
    }
    const wxPoint place = wxGetMousePosition() - dragOffset;
    if (place != window.GetPosition()) {
        window.Move(place);
    }
}

} // namespace

std::vector<wxWindow*> DravCfg::DragSurfaces() const {
    std::vector<wxWindow*> surfaces;
    for (Page* page : BuiltPages()) {
        for (wxWindow* surface : page->DragSurfaces()) {
            surfaces.push_back(surface);
        }
    }
    return surfaces;
}

void DravCfg::BindDragSurfaces(Page& page) {
    for (wxWindow* surface : page.DragSurfaces()) {
        surface->Bind(wxEVT_LEFT_DOWN, &DravCfg::OnDragStart, this, surface->GetId());
        // A second press soon after the first on the same spot (a double tap, two quick
        // drags) comes as a double click instead of a press.
        surface->Bind(wxEVT_LEFT_DCLICK, &DravCfg::OnDragStart, this, surface->GetId());
        surface->Bind(wxEVT_LEFT_UP, &DravCfg::OnDragEnd, this, surface->GetId());
        surface->Bind(wxEVT_MOTION, &DravCfg::OnDragMove, this, surface->GetId());
    }
}

// GTK draws pictures and texts into the window of the page they lie on. While such a surface
// holds the capture, the drag's motion and release arrive at that page, in the page's
// coordinates. The banners' pages have no drag handlers of their own, so they pass them on
// for as long as the drag lasts (the skin page's texts need nothing: the page is a surface).
// Where every control has a window of its own, the page never sees these events.
wxWindow* DravCfg::PageForwardingDragOf(wxWindow* surface) const {
    wxWindow* page = surface->GetParent();
    return Contains(DragSurfaces(), page) ? nullptr : page;
}

// A capture taken away (by another application's grab, say) ends the drag without a release.
void DravCfg::OnDragCaptureLost(wxMouseCaptureLostEvent& /*event*/) {
    StopFollowingDrag();
}

void DravCfg::FollowDrag(wxWindow* surface) {
    StopFollowingDrag();
    surface->Bind(wxEVT_MOUSE_CAPTURE_LOST, &DravCfg::OnDragCaptureLost, this);
    if (wxWindow* page = PageForwardingDragOf(surface)) {
        page->Bind(wxEVT_MOTION, &DravCfg::OnDragMove, this);
        page->Bind(wxEVT_LEFT_UP, &DravCfg::OnDragEnd, this);
    }
}

void DravCfg::StopFollowingDrag() {
    for (wxWindow* surface : DragSurfaces()) {
        surface->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &DravCfg::OnDragCaptureLost, this);
        if (wxWindow* page = PageForwardingDragOf(surface)) {
            page->Unbind(wxEVT_MOTION, &DravCfg::OnDragMove, this);
            page->Unbind(wxEVT_LEFT_UP, &DravCfg::OnDragEnd, this);
        }
    }
}

// The window keeps the pointer's offset from the press, so it follows the pointer's movement.
void DravCfg::OnDragStart(wxMouseEvent& event) {
    auto* source = wxDynamicCast(event.GetEventObject(), wxWindow);
    const bool onSurface = source != nullptr && Contains(DragSurfaces(), source);
    if (onSurface) {
        source->CaptureMouse();
        FollowDrag(source);
    }
    // Where the press happened on the screen, converted by the window that reported it (the
    // window is not moving yet, so its place still matches the event's).
    m_dragOffset =
        (source != nullptr ? source : this)->ClientToScreen(event.GetPosition()) - GetPosition();
    if (onSurface) {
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
    for (wxWindow* surface : DragSurfaces()) {
        if (surface->HasCapture()) {
            surface->ReleaseMouse();
        }
    }
    StopFollowingDrag();
}

void DravCfg::OpenProfileLink() {
    const int answer = wxMessageBox(_("Do you want to see my Fennomod profile?"), _("Question"),
                                    wxYES_NO | wxCENTRE, this);
    if (answer == wxYES) {
        seams::OpenWebAddress(ProfileAddress);
    }
}
