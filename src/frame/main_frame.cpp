#include "frame/main_frame.h"

#include <algorithm>

#include <wx/eventfilter.h>
#include <wx/sizer.h>

#include "frame/window_drag.h"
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

    // Ids follow the pages' order, each page's controls in creation order, then the two timers.
    IdSequence ids(WindowId::FirstControl);
    m_main = new MainPage(this, ids, *this, m_settings);
    m_pages[Index(PageId::Main)] = m_main;
    m_pageIds[Index(PageId::Keys)] = ids.SetAside(KeysPage::IdCount());
    m_pageIds[Index(PageId::Other)] = ids.SetAside(OtherPage::IdCount());
    m_pageIds[Index(PageId::Skin)] = ids.SetAside(SkinPage::IdCount());
    auto* sizerFrame = new wxBoxSizer(wxVERTICAL);
    sizerFrame->Add(m_main, m_main->FrameProportion(), m_main->FrameFlags(), 5);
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
    m_drag = std::make_unique<WindowDrag>(*this);
    m_drag->AddSurfaces(m_main->DragSurfaces());
    Bind(wxEVT_TIMER, &DravCfg::OnStartTimer, this, m_timerStart.GetId());
    Bind(wxEVT_TIMER, &DravCfg::OnTitleTimer, this, m_timerTitle.GetId());
    m_windowlessCrossing = ForwardWindowlessCrossing(this);
}

DravCfg::~DravCfg() {
    m_windowlessCrossing.reset();
    m_timerStart.Stop();
    m_timerTitle.Stop();
    m_watch.reset();
    m_drag.reset();
    // The pages go while the settings they hold a reference to are still here.
    DestroyChildren();
}

Page& DravCfg::PageOf(PageId id) {
    Page* page = m_pages[Index(id)];
    return page != nullptr ? *page : Build(id);
}

KeysPage* DravCfg::Keys() {
    return static_cast<KeysPage*>(&PageOf(PageId::Keys));
}

OtherPage* DravCfg::Other() {
    return static_cast<OtherPage*>(&PageOf(PageId::Other));
}

SkinPage* DravCfg::Skin() {
    return static_cast<SkinPage*>(&PageOf(PageId::Skin));
}

std::vector<Page*> DravCfg::BuiltPages() const {
    std::vector<Page*> built;
    for (Page* page : m_pages) {
        if (page != nullptr) {
            built.push_back(page);
        }
    }
    return built;
}

Page& DravCfg::Build(PageId id) {
    IdSequence& ids = m_pageIds[Index(id)];
    Page* page = nullptr;
    switch (id) {
    case PageId::Keys:
        page = new KeysPage(this, ids, *this, m_settings);
        break;
    case PageId::Other:
        page = new OtherPage(this, ids, *this, m_settings);
        break;
    case PageId::Skin:
        page = new SkinPage(this, ids, *this, m_settings);
        break;
    case PageId::Main:
        return *m_main;
    }
    // In the sizer, as among the window's children, the pages keep their id order.
    std::size_t place = 0;
    for (std::size_t i = 0; i < Index(id); ++i) {
        place += m_pages[i] != nullptr ? 1 : 0;
    }
    if (place < GetSizer()->GetItemCount()) {
        page->MoveBeforeInTabOrder(GetSizer()->GetItem(place)->GetWindow());
    }
    GetSizer()->Insert(place, page, page->FrameProportion(), page->FrameFlags(), 5);
    m_pages[Index(id)] = page;
    if (m_recordShown) {
        page->FillFromRecord();
    } else if (!m_settingsShown.empty()) {
        page->FillSettings(m_settingsShown);
    }
    m_drag->AddSurfaces(page->DragSurfaces());
    return *page;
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
    for (Page* page : BuiltPages()) {
        page->FillFromRecord();
    }
    m_recordShown = true;
    m_settingsShown.clear();
}

void DravCfg::FillSettings(const std::vector<std::string>& keys, const Page* except) {
    for (Page* page : BuiltPages()) {
        if (page != except) {
            page->FillSettings(keys);
        }
    }
    if (!m_recordShown) {
        for (const std::string& key : keys) {
            if (std::ranges::find(m_settingsShown, key) == m_settingsShown.end()) {
                m_settingsShown.push_back(key);
            }
        }
    }
}

void DravCfg::RecordChanged(Page& by, const std::vector<std::string>& keys) {
    FillSettings(keys, &by);
}

void DravCfg::OnTitleTimer(wxTimerEvent& /*event*/) {
    for (Page* page : BuiltPages()) {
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
