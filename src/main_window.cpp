#include "main_window.h"

#include <algorithm>

#include <wx/eventfilter.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "accessibility.h"
#include "bindings.h"
#include "toolkit_style.h"
#include "window_ids.h"
#include "windowless_crossing.h"

DravCfg::DravCfg(wxWindow* /*parent*/, wxWindowID /*id*/, const wxString& title,
                 const wxPoint& /*pos*/, const wxSize& size, long /*style*/, const wxString& name) {
    // No caption, system menu, close box or resize border: only a raised edge. The window
    // is moved by dragging its banners.
    Create(nullptr, WindowId::Frame, title, wxDefaultPosition, size,
           wxBORDER_RAISED | wxTAB_TRAVERSAL, name);
    ApplyCompactToolkitStyle();
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    SetForegroundColour(wxColour(255, 255, 255));
    SetBackgroundColour(wxColour(0, 0, 0));

    auto* sizerFrame = new wxBoxSizer(wxVERTICAL);
    BuildMainPage(sizerFrame);
    BuildKeysPage(sizerFrame);
    BuildOtherPage(sizerFrame);
    BuildSkinPage(sizerFrame);
    SetSizer(sizerFrame);
    // The caller's size is the main page's design size; the page may need more.
    SetSize(PageWindowSize(m_panelMain, size));
    Layout();
    NameUnlabelledControls(*this);

    m_timerStart.SetOwner(this, WindowId::TimerStart);
    m_timerStart.Start(1, wxTIMER_ONE_SHOT);
    m_timerTitle.SetOwner(this, WindowId::TimerTitle);

    Centre(wxBOTH);
    ConnectHandlers();
    m_windowlessCrossing = ForwardWindowlessCrossing(this);
}

DravCfg::~DravCfg() {
    m_windowlessCrossing.reset();
    DisconnectHandlers();
}

wxSize DravCfg::PageWindowSize(wxPanel* page, const wxSize& design) const {
    // The frame's sizer adds nothing around the shown page, so the window needs the page
    // sizer's minimum plus whatever the frame's edge takes.
    const wxSize needed = page->GetSizer()->GetMinSize() + (GetSize() - GetClientSize());
    const wxSize scaled = FromDIP(design);
    return wxSize(std::max(scaled.x, needed.x), std::max(scaled.y, needed.y));
}

wxWindow* DravCfg::BindingWindow(int id) {
    // The frame and the timers are bound on the frame itself; controls on the control.
    if (id == WindowId::Frame || id == WindowId::TimerStart || id == WindowId::TimerTitle) {
        return this;
    }
    return FindWindow(id);
}

int DravCfg::ConnectHandlers() {
    int connected = 0;
    for (const Binding& row : BindingTable()) {
        if (wxWindow* window = BindingWindow(row.windowId)) {
            window->Connect(row.windowId, row.eventType, row.handler, nullptr, this);
            ++connected;
        }
    }
    return connected;
}

int DravCfg::DisconnectHandlers() {
    int disconnected = 0;
    for (const Binding& row : BindingTable()) {
        wxWindow* window = BindingWindow(row.windowId);
        if (window != nullptr &&
            window->Disconnect(row.windowId, row.eventType, row.handler, nullptr, this)) {
            ++disconnected;
        }
    }
    return disconnected;
}
