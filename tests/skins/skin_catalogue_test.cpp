/*
 * Pins the skin catalogue, which has four ped types and 312 entries in all: one player entry, 265
 * normal skins known by numeric id with gaps, 40 special skins and six girlfriend skins known by
 * model name. The tests check the list texts and their order, the look-ups between positions, ids
 * and model names with their out-of-range answers, and the stored pair LastSkin/LastSPSkin that a
 * choice encodes to and decodes from. They also check the display texts and the embedded PNG
 * picture each entry has. Picture names number all entries in one run across the types in AllTypes
 * order.
 */
#include "skins/skin_catalogue.h"

#include "resources/embedded_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The loops below walk these four types. Picture numbering follows this same order, from Player
// through NudeGirlfriend.
constexpr PedType AllTypes[] = {PedType::Player, PedType::Normal, PedType::Special,
                                PedType::NudeGirlfriend};

// The list length stands for the table's length. The fixed totals of 312 in later tests catch any
// table that grows or shrinks.
int EntryCount(PedType type) {
    return static_cast<int>(GetSkinListTexts(type).size());
}

// --- Tables -----------------------------------------------------------------------------------

TEST(SkinTables, ListTextsComeFromTheTablesInOrder) {
    EXPECT_EQ(GetSkinListTexts(PedType::Player),
              std::vector<std::string>{"The Player Skin... Nothing to show here..."});

    const auto normal = GetSkinListTexts(PedType::Normal);
    // ASSERT stops the test before the fixed indexes below are read from a shorter list.
    ASSERT_EQ(normal.size(), 265u);
    EXPECT_EQ(normal.front(), "7 [male01]");
    EXPECT_EQ(normal[64], "75 [SWFOPRO]");
    EXPECT_EQ(normal[249], "264 [WMOICE]");
    // Positions 249 and 250 sit on either side of the jump over ids 265 to 273.
    EXPECT_EQ(normal[250], "274 [laemt1]");
    EXPECT_EQ(normal.back(), "288 [dsher]");

    const auto special = GetSkinListTexts(PedType::Special);
    ASSERT_EQ(special.size(), 40u);
    EXPECT_EQ(special.front(), "Andre");
    EXPECT_EQ(special[31], "Big Smoke (with armour)");
    EXPECT_EQ(special.back(), "Zero");

    EXPECT_EQ(
        GetSkinListTexts(PedType::NudeGirlfriend),
        (std::vector<std::string>{"Barbara", "Millie", "Denise", "Helena", "Michelle", "Katie"}));
}

TEST(SkinTables, NormalTextsAreIdBlankBracketedName) {
    for (int p = 0; p < 265; ++p) {
        const std::string text = NormalSkinTable[p];
        const std::string expectedPrefix = std::to_string(GetNormalSkinId(p)) + " [";
        SCOPED_TRACE(text);
        EXPECT_EQ(text.rfind(expectedPrefix, 0), 0u);
        EXPECT_EQ(text.back(), ']');
        EXPECT_GT(text.size(), expectedPrefix.size() + 1);
    }
}

// Expected starts at the first id, 7. Every id must be at least the expected one, which rules out
// repeats and falls. Any numbers skipped over are gathered: position 1 has id 9, so 8 goes into
// the missing set.
TEST(SkinTables, NormalIdsRiseFrom7To288WithKnownGaps) {
    std::set<int> missing;
    int expected = 7;
    for (int p = 0; p < 265; ++p) {
        const int id = GetNormalSkinId(p);
        ASSERT_GE(id, expected) << "position " << p;
        for (; expected < id; ++expected) {
            missing.insert(expected);
        }
        ++expected;
    }
    EXPECT_EQ(GetNormalSkinId(0), 7);
    EXPECT_EQ(GetNormalSkinId(264), 288);
    const std::set<int> gaps = {8,   42,  65,  74,  86,  119, 149, 208, 265,
                                266, 267, 268, 269, 270, 271, 272, 273};
    EXPECT_EQ(missing, gaps);
}

TEST(SkinTables, ModelNamesOfNamedTablesAreShortUniqueAndUpperCase) {
    std::set<std::string> seen;
    auto check = [&](const NamedSkin& row) {
        const std::string model = row.modelName;
        SCOPED_TRACE(model);
        EXPECT_FALSE(model.empty());
        // The model name must be in upper case and digits, because look-ups compare names exactly
        // and a lower-case name would match no row.
        EXPECT_LE(model.size(), 7u); // LastSPSkin is read into 8 bytes
        for (char c : model) {
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        // The seen set is shared by both tables. A model name in both would break decoding, which
        // picks the type from the name alone.
        EXPECT_TRUE(seen.insert(model).second);
    };
    for (const auto& row : SpecialSkinTable) {
        check(row);
    }
    for (const auto& row : GirlfriendSkinTable) {
        check(row);
        EXPECT_EQ(std::string(row.modelName).back(), '1');
    }
}

// A special outfit row shares a person's name with a girlfriend row but has its own model ending
// "GRL2". Girlfriend models end "GRL1".
TEST(SkinTables, OutfitSpecialsPairWithTheirRowsNotWithGirlfriendNames) {
    EXPECT_STREQ(SpecialSkinTable[5].displayName, "Barbara Sexy Outfit");
    EXPECT_STREQ(SpecialSkinTable[5].modelName, "COPGRL2");
    EXPECT_STREQ(SpecialSkinTable[15].displayName, "Denise Sexy Outfit");
    EXPECT_STREQ(SpecialSkinTable[15].modelName, "GANGRL2");
    EXPECT_STREQ(GirlfriendSkinTable[0].modelName, "GANGRL1");
    EXPECT_STREQ(GirlfriendSkinTable[2].modelName, "COPGRL1");
    for (const auto& row : SpecialSkinTable) {
        const std::string name = row.displayName;
        // "Sexy Outfit" is 11 characters long, so a name made of that phrase alone is not counted
        // as an outfit.
        const bool outfit = name.size() > 11 && name.ends_with("Sexy Outfit");
        EXPECT_EQ(outfit, std::string(row.modelName).ends_with("GRL2")) << name;
    }
}

// --- Look-ups and their out-of-range answers --------------------------------------------------

TEST(SkinLookups, OutOfRangeAnswers) {
    // The out-of-range answers are id 0, position 0 and model "ANDRE", which is the first special
    // entry. Callers cannot tell an unknown id, such as the gap 8, from the first entry.
    EXPECT_EQ(GetNormalSkinId(-1), 0);
    EXPECT_EQ(GetNormalSkinId(265), 0);
    EXPECT_EQ(GetNormalSkinPosition(8), 0);
    EXPECT_EQ(GetNormalSkinPosition(289), 0);
    EXPECT_EQ(GetNormalSkinPosition(0), 0);
    EXPECT_EQ(GetSpecialSkinModel(-1), "ANDRE");
    EXPECT_EQ(GetSpecialSkinModel(40), "ANDRE");
    EXPECT_EQ(GetSpecialSkinModel(39), "ZERO");
    EXPECT_EQ(GetGirlfriendSkinModel(-1), "ANDRE");
    EXPECT_EQ(GetGirlfriendSkinModel(6), "ANDRE");
    EXPECT_EQ(GetGirlfriendSkinModel(5), "NURGRL1");
    EXPECT_EQ(GetSpecialSkinPosition("NOBODY"), 0);
    EXPECT_EQ(GetGirlfriendSkinPosition("ANDRE"), 0);
}

// Case, a trailing space or a shortened name all fail to match. "SMOKE" (30) and "SMOKEV" (31)
// show that a prefix never counts.
TEST(SkinLookups, ModelNamesCompareExactly) {
    struct Case {
        const char* name;
        bool girlfriend;
        int specialPosition;
    };
    const Case cases[] = {
        {"GANGRL1", true, 0},   {"NURGRL1", true, 0}, {"gangrl1", false, 0},
        {"GANGRL1 ", false, 0}, {"GANGRL", false, 0}, {"GANGRL2", false, 15},
        {"ANDRE", false, 0},    {"andre", false, 0},  {"ANDRE ", false, 0},
        {"SMOKEV", false, 31},  {"SMOKE", false, 30}, {"TENPEN", false, 35},
        {"TENPENI", false, 0},  {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsGirlfriendModel(c.name), c.girlfriend);
        EXPECT_EQ(GetSpecialSkinPosition(c.name), c.specialPosition);
    }
    // A name with an embedded NUL is not the name before it.
    EXPECT_FALSE(IsGirlfriendModel(std::string_view("GANGRL1\0", 8)));
}

// --- Encoding and decoding --------------------------------------------------------------------

TEST(SkinEncoding, EveryEntryRoundTrips) {
    // The priors hold varied stale pairs, including an id past every table and a lower-case name.
    // The round trip must depend only on what the encoding writes, not on what it leaves in place.
    const StoredSkin priors[] = {
        {0, ""}, {0, "ANDRE"}, {290, "GANGRL1"}, {7, "SMOKEV"}, {1000, "zero"}};
    int entries = 0;
    for (PedType type : AllTypes) {
        for (int p = 0; p < EntryCount(type); ++p) {
            ++entries;
            for (const auto& prior : priors) {
                const StoredSkin stored = EncodeSkinChoice(type, p, prior);
                const SkinChoice back = DecodeStoredSkin(stored.LastSkin, stored.LastSPSkin);
                SCOPED_TRACE(testing::Message() << static_cast<int>(type) << "/" << p << " after "
                                                << prior.LastSkin << "," << prior.LastSPSkin);
                EXPECT_EQ(back.type, type);
                EXPECT_EQ(back.position, p);
            }
        }
    }
    // The count is 1 + 265 + 40 + 6 = 312 entries.
    EXPECT_EQ(entries, 312);
}

TEST(SkinEncoding, EncodedValues) {
    // Player and Normal choices set only LastSkin and leave the prior name as it was. Special and
    // girlfriend choices write 290 and the entry's model name.
    const StoredSkin prior{290, "CESAR"};
    struct Case {
        PedType type;
        int position;
        StoredSkin expected;
    };
    const Case cases[] = {
        {PedType::Player, 0, {0, "CESAR"}}, // the stale name stays
        {PedType::Normal, 0, {7, "CESAR"}},
        {PedType::Normal, 264, {288, "CESAR"}},
        {PedType::Normal, 250, {274, "CESAR"}},
        {PedType::Special, 0, {290, "ANDRE"}},
        {PedType::Special, 31, {290, "SMOKEV"}},
        {PedType::NudeGirlfriend, 0, {290, "GANGRL1"}},
        {PedType::NudeGirlfriend, 5, {290, "NURGRL1"}},
    };
    for (const auto& c : cases) {
        const StoredSkin got = EncodeSkinChoice(c.type, c.position, prior);
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << "/" << c.position);
        EXPECT_EQ(got.LastSkin, c.expected.LastSkin);
        EXPECT_EQ(got.LastSPSkin, c.expected.LastSPSkin);
    }
}

TEST(SkinEncoding, StoredPairsDecode) {
    struct Case {
        int lastSkin;
        const char* lastSPSkin;
        PedType type;
        int position;
    };
    // The rows show that 0 decodes to Player whatever the name. An id below 290 decodes to the
    // normal position of that id, ignoring the name, and gives 0 for negatives, gaps and ids the
    // table lacks. An id of 290 or more decodes to a girlfriend if the name is exactly a
    // girlfriend model, and otherwise to that special position, which is 0 when unknown.
    const Case cases[] = {
        {0, "", PedType::Player, 0},
        {0, "GANGRL1", PedType::Player, 0},
        {0, "SMOKEV", PedType::Player, 0},
        {7, "", PedType::Normal, 0},
        {9, "", PedType::Normal, 1},
        {288, "", PedType::Normal, 264},
        {274, "", PedType::Normal, 250},
        {8, "", PedType::Normal, 0},
        {42, "", PedType::Normal, 0},
        {265, "", PedType::Normal, 0},
        {273, "", PedType::Normal, 0},
        {289, "GANGRL1", PedType::Normal, 0},
        {-1, "", PedType::Normal, 0},
        {-290, "ZERO", PedType::Normal, 0},
        {1, "", PedType::Normal, 0},
        {5, "BB", PedType::Normal, 0},
        {290, "GANGRL1", PedType::NudeGirlfriend, 0},
        {290, "NURGRL1", PedType::NudeGirlfriend, 5},
        {290, "COPGRL1", PedType::NudeGirlfriend, 2},
        {290, "GANGRL2", PedType::Special, 15},
        {290, "COPGRL2", PedType::Special, 5},
        {290, "ZERO", PedType::Special, 39},
        {290, "zero", PedType::Special, 0},
        {290, "", PedType::Special, 0},
        {290, "gangrl1", PedType::Special, 0},
        {290, "nurgrl1", PedType::Special, 0},
        {290, "BBTHIN", PedType::Special, 1},
        {290, "BB", PedType::Special, 2},
        {1000, "SMOKEV", PedType::Special, 31},
        {1000, "MECGRL1", PedType::NudeGirlfriend, 4},
        {291, "ANDRE", PedType::Special, 0},
        {2147483647, "WUZIMU", PedType::Special, 38},
    };
    for (const auto& c : cases) {
        const SkinChoice got = DecodeStoredSkin(c.lastSkin, c.lastSPSkin);
        SCOPED_TRACE(testing::Message() << c.lastSkin << ",\"" << c.lastSPSkin << "\"");
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(got.position, c.position);
    }
}

// --- Texts ------------------------------------------------------------------------------------

TEST(SkinTexts, LastSkinText) {
    struct Case {
        PedType type;
        int position;
        const char* text;
    };
    // Normal entries reuse their list text. Special and girlfriend entries put a bracketed type
    // tag before the display name.
    const Case cases[] = {
        {PedType::Player, 0, "0 [PLAYER]"},
        {PedType::Normal, 0, "7 [male01]"},
        {PedType::Normal, 264, "288 [dsher]"},
        {PedType::Special, 0, "[SPECIAL] Andre"},
        {PedType::Special, 31, "[SPECIAL] Big Smoke (with armour)"},
        {PedType::NudeGirlfriend, 0, "[NUDEGF] Barbara"},
        {PedType::NudeGirlfriend, 5, "[NUDEGF] Katie"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLastSkinText(c.type, c.position), c.text);
    }
    std::size_t longest = 0;
    for (int p = 0; p < 40; ++p) {
        longest = std::max(longest, FormatLastSkinText(PedType::Special, p).size());
    }
    // "[SPECIAL] " is 10 characters and "Big Smoke (with armour)" is 23, giving 33. A longer
    // special name changes this value.
    EXPECT_EQ(longest, 33u);
}

// --- Pictures ---------------------------------------------------------------------------------

TEST(SkinPictures, NamesAtTheBorders) {
    struct Case {
        PedType type;
        int position;
        const char* name;
    };
    // The number is a running index: Player is 0, Normal is 1 + p, Special is 266 + p and
    // girlfriends are 306 + p. For example, special 39 gives 266 + 39 = 305.
    const Case cases[] = {
        {PedType::Player, 0, "SKIN000"},         {PedType::Normal, 0, "SKIN001"},
        {PedType::Normal, 264, "SKIN265"},       {PedType::Special, 0, "SKIN266"},
        {PedType::Special, 39, "SKIN305"},       {PedType::NudeGirlfriend, 0, "SKIN306"},
        {PedType::NudeGirlfriend, 5, "SKIN311"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSkinPictureName(c.type, c.position), c.name);
    }
    // The number is padded to three digits.
    EXPECT_EQ(FormatSkinPictureName(7), "SKIN007");
    EXPECT_EQ(FormatSkinPictureName(42), "SKIN042");
}

TEST(SkinPictures, EveryEntryHasItsOwnEmbeddedPng) {
    std::set<std::string> names;
    std::set<std::string> contents;
    for (PedType type : AllTypes) {
        for (int p = 0; p < EntryCount(type); ++p) {
            const std::string name = GetSkinPictureName(type, p);
            SCOPED_TRACE(name);
            // The name is "SKIN" plus three digits.
            EXPECT_EQ(name.size(), 7u);
            EXPECT_TRUE(names.insert(name).second);
            // ASSERT stops before a missing resource's data is read.
            const EmbeddedResource res = FindEmbeddedResource(name);
            ASSERT_TRUE(res);
            ASSERT_GT(res.size, 24u);
            EXPECT_EQ(std::memcmp(res.data, "\x89PNG\r\n\x1a\n", 8), 0);
            // IHDR: 198 x 360, bit depth 8, colour type 3 (palette).
            const unsigned char* h = res.data + 16;
            // The header starts 16 bytes in: the 8-byte signature, then a 4-byte chunk length and
            // a 4-byte type. Width and height are read as big-endian 32-bit numbers.
            EXPECT_EQ((h[0] << 24) | (h[1] << 16) | (h[2] << 8) | h[3], 198);
            EXPECT_EQ((h[4] << 24) | (h[5] << 16) | (h[6] << 8) | h[7], 360);
            EXPECT_EQ(h[8], 8);
            EXPECT_EQ(h[9], 3);
            // The whole file's bytes go into a set, so two entries sharing one picture fail.
            EXPECT_TRUE(contents.emplace(reinterpret_cast<const char*>(res.data), res.size).second);
        }
    }
    // There are 312 distinct names, running from SKIN000 to SKIN311, so the numbering has no
    // holes.
    EXPECT_EQ(names.size(), 312u);
    EXPECT_EQ(names.count("SKIN000"), 1u);
    EXPECT_EQ(names.count("SKIN311"), 1u);
}

} // namespace
