// Every page shows every control whole, whatever the display's scale or the texts' length:
// the window takes the larger of its page's design size and what the page's content needs.
// CTest runs these again with larger text and a doubled scale (tests/gui/CMakeLists.txt).
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"

using namespace guitest;

namespace {

struct PageVisit {
    PageId page;
    wxSize design; // the window's size for the page, in device-independent pixels
};

const PageVisit Visits[] = {
    {PageId::Keys, {546, 314}},
    {PageId::Other, {510, 270}},
    {PageId::Skin, {570, 376}},
};

void ExpectAtLeast(wxSize design, const DravCfg* window) {
    const wxSize scaled = window->FromDIP(design);
    EXPECT_GE(window->GetSize().x, scaled.x);
    EXPECT_GE(window->GetSize().y, scaled.y);
}

class DisplayFit : public ::testing::Test {
protected:
    SeamRecorder seams;
    GameFolder game;
};

} // namespace

TEST_F(DisplayFit, EveryPageShowsEveryControlWhole) {
    DravCfg* w = CreateShownWindow();
    SCOPED_TRACE("content scale " + std::to_string(w->GetContentScaleFactor()) + ", font " +
                 w->GetFont().GetNativeFontInfoUserDesc().utf8_string());
    {
        SCOPED_TRACE("main page at start");
        ExpectPageFits(w->Main());
        ExpectMainHelpTextsFit(w);
        ExpectAtLeast({580, 382}, w);
    }
    for (const PageVisit& visit : Visits) {
        Click(OpenerOf(w, visit.page));
        {
            Page* page = &w->PageOf(visit.page);
            SCOPED_TRACE("page " + std::to_string(page->GetId()));
            ExpectPageFits(page);
            ExpectAtLeast(visit.design, w);
        }
        Click(CloserOf(w, visit.page));
        SCOPED_TRACE("main page after a return");
        ExpectPageFits(w->Main());
        ExpectAtLeast({600, 385}, w);
    }
    DestroyWindow(w);
}

// A text longer than the design allows for (a translation, a wider font) widens the window
// instead of being cut.
TEST_F(DisplayFit, ALongerTextWidensItsPageWindow) {
    DravCfg* w = CreateShownWindow();
    const wxString longLabel =
        "Possess Dead Peds Key, a label three times as long as the design allows for";
    wxWindow* label = w->Keys()->ControlOf("DeadPossessionKey")->GetPrevSibling();
    label->SetLabel(longLabel);
    Click(Named<wxButton>(w->Main(), "SetKeys"));
    EXPECT_GT(w->GetSize().x, w->FromDIP(546));
    ExpectPageFits(w->Keys());
    EXPECT_GE(label->GetSize().x, label->GetBestSize().x);
    Click(Named<wxButton>(w->Keys(), "Close"));
    ExpectPageFits(w->Main());
    DestroyWindow(w);
}
