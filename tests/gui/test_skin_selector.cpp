// The skin page's selector on the real window: browsing, accepting, cancelling, restoring.
#include <cstring>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "resources/pictures.h"
#include "settings/mod_settings.h"

using namespace guitest;

namespace {

// The single entry the list holds for ped type 0, used below as both its first and its last entry.
const char* const PlayerText = "The Player Skin... Nothing to show here...";

// The default settings text with other stored skin values.
std::string SettingsWithSkin(int lastSkin, const std::string& lastSPSkin) {
    // Starts from the default settings text, so only the two skin keys differ from what the other
    // tests load.
    std::string text = DefaultSettingsText();
    // A failed ASSERT_NE returns from this lambda only: that one replacement is skipped, and the
    // failure names the anchor that was not found.
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(std::string::npos, at) << from;
        text.replace(at, from.size(), to);
    };
    // The leading newline anchors the match at the start of a line, so only the LastSkin key
    // itself is rewritten.
    replace("\nLastSkin=0", "\nLastSkin=" + std::to_string(lastSkin));
    replace("\nLastSPSkin=ANDRE", "\nLastSPSkin=" + lastSPSkin);
    return text;
}

// Each test writes the settings into its game folder before it creates the window. TearDown
// destroys whatever window w still holds, so a test that destroys its window itself must set w
// back to nullptr.
class SkinSelectorTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
    }
    void Start(const std::string& settings = DefaultSettingsText()) {
        // The file must exist before the window is created, because the start-up load reads it.
        game.writeSettings(settings);
        w = CreateShownWindow();
    }

    // As the controls report the user's choice: selection first, then the event.
    void ChoosePedType(int type) {
        // SetSelection alone sends no event. This helper therefore also builds the wxEVT_CHOICE
        // event, with the index and its label, and passes it through the control's own handler, so
        // the page reacts as it would to a user's pick.
        Named<wxChoice>(w->Skin(), "PedType")->SetSelection(type);
        wxCommandEvent event(wxEVT_CHOICE, Named<wxChoice>(w->Skin(), "PedType")->GetId());
        event.SetInt(type);
        event.SetString(Named<wxChoice>(w->Skin(), "PedType")->GetString(type));
        event.SetEventObject(Named<wxChoice>(w->Skin(), "PedType"));
        Named<wxChoice>(w->Skin(), "PedType")->GetEventHandler()->ProcessEvent(event);
    }
    void SelectEntry(int position) {
        // As in ChoosePedType, the selection is set first and the wxEVT_LISTBOX event then carries
        // the same position to the page's handler.
        Named<wxListBox>(w->Skin(), "List")->SetSelection(position);
        wxCommandEvent event(wxEVT_LISTBOX, Named<wxListBox>(w->Skin(), "List")->GetId());
        event.SetInt(position);
        event.SetEventObject(Named<wxListBox>(w->Skin(), "List"));
        Named<wxListBox>(w->Skin(), "List")->GetEventHandler()->ProcessEvent(event);
    }
    void OpenPage() {
        // It asserts that the skin page is shown, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test when the page did not open.
        Click(Named<wxButton>(w->Main(), "SelectSkin"));
        ASSERT_TRUE(w->Skin()->IsShown());
    }

    ::testing::AssertionResult PreviewShows(const char* pictureName) const {
        const wxImage shown =
            Named<wxBitmapButton>(w->Skin(), "Preview")->GetBitmap().ConvertToImage();
        const wxImage expected = LoadPngResource(pictureName).ConvertToImage();
        if (!shown.IsOk() || !expected.IsOk()) {
            return ::testing::AssertionFailure() << "no picture to compare";
        }
        // Sizes are compared first, so memcmp never reads past the smaller image. Only the RGB
        // bytes are compared, three per pixel; alpha is ignored.
        if (shown.GetSize() != expected.GetSize() ||
            std::memcmp(shown.GetData(), expected.GetData(),
                        std::size_t(shown.GetWidth()) * shown.GetHeight() * 3) != 0) {
            return ::testing::AssertionFailure() << "the preview is not " << pictureName;
        }
        return ::testing::AssertionSuccess();
    }

    std::string Box() const {
        return Named<wxTextCtrl>(w->Main(), "LastSkin")->GetValue().utf8_string();
    }
    std::string BoxTip() const {
        wxToolTip* tip = Named<wxTextCtrl>(w->Main(), "LastSkin")->GetToolTip();
        // A text box with no tooltip yields an empty string rather than a null dereference.
        return tip != nullptr ? tip->GetTip().utf8_string() : std::string();
    }
    std::string Entry(int position) const {
        return Named<wxListBox>(w->Skin(), "List")->GetString(position).utf8_string();
    }

    // This is the temporary game folder that the window starts in and reads its settings file
    // from.
    GameFolder game;
    DravCfg* w = nullptr;
};

} // namespace

// Each case expects a list size, first and last labels, and the first entry's picture for one ped
// type. Type 0 comes last, so the loop ends on the player entry.
TEST_F(SkinSelectorTest, ChoosingAPedTypeFillsTheListAndShowsTheFirstPicture) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    const struct {
        int type;
        unsigned count;
        const char* first;
        const char* last;
        const char* picture;
    } cases[] = {
        {1, 265, "7 [male01]", "288 [dsher]", "SKIN001"},
        {2, 40, "Andre", "Zero", "SKIN266"},
        {3, 6, "Barbara", "Katie", "SKIN306"},
        {0, 1, PlayerText, PlayerText, "SKIN000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Selecting the last entry before switching types means the check at 130 proves that a new
        // type resets the selection to 0 rather than keeping an old position.
        SelectEntry(int(Named<wxListBox>(w->Skin(), "List")->GetCount()) -
                    1); // something else browsed before
        ChoosePedType(c.type);
        ASSERT_EQ(c.count, Named<wxListBox>(w->Skin(), "List")->GetCount());
        EXPECT_EQ(c.first, Entry(0));
        EXPECT_EQ(c.last, Entry(int(c.count) - 1));
        EXPECT_EQ(0, Named<wxListBox>(w->Skin(), "List")->GetSelection());
        EXPECT_TRUE(PreviewShows(c.picture));
    }
    // The last case left SKIN000 on the preview, so this must fail. It shows that PreviewShows can
    // tell two pictures apart.
    EXPECT_FALSE(PreviewShows("SKIN001")) << "the comparison does not tell pictures apart";
    // Browsing is not accepting.
    EXPECT_EQ("0 [PLAYER]", Box());
    EXPECT_EQ(0, w->Settings().Record().LastSkin);
    EXPECT_EQ("ANDRE", w->Settings().Record().LastSPSkin);
}

// Picture names follow the type's first picture plus the position. For example, type 2 starts at
// SKIN266, so position 31 shows SKIN297, and type 3 starts at SKIN306, so position 5 shows
// SKIN311.
TEST_F(SkinSelectorTest, SelectingAnEntryShowsItsPicture) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    const struct {
        int type;
        int position;
        const char* picture;
    } cases[] = {
        {1, 264, "SKIN265"}, {1, 1, "SKIN002"}, {2, 39, "SKIN305"},
        {2, 31, "SKIN297"},  {3, 5, "SKIN311"}, {3, 0, "SKIN306"},
    };
    for (const auto& c : cases) {
        ChoosePedType(c.type);
        SelectEntry(c.position);
        EXPECT_TRUE(PreviewShows(c.picture)) << c.type << "/" << c.position;
    }
    EXPECT_EQ("0 [PLAYER]", Box());
    EXPECT_EQ(0, w->Settings().Record().LastSkin);
    EXPECT_EQ("ANDRE", w->Settings().Record().LastSPSkin);
}

TEST_F(SkinSelectorTest, SelectingThePlayerEntryChangesNothing) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ChoosePedType(0);
    // A picture the player entry never shows is put on the preview by hand. The preview still
    // showing it after SelectEntry(0) proves that the handler loads nothing for that entry.
    Named<wxBitmapButton>(w->Skin(), "Preview")->SetBitmap(LoadPngResource("SKIN123"));
    SelectEntry(0);
    EXPECT_TRUE(PreviewShows("SKIN123"));
}

// Accepting changes the record and the box, leaves the page, and writes no file.
TEST_F(SkinSelectorTest, AcceptingStoresTheBrowsedSkinInMemory) {
    Start();
    const std::string file = game.readSettings();
    // The cases run in order on one window, so each starts from the previous one's accepted state.
    // This is why choosing type 0 or type 1 keeps the earlier special's model name SMOKEV.
    const struct {
        int type;
        int position;
        int lastSkin;
        const char* lastSPSkin;
        const char* text;
    } cases[] = {
        {2, 31, 290, "SMOKEV", "[SPECIAL] Big Smoke (with armour)"},
        {0, 0, 0, "SMOKEV", "0 [PLAYER]"}, // the special's model name stays
        {1, 1, 9, "SMOKEV", "9 [BFORI]"},
        {3, 0, 290, "GANGRL1", "[NUDEGF] Barbara"},
        {2, 5, 290, "COPGRL2", "[SPECIAL] Barbara Sexy Outfit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        ChoosePedType(c.type);
        SelectEntry(c.position);

        // Clicking the preview is the accept action.
        Click(Named<wxBitmapButton>(w->Skin(), "Preview"));

        EXPECT_EQ(c.lastSkin, w->Settings().Record().LastSkin);
        EXPECT_EQ(c.lastSPSkin, w->Settings().Record().LastSPSkin);
        EXPECT_EQ(c.text, Box());
        EXPECT_EQ(c.text, BoxTip());
        EXPECT_TRUE(w->Main()->IsShown());
        EXPECT_FALSE(w->Skin()->IsShown());
        // After accepting, the window returns to the main page's size, as computed for a 600 by
        // 385 page.
        EXPECT_EQ(w->PageWindowSize(*w->Main(), {600, 385}), w->GetSize());
        EXPECT_FALSE(Named<wxListBox>(w->Skin(), "List")->IsShown());
        EXPECT_FALSE(Named<wxBitmapButton>(w->Skin(), "Preview")->IsShown());
    }
    // Compared with the file read before the loop, this shows that accepting changed only the
    // record in memory.
    EXPECT_EQ(file, game.readSettings());
}

TEST_F(SkinSelectorTest, ReopeningShowsTheAcceptedSkin) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ChoosePedType(2);
    SelectEntry(31);
    Click(Named<wxBitmapButton>(w->Skin(), "Preview"));

    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Reopening restores the type, the list, the selection and the picture from the accepted skin,
    // not from the list's initial state.
    EXPECT_EQ(2, Named<wxChoice>(w->Skin(), "PedType")->GetSelection());
    EXPECT_EQ(40u, Named<wxListBox>(w->Skin(), "List")->GetCount());
    EXPECT_EQ(31, Named<wxListBox>(w->Skin(), "List")->GetSelection());
    EXPECT_TRUE(PreviewShows("SKIN297"));
    EXPECT_TRUE(Named<wxListBox>(w->Skin(), "List")->IsShown());
    EXPECT_TRUE(Named<wxBitmapButton>(w->Skin(), "Preview")->IsShown());
}

TEST_F(SkinSelectorTest, CancelAfterBrowsingBringsBackTheAcceptedSkin) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ChoosePedType(1);
    SelectEntry(1); // "9 [BFORI]"
    Click(Named<wxBitmapButton>(w->Skin(), "Preview"));
    ASSERT_EQ(9, w->Settings().Record().LastSkin);

    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ChoosePedType(2);
    SelectEntry(5);
    // The Logo button cancels. The page is expected to return to the last accepted skin (type 1,
    // position 1) rather than the one just browsed (type 2, position 5).
    Click(Named<wxBitmapButton>(w->Skin(), "Logo"));

    EXPECT_TRUE(w->Main()->IsShown());
    EXPECT_EQ(1, Named<wxChoice>(w->Skin(), "PedType")->GetSelection());
    EXPECT_EQ(265u, Named<wxListBox>(w->Skin(), "List")->GetCount());
    EXPECT_EQ(1, Named<wxListBox>(w->Skin(), "List")->GetSelection());
    EXPECT_TRUE(PreviewShows("SKIN002"));
    EXPECT_EQ("9 [BFORI]", Box());
    EXPECT_EQ(9, w->Settings().Record().LastSkin);
    // LastSPSkin is still the stored ANDRE, because only a type 1 skin was ever accepted here.
    EXPECT_EQ("ANDRE", w->Settings().Record().LastSPSkin);
}

// What the start-up load shows for stored values, including values no entry has.
TEST_F(SkinSelectorTest, StoredValuesAreShownAsTheirEntry) {
    const struct {
        int lastSkin;
        const char* lastSPSkin;
        int type;
        int position;
        const char* text;
        const char* picture;
    } cases[] = {
        {8, "ANDRE", 1, 0, "7 [male01]", "SKIN001"}, // no skin has id 8
        {288, "ANDRE", 1, 264, "288 [dsher]", "SKIN265"},
        {290, "NURGRL1", 3, 5, "[NUDEGF] Katie", "SKIN311"},
        {290, "zero", 2, 0, "[SPECIAL] Andre", "SKIN266"},
        {0, "BB", 0, 0, "0 [PLAYER]", "SKIN000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastSkin) + " " + c.lastSPSkin);
        // Every case needs a fresh window, because the values are only read during start-up.
        Start(SettingsWithSkin(c.lastSkin, c.lastSPSkin));

        EXPECT_EQ(c.type, Named<wxChoice>(w->Skin(), "PedType")->GetSelection());
        EXPECT_EQ(c.position, Named<wxListBox>(w->Skin(), "List")->GetSelection());
        EXPECT_TRUE(PreviewShows(c.picture));
        EXPECT_EQ(c.text, Box());
        EXPECT_EQ(c.text, BoxTip());
        // Shown, not changed: the record keeps what was read.
        EXPECT_EQ(c.lastSkin, w->Settings().Record().LastSkin);
        EXPECT_EQ(c.lastSPSkin, w->Settings().Record().LastSPSkin);

        // Nulling w after destroying the window keeps the next Start, or TearDown, from destroying
        // it a second time.
        DestroyWindow(w);
        w = nullptr;
    }
}

TEST_F(SkinSelectorTest, AnIdWithoutEntryStaysUntilAccepted) {
    Start(SettingsWithSkin(8, "ANDRE"));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Cancelling keeps the stored id 8, even though the page shows the entry for 7.
    Click(Named<wxBitmapButton>(w->Skin(), "Logo"));
    EXPECT_EQ(8, w->Settings().Record().LastSkin);

    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Accepting without browsing stores the entry the page showed, so the id with no entry becomes
    // 7.
    Click(Named<wxBitmapButton>(w->Skin(), "Preview"));
    EXPECT_EQ(7, w->Settings().Record().LastSkin);
    EXPECT_EQ("7 [male01]", Box());
}
