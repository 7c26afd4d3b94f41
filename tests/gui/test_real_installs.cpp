// Game folders as players have them: names in another case (a Windows folder copied to Linux),
// a settings file with a second name (a mod manager's hard link), a game under Program Files
// whose settings Windows keeps in a copy of its own. The tool must edit the file the game reads.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "gui_test_support.h"
#include "frame/main_frame.h"
#include "pages/main_page.h"
#include "settings/ini_file_seam.h"
#include "settings/virtual_store.h"

using namespace guitest;
namespace fs = std::filesystem;

namespace {

const wxString Saved = "Settings Saved!";
const wxString NotSaved = "Settings NOT Saved!";

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void Put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A message box whose text names `part`, answered with `answer`.
class ExpectBoxNaming : public wxExpectModal<wxMessageDialog> {
public:
    ExpectBoxNaming(std::string part, int answer)
        : wxExpectModal<wxMessageDialog>(answer), m_part(std::move(part)) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override {
        EXPECT_NE(std::string::npos, box->GetMessage().utf8_string().find(m_part))
            << box->GetMessage();
        return wxExpectModal<wxMessageDialog>::OnInvoked(box);
    }

private:
    std::string m_part;
};

class RealInstallTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (w != nullptr) {
            DestroyWindow(w);
        }
        ini::seam::RestoreFileCalls();
        SetVirtualStoreFoldersForTests(std::nullopt);
    }
    // The game's marks and its cleo folder as a Windows install names them.
    static void MakeWindowsNamedGame(const fs::path& root) {
        Put(root / "Data" / "Script" / "MAIN.SCM", "main");
        Put(root / "CLEO.ASI", "cleo");
        fs::create_directories(root / "CLEO");
    }
    wxCheckBox* Gamepad() const { return ControlFor<wxCheckBox>(w->Main(), "UseGamepad"); }
    // Turns "Use Gamepad" on with the real pointer and saves with the main page's "Save".
    void TickGamepadAndSave() {
        RealClick(Gamepad());
        ASSERT_TRUE(RunUntil([this] { return Gamepad()->GetValue(); }));
        RealClick(Named<wxButton>(w->Main(), "Save"));
        RunUntil([this] {
            const wxString title = w->Main()->TitleLine()->GetLabel();
            return title == Saved || title == NotSaved;
        });
    }

    SeamRecorder seams;
    DravCfg* w = nullptr;
};

// A game folder copied from Windows: the marks, the cleo folder and the settings file in the
// case they had there. The file is read, saved under its own name, and no second "cleo" folder
// appears.
TEST_F(RealInstallTest, AWindowsNamedGameFolderIsEditedUnderItsOwnNames) {
    GameFolder game({.cleoAsi = false, .mainScm = false, .cleoFolder = false});
    MakeWindowsNamedGame(game.root);
    const fs::path settings = game.root / "CLEO" / "Dravelink.ini";
    Put(settings, DefaultWith({{"SwapMode=1", "SwapMode=0"}}));
    LogCapture log;
    w = CreateShownWindow();
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Main(), "SwapMode")->GetValue());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front(); // CLEO.ASI counts as cleo.asi

    TickGamepadAndSave();
    EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel());
    EXPECT_EQ(DefaultWith({{"SwapMode=1", "SwapMode=0"}, {"UseGamepad=0", "UseGamepad=1"}}),
              ReadFile(settings));
    EXPECT_EQ((std::set<std::string>{"CLEO", "CLEO.ASI", "Data", "tool"}), Entries(game.root));
    EXPECT_EQ(std::set<std::string>{"Dravelink.ini"}, Entries(game.root / "CLEO"));
}

// The same folder without a settings file: Yes creates it inside the existing "CLEO".
TEST_F(RealInstallTest, ANewSettingsFileGoesIntoTheCleoFolderThatExists) {
    GameFolder game({.cleoAsi = false, .mainScm = false, .cleoFolder = false});
    MakeWindowsNamedGame(game.root);
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(DefaultSettingsText(), ReadFile(game.root / "CLEO" / "dravelink.ini"));
    EXPECT_EQ((std::set<std::string>{"CLEO", "CLEO.ASI", "Data", "tool"}), Entries(game.root));
}

// Where folders differ only in case, the name as written wins; without it, the one the folder
// lists first, which is what Wine hands the mod for "cleo\dravelink.ini".
TEST_F(RealInstallTest, OfFoldersDifferingInCaseTheToolTakesTheOneWineTakes) {
    struct Row {
        const char* name;
        std::vector<std::string> folders;
    };
    const Row rows[] = {
        {"the name as written is there", {"CLEO", "cleo", "Cleo"}},
        {"only other cases", {"CLEO", "Cleo", "cLeO"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameFolder game({.cleoFolder = false});
        for (const std::string& folder : row.folders) {
            Put(game.root / folder / "dravelink.ini",
                DefaultWith({{"LastSPSkin=ANDRE", "LastSPSkin=" + folder},
                             {"LastSkin=0", "LastSkin=300"}}));
        }
        std::string expected;
        if (fs::exists(game.root / "cleo")) {
            expected = "cleo";
        } else {
            for (const fs::directory_entry& entry : fs::directory_iterator(game.root)) {
                std::string name = entry.path().filename().string();
                std::string lower = name;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                if (lower == "cleo") {
                    expected = name; // the first the folder lists
                    break;
                }
            }
        }
        w = CreateShownWindow();
        EXPECT_EQ(expected, w->Settings().Record().LastSPSkin);
        DestroyWindow(w);
        w = nullptr;
    }
}

// A mod manager deploys the settings file as a hard link to its staging copy: a save writes the
// one file both names show.
TEST_F(RealInstallTest, AHardLinkedSettingsFileKeepsBothNames) {
    GameFolder game;
    const fs::path staging = game.root / "staging" / "dravelink.ini";
    fs::create_directories(staging.parent_path());
    fs::create_hard_link(game.settingsFile(), staging);
    w = CreateShownWindow();

    TickGamepadAndSave();
    EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel());
    const std::string expected = DefaultWith({{"UseGamepad=0", "UseGamepad=1"}});
    EXPECT_EQ(expected, ReadFile(game.settingsFile()));
    EXPECT_EQ(expected, ReadFile(staging));
    EXPECT_EQ(2u, fs::hard_link_count(game.settingsFile()));
    EXPECT_TRUE(fs::equivalent(game.settingsFile(), staging));
    EXPECT_EQ(std::set<std::string>{"dravelink.ini"}, Entries(game.root / "cleo"));
}

// The in-place write of a hard-linked file fails halfway (a full disk): the old settings are
// put back, or, when that fails too, the error names the copy that holds them.
int g_writes = 0;
bool g_failForGood = false;

TEST_F(RealInstallTest, AFailedInPlaceWriteKeepsTheOldSettings) {
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood ? "the disk stays full" : "the disk fills for a moment");
        GameFolder game;
        const std::string old = DefaultSettingsText();
        fs::create_hard_link(game.settingsFile(), game.root / "linked.ini");
        w = CreateShownWindow();
        LogCapture log;
        g_writes = 0;
        g_failForGood = forGood;
        // The first write is the copy of the old settings; the next stops halfway.
        ini::seam::ActiveFileCalls().write = [](int fd, const void* data,
                                                std::size_t size) -> long {
            ++g_writes;
            if (g_writes == 1 || (g_writes > 3 && !g_failForGood)) {
                return static_cast<long>(::write(fd, data, size));
            }
            if (g_writes == 2) {
                return static_cast<long>(::write(fd, data, size / 2));
            }
            errno = ENOSPC;
            return -1;
        };
        TickGamepadAndSave();
        ini::seam::RestoreFileCalls();
        EXPECT_EQ(NotSaved, w->Main()->TitleLine()->GetLabel());
        ASSERT_EQ(1u, log.errors.size());
        EXPECT_NE(std::string::npos, log.errors[0].find("No space left on device"))
            << log.errors[0];
        std::set<std::string> others = Entries(game.root / "cleo");
        others.erase("dravelink.ini");
        if (!forGood) {
            EXPECT_EQ(old, ReadFile(game.settingsFile()));
            EXPECT_TRUE(others.empty());
        } else {
            ASSERT_EQ(1u, others.size());
            const fs::path copy = game.root / "cleo" / *others.begin();
            EXPECT_EQ(old, ReadFile(copy));
            EXPECT_NE(std::string::npos, log.errors[0].find(copy.filename().string()))
                << log.errors[0];
        }
        EXPECT_EQ(2u, fs::hard_link_count(game.settingsFile()));
        DestroyWindow(w);
        w = nullptr;
    }
}

// A game under Program Files: Windows keeps the game's writes in a copy under the user's local
// application data, which the game then reads. The system's folders are stood in for here; the
// Windows build is tried under Wine with the real ones.
class GameCopyTest : public RealInstallTest {
protected:
    void SetUp() override {
        SetVirtualStoreFoldersForTests(VirtualStoreFolders{
            {(base.root / "Program Files (x86)").string()}, (base.root / "Local").string()});
    }
    // The game's folder below Program Files, with the working folder in its tool folder.
    fs::path MakeGame(bool withSettings) {
        const fs::path root = base.root / "Program Files (x86)" / "Rockstar Games" / "GTA";
        Put(root / "cleo.asi", "cleo");
        fs::create_directories(root / "cleo");
        fs::create_directories(root / "tool");
        if (withSettings) {
            Put(root / "cleo" / "dravelink.ini", DefaultSettingsText());
        }
        fs::current_path(root / "tool");
        return root;
    }
    // Without drive letters the whole path goes below "VirtualStore".
    fs::path CopyOf(const fs::path& root) const {
        return base.root / "Local" / "VirtualStore" / root.relative_path() / "cleo" /
               "dravelink.ini";
    }
    // The system refuses every file the tool creates or opens for writing outside the user's
    // folder, as Windows does under Program Files for a user who is no administrator.
    static void RefuseWritesOutsideLocal() {
        ini::seam::ActiveFileCalls().open = [](const char* path, int flags, int mode) {
            if (std::string(path).find("/Local/") == std::string::npos) {
                errno = EACCES;
                return -1;
            }
            return ::open(path, flags, mode);
        };
    }

    GameFolder base{{.cleoAsi = false, .mainScm = false, .cleoFolder = false}};
};

// The copy exists: it is shown, saved and followed; the file under Program Files stays.
TEST_F(GameCopyTest, TheCopyTheGameReadsIsTheSettingsFile) {
    const fs::path root = MakeGame(true);
    Put(CopyOf(root), DefaultWith({{"SwapMode=1", "SwapMode=0"}}));
    wxTEST_DIALOG(w = CreateShownWindow(), ExpectBoxNaming(CopyOf(root).string(), wxOK));
    EXPECT_FALSE(ControlFor<wxCheckBox>(w->Main(), "SwapMode")->GetValue());

    TickGamepadAndSave();
    EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel());
    EXPECT_EQ(DefaultWith({{"SwapMode=1", "SwapMode=0"}, {"UseGamepad=0", "UseGamepad=1"}}),
              ReadFile(CopyOf(root)));
    EXPECT_EQ(DefaultSettingsText(), ReadFile(root / "cleo" / "dravelink.ini"));

    // The game changes its copy: the window follows.
    Put(CopyOf(root), DefaultWith({{"UseGamepad=0", "UseGamepad=1"}}));
    EXPECT_TRUE(
        RunUntil([this] { return ControlFor<wxCheckBox>(w->Main(), "SwapMode")->GetValue(); }));
}

// No copy yet, and the system refuses the save in the game folder: Yes makes the copy the game
// will read (the file as it was, with the user's change); No keeps the error.
TEST_F(GameCopyTest, ARefusedSaveOffersTheCopy) {
    for (const int answer : {wxYES, wxNO}) {
        SCOPED_TRACE(answer == wxYES ? "Yes" : "No");
        const fs::path root = MakeGame(true);
        fs::remove_all(base.root / "Local");
        Put(root / "cleo" / "dravelink.ini", DefaultWith({{"SwapMode=1", "SwapMode=0"}}));
        w = CreateShownWindow();
        RefuseWritesOutsideLocal();
        LogCapture log;
        auto save = [this] { TickGamepadAndSave(); };
        wxTEST_DIALOG(save(), ExpectBoxNaming(CopyOf(root).string(), answer));
        EXPECT_EQ(DefaultWith({{"SwapMode=1", "SwapMode=0"}}),
                  ReadFile(root / "cleo" / "dravelink.ini"));
        if (answer == wxYES) {
            EXPECT_EQ(Saved, w->Main()->TitleLine()->GetLabel());
            EXPECT_TRUE(log.errors.empty());
            EXPECT_EQ(DefaultWith({{"SwapMode=1", "SwapMode=0"}, {"UseGamepad=0", "UseGamepad=1"}}),
                      ReadFile(CopyOf(root)));
            // From now on the copy is the file: the next save asks nothing.
            RealClick(Gamepad());
            ASSERT_TRUE(RunUntil([this] { return !Gamepad()->GetValue(); }));
            RealClick(Named<wxButton>(w->Main(), "Save"));
            EXPECT_TRUE(RunUntil([&] {
                return ReadFile(CopyOf(root)) == DefaultWith({{"SwapMode=1", "SwapMode=0"}});
            }));
        } else {
            EXPECT_EQ(NotSaved, w->Main()->TitleLine()->GetLabel());
            ASSERT_EQ(1u, log.errors.size());
            EXPECT_NE(std::string::npos, log.errors[0].find("Permission denied")) << log.errors[0];
            EXPECT_FALSE(fs::exists(CopyOf(root)));
        }
        ini::seam::RestoreFileCalls();
        DestroyWindow(w);
        w = nullptr;
    }
}

// No settings file at all, and creating it in the game folder is refused: Yes to both questions
// makes the default text in the copy.
TEST_F(GameCopyTest, ARefusedCreationOffersTheCopy) {
    const fs::path root = MakeGame(false);
    RefuseWritesOutsideLocal();
    wxTEST_DIALOG(w = CreateShownWindow(), wxExpectModal<wxMessageDialog>(wxYES),
                  ExpectBoxNaming(CopyOf(root).string(), wxYES));
    EXPECT_EQ(DefaultSettingsText(), ReadFile(CopyOf(root)));
    EXPECT_FALSE(fs::exists(root / "cleo" / "dravelink.ini"));
}

} // namespace
