#include "frame/main_frame.h"

#include <algorithm>

#include <wx/eventfilter.h>
#include <wx/sizer.h>

#include "frame/window_ids.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "platform/seams.h"
#include "platform/toolkit_style.h"
#include "platform/windowless_crossing.h"

namespace {

// How long a save's or the presentation toggle's status stays in the title line, and a help
// text after the pointer's last enter or leave.
constexpr int StatusShownMs = 3500;
constexpr int HelpShownMs = 4000;

} // namespace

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

    // Ids follow creation order: the pages' controls, then the two timers.
    IdSequence ids;
    m_main = new MainPage(this, ids, *this, m_settings);
    m_keys = new KeysPage(this, ids, *this, m_settings);
    m_other = new OtherPage(this, ids, *this, m_settings);
    m_skin = new SkinPage(this, ids, *this, m_settings,
                          [this](const wxString& text) { m_main->ShowLastSkin(text); });
    auto* sizerFrame = new wxBoxSizer(wxVERTICAL);
    for (Page* page : Pages()) {
        sizerFrame->Add(page, page->FrameProportion(), page->FrameFlags(), 5);
    }
    SetSizer(sizerFrame);
    // The caller's size is the main page's design size at start; the page may need more.
    SetSize(PageWindowSize(*m_main, size));
    Layout();

    m_timerStart.SetOwner(this, ids.Next());
    m_timerStart.Start(1, wxTIMER_ONE_SHOT);
    m_timerTitle.SetOwner(this, ids.Next());
    m_watch = std::make_unique<SettingsFileWatch>(ids, [this] { return TakeOutsideChanges(); });

    Centre(wxBOTH);
    Bind(wxEVT_ENTER_WINDOW, &DravCfg::OnFrameHover, this, WindowId::Frame);
    BindDragSurfaces();
    Bind(wxEVT_TIMER, &DravCfg::OnStartTimer, this, m_timerStart.GetId());
    Bind(wxEVT_TIMER, &DravCfg::OnTitleTimer, this, m_timerTitle.GetId());
    m_windowlessCrossing = ForwardWindowlessCrossing(this);
}

DravCfg::~DravCfg() {
    m_windowlessCrossing.reset();
    m_timerStart.Stop();
    m_timerTitle.Stop();
    m_watch.reset();
    // The pages go while the settings they hold a reference to are still here.
    DestroyChildren();
}

Page& DravCfg::PageOf(PageId id) const {
    switch (id) {
    case PageId::Keys:
        return *m_keys;
    case PageId::Other:
        return *m_other;
    case PageId::Skin:
        return *m_skin;
    case PageId::Main:
        break;
    }
    return *m_main;
}

std::array<Page*, 4> DravCfg::Pages() const {
    return {m_main, m_keys, m_other, m_skin};
}

wxSize DravCfg::PageWindowSize(Page& page, const wxSize& design) const {
    // The frame's sizer adds nothing around the shown page, so the window needs the page
    // sizer's minimum plus whatever the frame's edge takes.
    const wxSize needed = page.GetSizer()->GetMinSize() + (GetSize() - GetClientSize());
    const wxSize scaled = FromDIP(design);
    return wxSize(std::max(scaled.x, needed.x), std::max(scaled.y, needed.y));
}

void DravCfg::RestartTitleTimer(int milliseconds) {
    if (m_timerTitle.IsRunning()) {
        m_timerTitle.Stop();
    }
    m_timerTitle.StartOnce(milliseconds);
}

void DravCfg::KeepStatusShown() {
    RestartTitleTimer(StatusShownMs);
}

void DravCfg::KeepHelpShown() {
    RestartTitleTimer(HelpShownMs);
}

void DravCfg::FillFromRecord() {
    for (Page* page : Pages()) {
        page->FillFromRecord();
    }
}

void DravCfg::OnTitleTimer(wxTimerEvent& /*event*/) {
    for (Page* page : Pages()) {
        if (page->TitleLine() != nullptr && page->IsShown()) {
            page->RestoreTitle();
            return;
        }
    }
}

void DravCfg::OnFrameHover(wxMouseEvent& /*event*/) {
    seams::Pause(PageHost::HoverPauseMs);
    KeepHelpShown();
}
