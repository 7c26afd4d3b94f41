// The window in each language the program carries, and in English: texts from the catalogue,
// the toolkit's own texts in the same language, the skin selector working by position, and
// spin fields that take either decimal mark while the file always gets a point.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/numformatter.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

#include "gui_test_support.h"
#include "pages/decimal_marks.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "resources/pictures.h"
#include "settings/key_codes.h"
#include "settings/mod_settings.h"
#include "skins/skin_catalogue.h"
#include "resources/translations.h"

using namespace guitest;

namespace {

struct Language {
    const char* name;   // as the catalogue is named, empty for English
    const char* locale; // the system locale a player of it runs
};

const Language Carried[] = {{"es", "es_ES.UTF-8"}, {"pt_BR", "pt_BR.UTF-8"}, {"ru", "ru_RU.UTF-8"}};
const Language English = {"", "C.UTF-8"};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.locale;
}

std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param.name[0] != '\0' ? info.param.name : "English";
}

// Starts the window as a player with this system locale would see it.
class LanguageTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const char* locale = GetParam().locale;
        ASSERT_NE(nullptr, std::setlocale(LC_ALL, locale))
            << locale << " is not installed (scripts/install-deps generates it)";
        std::setlocale(LC_ALL, "C");
        unsetenv("LANGUAGE");
        setenv("LC_ALL", locale, 1);
        language = UseSystemLanguage();
        w = CreateShownWindow();
    }
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
        wxTranslations::Set(nullptr);
        SetKeyMessageTranslator(nullptr);
        unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }

    ::testing::AssertionResult PreviewShows(int pictureNumber) const {
        const std::string name = FormatSkinPictureName(pictureNumber);
        const wxImage shown =
            Named<wxBitmapButton>(w->Skin(), "Preview")->GetBitmap().ConvertToImage();
        const wxImage expected = LoadPngResource(name).ConvertToImage();
        if (shown.IsOk() && expected.IsOk() && shown.GetSize() == expected.GetSize() &&
            std::memcmp(shown.GetData(), expected.GetData(),
                        std::size_t(shown.GetWidth()) * shown.GetHeight() * 3) == 0) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the preview is not " << name;
    }

    GameFolder game;
    SeamRecorder seams;
    wxString language;
    DravCfg* w = nullptr;
};

using CarriedLanguageTest = LanguageTest;

} // namespace

TEST_P(CarriedLanguageTest, TheWindowAndTheToolkitSpeakIt) {
    EXPECT_EQ(GetParam().name, language);
    EXPECT_NE(wxNOT_FOUND, CarriedLanguages().Index(GetParam().name));
    // Texts of every page come from the catalogue, not as written.
    EXPECT_NE("Set Keys", Named<wxButton>(w->Main(), "SetKeys")->GetLabel());
    EXPECT_EQ(wxGetTranslation("Set Keys"), Named<wxButton>(w->Main(), "SetKeys")->GetLabel());
    EXPECT_NE("Save and Close", Named<wxButton>(w->Keys(), "SaveAndClose")->GetLabel());
    EXPECT_NE("Nude Girlfriends", Named<wxChoice>(w->Skin(), "PedType")->GetString(3));
    const wxChoice* flightKey = ControlFor<wxChoice>(w->Keys(), "FlightKey");
    EXPECT_NE("Sprint", flightKey->GetString(flightKey->GetSelection()));
    // A text the toolkit's catalogue words as well keeps the program's own wording.
    EXPECT_EQ("...", Named<wxButton>(w->Main(), "SelectSkin")->GetLabel());
    // The captions of the boxes, the error box's being the toolkit's own text.
    EXPECT_NE("Fatal Error", wxGetTranslation("Fatal Error"));
    EXPECT_NE("%s Error", wxGetTranslation("%s Error"));
    // The settings library's own message about a key code in the file.
    const std::string keyError = GetGTAVKey(5, true).error;
    EXPECT_EQ(std::string::npos, keyError.find("Invalid Virtual Key")) << keyError;
    EXPECT_NE(std::string::npos, keyError.find("[ 5 ]")) << keyError;
    EXPECT_NE(std::string::npos, keyError.find(" 9 ")) << keyError;
}

TEST_P(CarriedLanguageTest, TheSkinListFollowsThePedTypeByPosition) {
    Click(Named<wxButton>(w->Main(), "SelectSkin"));
    const struct {
        int type;
        int position;
        int picture;
        int lastSkin;
        const char* lastSPSkin;
    } cases[] = {
        {1, 1, 2, 9, "ANDRE"},
        {2, 39, 305, 290, "ZERO"},
        {3, 5, 311, 290, "NURGRL1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        if (!w->Skin()->IsShown()) {
            Click(Named<wxButton>(w->Main(), "SelectSkin"));
        }
        Named<wxChoice>(w->Skin(), "PedType")->SetSelection(c.type);
        wxCommandEvent choice(wxEVT_CHOICE, Named<wxChoice>(w->Skin(), "PedType")->GetId());
        choice.SetInt(c.type);
        choice.SetEventObject(Named<wxChoice>(w->Skin(), "PedType"));
        Named<wxChoice>(w->Skin(), "PedType")->GetEventHandler()->ProcessEvent(choice);

        Named<wxListBox>(w->Skin(), "List")->SetSelection(c.position);
        wxCommandEvent select(wxEVT_LISTBOX, Named<wxListBox>(w->Skin(), "List")->GetId());
        select.SetInt(c.position);
        select.SetEventObject(Named<wxListBox>(w->Skin(), "List"));
        Named<wxListBox>(w->Skin(), "List")->GetEventHandler()->ProcessEvent(select);
        EXPECT_TRUE(PreviewShows(c.picture));

        Click(Named<wxBitmapButton>(w->Skin(), "Preview"));
        EXPECT_EQ(c.lastSkin, w->Settings().Record().LastSkin);
        EXPECT_EQ(c.lastSPSkin, w->Settings().Record().LastSPSkin);
    }
}

// Visits every page, checks each shows every control whole, and returns the window's width on
// each (the main page first).
std::vector<int> VisitEveryPage(DravCfg* w) {
    const struct {
        wxWindow* open;
        wxPanel* page;
        wxWindow* close;
    } pages[] = {
        {nullptr, w->Main(), nullptr},
        {Named<wxButton>(w->Main(), "SetKeys"), w->Keys(), Named<wxButton>(w->Keys(), "Close")},
        {Named<wxButton>(w->Main(), "More"), w->Other(), Named<wxButton>(w->Other(), "Close")},
        {Named<wxButton>(w->Main(), "SelectSkin"), w->Skin(),
         Named<wxBitmapButton>(w->Skin(), "Logo")},
    };
    std::vector<int> widths;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page->GetName().utf8_string());
        if (p.open != nullptr) {
            Click(p.open);
        }
        EXPECT_TRUE(p.page->IsShown());
        ExpectPageFits(p.page);
        if (p.page == w->Main()) {
            ExpectMainHelpTextsFit(w);
        }
        widths.push_back(w->GetSize().x);
        if (p.close != nullptr) {
            Click(p.close);
            ExpectPageFits(w->Main());
        }
    }
    return widths;
}

// Every page in the language shows every control whole, and its longer texts widen the window
// only so far: a translation that makes a page much wider than in English wants a shorter
// wording in the catalogue. CTest runs this again with larger text (tests/gui/CMakeLists.txt).
TEST_P(CarriedLanguageTest, EveryPageFits) {
    const std::vector<int> widths = VisitEveryPage(w);
    DestroyWindow(w);
    wxTranslations::Set(nullptr);
    w = CreateShownWindow();
    const std::vector<int> english = VisitEveryPage(w);
    ASSERT_EQ(english.size(), widths.size());
    for (std::size_t page = 0; page < widths.size(); ++page) {
        EXPECT_LE(widths[page], english[page] * 3 / 2)
            << "page " << page << " (0 the main page) is " << widths[page] << " wide, in English "
            << english[page];
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CarriedLanguageTest, ::testing::ValuesIn(Carried),
                         LanguageName);

// Gives the field the focus and selects its text with Ctrl+A, so what comes next replaces it.
void SelectAllWithKeyboard(wxSpinCtrlDouble* spin, wxUIActionSimulator& keyboard) {
    spin->SetFocus();
    EXPECT_TRUE(RunUntil([spin] { return wxWindow::FindFocus() == spin; }));
    keyboard.Char('a', wxMOD_CONTROL);
    wxYield();
}

// Typed with the real keyboard into a flight field: a point and a comma both enter the field's
// own mark and give the value, and the committed text has a point.
TEST_P(LanguageTest, SpinFieldsTakeEitherDecimalMark) {
    Click(Named<wxButton>(w->Main(), "More"));
    ASSERT_TRUE(w->Other()->IsShown());
    wxSpinCtrlDouble* spin = ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult");
    const wxString mark(wxNumberFormatter::GetDecimalSeparator());
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"2.5", 2.5}, {"3,5", 3.5}, {"12.3", 12.3}, {"4,7", 4.7}};
    wxUIActionSimulator keyboard;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SelectAllWithKeyboard(spin, keyboard);
        ASSERT_TRUE(keyboard.Text(c.typed));
        wxString shown(c.typed);
        shown.Replace(".", mark);
        shown.Replace(",", mark);
        EXPECT_TRUE(RunUntil([&] { return spin->GetTextValue() == shown; }, 2000))
            << "typing shows " << spin->GetTextValue();
        keyboard.Char(WXK_RETURN);
        EXPECT_TRUE(RunUntil([&] { return std::abs(spin->GetValue() - c.value) < 1e-9; }, 2000))
            << "value " << spin->GetValue();
        EXPECT_NE(wxNOT_FOUND, spin->GetTextValue().Find(mark)) << spin->GetTextValue();
    }
    Click(Named<wxButton>(w->Other(), "SaveAndClose"));
    EXPECT_EQ("4.7", w->Settings().Record().FlightSpeedMult);
}

// Pasted with the real keyboard: a number copied from a guide with a point, or from a sheet
// with a comma, gives its value (where the mark is a comma, a pasted point is not taken as a
// thousands separator: "7.5" is not 75).
TEST_P(LanguageTest, SpinFieldsTakePastedNumbersWithEitherMark) {
    Click(Named<wxButton>(w->Main(), "More"));
    ASSERT_TRUE(w->Other()->IsShown());
    wxSpinCtrlDouble* spin = ControlFor<wxSpinCtrlDouble>(w->Other(), "FlightSpeedMult");
    const wxString mark(wxNumberFormatter::GetDecimalSeparator());
    const struct {
        const char* pasted;
        double value;
    } cases[] = {{"7.5", 7.5}, {"8,5", 8.5}};
    wxUIActionSimulator keyboard;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(c.pasted));
        wxTheClipboard->Close();
        SelectAllWithKeyboard(spin, keyboard);
        keyboard.Char('v', wxMOD_CONTROL);
        // The text as pasted, or already with the field's own mark.
        const wxString pasted(c.pasted);
        EXPECT_TRUE(RunUntil(
            [&] {
                const wxString shown = spin->GetTextValue();
                return shown == pasted || shown == WithDecimalMark(pasted, mark[0]);
            },
            2000))
            << "pasting shows " << spin->GetTextValue();
        keyboard.Char(WXK_RETURN);
        EXPECT_TRUE(RunUntil([&] { return std::abs(spin->GetValue() - c.value) < 1e-9; }, 2000))
            << "value " << spin->GetValue() << ", text " << spin->GetTextValue();
        EXPECT_NE(wxNOT_FOUND, spin->GetTextValue().Find(mark)) << spin->GetTextValue();
    }
}

TEST(DecimalMark, TheTextGetsTheFieldsMark) {
    const struct {
        const char* text;
        wxChar mark;
        const char* marked;
    } cases[] = {
        {"3.5", ',', "3,5"},         {"3,5", '.', "3.5"}, {"3,5", ',', "3,5"},
        {"1.000,5", ',', "1.000,5"}, // has the mark: the point groups thousands
        {"1,000.5", '.', "1,000.5"}, {"12", ',', "12"},   {"", ',', ""},
        {"-4.0", ',', "-4,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.marked, WithDecimalMark(c.text, c.mark))
            << c.text << " with " << wxString(c.mark);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Values(English, Carried[0], Carried[1], Carried[2]),
                         LanguageName);
