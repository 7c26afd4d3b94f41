// The pages other than the main page are built the first time they are opened: what they show
// and which ids they take must be the same as if they had been there from the start.
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"

using namespace guitest;

namespace {

constexpr PageId LaterPages[] = {PageId::Keys, PageId::Other, PageId::Skin};

class PageBuildingTest : public ::testing::Test {
protected:
    void SetUp() override { wxUIActionSimulator().MouseMove(0, 0); }
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }
    // Opens the page with its button on the main page, as a user does, and waits until it
    // shows.
    void Open(PageId page) {
        RealClick(OpenerOf(w, page));
        ASSERT_TRUE(RunUntil(
            [&] { return w->HasBuilt(page) && w->PageOf(page).IsShown() && w->IsShown(); }));
    }
    void Leave(PageId page) {
        RealClick(CloserOf(w, page));
        ASSERT_TRUE(RunUntil([&] { return w->Main()->IsShown() && w->IsShown(); }));
    }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

// The frame and each page with its controls, in the order the window holds them (but the one
// line made without an id of the sequence).
std::vector<int> WindowIds(DravCfg* w) {
    std::vector<int> ids{w->GetId()};
    for (wxWindow* page : w->GetChildren()) {
        ids.push_back(page->GetId());
        for (wxWindow* child : page->GetChildren()) {
            if (child->GetId() >= 0) {
                ids.push_back(child->GetId());
            }
        }
    }
    ids.push_back(w->StartTimer().GetId());
    ids.push_back(w->TitleTimer().GetId());
    return ids;
}

// The toolkit's own focused widget: a drop-down's focus lies on a part of it the window's
// bookkeeping does not name.
const void* FocusedWidget(DravCfg* w) {
#ifdef __WXGTK__
    return gtk_window_get_focus(GTK_WINDOW(w->GetHandle()));
#else
    return wxWindow::FindFocus();
#endif
}

} // namespace

TEST_F(PageBuildingTest, OnlyTheMainPageIsBuiltUntilAnotherIsOpened) {
    w = CreateShownWindow();
    EXPECT_TRUE(w->HasBuilt(PageId::Main));
    for (PageId page : LaterPages) {
        EXPECT_FALSE(w->HasBuilt(page)) << static_cast<int>(page);
    }
    EXPECT_EQ(1u, w->GetChildren().size());

    Open(PageId::Other);
    EXPECT_TRUE(w->HasBuilt(PageId::Other));
    EXPECT_FALSE(w->HasBuilt(PageId::Keys));
    EXPECT_FALSE(w->HasBuilt(PageId::Skin));
}

// Opened in the reverse order, the pages take the same ids, and keep the same order among the
// window's children, as pages built one after the other.
TEST_F(PageBuildingTest, PagesOpenedInAnyOrderTakeTheIdsOfTheirPlace) {
    DravCfg* inOrder = CreateWindow();
    AllPages(inOrder); // builds every page
    const std::vector<int> expected = WindowIds(inOrder);
    DestroyWindow(inOrder);

    w = CreateShownWindow();
    for (PageId page : {PageId::Skin, PageId::Other, PageId::Keys}) {
        Open(page);
        Leave(page);
    }
    EXPECT_EQ(expected, WindowIds(w));
}

// A page built late shows the file as loaded at start and as another program changed it
// since; "Last Skin ID" follows the file before the skin page exists.
TEST_F(PageBuildingTest, APageBuiltLaterShowsTheFileAsLoadedAndChangedSince) {
    game.writeSettings(DefaultWith({{"LastSkin=0", "LastSkin=7"},
                                    {"FlightKey=16", "FlightKey=14"},
                                    {"FlightSpeedMult=2.0", "FlightSpeedMult=3.5"}}));
    w = CreateShownWindow();
    const wxString loadedSkin = Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue();
    EXPECT_NE("0 [PLAYER]", loadedSkin);

    game.writeSettings(DefaultWith({{"LastSkin=0", "LastSkin=9"},
                                    {"FlightKey=16", "FlightKey=15"},
                                    {"FlightSpeedMult=2.0", "FlightSpeedMult=3.5"}}));
    ASSERT_TRUE(RunUntil(
        [&] { return w->Main()->TitleLine()->GetLabel() == "Settings Updated from the Game!"; }));
    const wxString changedSkin = Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue();
    EXPECT_NE(loadedSkin, changedSkin);

    Open(PageId::Keys);
    EXPECT_EQ(8, ControlFor<wxChoice>(w->Keys(), "FlightKey")->GetSelection()); // code 15
    Leave(PageId::Keys);
    Open(PageId::Other);
    EXPECT_EQ(3.5, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult")->GetValue());
    Leave(PageId::Other);
    Open(PageId::Skin);
    EXPECT_EQ(changedSkin, Named<wxListBox>(w->Skin(), "List")->GetStringSelection());
    EXPECT_EQ(changedSkin, Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue());
}

// Without a file at start the pages keep their initial values; a file the game makes later
// sets the settings it names, on a page built afterwards too.
TEST_F(PageBuildingTest, WithoutAFileAtStartAPageBuiltLaterShowsOnlyWhatTheGameWroteSince) {
    GameFolder empty({.settingsFile = false});
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxNO));
    empty.writeSettings(DefaultWith({{"FlightKey=16", "FlightKey=15"}}));
    ASSERT_TRUE(RunUntil(
        [&] { return w->Main()->TitleLine()->GetLabel() == "Settings Updated from the Game!"; }));

    Open(PageId::Other);
    // Named by the file, so set from it: its default, not the page's initial 10.0.
    EXPECT_EQ(12.0, ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightDirectionLimit")->GetValue());
    Leave(PageId::Other);
    Open(PageId::Keys);
    EXPECT_EQ(8, ControlFor<wxChoice>(w->Keys(), "FlightKey")->GetSelection());
}

// A page opened for the first time has the keyboard focus where a later opening puts it: on
// its first control.
TEST_F(PageBuildingTest, AFirstOpeningPutsTheFocusWhereALaterOneDoes) {
    w = CreateShownWindow();
    for (PageId page : LaterPages) {
        Open(page);
        ASSERT_TRUE(RunUntilIdle());
        const void* first = FocusedWidget(w);
        Leave(page);
        Open(page);
        EXPECT_TRUE(RunUntil([&] { return FocusedWidget(w) == first; }));
        EXPECT_NE(nullptr, first) << static_cast<int>(page);
        EXPECT_EQ(FocusedWidget(w), first) << static_cast<int>(page);
        Leave(page);
    }
}
