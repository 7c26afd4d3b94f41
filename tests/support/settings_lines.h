// Settings texts for tests: a text with some of its "key=value" lines replaced.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Each `from` line must stand whole in the text; the test fails where one does not.
inline std::string WithLines(std::string text,
                             const std::vector<std::pair<std::string, std::string>>& lines) {
    for (const auto& [from, to] : lines) {
        const auto at = text.find("\r\n" + from + "\r\n");
        EXPECT_NE(std::string::npos, at) << from;
        if (at != std::string::npos) {
            text.replace(at + 2, from.size(), to);
        }
    }
    return text;
}
