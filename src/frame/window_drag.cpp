#include "frame/window_drag.h"

#include <algorithm>

#include <wx/utils.h>
#include <wx/window.h>

namespace {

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

WindowDrag::WindowDrag(wxWindow& window) : m_window(window) {}

bool WindowDrag::IsSurface(const wxWindow* window) const {
    return std::ranges::find(m_surfaces, window) != m_surfaces.end();
}

void WindowDrag::AddSurfaces(const std::vector<wxWindow*>& surfaces) {
    for (wxWindow* surface : surfaces) {
        m_surfaces.push_back(surface);
        surface->Bind(wxEVT_LEFT_DOWN, &WindowDrag::OnStart, this, surface->GetId());
        // A second press soon after the first on the same spot (a double tap, two quick
        // drags) comes as a double click instead of a press.
        surface->Bind(wxEVT_LEFT_DCLICK, &WindowDrag::OnStart, this, surface->GetId());
        surface->Bind(wxEVT_LEFT_UP, &WindowDrag::OnEnd, this, surface->GetId());
        surface->Bind(wxEVT_MOTION, &WindowDrag::OnMove, this, surface->GetId());
    }
}

// GTK draws pictures and texts into the window of the page they lie on. While such a surface
// holds the capture, the drag's motion and release arrive at that page, in the page's
// coordinates. The banners' pages have no drag handlers of their own, so they pass them on
// for as long as the drag lasts (the skin page's texts need nothing: the page is a surface).
// Where every control has a window of its own, the page never sees these events.
wxWindow* WindowDrag::PageForwardingDragOf(wxWindow* surface) const {
    wxWindow* page = surface->GetParent();
    return IsSurface(page) ? nullptr : page;
}

// A capture taken away (by another application's grab, say) ends the drag without a release.
void WindowDrag::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {
    StopFollowing();
}

void WindowDrag::Follow(wxWindow* surface) {
    StopFollowing();
    surface->Bind(wxEVT_MOUSE_CAPTURE_LOST, &WindowDrag::OnCaptureLost, this);
    if (wxWindow* page = PageForwardingDragOf(surface)) {
        page->Bind(wxEVT_MOTION, &WindowDrag::OnMove, this);
        page->Bind(wxEVT_LEFT_UP, &WindowDrag::OnEnd, this);
    }
}

void WindowDrag::StopFollowing() {
    for (wxWindow* surface : m_surfaces) {
        surface->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &WindowDrag::OnCaptureLost, this);
        if (wxWindow* page = PageForwardingDragOf(surface)) {
            page->Unbind(wxEVT_MOTION, &WindowDrag::OnMove, this);
            page->Unbind(wxEVT_LEFT_UP, &WindowDrag::OnEnd, this);
        }
    }
}

// The window keeps the pointer's offset from the press, so it follows the pointer's movement.
void WindowDrag::OnStart(wxMouseEvent& event) {
    auto* source = wxDynamicCast(event.GetEventObject(), wxWindow);
    const bool onSurface = source != nullptr && IsSurface(source);
    if (onSurface) {
        source->CaptureMouse();
        Follow(source);
    }
    // Where the press happened on the screen, converted by the window that reported it (the
    // window is not moving yet, so its place still matches the event's).
    m_offset = (source != nullptr ? source : &m_window)->ClientToScreen(event.GetPosition()) -
               m_window.GetPosition();
    if (onSurface) {
        CatchUpWithPointer(m_window, m_offset);
    }
}

void WindowDrag::OnMove(wxMouseEvent& event) {
    if (event.Dragging() && event.LeftIsDown()) {
        // The pointer's screen position now, not the event's: the event's place is relative
        // to where the window was when the pointer moved, and a quick drag queues several
        // motions before the first Move lands, so those places are stale by then.
        m_window.Move(wxGetMousePosition() - m_offset);
    }
}

void WindowDrag::OnEnd(wxMouseEvent& /*event*/) {
    for (wxWindow* surface : m_surfaces) {
        if (surface->HasCapture()) {
            surface->ReleaseMouse();
        }
    }
    StopFollowing();
}
