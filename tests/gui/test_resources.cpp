// Resources carried inside the program: found by name whatever the case, pictures decode to
// their sizes and formats, and the default settings text is exact.
#include <algorithm>

#include <wx/image.h>
#include <wx/mstream.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
#include "pages/skin_page.h"
#include "resources/pictures.h"
#include "resources/embedded_resources.h"

namespace {

// One expected picture: the resource name, the decoded pixel size, and the colour-type byte from
// the PNG header.
struct PictureCase {
    const char* name;
    int width;
    int height;
    int pngColourType; // 2 RGB, 3 palette
};

const PictureCase Pictures[] = {
    {"MAINBANNER", 530, 120, 2}, {"KEYSBANNER", 530, 80, 2},   {"OTHERBANNER", 500, 80, 2},
    {"SKINSTRIP", 54, 360, 2},   {"PLACEHOLDER", 198, 360, 3},
};

// Bit depth and colour type straight from the PNG header.
std::pair<int, int> PngFormat(const EmbeddedResource& res) {
    // A PNG has an 8-byte signature, then the IHDR length and type (8 bytes), then width and
    // height (4 bytes each). That puts the bit depth at offset 24 and the colour type at 25.
    // Shorter data yields {-1, -1}, which matches no expected pair.
    if (res.size < 26) {
        return {-1, -1};
    }
    return {res.data[24], res.data[25]};
}

wxImage Decode(const EmbeddedResource& res) {
    wxMemoryInputStream stream(res.data, res.size);
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

} // namespace

TEST(Resources, WindowPicturesDecodeToTheirSizeAndFormat) {
    for (const PictureCase& c : Pictures) {
        const EmbeddedResource res = FindEmbeddedResource(c.name);
        // A found resource tests true. The assert stops the loop before decoding a missing one.
        ASSERT_TRUE(res) << c.name;
        const wxImage image = Decode(res);
        ASSERT_TRUE(image.IsOk()) << c.name;
        EXPECT_EQ(wxSize(c.width, c.height), image.GetSize()) << c.name;
        EXPECT_EQ(std::make_pair(8, c.pngColourType), PngFormat(res)) << c.name;
    }
    EXPECT_EQ(wxSize(530, 120), MainBannerBitmap().GetSize());
    EXPECT_EQ(wxSize(198, 360), PlaceholderBitmap().GetSize());
    // Decoded once: every call hands out the same bitmap.
    EXPECT_EQ(&SkinStripBitmap(), &SkinStripBitmap());
}

TEST(Resources, EverySkinPictureDecodesAsA198By360PalettePng) {
    // The skins run SKIN000 to SKIN311; %03d pads, so n = 7 gives SKIN007. Requiring SKIN312 to be
    // absent pins the count at 312.
    for (int n = 0; n < 312; ++n) {
        const wxString name = wxString::Format("SKIN%03d", n);
        const EmbeddedResource res = FindEmbeddedResource(name.utf8_string());
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(std::make_pair(8, 3), PngFormat(res)) << name;
        EXPECT_EQ(wxSize(198, 360), Decode(res).GetSize()) << name;
    }
    EXPECT_FALSE(FindEmbeddedResource("SKIN312"));
}

TEST(Resources, NamesMatchWithoutRegardToCase) {
    for (const char* name : {"DRAVELINKCFG", "DravelinkCfg", "dravelinkcfg", "Skin000", "skin311",
                             "icon", "Placeholder"}) {
        EXPECT_TRUE(FindEmbeddedResource(name)) << name;
    }
    // Matching ignores only case. A trailing blank, too few or too many digits, or an empty name
    // all miss.
    for (const char* name : {"", "DRAVELINKCFG ", "SKIN0", "SKIN0000", "NOPE"}) {
        EXPECT_FALSE(FindEmbeddedResource(name)) << name;
    }
    EXPECT_TRUE(LoadPngResource("skin042").IsOk());
    // A name with no resource yields an image whose IsOk is false.
    EXPECT_FALSE(LoadPngResource("SKIN999").IsOk());
    EXPECT_TRUE(Decode(FindEmbeddedResource("ICON")).IsOk());
}

TEST(Resources, DefaultSettingsTextIsExact) {
    const std::string text = guitest::DefaultSettingsText();
    // Identical to the file in the source tree, which git must not convert.
    EXPECT_EQ(guitest::ReadFile(DRAVELINK_SOURCE_DIR "/resources/dravelink.ini"), text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF. Text whose last line lacks CR LF fails the assert. Empty text skips the
    // loop and is caught by the check that follows.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(std::string::npos, end) << "last line must end in CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // Any CR or LF left inside a line after the split is a line end without its partner.
        EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << "lone line end in " << line;
        for (char c : line) {
            // Only printable ASCII, 0x20 to 0x7e, passes, so tabs fail too.
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "not plain ASCII: " << line;
        }
    }
    // Indices count from zero: lines[9] is the tenth line and lines[16] the seventeenth.
    EXPECT_EQ(std::string(52, '#'), lines[0]);
    EXPECT_EQ(" ", lines[9]);
    EXPECT_EQ("[Main]", lines[16]);
    EXPECT_NE(lines.end(), std::ranges::find(lines, "PedMode18Plus=0"));
    EXPECT_EQ(std::string(52, '#'), lines.back());
    // From the tenth line on, only three banner lines end in blanks, in this order.
    std::vector<std::string> blankEnded;
    // Starting at index 10 leaves out the earlier lines, among them the single blank at index 9.
    for (std::size_t i = 10; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].back() == ' ') {
            blankEnded.push_back(lines[i]);
        }
    }
    EXPECT_EQ((std::vector<std::string>{std::string(52, '#') + " ", std::string(53, '#') + "  ",
                                        std::string(52, '#') + " "}),
              blankEnded);
}
