// Dragging the caption-less window with real pointer input on the X display.
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "gui_test_support.h"
#include "main_window.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

const wxPoint Movement(50, 20);

class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModSettings = ModSettingsRecord{};
        w = CreateShownWindow();
        ASSERT_TRUE(RunUntil([this] { return w->IsShownOnScreen(); }));
        RunFor(100);
    }
    void TearDown() override {
        sim.MouseUp();
        sim.MouseUp(wxMOUSE_BTN_RIGHT);
        wxYield();
        DestroyWindow(w);
    }

    void OpenSkinPage() {
        Click(w->m_buttonSelectSkin);
        ASSERT_TRUE(w->m_panelSkin->IsShown());
        ASSERT_TRUE(RunUntil([this] {
            return w->m_listSkins->IsShownOnScreen() && w->m_bpButtonSkinPreview->IsShownOnScreen();
        }));
        RunFor(100);
    }

    void MovePointer(wxPoint to) {
        sim.MouseMove(to);
        wxYield();
        RunUntil([to] { return wxGetMousePosition() == to; }, 1000);
    }

    // Presses the button at `at`, moves the pointer by `Movement` in five steps and lets go.
    // When the window should follow, each step waits for it to get there.
    void DragFrom(wxPoint at, bool follows, wxMouseButton button = wxMOUSE_BTN_LEFT) {
        MovePointer(at);
        const wxPoint start = w->GetPosition();
        sim.MouseDown(button);
        wxYield();
        RunFor(100);
        for (int step = 1; step <= 5; ++step) {
            const wxPoint delta(Movement.x * step / 5, Movement.y * step / 5);
            MovePointer(at + delta);
            if (follows) {
                RunUntil([&] { return w->GetPosition() == start + delta; }, 1000);
            }
        }
        sim.MouseUp(button);
        wxYield();
        RunUntil([] { return wxWindow::GetCapture() == nullptr; }, 1000);
        RunFor(100);
    }

    static wxPoint Centre(wxWindow* control) {
        const wxRect r = control->GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    GameFolder game;
    DravCfg* w = nullptr;
    wxUIActionSimulator sim;
};

} // namespace

TEST_F(DragTest, BannersMoveTheWindowByThePointersMovement) {
    const struct {
        const char* page;
        wxWindow* header;
        std::vector<wxWindow*> buttonsToGetThere;
    } cases[] = {
        {"main", w->m_bitmapMainHeader, {}},
        {"keys", w->m_bitmapKeysHeader, {w->m_buttonSetKeys}},
        {"other", w->m_bitmapOtherHeader, {w->m_buttonCloseKeys, w->m_buttonMore}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        for (wxWindow* button : c.buttonsToGetThere) {
            Click(button);
        }
        ASSERT_TRUE(RunUntil([&] { return c.header->IsShownOnScreen(); }));
        RunFor(100);
        const wxPoint start = w->GetPosition();
        const wxSize size = w->GetSize();

        DragFrom(Centre(c.header), true);

        EXPECT_EQ(start + Movement, w->GetPosition());
        EXPECT_EQ(size, w->GetSize());
        EXPECT_EQ(nullptr, wxWindow::GetCapture()) << "capture kept after the release";
        // Released: moving the pointer on no longer moves the window.
        MovePointer(Centre(c.header) + wxPoint(30, 30));
        RunFor(100);
        EXPECT_EQ(start + Movement, w->GetPosition());
    }
}

TEST_F(DragTest, RightButtonOnTheBannerDoesNotDrag) {
    const wxPoint start = w->GetPosition();
    DragFrom(Centre(w->m_bitmapMainHeader), false, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(start, w->GetPosition());
}

TEST_F(DragTest, SkinPageBackgroundTitleAndHelpDrag) {
    ASSERT_NO_FATAL_FAILURE(OpenSkinPage());
    // The 40-pixel gap below the help text shows the page's own background.
    const wxRect help = w->m_staticTextSkinHelp->GetScreenRect();
    const wxPoint background(help.x + help.width / 2, help.GetBottom() + 20);
    ASSERT_EQ(w->m_panelSkin, wxFindWindowAtPoint(background));

    const struct {
        const char* surface;
        wxPoint at;
    } cases[] = {
        {"background", background},
        {"title", Centre(w->m_staticTextSkinTitle)},
        {"help text", Centre(w->m_staticTextSkinHelp)},
    };
    for (const auto& c : cases) {
        const wxPoint start = w->GetPosition();
        DragFrom(c.at, true);
        EXPECT_EQ(start + Movement, w->GetPosition()) << c.surface;
        EXPECT_EQ(nullptr, wxWindow::GetCapture()) << c.surface;
        w->Move(start);
        RunFor(100);
    }
}

TEST_F(DragTest, SkinListAndPreviewDoNotDrag) {
    ASSERT_NO_FATAL_FAILURE(OpenSkinPage());
    const wxRect list = w->m_listSkins->GetScreenRect();
    const wxRect preview = w->m_bpButtonSkinPreview->GetScreenRect();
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
        EXPECT_TRUE(w->m_panelSkin->IsShown()) << c.control;
    }
}
