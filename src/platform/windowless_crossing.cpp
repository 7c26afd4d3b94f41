#include "platform/windowless_crossing.h"

#include <wx/eventfilter.h>

#ifdef __WXGTK__
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {

class WindowlessCrossing : public wxEventFilter {
public:
    explicit WindowlessCrossing(wxWindow* topLevel) : m_topLevel(topLevel) {
        wxEvtHandler::AddFilter(this);
    }
    ~WindowlessCrossing() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (m_forwarding ||
            (type != wxEVT_MOTION && type != wxEVT_ENTER_WINDOW && type != wxEVT_LEAVE_WINDOW)) {
            return Event_Skip;
        }
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (window == nullptr || wxGetTopLevelParent(window) != m_topLevel) {
            return Event_Skip;
        }
        // The toolkit reports no crossing of a label or a drop-down; one sent to them says
        // nothing about where the pointer is.
        if (type != wxEVT_MOTION && IsWindowless(window)) {
            return Event_Skip;
        }
        auto& mouse = static_cast<wxMouseEvent&>(event);
        const wxPoint onScreen = window->ClientToScreen(mouse.GetPosition());
        // Under a capture the pointer belongs to the capturing window alone.
        wxWindow* under = wxWindow::GetCapture() == nullptr ? WindowlessAt(onScreen) : nullptr;
        if (under != m_under) {
            m_forwarding = true;
            if (m_under) {
                Send(m_under, wxEVT_LEAVE_WINDOW, mouse, onScreen);
            }
            m_under = under;
            if (under != nullptr) {
                Send(under, wxEVT_ENTER_WINDOW, mouse, onScreen);
            }
            m_forwarding = false;
        }
        return Event_Skip;
    }

private:
    static bool IsWindowless(wxWindow* window) {
        // IsKindOf, not wxDynamicCast: that macro first casts the pointer statically to the
        // class asked for, which is undefined for a window of another class.
        return window->IsKindOf(wxCLASSINFO(wxStaticText)) ||
               window->IsKindOf(wxCLASSINFO(wxChoice));
    }

    // Found by place rather than taken from the event: GTK reports motion as hints and may
    // drop the pointer's first motion after it leaves a control that has a window of its
    // own, but that control's leave event says where the pointer went.
    wxWindow* WindowlessAt(wxPoint onScreen) const {
        wxWindow* found = wxFindWindowAtPoint(onScreen);
        return found != nullptr && IsWindowless(found) && wxGetTopLevelParent(found) == m_topLevel
                   ? found
                   : nullptr;
    }

    static void Send(wxWindow* to, wxEventType type, const wxMouseEvent& cause, wxPoint onScreen) {
        wxMouseEvent crossing(cause);
        crossing.SetEventType(type);
        crossing.SetEventObject(to);
        crossing.SetId(to->GetId());
        crossing.SetPosition(to->ScreenToClient(onScreen));
        to->GetEventHandler()->ProcessEvent(crossing);
    }

    wxWindow* m_topLevel;
    wxWeakRef<wxWindow> m_under;
    bool m_forwarding = false;
};

} // namespace

std::unique_ptr<wxEventFilter> ForwardWindowlessCrossing(wxWindow* topLevel) {
    return std::make_unique<WindowlessCrossing>(topLevel);
}

#else

std::unique_ptr<wxEventFilter> ForwardWindowlessCrossing(wxWindow* /*topLevel*/) {
    return nullptr;
}

#endif
