// Paths as players' installs have them: names in another case, and the copy Windows keeps of a
// game's settings under Program Files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/any_case.h"
#include "settings/virtual_store.h"

namespace fs = std::filesystem;

namespace {

// Checks two path helpers against layouts found on players' disks. The first test builds a
// temporary tree whose names differ in case from the asked paths. It expects each part to be
// matched to what is on disk, with "." and ".." kept, and a missing last file placed in the
// matched folder. The second test maps Windows paths under listed protected folders to their copy
// in the user's VirtualStore folder, and gives nothing for any other path.
TEST(FindAnyCase, FindsEachPartAsWineDoes) {
    const fs::path root = fs::path(::testing::TempDir()) / "any_case";
    // Clears leftovers from an earlier run, which could add spellings that change which entry
    // matches.
    fs::remove_all(root);
    for (const char* file :
         {"Game/CLEO/Dravelink.ini", "Game/Data/Script/MAIN.SCM", "Game/cleo.ASI",
          "Both/cleo/dravelink.ini", "Both/CLEO/dravelink.ini"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    }
    // The root itself exists as written, so every expected path keeps this prefix unchanged and
    // only the parts after it differ.
    const std::string r = root.string() + "/";
    struct Row {
        std::string asked, found;
    };
    // With a folder "nothing" that matches no folder, the rest stays as asked. "new.ini" does not
    // exist, but its folder matches CLEO, so the answer is where it would be created.
    const Row rows[] = {
        {r + "Game/CLEO/Dravelink.ini", r + "Game/CLEO/Dravelink.ini"}, // as written
        {r + "game/cleo/dravelink.ini", r + "Game/CLEO/Dravelink.ini"}, // every part
        {r + "Game/data/script/main.scm", r + "Game/Data/Script/MAIN.SCM"},
        {r + "Game/../Game/cleo.asi", r + "Game/../Game/cleo.ASI"}, // dots kept
        {r + "Game/cleo/new.ini", r + "Game/CLEO/new.ini"},         // to be created there
        {r + "Game/nothing/dravelink.ini", r + "Game/nothing/dravelink.ini"},
        {r + "Both/cleo/dravelink.ini", r + "Both/cleo/dravelink.ini"}, // exact beats others
        {"", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.found, ini::FindAnyCase(row.asked)) << row.asked;
    }
    // Relative paths from the working folder, as the program asks.
    const fs::path before = fs::current_path();
    fs::create_directories(root / "Game" / "tool");
    fs::current_path(root / "Game" / "tool");
    // The answer stays relative and keeps "..", and only the folder's case is corrected.
    EXPECT_EQ("../CLEO/Dravelink.ini", ini::FindAnyCase("../cleo/dravelink.ini"));
    fs::current_path(before);
    fs::remove_all(root);
}

TEST(VirtualStorePath, MapsFilesUnderProtectedFoldersOnly) {
    // One folder has a trailing separator and another is lower case. The rows show that matching
    // ignores case and separator kind, and that the file's own spelling after the drive is what is
    // appended to the store.
    const VirtualStoreFolders folders{
        {"C:\\Program Files", "C:\\Program Files (x86)\\", "C:\\windows"},
        "C:\\Users\\Ana\\AppData\\Local"};
    const std::string store = "C:\\Users\\Ana\\AppData\\Local\\VirtualStore";
    struct Row {
        const char* file;
        std::optional<std::string> copy;
    };
    // A look-alike name is not under "Program Files", because the match must end at a separator.
    // The protected folder itself, another drive and an unlisted folder give no copy.
    const Row rows[] = {
        {"C:\\Program Files (x86)\\Rockstar Games\\GTA San Andreas\\cleo\\dravelink.ini",
         store + "\\Program Files (x86)\\Rockstar Games\\GTA San Andreas\\cleo\\dravelink.ini"},
        {"c:\\program files\\GTA\\cleo\\dravelink.ini",
         store + "\\program files\\GTA\\cleo\\dravelink.ini"},
        // The separators of the file's path go on.
        {"C:/Windows/GTA/cleo/dravelink.ini",
         "C:\\Users\\Ana\\AppData\\Local/VirtualStore/Windows/GTA/cleo/dravelink.ini"},
        {"C:\\Program Files Games\\GTA\\cleo\\dravelink.ini", std::nullopt}, // a look-alike
        {"C:\\Games\\GTA\\cleo\\dravelink.ini", std::nullopt},
        {"D:\\Program Files\\GTA\\cleo\\dravelink.ini", std::nullopt}, // another drive
        {"C:\\Program Files", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.copy, VirtualStorePath(row.file, folders)) << row.file;
    }
    // With an empty local folder there is no store, so even a protected path gives no copy.
    EXPECT_EQ(std::nullopt,
              VirtualStorePath(rows[0].file, VirtualStoreFolders{{"C:\\Program Files (x86)"}, ""}));
}

} // namespace
