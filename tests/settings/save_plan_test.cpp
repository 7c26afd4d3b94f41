// Which keys a save writes when another program may have changed the file since the tool
// read it.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/save_plan.h"

namespace {

using Values = std::vector<ini::KeyWrite>;

Values Main(const char* a, const char* b, const char* c) {
    return {{"Main", "A", a}, {"Main", "B", b}, {"Main", "C", c}};
}

// Keeps key names in plan order, so a comparison checks both which keys are written and their
// order.
std::vector<std::string> Keys(const Values& writes) {
    std::vector<std::string> keys;
    for (const ini::KeyWrite& w : writes) {
        keys.push_back(w.key);
    }
    return keys;
}

// The rule the rows pin is per key. A key whose value in the file now differs from the known value
// stays as the file has it, unless the user's current value also differs from the known one; then
// the user's value is written. A layout change, such as section case, spaces or quotes, counts as
// no change. A missing file, or one that matches what was known, has every key written.
TEST(SavePlan, KeysAnotherProgramChangedStayUnlessTheUserChangedThemToo) {
    const std::string base = "[Main]\r\nA=1\r\nB=1\r\nC=1\r\n";
    // The first field says a file was there when the tool read it, followed by its text and the
    // values taken from it.
    const KnownSettingsFile known{true, base, Main("1", "1", "1")};
    struct Row {
        const char* name;
        KnownSettingsFile known;
        std::optional<std::string> now;
        Values current;
        std::vector<std::string> written;
        std::vector<std::string> kept;
    };
    // In "a file made since" no file was known. A is kept because the user's value still equals
    // the known "1", while B, which the user changed to "0", is written along with C.
    const Row rows[] = {
        {"file as known", known, base, Main("0", "1", "1"), {"A", "B", "C"}, {}},
        {"file gone", known, std::nullopt, Main("0", "1", "1"), {"A", "B", "C"}, {}},
        {"only a comment added",
         known,
         base + "; note\r\n",
         Main("0", "1", "1"),
         {"A", "B", "C"},
         {}},
        {"only the layout changed",
         known,
         "[main]\r\nA=1\r\nb = 1\r\nC=\"1\"\r\n",
         Main("0", "1", "1"),
         {"A", "B", "C"},
         {}},
        {"another key changed",
         known,
         "[Main]\r\nA=1\r\nB=0\r\nC=1\r\n",
         Main("0", "1", "1"),
         {"A", "C"},
         {"B"}},
        {"the same key changed by both",
         known,
         "[Main]\r\nA=1\r\nB=0\r\nC=1\r\n",
         Main("1", "5", "1"),
         {"A", "B", "C"},
         {}},
        {"a key removed",
         known,
         "[Main]\r\nA=1\r\nB=1\r\n",
         Main("1", "1", "1"),
         {"A", "B"},
         {"C"}},
        {"an empty key removed",
         KnownSettingsFile{true, "[Main]\r\nA=1\r\nB=\r\nC=1\r\n", Main("1", "", "1")},
         "[Main]\r\nA=1\r\nC=1\r\n",
         Main("0", "", "1"),
         {"A", "C"},
         {"B"}},
        {"a long value changed near its end",
         KnownSettingsFile{true, "[Main]\r\nA=1\r\nB=0123456789abcdefX\r\nC=1\r\n",
                           Main("1", "0123456789abcdefX", "1")},
         "[Main]\r\nA=1\r\nB=0123456789abcdefY\r\nC=1\r\n",
         Main("1", "0123456789abcdefX", "1"),
         {"A", "C"},
         {"B"}},
        {"a long value changed near its end by both",
         KnownSettingsFile{true, "[Main]\r\nA=1\r\nB=0123456789abcdefX\r\nC=1\r\n",
                           Main("1", "0123456789abcdefX", "1")},
         "[Main]\r\nA=1\r\nB=0123456789abcdefY\r\nC=1\r\n",
         Main("1", "0123456789abcdefZ", "1"),
         {"A", "B", "C"},
         {}},
        {"a file made since",
         KnownSettingsFile{false, "", Main("1", "1", "1")},
         "[Main]\r\nA=0\r\n",
         Main("1", "0", "1"),
         {"B", "C"},
         {"A"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // When the row has no file now, null is passed, which is how the "file gone" row reaches
        // the missing-file case.
        const SavePlan plan = PlanSave(row.known, row.now ? &*row.now : nullptr, row.current);
        EXPECT_EQ(row.written, Keys(plan.writes));
        EXPECT_EQ(row.kept, plan.keptFromFile);
        for (const ini::KeyWrite& w : plan.writes) {
            // Each written value must be the user's current one. key[0] - 'A' turns A, B and C
            // into indices 0, 1 and 2 of the row's values.
            EXPECT_EQ(row.current[w.key[0] - 'A'].value, w.value) << w.key;
        }
    }
}

// Reads taken while another program rewrites the file in place (emptied, then written again
// from the start) end early; such a read is no file to take values from.
TEST(SavePlan, AReadCaughtHalfwayThroughARewriteIsNotWhole) {
    // The rows show that a read is whole only if it ends where a line ends (when the known file
    // did) and still holds every key the known file held. A key the known file lacked may stay
    // missing. With no known file, any read that ends mid-line is not whole.
    const std::string base = "[Main]\r\nA=1\r\nB=1\r\nC=1\r\n";
    const KnownSettingsFile known{true, base, Main("1", "1", "1")};
    struct Row {
        const char* name;
        KnownSettingsFile known;
        std::string now;
        bool whole;
    };
    // "cut after a whole line" ends cleanly but lacks C, which the known file had, so missing keys
    // alone make it not whole. A read cut between CR and LF also counts as cut.
    const Row rows[] = {
        {"as known", known, base, true},
        {"a value changed", known, "[Main]\r\nA=1\r\nB=0\r\nC=1\r\n", true},
        {"a comment added at the end", known, base + "; note\r\n", true},
        {"lines ending in LF only", known, "[Main]\nA=1\nB=0\nC=1\n", true},
        {"emptied", known, "", false},
        {"cut after a whole line", known, "[Main]\r\nA=1\r\nB=0\r\n", false},
        {"cut in the middle of the last key", known, "[Main]\r\nA=1\r\nB=1\r\nC=", false},
        {"cut in a comment after the keys", known, base + "; no", false},
        {"cut between CR and LF", known, "[Main]\r\nA=1\r\nB=1\r\nC=1\r", false},
        {"a key the known file lacked is still missing",
         KnownSettingsFile{true, "[Main]\r\nA=1\r\n", Main("1", "1", "1")}, "[Main]\r\nA=0\r\n",
         true},
        {"a known file without a last line end",
         KnownSettingsFile{true, "[Main]\r\nA=1\r\nB=1\r\nC=1", Main("1", "1", "1")},
         "[Main]\r\nA=1\r\nB=1\r\nC=0", true},
        {"no file known, one made since", KnownSettingsFile{false, "", Main("1", "1", "1")},
         "[Main]\r\nA=0\r\n", true},
        {"no file known, one being made", KnownSettingsFile{false, "", Main("1", "1", "1")},
         "[Main]\r\nA", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The values passed are the same for every row, so only the known file and the text read
        // now decide.
        EXPECT_EQ(row.whole, IsWholeRead(row.known, row.now, Main("1", "1", "1")));
    }
}

// What the tool takes from a file another program changed: the same per-key rule as a save.
TEST(SavePlan, KeysToTakeAreThoseOnlyTheOtherProgramChanged) {
    // The rule is the reverse of a save. A key is taken when the file's value differs from the
    // known one and the user has not changed it. If the user changed it to a different value, the
    // user's value wins. If both changed it to the same value, there is nothing to take.
    const std::string base = "[Main]\r\nA=1\r\nB=1\r\nC=1\r\n";
    const KnownSettingsFile known{true, base, Main("1", "1", "1")};
    struct Row {
        const char* name;
        KnownSettingsFile known;
        std::string now;
        Values current;
        std::vector<std::string> taken;
    };
    // A removed key such as C in its row is still taken. With no file known, only the keys the new
    // file holds and that differ from the user's values are taken.
    const Row rows[] = {
        {"as known", known, base, Main("0", "1", "1"), {}},
        {"only the layout changed",
         known,
         "[main]\r\nA=1\r\nb = 1\r\nC=\"1\"\r\n",
         Main("1", "1", "1"),
         {}},
        {"two keys changed",
         known,
         "[Main]\r\nA=0\r\nB=1\r\nC=0\r\n",
         Main("1", "1", "1"),
         {"A", "C"}},
        {"a key the user changed too",
         known,
         "[Main]\r\nA=0\r\nB=0\r\nC=1\r\n",
         Main("1", "5", "1"),
         {"A"}},
        {"a key the user changed to the same value",
         known,
         "[Main]\r\nA=1\r\nB=0\r\nC=1\r\n",
         Main("1", "0", "1"),
         {}},
        {"a key removed", known, "[Main]\r\nA=1\r\nB=1\r\n", Main("1", "1", "1"), {"C"}},
        {"no file known, one made since",
         KnownSettingsFile{false, "", Main("1", "1", "1")},
         "[Main]\r\nB=0\r\n",
         Main("1", "1", "1"),
         {"B"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken keys come back as names in key order, for comparison against the row's list.
        EXPECT_EQ(row.taken, KeysToTake(row.known, row.now, row.current));
    }
}

} // namespace
