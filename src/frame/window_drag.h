// Moves the caption-less window while the user drags one of its drag surfaces (the banners,
// the skin page's background and texts), with the pointer or a finger.
#pragma once

#include <vector>

#include <wx/event.h>
#include <wx/gdicmn.h>

class wxMouseCaptureLostEvent;
class wxWindow;

class WindowDrag : public wxEvtHandler {
public:
    explicit WindowDrag(wxWindow& window);

    // A press on any of these starts a drag (a page's surfaces, once the page is built).
    void AddSurfaces(const std::vector<wxWindow*>& surfaces);

private:
    void OnStart(wxMouseEvent& event);
    void OnMove(wxMouseEvent& event);
    void OnEnd(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // While a surface holds the capture, its page may be where GTK sends the drag's motion.
    void Follow(wxWindow* surface);
    void StopFollowing();
    wxWindow* PageForwardingDragOf(wxWindow* surface) const;
    bool IsSurface(const wxWindow* window) const;

    wxWindow& m_window;
    std::vector<wxWindow*> m_surfaces;
    // Pointer position minus window position at the last press on a surface.
    wxPoint m_offset{0, 0};
};
