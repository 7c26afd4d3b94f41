// Case tables of the integer and string reads (value, fallback, expected), as the platform's
// own profile tests are written. The tables live in data/*.tsv so that scripts/conformance
// checks the same rows against Windows.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "golden.h"
#include "settings/ini_file.h"

namespace {

std::string FileWith(const std::string& value) {
    if (value == "<missing>")
        return "[S]\r\nother=1\r\n";
    return "[S]\r\nk=" + value + "\r\n";
}

std::string Show(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f)
            out.push_back(static_cast<char>(c));
        else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        }
    }
    return out;
}

TEST(IniReadCases, IntegerTable) {
    const auto rows = golden::Rows(std::string(DRAVELINK_TEST_DATA) + "/read_int_cases.tsv");
    ASSERT_GT(rows.size(), 30u);
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 3u);
        const auto snap = ini::Snapshot::FromText(FileWith(r[0]));
        EXPECT_EQ(snap.ReadInt("S", "k", std::stoi(r[1])), std::stoi(r[2]))
            << "value '" << Show(r[0]) << "' fallback " << r[1];
    }
}

TEST(IniReadCases, StringTable) {
    const auto rows = golden::Rows(std::string(DRAVELINK_TEST_DATA) + "/read_string_cases.tsv");
    ASSERT_GT(rows.size(), 30u);
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 4u) << Show(r[0]);
        const auto snap = ini::Snapshot::FromText(FileWith(r[0]));
        EXPECT_EQ(Show(snap.ReadString("S", "k", r[1], std::stoul(r[2]))), Show(r[3]))
            << "value '" << Show(r[0]) << "' fallback '" << Show(r[1]) << "' size " << r[2];
    }
}

TEST(IniReadCases, SectionAndKeyRules) {
    const auto snap = ini::Snapshot::FromText(
        "a=top\r\n  [ Main ] tail ; text\r\n  Key One  =  v1  \r\n;a=b\r\n#h=1\r\n"
        "[Main\r\n[x]y]\r\nz=1\r\n\r[Second]\rk=2\n[main]\nlater=1\n");
    EXPECT_EQ(snap.ReadString("Main", "key one", "d", 64), "v1");
    EXPECT_EQ(snap.ReadString("  MAIN ", " KEY ONE ", "d", 64), "v1");
    EXPECT_EQ(snap.ReadString("Main", ";a", "d", 64), "b");
    EXPECT_EQ(snap.ReadString("Main", "#h", "d", 64), "1");
    EXPECT_EQ(snap.ReadString("Main", "[Main", "d", 64), "d"); // a line without '=' is no value
    EXPECT_EQ(snap.ReadString("x]y", "z", "d", 64), "1");      // the last ']' closes the name
    EXPECT_EQ(snap.ReadString("Second", "k", "d", 64), "2");   // lone CR ends lines
    EXPECT_EQ(snap.ReadString("Main", "later", "d", 64), "d"); // only the first [Main]
    EXPECT_EQ(snap.ReadString("", "a", "d", 64), "top");       // before any section
    EXPECT_EQ(snap.ReadString("Missing", "a", "d", 64), "d");
    const ini::Snapshot empty; // default-constructed: reads as an empty file
    EXPECT_EQ(empty.ReadInt("Main", "a", 4), 4);
    EXPECT_EQ(empty.ReadString("Main", "a", "'d'", 64), "d");
}

TEST(IniReadCases, SectionWithoutANameIsTheHeaderWithoutANameWhenThereIsOne) {
    // As Windows reads it; Wine reads the keys before the first header even then.
    struct Row {
        const char* text;
        const char* key;
        const char* expected;
    };
    const Row rows[] = {
        {"top=1\r\n[]\r\na=2\r\n", "a", "2"},
        {"top=1\r\n[]\r\na=2\r\n", "top", "d"},
        {"[]\r\na=2\r\n", "a", "2"},
        {"top=1\r\n[ ]\r\na=2\r\n[]\r\na=3\r\n", "a", "2"},
        {"top=1\r\n[Main]\r\na=2\r\n", "top", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text) + " " + row.key);
        EXPECT_EQ(ini::Snapshot::FromText(row.text).ReadString("", row.key, "d", 10), row.expected);
        EXPECT_EQ(ini::Snapshot::FromText(row.text).ReadString(" ", row.key, "d", 10),
                  row.expected);
    }
}

TEST(IniReadCases, NamesMatchInEitherCaseOfEveryLetter) {
    const std::string text = "[ABCDEFGHIJKLMNOPQRSTUVWXYZ]\r\nabcdefghijklmnopqrstuvwxyz=1\r\n";
    EXPECT_EQ(ini::Snapshot::FromText(text).ReadInt("abcdefghijklmnopqrstuvwxyz",
                                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0),
              1);
    EXPECT_EQ(
        ini::ApplyWrites(text, {{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "2"}}),
        "[ABCDEFGHIJKLMNOPQRSTUVWXYZ]\r\nabcdefghijklmnopqrstuvwxyz=2\r\n");
}

// prefix + number, built with += (GCC 12 warns wrongly on "literal" + std::string).
std::string Num(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

TEST(IniReadCases, LongSectionFindsTheFirstKeyOfEachName) {
    // Enough keys for the hashed look-up: the same rules as the plain one.
    std::string text = "[Main]\r\n";
    for (int i = 0; i < 500; ++i) {
        text += Num("k", i);
        text += '=';
        text += std::to_string(i);
        text += "\r\n";
        if (i % 5 == 0) {
            text += Num("K", i);
            text += "=dup\r\n";
        }
        if (i % 9 == 0) {
            text += Num("h", i);
            text += "\r\n";
            text += Num("h", i);
            text += "=hidden\r\n";
        }
    }
    text.append("n1\0tail=nul\r\n", 14);
    text += "=empty\r\n";
    const auto snap = ini::Snapshot::FromText(text);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(snap.ReadInt("Main", Num("K", i), -1), i);
        if (i % 9 == 0) {
            EXPECT_EQ(snap.ReadInt("main", Num("h", i), -1), -1);
        }
    }
    EXPECT_EQ(snap.ReadString("Main", "n1", "d", 10), "nul");
    EXPECT_EQ(snap.ReadString("Main", "", "d", 10), "empty");
    EXPECT_EQ(snap.ReadString("Main", "k500", "d", 10), "d");
    EXPECT_EQ(
        ini::ApplyWrites(text, {{"Main", "K7", "x"}, {"Main", "k7", "y"}}),
        ini::ApplyWrites(ini::ApplyWrites(text, {{"Main", "K7", "x"}}), {{"Main", "k7", "y"}}));
}

TEST(IniReadCases, SectionsOfAPowerOfTwoKeysFindMissingAndAddedKeys) {
    // The hashed index must keep free slots whatever the number of keys: a look-up of a name
    // that is not there (a read of a missing key, a write that adds one) ends at a free slot.
    for (const int count : {64, 256}) {
        SCOPED_TRACE(count);
        std::string text = "[Main]\r\n";
        for (int i = 0; i < count; ++i) {
            text += Num("k", i);
            text += '=';
            text += std::to_string(i);
            text += "\r\n";
        }
        const auto snap = ini::Snapshot::FromText(text);
        EXPECT_EQ(snap.ReadInt("Main", Num("K", count - 1), -1), count - 1);
        EXPECT_EQ(snap.ReadString("Main", "missing", "d", 10), "d");
        const std::string added = ini::ApplyWrites(text, {{"Main", "Added", "1"}});
        EXPECT_EQ(added, text + "Added=1\r\n");
        EXPECT_EQ(ini::Snapshot::FromText(added).ReadInt("Main", "added", 0), 1);
    }
}

TEST(IniReadCases, MissingAndUnreadableFiles) {
    const std::string dir = ::testing::TempDir() + "/ini_read_missing";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/dravelink.ini");
    // A missing file in an existing folder: the fallback, quotes removed as the reader does.
    EXPECT_EQ(ini::ReadString(dir + "/none.ini", "S", "k", "\"q\"", 10), "q");
    EXPECT_EQ(ini::ReadInt(dir + "/none.ini", "S", "k", 7), 7);
    // A folder in the file's place or a missing folder cannot be opened: the fallback as given.
    EXPECT_EQ(ini::ReadString(dir + "/dravelink.ini", "S", "k", "\"q\"", 10), "\"q\"");
    EXPECT_EQ(ini::ReadInt(dir + "/dravelink.ini", "S", "k", 7), 7);
    EXPECT_EQ(ini::ReadString(dir + "/no/such/dir.ini", "S", "k", "\"q\"", 10), "\"q\"");
    EXPECT_FALSE(ini::Snapshot::Load(dir + "/dravelink.ini").Opened());
    EXPECT_TRUE(ini::Snapshot::Load(dir + "/none.ini").Opened());
    std::filesystem::remove_all(dir);
}

TEST(IniReadCases, HugeLineAndBinaryJunk) {
    std::string text = "[Main]\r\nbig=" + std::string(16u << 20, 'x') + "\r\nafter=5\r\n";
    const auto snap = ini::Snapshot::FromText(text);
    EXPECT_EQ(snap.ReadInt("Main", "after", 0), 5);
    EXPECT_EQ(snap.ReadString("Main", "big", "d", 10), "xxxxxxxxx");
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk.push_back(static_cast<char>((i * 7919) & 0xff));
    const auto j = ini::Snapshot::FromText(junk);
    (void)j.ReadString("Main", "a", "d", 64);
    (void)j.ReadInt("", "", 3);
    // UTF-16 with an odd number of bytes reads without its last byte.
    const auto odd = ini::Snapshot::FromText(std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0"
                                                         "1\0X",
                                                         17));
    EXPECT_EQ(odd.ReadInt("S", "k", 0), 1);
}

} // namespace
