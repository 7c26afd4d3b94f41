// The application shell: the hidden frame, its pages, timers, style and bindings.
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "bindings.h"
#include "dravelink_events/hover_texts.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "window_ids.h"

using namespace guitest;

namespace {

int ShownPages(DravCfg* w) {
    return int(w->m_panelMain->IsShown()) + int(w->m_panelKeys->IsShown()) +
           int(w->m_panelOther->IsShown()) + int(w->m_panelSkin->IsShown());
}

} // namespace

TEST(Frame, IsHiddenUntilTheStartUpTimerShowsIt) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(w->m_timerStart.IsRunning());
    EXPECT_TRUE(w->m_timerStart.IsOneShot());
    EXPECT_FALSE(w->m_timerTitle.IsRunning());
    EXPECT_TRUE(RunUntil([w] { return w->IsShown(); }));
    EXPECT_FALSE(w->m_timerStart.IsRunning());
    EXPECT_TRUE(w->m_panelMain->IsShown());
    EXPECT_EQ(1, ShownPages(w));
    DestroyWindow(w);
}

TEST(Frame, HasTheFixedIdsTitleNameSizeAndNoCaption) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    EXPECT_EQ(WindowId::Frame, w->GetId());
    EXPECT_EQ(WindowId::TimerStart, w->m_timerStart.GetId());
    EXPECT_EQ(WindowId::TimerTitle, w->m_timerTitle.GetId());
    EXPECT_EQ("Dravelink Config Tool", w->GetTitle());
    EXPECT_EQ("DravelMainFrame", w->GetName());
    // The design size, or more where the main page's content needs it.
    EXPECT_EQ(w->PageWindowSize(w->m_panelMain, {580, 382}), w->GetSize());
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
    EXPECT_TRUE(w->m_panelMain->IsShown());
    DestroyWindow(w);
}

#ifdef __linux__
// Ticked boxes are all the window would need GTK's SVG library for (about 8 MiB, and a good
// part of the start-up); they are drawn from the theme's PNG tick instead.
TEST(Frame, PaintsEveryPageWithoutTheSvgLibrary) {
    GameFolder game;
    DravCfg* w = CreateShownWindow();
    wxPanel* shown = w->m_panelMain;
    for (wxPanel* page : {w->m_panelKeys, w->m_panelOther, w->m_panelSkin, w->m_panelMain}) {
        shown->Hide();
        page->Show();
        shown = page;
        w->Layout();
        w->Update();
        RunFor(100);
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

// Every row of the binding table, written out independently of the table itself.
TEST(Bindings, TableHoldsTheExpectedRowsInOrder) {
    using Row = std::tuple<int, wxEventType, std::string>;
    std::vector<Row> expected;
    const auto hover = [&](int id) {
        expected.emplace_back(id, wxEVT_ENTER_WINDOW, "OnControlHover");
    };
    const auto button = [&](int id, const char* fn) {
        expected.emplace_back(id, wxEVT_BUTTON, fn);
    };
    const auto drag = [&](int id) {
        expected.emplace_back(id, wxEVT_LEFT_DOWN, "OnDragStart");
        expected.emplace_back(id, wxEVT_LEFT_UP, "OnDragEnd");
        expected.emplace_back(id, wxEVT_MOTION, "OnDragMove");
    };
    hover(1000);
    drag(1002);
    expected.emplace_back(1002, wxEVT_RIGHT_DOWN, "OnTogglePresentation");
    hover(1008);
    button(1009, "OnSetKeys");
    hover(1009);
    button(1011, "OnMoreOptions");
    hover(1011);
    for (int id : {1013, 1016, 1017, 1018, 1019, 1020, 1021, 1025, 1028, 1030, 1033, 1034, 1035,
                   1036, 1037}) {
        hover(id);
    }
    button(1041, "OnSelectSkin");
    hover(1041);
    button(1043, "OnProfileLink");
    hover(1043);
    for (auto [id, fn] : {std::pair{1044, "OnSave"}, std::pair{1045, "OnSaveAndClose"},
                          std::pair{1046, "OnClose"}}) {
        button(id, fn);
        hover(id);
        expected.emplace_back(id, wxEVT_LEAVE_WINDOW, "OnControlHover");
    }
    drag(1048);
    for (int id : {1051, 1053, 1055, 1057, 1059, 1061, 1063, 1065}) {
        hover(id);
    }
    for (auto [id, fn] : {std::pair{1068, "OnSave"}, std::pair{1069, "OnSaveAndClose"},
                          std::pair{1070, "OnClose"}}) {
        button(id, fn);
        hover(id);
    }
    drag(1072);
    for (int id : {1074, 1076, 1078, 1080, 1082, 1085, 1086}) {
        hover(id);
    }
    for (auto [id, fn] : {std::pair{1089, "OnSave"}, std::pair{1090, "OnSaveAndClose"},
                          std::pair{1091, "OnClose"}}) {
        button(id, fn);
        hover(id);
    }
    drag(1092);
    button(1093, "OnClose");
    drag(1094);
    drag(1095);
    expected.emplace_back(1097, wxEVT_CHOICE, "OnPedTypeChoice");
    expected.emplace_back(1099, wxEVT_LISTBOX, "OnSkinListSelect");
    button(1100, "OnAcceptSkin");
    expected.emplace_back(1101, wxEVT_TIMER, "OnStartTimer");
    expected.emplace_back(1102, wxEVT_TIMER, "OnTitleTimer");

    std::vector<Row> actual;
    for (const Binding& row : BindingTable()) {
        actual.emplace_back(row.windowId, row.eventType, row.handlerName);
    }
    ASSERT_EQ(86u, expected.size());
    EXPECT_EQ(expected, actual);
}

// Properties of the binding table a wrong row would break, checked against the window itself.
TEST(Bindings, RowsFollowCreationOrderAndTheWindowsTheyServe) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    const auto& table = BindingTable();
    std::set<int> entered;
    std::set<int> dragged;
    std::set<int> left;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Binding& row = table[i];
        SCOPED_TRACE(std::to_string(row.windowId) + " " + row.handlerName);
        if (i > 0) {
            EXPECT_LE(table[i - 1].windowId, row.windowId) << "out of creation order";
        }
        if (row.eventType == wxEVT_ENTER_WINDOW) {
            entered.insert(row.windowId);
        } else if (row.eventType == wxEVT_LEAVE_WINDOW) {
            left.insert(row.windowId);
        } else if (row.eventType == wxEVT_LEFT_DOWN) {
            dragged.insert(row.windowId);
        } else if (row.eventType == wxEVT_BUTTON) {
            // Every button does what its label says; the skin strip cancels like "Close".
            const auto* button = wxDynamicCast(w->FindWindow(row.windowId), wxButton);
            ASSERT_NE(nullptr, button);
            const std::string label = button->GetLabel().utf8_string();
            const std::string expected = label == "Save"             ? "OnSave"
                                         : label == "Save and Close" ? "OnSaveAndClose"
                                         : label == "Close"          ? "OnClose"
                                                                     : row.handlerName;
            EXPECT_EQ(expected, row.handlerName);
        }
    }
    // The pointer is reported exactly over the windows with a help text (and the frame).
    std::set<int> described{WindowId::Frame};
    for (const HoverText& text : HoverTexts()) {
        described.insert(text.windowId);
    }
    EXPECT_EQ(described, entered);
    // Leaving is reported only by the main page's footer buttons.
    EXPECT_EQ((std::set<int>{WindowId::ButtonSaveMain, WindowId::ButtonSaveCloseMain,
                             WindowId::ButtonCloseMain}),
              left);
    // The window is dragged by its banners, and on the skin page by the page and its texts.
    EXPECT_EQ((std::set<int>{w->m_bitmapMainHeader->GetId(), w->m_bitmapKeysHeader->GetId(),
                             w->m_bitmapOtherHeader->GetId(), w->m_panelSkin->GetId(),
                             w->m_staticTextSkinTitle->GetId(), w->m_staticTextSkinHelp->GetId()}),
              dragged);
    // The two timers come last, the start-up timer first.
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(WindowId::TimerStart, table[table.size() - 2].windowId);
    EXPECT_EQ(WindowId::TimerTitle, table.back().windowId);
    DestroyWindow(w);
}

// Every window takes the next id in creation order: the frame, each page, its controls.
TEST(Frame, WindowIdsRiseByOneInCreationOrder) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    std::vector<int> ids{w->GetId()};
    std::vector<wxWindow*> pending{w->m_panelMain, w->m_panelKeys, w->m_panelOther, w->m_panelSkin};
    for (wxWindow* page : pending) {
        ids.push_back(page->GetId());
        for (wxWindow* child : page->GetChildren()) { // in creation order
            if (child != w->m_staticLineMain5) {      // the one window made without an id
                ids.push_back(child->GetId());
            }
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(WindowId::Frame + static_cast<int>(i), ids[i]) << "window " << i;
    }
    EXPECT_EQ(WindowId::BpButtonSkinPreview, ids.back());
    DestroyWindow(w);
}

// Probes the live event tables: which window has a handler of the frame for which event type.
TEST(Bindings, EveryBoundWindowAndNoOtherHasAHandler) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    const wxEventType types[] = {
        wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_BUTTON, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP,
        wxEVT_MOTION,       wxEVT_RIGHT_DOWN,   wxEVT_CHOICE, wxEVT_LISTBOX,   wxEVT_TIMER};
    std::set<std::pair<int, wxEventType>> expected;
    for (const Binding& row : BindingTable()) {
        expected.emplace(row.windowId, row.eventType);
        // The exact handler is connected on the window that carries the id.
        wxWindow* target = (row.windowId == 1000 || row.windowId > 1100)
                               ? static_cast<wxWindow*>(w)
                               : w->FindWindow(row.windowId);
        ASSERT_NE(nullptr, target) << row.windowId;
        EXPECT_TRUE(target->Disconnect(row.windowId, row.eventType, row.handler, nullptr, w))
            << row.windowId << " " << row.handlerName;
        target->Connect(row.windowId, row.eventType, row.handler, nullptr, w);
    }
    std::set<std::pair<int, wxEventType>> found;
    std::vector<wxWindow*> windows{w};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        for (wxWindow* child : windows[i]->GetChildren()) {
            windows.push_back(child);
        }
    }
    for (wxWindow* window : windows) {
        std::vector<int> ids{window->GetId()};
        if (window == w) {
            ids = {1000, 1101, 1102};
        }
        for (int id : ids) {
            for (wxEventType type : types) {
                while (window->Disconnect(id, type, nullptr, nullptr, w)) {
                    EXPECT_TRUE(found.emplace(id, type).second) << "bound twice: " << id;
                }
            }
        }
    }
    EXPECT_EQ(expected, found);
    w->ConnectHandlers();
    DestroyWindow(w);
}

TEST(Bindings, DisconnectingUndoesEveryConnection) {
    GameFolder game;
    DravCfg* w = CreateWindow();
    EXPECT_EQ(86, w->DisconnectHandlers());
    EXPECT_EQ(0, w->DisconnectHandlers()) << "something stayed connected";
    EXPECT_EQ(86, w->ConnectHandlers());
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
