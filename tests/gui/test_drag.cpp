// Dragging the caption-less window with real pointer input on the X display: slow moves
// through wxUIActionSimulator, fast bursts straight through XTest.
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "pointer_burst.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

const wxPoint Movement(50, 20);

class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = CreateShownWindow();
        ASSERT_TRUE(RunUntil([this] { return w->IsShownOnScreen(); }));
        ASSERT_TRUE(RunUntilIdle());
    }
    void TearDown() override {
        sim.MouseUp();
        sim.MouseUp(wxMOUSE_BTN_RIGHT);
        wxYield();
        DestroyWindow(w);
    }

    void OpenPage(wxWindow* button, wxWindow* shownAtTheEnd) {
        if (button != nullptr) {
            Click(button);
        }
        ASSERT_TRUE(RunUntil([&] { return shownAtTheEnd->IsShownOnScreen(); }));
        ASSERT_TRUE(RunUntilIdle());
    }

    void OpenSkinPage() {
        Click(Named<wxButton>(w->Main(), "SelectSkin"));
        ASSERT_TRUE(w->Skin()->IsShown());
        ASSERT_TRUE(RunUntil([this] {
            return Named<wxListBox>(w->Skin(), "List")->IsShownOnScreen() &&
                   Named<wxBitmapButton>(w->Skin(), "Preview")->IsShownOnScreen();
        }));
        ASSERT_TRUE(RunUntilIdle());
    }

    void MovePointer(wxPoint to) { guitest::MovePointer(sim, to); }

    // Presses the button at `at`, moves the pointer by `Movement` in five steps and lets go.
    // When the window should follow, each step waits for it to get there.
    void DragFrom(wxPoint at, bool follows, wxMouseButton button = wxMOUSE_BTN_LEFT) {
        MovePointer(at);
        const wxPoint start = w->GetPosition();
        sim.MouseDown(button);
        wxYield();
        if (follows) {
            EXPECT_TRUE(RunUntil([] { return wxWindow::GetCapture() != nullptr; }, 1000));
        } else {
            EXPECT_TRUE(RunUntilIdle());
        }
        for (int step = 1; step <= 5; ++step) {
            const wxPoint delta(Movement.x * step / 5, Movement.y * step / 5);
            MovePointer(at + delta);
            if (follows) {
                EXPECT_TRUE(RunUntil([&] { return w->GetPosition() == start + delta; }, 1000));
            }
        }
        sim.MouseUp(button);
        wxYield();
        EXPECT_TRUE(RunUntil([] { return wxWindow::GetCapture() == nullptr; }, 1000));
        EXPECT_TRUE(RunUntilIdle());
    }

    // Presses at `at`, sends the whole path (offsets from `at`) as one burst, lets the
    // program catch up, and lets go.
    void BurstDragFrom(wxPoint at, const std::vector<wxPoint>& offsets) {
        MovePointer(at);
        PointerBurst burst;
        ASSERT_TRUE(burst.Ready());
        const wxPoint start = w->GetPosition();
        burst.Button(true);
        EXPECT_TRUE(RunUntil([] { return wxWindow::GetCapture() != nullptr; }, 1000));
        std::vector<std::pair<int, int>> path;
        for (const wxPoint& offset : offsets) {
            path.emplace_back(at.x + offset.x, at.y + offset.y);
        }
        burst.Moves(path);
        EXPECT_TRUE(RunUntil([&] { return w->GetPosition() == start + offsets.back(); }, 2000));
        EXPECT_TRUE(RunUntilIdle());
        burst.Button(false);
        EXPECT_TRUE(RunUntil([] { return wxWindow::GetCapture() == nullptr; }, 1000));
        EXPECT_TRUE(StaysTrue([&] { return w->GetPosition() == start + offsets.back(); }))
            << "the window moved after the release";
    }

    GameFolder game;
    DravCfg* w = nullptr;
    wxUIActionSimulator sim;
};

wxPoint SkinBackground(DravCfg& w) {
    // The gap below the help text shows the page's own background.
    const wxRect help = Named<wxStaticText>(w.Skin(), "Help")->GetScreenRect();
    return {help.x + help.width / 2, help.GetBottom() + 20};
}

// The six places a drag starts from, and the page each lies on.
struct SurfaceCase {
    const char* name;
    int page;                       // 0 main, 1 keys, 2 other, 3 skin
    wxWindow* (*control)(DravCfg&); // nullptr: the skin page's own background
};

const SurfaceCase Surfaces[] = {
    {"MainBanner", 0,
     [](DravCfg& w) -> wxWindow* { return Named<wxStaticBitmap>(w.Main(), "Banner"); }},
    {"KeysBanner", 1,
     [](DravCfg& w) -> wxWindow* { return Named<wxStaticBitmap>(w.Keys(), "Banner"); }},
    {"OtherBanner", 2,
     [](DravCfg& w) -> wxWindow* { return Named<wxStaticBitmap>(w.Other(), "Banner"); }},
    {"SkinBackground", 3, nullptr},
    {"SkinTitle", 3,
     [](DravCfg& w) -> wxWindow* { return Named<wxStaticText>(w.Skin(), "Heading"); }},
    {"SkinHelp", 3, [](DravCfg& w) -> wxWindow* { return Named<wxStaticText>(w.Skin(), "Help"); }},
};

void PrintTo(const SurfaceCase& surface, std::ostream* out) {
    *out << surface.name;
}

class SurfaceDragTest : public DragTest, public ::testing::WithParamInterface<SurfaceCase> {
protected:
    void SetUp() override {
        DragTest::SetUp();
        switch (GetParam().page) {
        case 1:
            ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "SetKeys"),
                                             Named<wxStaticBitmap>(w->Keys(), "Banner")));
            break;
        case 2:
            ASSERT_NO_FATAL_FAILURE(OpenPage(Named<wxButton>(w->Main(), "More"),
                                             Named<wxStaticBitmap>(w->Other(), "Banner")));
            break;
        case 3:
            ASSERT_NO_FATAL_FAILURE(OpenSkinPage());
            ASSERT_EQ(w->Skin(), wxFindWindowAtPoint(SkinBackground(*w)));
            break;
        default:
            break;
        }
    }
    wxPoint At() const {
        return GetParam().control ? ScreenCentre(GetParam().control(*w)) : SkinBackground(*w);
    }
    // Where the press was, seen from the window: after the drag it is under the pointer again.
    void ExpectWindowUnderThePointer(wxPoint pressInWindow) {
        EXPECT_EQ(pressInWindow, wxGetMousePosition() - w->GetScreenPosition());
    }
};

} // namespace

TEST_P(SurfaceDragTest, SlowDragMovesTheWindowByThePointersMovement) {
    const wxPoint start = w->GetPosition();
    const wxSize size = w->GetSize();
    const wxPoint at = At();

    DragFrom(at, true);

    EXPECT_EQ(start + Movement, w->GetPosition());
    EXPECT_EQ(size, w->GetSize());
    ExpectWindowUnderThePointer(at - w->GetScreenPosition() + Movement);
    EXPECT_EQ(nullptr, wxWindow::GetCapture()) << "capture kept after the release";
    // Released: moving the pointer on no longer moves the window.
    MovePointer(at + Movement + wxPoint(30, 30));
    EXPECT_TRUE(StaysTrue([&] { return w->GetPosition() == start + Movement; }));
}

// Motion events arriving faster than the window moves must not leave it behind the pointer.
// The second burst presses where the first did, soon after: a double click to the toolkit,
// which must take the capture and start a drag as a press does.
TEST_P(SurfaceDragTest, FastBurstsEndWithTheWindowUnderThePointer) {
    const struct {
        const char* burst;
        std::vector<wxPoint> offsets;
    } bursts[] = {
        {"two moves", {{10, 5}, {50, 20}}},
        {"zigzag",
         {{3, 1},
          {9, 4},
          {20, 6},
          {14, 15},
          {-6, 22},
          {-25, 10},
          {-12, -8},
          {8, -3},
          {30, 12},
          {44, 30},
          {2, 40},
          {-35, 25}}},
    };
    for (const auto& b : bursts) {
        SCOPED_TRACE(b.burst);
        const wxPoint start = w->GetPosition();
        const wxSize size = w->GetSize();
        const wxPoint at = At();
        const wxPoint pressInWindow = at - w->GetScreenPosition();

        BurstDragFrom(at, b.offsets);

        EXPECT_EQ(start + b.offsets.back(), w->GetPosition());
        EXPECT_EQ(size, w->GetSize());
        ExpectWindowUnderThePointer(pressInWindow);
        EXPECT_EQ(nullptr, wxWindow::GetCapture()) << "capture kept after the release";
        w->Move(start);
        EXPECT_TRUE(RunUntil([&] { return w->GetPosition() == start; }));
    }
}

// A touch screen puts the pointer on the spot and presses in the same instant, and the finger
// moves on before the program has had a look: arrival, press and movement reach the program
// together.
TEST_P(SurfaceDragTest, TouchDragMovesTheWindowByTheFingersMovement) {
    const wxPoint start = w->GetPosition();
    const wxSize size = w->GetSize();
    const wxPoint at = At();
    const wxPoint pressInWindow = at - w->GetScreenPosition();
    // The finger was last lifted outside the window.
    MovePointer(w->GetScreenPosition() - wxPoint(40, 40));
    PointerBurst finger;
    ASSERT_TRUE(finger.Ready());

    finger.TouchDrag({{at.x, at.y},
                      {at.x + Movement.x / 5, at.y + Movement.y / 5},
                      {at.x + Movement.x, at.y + Movement.y}});

    EXPECT_TRUE(RunUntil([&] { return w->GetPosition() == start + Movement; }, 2000))
        << "the window is at " << testing::PrintToString(w->GetPosition()) << ", was at "
        << testing::PrintToString(start);
    // The finger moves on: the window keeps following it.
    finger.Moves({{at.x + 2 * Movement.x, at.y - Movement.y}});
    EXPECT_TRUE(RunUntil(
        [&] { return w->GetPosition() == start + wxPoint(2 * Movement.x, -Movement.y); }, 2000))
        << "the window is at " << testing::PrintToString(w->GetPosition());
    finger.Button(false);
    EXPECT_TRUE(RunUntil([] { return wxWindow::GetCapture() == nullptr; }, 1000));
    EXPECT_TRUE(StaysTrue([&] {
        return w->GetPosition() == start + wxPoint(2 * Movement.x, -Movement.y);
    })) << "the window moved after the release";
    EXPECT_EQ(start + wxPoint(2 * Movement.x, -Movement.y), w->GetPosition());
    EXPECT_EQ(size, w->GetSize());
    ExpectWindowUnderThePointer(pressInWindow);
    EXPECT_EQ(nullptr, wxWindow::GetCapture()) << "capture kept after the release";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceDragTest, ::testing::ValuesIn(Surfaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, RightButtonOnTheBannerDoesNotDrag) {
    const wxPoint start = w->GetPosition();
    DragFrom(ScreenCentre(Named<wxStaticBitmap>(w->Main(), "Banner")), false, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(start, w->GetPosition());
}

TEST_F(DragTest, SkinListAndPreviewDoNotDrag) {
    ASSERT_NO_FATAL_FAILURE(OpenSkinPage());
    const wxRect list = Named<wxListBox>(w->Skin(), "List")->GetScreenRect();
    const wxRect preview = Named<wxBitmapButton>(w->Skin(), "Preview")->GetScreenRect();
    const struct {
        const char* control;
        wxPoint at;
    } cases[] = {
        {"list", wxPoint(list.x + 20, list.y + 10)},
        // Near the right edge, so the release falls outside and is no click on the picture.
        {"preview", wxPoint(preview.GetRight() - 10, preview.y + preview.height / 2)},
    };
    for (const auto& c : cases) {
        const wxPoint start = w->GetPosition();
        DragFrom(c.at, false);
        EXPECT_EQ(start, w->GetPosition()) << c.control;
        EXPECT_TRUE(w->Skin()->IsShown()) << c.control;
    }
}
