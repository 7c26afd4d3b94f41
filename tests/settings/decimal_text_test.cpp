// Decimal texts use '.' whatever the process locale: checked under a locale with a decimal
// comma (de_DE.UTF-8; CI generates it, see the report / scripts).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "settings/decimal_text.h"

namespace {

struct Case {
    const char* text;
    double value;
};

void CheckParse() {
    const Case cases[] = {
        {"0.2", 0.2},      {"12.0", 12.0}, {"-4.0", -4.0}, {"100.0", 100.0},
        {"  2.5x", 2.5},   {"+1.5", 1.5},  {"abc", 0.0},   {"", 0.0},
        {"1,5", 1.0},      {".5", 0.5},    {"5.", 5.0},    {"1e2", 100.0},
        {"-0.25e1", -2.5}, {"0x10", 16.0}, {"\t7", 7.0},   {"3.14159265", 3.14159265}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseDecimal(c.text), c.value) << "'" << c.text << "'";
}

void CheckFormat() {
    const std::pair<double, const char*> cases[] = {
        {0.2, "0.2"},       {12, "12.0"},  {-4, "-4.0"},     {100, "100.0"},
        {0.05, "0.1"},      {0.25, "0.2"}, {0.35, "0.3"},    {-0.04, "-0.0"},
        {1e6, "1000000.0"}, {2.45, "2.5"}, {99.95, "100.0"}, {0, "0.0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatDecimal(value), text) << value;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%1.1f", value); // the C locale is in force here
        if (std::string(std::setlocale(LC_NUMERIC, nullptr)) == "C") {
            EXPECT_EQ(FormatDecimal(value), buffer) << value;
        }
    }
}

TEST(DecimalText, InTheCLocale) {
    std::setlocale(LC_ALL, "C");
    CheckParse();
    CheckFormat();
}

TEST(DecimalText, UnderADecimalCommaLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"};
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n)))
            break;
    if (!set)
        GTEST_SKIP() << "no German locale can be set: generate it with "
                        "sed -i 's/^# *de_DE.UTF-8/de_DE.UTF-8/' /etc/locale.gen && locale-gen";
    // The locale really has a decimal comma: the C library now formats and parses with ','.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%1.1f", 0.5);
    ASSERT_STREQ(buffer, "0,5");
    ASSERT_EQ(std::atof("0.5"), 0.0);
    CheckParse();
    CheckFormat();
    std::setlocale(LC_ALL, "C");
}

} // namespace
