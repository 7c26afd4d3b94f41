// The folder the program works in: its working folder when that is below a game, else its own
// folder when that is. The real start from another folder is the end-to-end test StartFolder
// (and the package and Wine tests); here the decision, the probes on real folders and the
// platform part.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "gui_test_support.h"
#include "platform/start_folder.h"

using namespace guitest;
namespace fs = std::filesystem;

TEST(StartFolder, WorkingFolderFirstThenTheProgramsOwn) {
    struct Row {
        const char* name;
        bool workingInGame;
        const char* program; // "" when the system does not say
        bool programInGame;
        const char* expected;
    };
    const Row rows[] = {
        {"started from its folder in a game", true, "/game/tool", true, "/work"},
        {"started in a game, placed elsewhere (a build folder)", true, "/build", false, "/work"},
        {"started in one game, placed in another", true, "/other/tool", true, "/work"},
        {"started elsewhere, placed in a game", false, "/game/tool", true, "/game/tool"},
        {"started elsewhere, placed elsewhere", false, "/build", false, "/work"},
        {"started elsewhere, own folder unknown", false, "", false, "/work"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<fs::path> inGame;
        if (row.workingInGame) {
            inGame.insert("/work");
        }
        if (row.programInGame) {
            inGame.insert(row.program);
        }
        std::set<fs::path> asked;
        const fs::path chosen =
            ChooseWorkingFolder("/work", row.program, [&](const fs::path& folder) {
                asked.insert(folder);
                return inGame.count(folder) > 0;
            });
        EXPECT_EQ(fs::path(row.expected), chosen);
        EXPECT_EQ(0u, asked.count("")) << "an unknown folder was probed";
    }
}

// The same probes as the start-up checks: either entry, file or folder, in the folder above.
TEST(StartFolder, GameProbesInTheFolderAbove) {
    struct Row {
        const char* name;
        const char* entry; // made below the game folder's root
        bool isFolder;
        const char* tool; // the folder asked about, below the root
        bool expected;
    };
    const Row rows[] = {
        {"cleo.asi", "cleo.asi", false, "tool", true},
        {"cleo.asi a folder", "cleo.asi", true, "tool", true},
        {"main.scm", "data/script/main.scm", false, "tool", true},
        {"main.scm a folder", "data/script/main.scm", true, "tool", true},
        {"nothing", "", false, "tool", false},
        {"the game two folders up", "cleo.asi", false, "tool/deeper", false},
        {"the probe in the folder itself", "tool/cleo.asi", false, "tool", false},
        {"another file only", "gta_sa.exe", false, "tool", false},
    };
    const fs::path root =
        fs::temp_directory_path() / ("dravelink-probe-" + std::to_string(getpid()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(root);
        fs::create_directories(root / row.tool);
        if (*row.entry != '\0') {
            const fs::path entry = root / row.entry;
            fs::create_directories(entry.parent_path());
            if (row.isFolder) {
                fs::create_directory(entry);
            } else {
                std::ofstream(entry) << "x";
            }
        }
        EXPECT_EQ(row.expected, IsBelowGameFolder(root / row.tool));
    }
    fs::remove_all(root);
}

TEST(StartFolder, ExecutableFolderIsWhereTheRunningProgramLies) {
    EXPECT_EQ(fs::canonical(GUI_TESTS_DIR), ExecutableFolder());
}

// The test program lies outside any game: wherever it is started, it stays there.
TEST(StartFolder, AProgramOutsideAnyGameKeepsItsWorkingFolder) {
    ASSERT_FALSE(IsBelowGameFolder(ExecutableFolder()));
    for (const bool workingInGame : {true, false}) {
        SCOPED_TRACE(workingInGame ? "started in a game" : "started elsewhere");
        GameFolder game({.cleoAsi = workingInGame, .mainScm = workingInGame});
        const fs::path before = fs::current_path();
        UseProgramFolderWhenStartedElsewhere();
        EXPECT_EQ(before, fs::current_path());
    }
}
