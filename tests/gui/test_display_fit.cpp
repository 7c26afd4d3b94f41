// Every page shows every control whole, whatever the display's scale or the texts' length:
// the window takes the larger of its page's design size and what the page's content needs.
// CTest runs these again with larger text and a doubled scale (tests/gui/CMakeLists.txt).
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "gui_test_support.h"
#include "main_window.h"

using namespace guitest;

namespace {

struct PageVisit {
    wxButton* DravCfg::*open;
    wxPanel* DravCfg::*page;
    wxSize design; // the window's size for the page, in device-independent pixels
    wxWindow* DravCfg::*close;
};

const PageVisit Visits[] = {
    {&DravCfg::m_buttonSetKeys,
     &DravCfg::m_panelKeys,
     {546, 314},
     reinterpret_cast<wxWindow * DravCfg::*>(&DravCfg::m_buttonCloseKeys)},
    {&DravCfg::m_buttonMore,
     &DravCfg::m_panelOther,
     {510, 270},
     reinterpret_cast<wxWindow * DravCfg::*>(&DravCfg::m_buttonCloseOther)},
    {&DravCfg::m_buttonSelectSkin,
     &DravCfg::m_panelSkin,
     {570, 376},
     reinterpret_cast<wxWindow * DravCfg::*>(&DravCfg::m_bpButtonSkinLogo)},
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
        ExpectPageFits(w->m_panelMain);
        ExpectMainHelpTextsFit(w);
        ExpectAtLeast({580, 382}, w);
    }
    for (const PageVisit& visit : Visits) {
        Click(w->*visit.open);
        {
            SCOPED_TRACE((w->*visit.page)->GetName().utf8_string());
            ExpectPageFits(w->*visit.page);
            ExpectAtLeast(visit.design, w);
        }
        Click(w->*visit.close);
        SCOPED_TRACE("main page after a return");
        ExpectPageFits(w->m_panelMain);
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
    w->m_staticTextDeadPossessionKey->SetLabel(longLabel);
    Click(w->m_buttonSetKeys);
    EXPECT_GT(w->GetSize().x, w->FromDIP(546));
    ExpectPageFits(w->m_panelKeys);
    EXPECT_GE(w->m_staticTextDeadPossessionKey->GetSize().x,
              w->m_staticTextDeadPossessionKey->GetBestSize().x);
    Click(w->m_buttonCloseKeys);
    ExpectPageFits(w->m_panelMain);
    DestroyWindow(w);
}
