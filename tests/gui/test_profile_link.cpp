// The footer credit asks before opening the author's profile page.
#include <wx/button.h>
#include <wx/msgdlg.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

// Members are built before SetUp, so the recorder and the game folder exist when the window is
// created. TearDown destroys the window before they are destroyed.
class ProfileLinkTest : public ::testing::Test {
protected:
    void SetUp() override { w = CreateShownWindow(); }
    void TearDown() override { DestroyWindow(w); }

    SeamRecorder seams;
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

// The recorded addresses must be exactly one entry. A second open, or none, fails the vector
// comparison.
TEST_F(ProfileLinkTest, YesOpensTheProfileAddressOnce) {
    wxTEST_DIALOG(Click(Named<wxButton>(w->Main(), "Credits")),
                  wxExpectModal<wxMessageDialog>(wxYES).Describe("profile question"));
    EXPECT_EQ(std::vector<std::string>{"https://www.fennomod.example/profile/Dravelink"},
              seams.openedAddresses);
}

// The box: its text, caption, buttons and parent; answered No, nothing is opened.
TEST_F(ProfileLinkTest, AsksFirstAndNoOpensNothing) {
    // OnInvoked runs when the modal box appears. It checks the box before the base class gives the
    // preset answer of No.
    class Expect : public wxExpectModal<wxMessageDialog> {
    public:
        explicit Expect(DravCfg* parent) : wxExpectModal<wxMessageDialog>(wxNO), m_parent(parent) {}

    protected:
        int OnInvoked(wxMessageDialog* dialog) const override {
            EXPECT_EQ("Do you want to see my Fennomod profile?", dialog->GetMessage());
            EXPECT_EQ("Question", dialog->GetTitle());
            const long style = dialog->GetMessageDialogStyle();
            EXPECT_TRUE(style & wxYES_NO);
            EXPECT_TRUE(style & wxCENTRE);
            // Only Yes and No may be offered; a Cancel button fails this check.
            EXPECT_FALSE(style & wxCANCEL);
            EXPECT_EQ(m_parent, dialog->GetParent());
            return wxExpectModal<wxMessageDialog>::OnInvoked(dialog);
        }

    private:
        DravCfg* m_parent;
    };
    wxTEST_DIALOG(Click(Named<wxButton>(w->Main(), "Credits")), Expect(w));
    // Declining must leave the recorder without any opened address.
    EXPECT_TRUE(seams.openedAddresses.empty());
}
