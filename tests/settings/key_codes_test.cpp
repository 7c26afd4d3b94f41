/*
 * Checks the table of key actions and the two-way conversion between a table position and its key
 * code. GetGTAVKey with true turns a code into its position, and with false turns a position into
 * its code. Any input outside the table falls back to the Sprint entry (position 9, code 16), with
 * an error text that names the input.
 */
#include <gtest/gtest.h>

#include "settings/key_codes.h"

namespace {

TEST(KeyCodes, TableInChoiceOrder) {
    const std::pair<const char*, int> expected[] = {{"Action", 4},
                                                    {"Fire", 17},
                                                    {"Aim Weapon", 6},
                                                    {"Group CTRL Forward", 8},
                                                    {"Group CTRL Back", 9},
                                                    {"Conversation No", 10},
                                                    {"Conversation Yes", 11},
                                                    {"Jump", 14},
                                                    {"Enter/Exit", 15},
                                                    {"Sprint", 16},
                                                    {"Crouch", 18},
                                                    {"Lock Behind", 19}};
    const auto& actions = KeyActions();
    // The order of the table is the order of the choices, so the expected array is compared entry
    // by entry, index for index.
    ASSERT_EQ(actions.size(), 12u);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_STREQ(actions[i].name, expected[i].first);
        EXPECT_EQ(actions[i].code, expected[i].second);
    }
}

TEST(KeyCodes, BothDirectionsRoundTrip) {
    // Each position 0..11 gives its table code and comes back unchanged, without an error text.
    // For example, position 7 gives code 14 (Jump), and code 14 gives position 7 back.
    for (int pos = 0; pos < 12; ++pos) {
        const KeyConversion code = GetGTAVKey(pos, false);
        EXPECT_EQ(code.value, KeyActions()[static_cast<std::size_t>(pos)].code);
        EXPECT_TRUE(code.error.empty());
        const KeyConversion back = GetGTAVKey(code.value, true);
        EXPECT_EQ(back.value, pos);
        EXPECT_TRUE(back.error.empty());
    }
    // The Sprint pair is checked on its own because it is the value both fallbacks use: code 16
    // sits at position 9.
    EXPECT_EQ(GetGTAVKey(16, true).value, 9);
    EXPECT_EQ(GetGTAVKey(9, false).value, 16);
}

TEST(KeyCodes, InvalidCodeFallsBackToSprintPosition) {
    // 5, 7, 12 and 13 fall in the gaps between the table's codes. 0, 3, 20, -1 and 99 lie outside
    // its range of 4..19.
    for (const int code : {5, 7, 12, 13, 0, 3, 20, -1, 99}) {
        const KeyConversion position = GetGTAVKey(code, true);
        EXPECT_EQ(position.value, 9) << code;
        EXPECT_EQ(position.error, "Error 0x01: Invalid Virtual Key [ " + std::to_string(code) +
                                      " ]\nUsing the default value 9 (Sprint Key)");
    }
}

TEST(KeyCodes, InvalidPositionFallsBackToSprintCode) {
    // -2147483647 - 1 is the smallest int, written this way because the literal 2147483648 does
    // not fit in an int.
    for (const int pos : {-1, 12, 100, -2147483647 - 1}) {
        const KeyConversion code = GetGTAVKey(pos, false);
        EXPECT_EQ(code.value, 16) << pos;
        EXPECT_EQ(code.error, "Error 0x01: Invalid Virtual Key [ " + std::to_string(pos) +
                                  " ]\nUsing the default value 16 (Sprint Key)");
    }
}

} // namespace
