// The application shell: the hidden frame, its pages, timers, style and bindings.
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "frame/window_ids.h"

using namespace guitest;

namespace {

int ShownPages(DravCfg* w) {
    return int(w->Main()->IsShown()) + int(w->Keys()->IsShown()) + int(w->Other()->IsShown()) +
           int(w->Skin()->IsShown());
}

} // namespace

TEST(Frame, IsHiddenUntilTheStartUpTimerShowsIt) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(w->StartTimer().IsRunning());
    EXPECT_TRUE(w->StartTimer().IsOneShot());
    EXPECT_EQ(0, TitleHoldMs(w));
    EXPECT_TRUE(RunUntil([w] { return w->IsShown(); }));
    EXPECT_FALSE(w->StartTimer().IsRunning());
    EXPECT_TRUE(w->Main()->IsShown());
    EXPECT_EQ(1, ShownPages(w));
    DestroyWindow(w);
}

TEST(Frame, HasTheFixedIdsTitleNameSizeAndNoCaption) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    EXPECT_EQ(WindowId::Frame, w->GetId());
    // The timers take the two ids after the last control's.
    EXPECT_EQ(Named<wxBitmapButton>(w->Skin(), "Preview")->GetId() + 1, w->StartTimer().GetId());
    EXPECT_EQ(Named<wxBitmapButton>(w->Skin(), "Preview")->GetId() + 2, w->TitleTimer().GetId());
    EXPECT_EQ("Dravelink Config Tool", w->GetTitle());
    EXPECT_EQ("DravelMainFrame", w->GetName());
    // The design size, or more where the main page's content needs it.
    EXPECT_EQ(w->PageWindowSize(*w->Main(), {580, 382}), w->GetSize());
    const long style = w->GetWindowStyleFlag();
    EXPECT_TRUE(style & wxBORDER_RAISED);
    EXPECT_TRUE(style & wxTAB_TRAVERSAL);
    for (long flag : {long(wxCAPTION), long(wxSYSTEM_MENU), long(wxRESIZE_BORDER),
                      long(wxMINIMIZE_BOX), long(wxMAXIMIZE_BOX), long(wxCLOSE_BOX)}) {
        EXPECT_FALSE(style & flag) << std::hex << flag;
    }
    EXPECT_EQ(wxColour(255, 255, 255), w->GetForegroundColour());
    EXPECT_EQ(wxColour(0, 0, 0), w->GetBackgroundColour());
    EXPECT_EQ(1, ShownPages(w));
    EXPECT_TRUE(w->Main()->IsShown());
    DestroyWindow(w);
}

#ifdef __linux__
// Ticked boxes are all the window would need GTK's SVG library for (about 8 MiB, and a good
// part of the start-up); they are drawn from the theme's PNG tick instead.
TEST(Frame, PaintsEveryPageWithoutTheSvgLibrary) {
    GameFolder game;
    DravCfg* w = CreateShownWindow();
    std::set<wxWindow*> painted;
    for (wxPanel* page : AllPages(w)) {
        page->Bind(wxEVT_PAINT, [&painted, page](wxPaintEvent& event) {
            painted.insert(page);
            event.Skip();
        });
    }
    wxPanel* shown = w->Main();
    for (wxPanel* page :
         std::initializer_list<wxPanel*>{w->Keys(), w->Other(), w->Skin(), w->Main()}) {
        painted.clear();
        shown->Hide();
        page->Show();
        shown = page;
        w->Layout();
        w->Update();
        EXPECT_TRUE(RunUntil([&painted, page] { return painted.count(page) != 0; }));
    }
    std::ifstream maps("/proc/self/maps");
    const std::string mapped{std::istreambuf_iterator<char>(maps),
                             std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::string::npos, mapped.find("librsvg"));
    DestroyWindow(w);
}
#endif

TEST(Frame, IsCentredOnTheScreen) {
    GameFolder game;
    DravCfg* w = CreateShownWindow();
    const wxRect screen = wxGetClientDisplayRect();
    const wxRect frame = w->GetRect();
    EXPECT_NEAR(screen.x + screen.width / 2, frame.x + frame.width / 2, 2);
    EXPECT_NEAR(screen.y + screen.height / 2, frame.y + frame.height / 2, 2);
    DestroyWindow(w);
}

namespace {

// The frame and every window in it, parents before their children, in creation order.
std::vector<wxWindow*> AllWindows(DravCfg* w) {
    std::vector<wxWindow*> windows{w};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        for (wxWindow* child : windows[i]->GetChildren()) {
            windows.push_back(child);
        }
    }
    return windows;
}

// The windows that answer a pointer event of the type with a hover pause.
std::set<wxWindow*> ReportingPointer(DravCfg* w, wxEventType type) {
    SeamRecorder seams;
    std::set<wxWindow*> reporting;
    for (wxWindow* window : AllWindows(w)) {
        seams.pauses.clear();
        SendMouse(window, type);
        if (!seams.pauses.empty()) {
            reporting.insert(window);
        }
    }
    return reporting;
}

} // namespace

// The pointer's arrival is reported exactly over the controls with a help text, and over the
// frame itself; its leaving only by the main page's footer buttons.
TEST(Bindings, ThePointerIsReportedWhereThereIsHelp) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    std::set<wxWindow*> described{w};
    for (Page* page : AllPages(w)) {
        for (const HelpText& help : page->HelpTexts()) {
            described.insert(help.control);
        }
    }
    EXPECT_EQ(described, ReportingPointer(w, wxEVT_ENTER_WINDOW));
    const MainPage* main = w->Main();
    EXPECT_EQ(
        (std::set<wxWindow*>{Named<wxButton>(main, "Save"), Named<wxButton>(main, "SaveAndClose"),
                             Named<wxButton>(main, "Close")}),
        ReportingPointer(w, wxEVT_LEAVE_WINDOW));
    DestroyWindow(w);
}

// Every window takes the next id in creation order: the frame, each page, its controls.
TEST(Frame, WindowIdsRiseByOneInCreationOrder) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    std::vector<int> ids{w->GetId()};
    const int separator = Named<wxButton>(w->Main(), "SetKeys")->GetPrevSibling()->GetId();
    std::vector<wxWindow*> pending{w->Main(), w->Keys(), w->Other(), w->Skin()};
    for (wxWindow* page : pending) {
        ids.push_back(page->GetId());
        for (wxWindow* child : page->GetChildren()) { // in creation order
            if (child->GetId() != separator) {        // the one window made without an id
                ids.push_back(child->GetId());
            }
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(WindowId::Frame + static_cast<int>(i), ids[i]) << "window " << i;
    }
    EXPECT_EQ(Named<wxBitmapButton>(w->Skin(), "Preview")->GetId(), ids.back());
    DestroyWindow(w);
}

namespace {

// The page and each window in it with an id, parents before their children, in creation order.
std::vector<int> IdsOfPage(wxWindow* page) {
    std::vector<int> ids{page->GetId()};
    for (wxWindow* child : page->GetChildren()) {
        for (int id : IdsOfPage(child)) {
            if (id >= 0) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

} // namespace

// A page built later takes exactly the ids set aside for it, one for each of its windows. One
// window more would take the next page's first id (or a timer's), one fewer would leave an id
// unused: either fails here, whatever the build type.
TEST(Frame, EachLaterPageMakesAsManyWindowsAsItSetIdsAsideFor) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    const struct {
        PageId page;
        int idCount;
    } pages[] = {{PageId::Keys, KeysPage::IdCount()},
                 {PageId::Other, OtherPage::IdCount()},
                 {PageId::Skin, SkinPage::IdCount()}};
    for (const auto& [id, idCount] : pages) {
        Page& page = w->PageOf(id);
        const std::vector<int> ids = IdsOfPage(&page);
        SCOPED_TRACE("page " + std::to_string(page.GetId()));
        EXPECT_EQ(static_cast<std::size_t>(idCount), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(page.GetId() + static_cast<int>(i), ids[i]) << "window " << i;
        }
    }
    DestroyWindow(w);
}

// A close request from outside takes the toolkit's default path: nothing vetoes it and the
// frame is destroyed, which ends the application.
TEST(Frame, CloseRequestDestroysTheFrame) {
    GameFolder game;
    DravCfg* w = CreateShownWindow();
    wxCloseEvent request(wxEVT_CLOSE_WINDOW, w->GetId());
    request.SetEventObject(w);
    request.SetCanVeto(true);
    w->GetEventHandler()->ProcessEvent(request);
    EXPECT_FALSE(request.GetVeto());
    EXPECT_TRUE(RunUntil([] { return wxTopLevelWindows.empty(); }, 2000));
}
