// Golden cases of tests/settings/data: NAME.ini (the file before; absent for a missing file),
// NAME.ops (operations with the expected read results) and NAME.expected (the bytes after the
// writes). A new odd case is a new set of files. Set DRAVELINK_UPDATE_GOLDEN=1 to (re)write the
// .expected files from the current engine, then review them.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "golden.h"
#include "settings/ini_file.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> GoldenCases() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(DRAVELINK_TEST_DATA))
        if (e.path().extension() == ".ops")
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Path(const std::string& stem, const char* ext) {
    return std::string(DRAVELINK_TEST_DATA) + "/" + stem + ext;
}

// Where two texts first differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return "first difference at byte " + std::to_string(i) + " (sizes " + std::to_string(a.size()) +
           " and " + std::to_string(b.size()) + ")";
}

class IniGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(IniGolden, Operations) {
    const std::string stem = GetParam();
    std::string text;
    const bool hadFile = golden::ReadFile(Path(stem, ".ini"), text);
    const std::string original = text;

    // The same operations through the files: one write at a time, and all writes in one batch.
    const fs::path dir = fs::path(::testing::TempDir()) / ("golden_" + stem);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string onePath = (dir / "one.ini").string();
    const std::string batchPath = (dir / "batch.ini").string();
    if (hadFile) {
        std::ofstream(onePath, std::ios::binary) << original;
        std::ofstream(batchPath, std::ios::binary) << original;
    }

    std::vector<ini::KeyWrite> writes;
    for (const auto& op : golden::Rows(Path(stem, ".ops"))) {
        SCOPED_TRACE(op[0] + " [" + op[1] + "] " + op[2]);
        if (op[0] == "write") {
            ASSERT_EQ(op.size(), 4u);
            const ini::KeyWrite w{op[1], op[2], op[3]};
            text = ini::ApplyWrites(text, {w});
            writes.push_back(w);
            const ini::WriteResult r = ini::WriteString(onePath, op[1], op[2], op[3]);
            EXPECT_TRUE(r.ok) << r.error;
        } else if (op[0] == "int") {
            ASSERT_EQ(op.size(), 5u);
            EXPECT_EQ(ini::Snapshot::FromText(text).ReadInt(op[1], op[2], std::stoi(op[3])),
                      std::stoi(op[4]));
            EXPECT_EQ(ini::ReadInt(onePath, op[1], op[2], std::stoi(op[3])), std::stoi(op[4]));
        } else if (op[0] == "str") {
            ASSERT_EQ(op.size(), 6u);
            EXPECT_EQ(
                ini::Snapshot::FromText(text).ReadString(op[1], op[2], op[3], std::stoul(op[4])),
                op[5]);
            EXPECT_EQ(ini::ReadString(onePath, op[1], op[2], op[3], std::stoul(op[4])), op[5]);
        } else {
            FAIL() << "unknown operation " << op[0];
        }
    }
    // A batch gives what one write after another gives.
    EXPECT_EQ(ini::ApplyWrites(original, writes), text);
    if (!writes.empty()) {
        const ini::WriteResult r = ini::WriteStrings(batchPath, writes);
        EXPECT_TRUE(r.ok) << r.error;
    }
    std::string onFile, batchFile;
    if (golden::ReadFile(onePath, onFile) || !text.empty()) {
        EXPECT_EQ(onFile, text) << FirstDifference(onFile, text);
    }
    if (golden::ReadFile(batchPath, batchFile) || !text.empty()) {
        EXPECT_EQ(batchFile, text) << FirstDifference(batchFile, text);
    }

    if (std::getenv("DRAVELINK_UPDATE_GOLDEN")) {
        if (!writes.empty())
            std::ofstream(Path(stem, ".expected"), std::ios::binary) << text;
    } else if (!writes.empty()) {
        std::string expected;
        ASSERT_TRUE(golden::ReadFile(Path(stem, ".expected"), expected))
            << stem << ".expected is missing";
        EXPECT_EQ(text, expected) << FirstDifference(text, expected);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Data, IniGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return info.param; });

} // namespace
