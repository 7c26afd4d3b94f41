// Writes through the file system: creation, failures that hold for root too (missing folder,
// folder in the file's place, read-only bits, and a seam for a full disk, a failing flush or
// rename), symbolic links, permissions, atomic replacement.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "golden.h"
#include "settings/ini_file.h"
#include "settings/ini_file_seam.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own folder under the gtest temporary folder, named after the test.
class IniFileIo : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(::testing::TempDir()) /
                ("ini_io_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing the folder first means files left by an earlier run cannot show up in Others.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // ActiveFileCalls is shared by all tests, so file calls replaced in one test must be
        // restored here or they would affect the next test.
        ini::seam::RestoreFileCalls();
        fs::remove_all(m_dir);
    }
    std::string P(const std::string& name) const { return (m_dir / name).string(); }
    // A file that cannot be read yields an empty string, so a missing file reads the same as an
    // empty one.
    static std::string Read(const std::string& path) {
        std::string s;
        golden::ReadFile(path, s);
        return s;
    }
    static void Put(const std::string& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the code under test runs.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Entries of the folder other than the given ones (left-over temporary files).
    std::vector<std::string> Others(std::initializer_list<std::string> known) const {
        // Tests use this to check that no temporary file is left beside the target, whether the
        // write succeeded or failed.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(m_dir)) {
            const std::string n = e.path().filename().string();
            if (std::find(known.begin(), known.end(), n) == known.end())
                out.push_back(n);
        }
        return out;
    }
    fs::path m_dir;
};

// The text has trailing blanks in the comment, a blank line, one bare LF and no final line end.
// Tests that rewrite it check that all of these survive byte for byte.
const std::string kOriginal = "# banner  \r\n[Main]\r\nEnableMod=1\r\n\r\n[KeySetting]\nSwapKey=16";

TEST_F(IniFileIo, CreatesMissingFileWithCrLf) {
    const auto r = ini::WriteString(P("new.ini"), "Main", "EnableMod", "1");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Read(P("new.ini")), "[Main]\r\nEnableMod=1\r\n");
    EXPECT_TRUE(Others({"new.ini"}).empty());
}

TEST_F(IniFileIo, MissingFolderFailsWithReason) {
    // The parent folder does not exist. The error must carry the system's ENOENT text, and the
    // folder must not be created.
    const auto r = ini::WriteString(P("cleo/dravelink.ini"), "Main", "EnableMod", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(ENOENT)), std::string::npos) << r.error;
    EXPECT_FALSE(fs::exists(m_dir / "cleo"));
}

TEST_F(IniFileIo, FolderInPlaceOfFileFails) {
    fs::create_directory(m_dir / "dravelink.ini");
    const auto r = ini::WriteString(P("dravelink.ini"), "Main", "EnableMod", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(EISDIR)), std::string::npos) << r.error;
    EXPECT_TRUE(fs::is_directory(m_dir / "dravelink.ini"));
    // Reading a folder in place of the file gives the default, 5.
    EXPECT_EQ(ini::ReadInt(P("dravelink.ini"), "Main", "EnableMod", 5), 5);
}

TEST_F(IniFileIo, PipeInPlaceOfFileNeitherHangsNorIsWritten) {
    // Opening a FIFO for reading can wait for a writer. The test expects reads to return their
    // defaults and the write to be refused as not a regular file.
    ASSERT_EQ(::mkfifo(P("pipe.ini").c_str(), 0644), 0);
    EXPECT_EQ(ini::ReadInt(P("pipe.ini"), "Main", "EnableMod", 5), 5);
    EXPECT_EQ(ini::ReadString(P("pipe.ini"), "Main", "EnableMod", "\"d\"", 10), "\"d\"");
    const auto r = ini::WriteString(P("pipe.ini"), "Main", "EnableMod", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("not a regular file"), std::string::npos) << r.error;
}

TEST_F(IniFileIo, ReadOnlyFileIsRefusedEvenForRoot) {
    Put(P("ro.ini"), kOriginal);
    ::chmod(P("ro.ini").c_str(), 0444);
    const auto r = ini::WriteString(P("ro.ini"), "Main", "EnableMod", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("read-only"), std::string::npos) << r.error;
    EXPECT_EQ(Read(P("ro.ini")), kOriginal);
    // Also when the value would not change anything, as on Windows.
    EXPECT_FALSE(ini::WriteString(P("ro.ini"), "Main", "EnableMod", "1").ok);
    EXPECT_TRUE(Others({"ro.ini"}).empty());
}

TEST_F(IniFileIo, PermissionsAreKept) {
    // Each value differs from the original 1, so every pass really replaces the file. The new file
    // must get the old mode back, 0200 (owner may write but not read) included.
    for (const mode_t mode : {0600, 0640, 0664, 0200}) {
        Put(P("m.ini"), kOriginal);
        ::chmod(P("m.ini").c_str(), mode);
        const auto r = ini::WriteString(P("m.ini"), "Main", "EnableMod", mode == 0600 ? "0" : "7");
        ASSERT_TRUE(r.ok) << r.error;
        struct stat st {};
        ASSERT_EQ(::stat(P("m.ini").c_str(), &st), 0);
        // The 07777 mask keeps the setuid, setgid and sticky bits, so those must match too.
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST_F(IniFileIo, ReplacesAtomicallyAndLeavesUnchangedFilesAlone) {
    Put(P("a.ini"), kOriginal);
    struct stat before {
    }, same{}, after{};
    ::stat(P("a.ini").c_str(), &before);
    ASSERT_TRUE(ini::WriteString(P("a.ini"), "Main", "EnableMod", "1").ok);
    ::stat(P("a.ini").c_str(), &same);
    // The same inode shows that a write that changes nothing leaves the file alone.
    EXPECT_EQ(before.st_ino, same.st_ino); // nothing changed: not rewritten
    ASSERT_TRUE(ini::WriteString(P("a.ini"), "Main", "EnableMod", "0").ok);
    ::stat(P("a.ini").c_str(), &after);
    // A new inode shows that the change was written to a new file and renamed over the old one.
    EXPECT_NE(before.st_ino, after.st_ino); // a new file renamed over the old one
    EXPECT_EQ(Read(P("a.ini")),
              "# banner  \r\n[Main]\r\nEnableMod=0\r\n\r\n[KeySetting]\nSwapKey=16");
    EXPECT_TRUE(Others({"a.ini"}).empty());
}

TEST_F(IniFileIo, SymbolicLinkIsFollowed) {
    fs::create_directories(m_dir / "real");
    Put(P("real/target.ini"), kOriginal);
    // The link target is relative, so it is resolved against the link's folder. The link must
    // still be a link afterwards, which means the target was written and the link was not
    // replaced.
    fs::create_symlink("real/target.ini", m_dir / "link.ini");
    ASSERT_TRUE(ini::WriteString(P("link.ini"), "KeySetting", "SwapKey", "4").ok);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.ini"));
    EXPECT_EQ(Read(P("real/target.ini")),
              "# banner  \r\n[Main]\r\nEnableMod=1\r\n\r\n[KeySetting]\nSwapKey=4");
    // A dangling link: its target is created.
    fs::create_symlink("real/later.ini", m_dir / "dangling.ini");
    ASSERT_TRUE(ini::WriteString(P("dangling.ini"), "Main", "A", "1").ok);
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.ini"));
    EXPECT_EQ(Read(P("real/later.ini")), "[Main]\r\nA=1\r\n");
}

TEST_F(IniFileIo, BareFileNameIsRelativeToWorkingDirectory) {
    const fs::path old = fs::current_path();
    // The working directory is restored before any assertion, so a failing ASSERT cannot leave the
    // process inside a folder that TearDown then deletes.
    fs::current_path(m_dir);
    const auto r = ini::WriteString("bare.ini", "S", "k", "v");
    const int v = ini::ReadInt("bare.ini", "S", "k", 0);
    fs::current_path(old);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Read(P("bare.ini")), "[S]\r\nk=v\r\n");
    // The default is also 0, so this result only shows that no number was read.
    EXPECT_EQ(v, 0); // "v" is not a number
}

TEST_F(IniFileIo, FullDiskLeavesOriginal) {
    Put(P("f.ini"), kOriginal);
    // Every write fails as if the disk were full. The original must stay as it was, and the
    // temporary file must be gone.
    ini::seam::ActiveFileCalls().write = [](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    };
    const auto r = ini::WriteString(P("f.ini"), "Main", "EnableMod", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(ENOSPC)), std::string::npos) << r.error;
    EXPECT_EQ(Read(P("f.ini")), kOriginal);
    EXPECT_TRUE(Others({"f.ini"}).empty());
}

TEST_F(IniFileIo, ShortWritesStillWriteEverything) {
    Put(P("s.ini"), kOriginal);
    // Each call writes at most 3 bytes, so the writer must keep calling until all bytes are out.
    // Reading 0 rather than the default 5 shows that the key really reached the file.
    ini::seam::ActiveFileCalls().write = [](int fd, const void* d, std::size_t n) -> long {
        return static_cast<long>(::write(fd, d, n > 3 ? 3 : n));
    };
    ASSERT_TRUE(ini::WriteString(P("s.ini"), "Main", "EnableMod", "0").ok);
    EXPECT_EQ(ini::ReadInt(P("s.ini"), "Main", "EnableMod", 5), 0);
}

TEST_F(IniFileIo, FailingFlushLeavesOriginal) {
    Put(P("y.ini"), kOriginal);
    // The file flush fails, and the failure must stop the replacement before the rename.
    ini::seam::ActiveFileCalls().fsync = [](int) {
        errno = EIO;
        return -1;
    };
    const auto r = ini::WriteString(P("y.ini"), "Main", "EnableMod", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(EIO)), std::string::npos) << r.error;
    EXPECT_EQ(Read(P("y.ini")), kOriginal);
    EXPECT_TRUE(Others({"y.ini"}).empty());
}

TEST_F(IniFileIo, FailingRenameLeavesOriginal) {
    Put(P("r.ini"), kOriginal);
    // EXDEV is what rename reports across file systems.
    ini::seam::ActiveFileCalls().rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    const auto r = ini::WriteString(P("r.ini"), "Main", "EnableMod", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(EXDEV)), std::string::npos) << r.error;
    EXPECT_EQ(Read(P("r.ini")), kOriginal);
    EXPECT_TRUE(Others({"r.ini"}).empty());
}

// The seam lambdas in these tests capture nothing, so they record into globals instead.
std::vector<std::string> g_events;

TEST_F(IniFileIo, NewFileIsFlushedThenRenamedThenItsFolderFlushed) {
    // Flushing the folder makes the rename itself survive a power cut.
    Put(P("d.ini"), kOriginal);
    g_events.clear();
    auto& calls = ini::seam::ActiveFileCalls();
    // fstat tells a flush of the temporary file apart from a flush of its folder.
    calls.fsync = [](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        g_events.push_back(S_ISDIR(st.st_mode) ? "flush folder" : "flush file");
        return ::fsync(fd);
    };
    calls.rename = [](const char* a, const char* b) {
        g_events.push_back("rename");
        return ::rename(a, b);
    };
    ASSERT_TRUE(ini::WriteString(P("d.ini"), "Main", "EnableMod", "0").ok);
    EXPECT_EQ(g_events, (std::vector<std::string>{"flush file", "rename", "flush folder"}));
}

int g_renames = 0;

TEST_F(IniFileIo, BatchIsOneReplacement) {
    std::string def;
    ASSERT_TRUE(
        golden::ReadFile(std::string(DRAVELINK_SOURCE_DIR) + "/resources/dravelink.ini", def));
    Put(P("d.ini"), def);
    std::vector<ini::KeyWrite> writes;
    // There are 34 new keys, split between two sections, so the batch touches several places in
    // the default text.
    for (int i = 0; i < 34; ++i)
        writes.push_back(
            {i % 2 ? "Main" : "KeySetting", "Key" + std::to_string(i), std::to_string(i)});
    g_renames = 0;
    ini::seam::ActiveFileCalls().rename = [](const char* a, const char* b) {
        ++g_renames;
        return ::rename(a, b);
    };
    const auto r = ini::WriteStrings(P("d.ini"), writes);
    ASSERT_TRUE(r.ok) << r.error;
    // A single rename shows the whole batch became one replacement. The bytes must equal
    // ApplyWrites on the same text, which ties the file path to the in-memory function.
    EXPECT_EQ(g_renames, 1);
    EXPECT_EQ(Read(P("d.ini")), ini::ApplyWrites(def, writes));
}

TEST_F(IniFileIo, WholeFileIsWrittenByReplacement) {
    EXPECT_FALSE(ini::WriteResult{}.ok) << "a result nobody filled in must not mean success";
    // Byte for byte, a NUL and a missing last line end included.
    const char raw[] = "# default\r\n[Main]\r\nA=1\r\n\0x";
    const std::string bytes(raw, sizeof raw - 1);
    ASSERT_TRUE(ini::WriteWholeFile(P("w.ini"), bytes).ok);
    EXPECT_EQ(Read(P("w.ini")), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(P("w.ini").c_str(), &st), 0);
    // umask(0) returns the current mask and the second call puts it back. With mask 022, for
    // example, the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    // Missing folder, folder in the file's place: refused, nothing made.
    EXPECT_FALSE(ini::WriteWholeFile(P("none/w.ini"), bytes).ok);
    fs::create_directory(m_dir / "dir.ini");
    EXPECT_FALSE(ini::WriteWholeFile(P("dir.ini"), bytes).ok);
    EXPECT_TRUE(Others({"w.ini", "dir.ini"}).empty());
}

TEST_F(IniFileIo, UpdatePlansOnTheBytesItWrites) {
    std::vector<std::string> seen;
    // The plan gets the current bytes, or null when there is no file. It writes 1 when there is no
    // file and 0 when there is one, so the result shows which case it saw.
    const auto plan = [&seen](const std::string* current) {
        seen.push_back(current ? *current : "<none>");
        return std::vector<ini::KeyWrite>{{"Main", "EnableMod", current ? "0" : "1"}};
    };
    std::string written;
    ASSERT_TRUE(ini::UpdateStrings(P("u.ini"), plan, &written).ok);
    // written receives exactly the bytes that were put in the file.
    EXPECT_EQ(written, "[Main]\r\nEnableMod=1\r\n");
    Put(P("u.ini"), kOriginal);
    ASSERT_TRUE(ini::UpdateStrings(P("u.ini"), plan, &written).ok);
    EXPECT_EQ(seen, (std::vector<std::string>{"<none>", kOriginal}));
    EXPECT_EQ(written, Read(P("u.ini")));
    EXPECT_EQ(written, "# banner  \r\n[Main]\r\nEnableMod=0\r\n\r\n[KeySetting]\nSwapKey=16");
}

TEST_F(IniFileIo, OddUtf16FileIsRefused) {
    // The text is 9 bytes: the two-byte mark plus an odd count of 7. It cannot be whole UTF-16
    // units, so both the write and ApplyWrites must leave it unchanged.
    const std::string odd("\xFF\xFE[\0S\0]\0X", 9);
    Put(P("u.ini"), odd);
    const auto r = ini::WriteString(P("u.ini"), "S", "k", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("UTF-16"), std::string::npos) << r.error;
    EXPECT_EQ(Read(P("u.ini")), odd);
    EXPECT_EQ(ini::ApplyWrites(odd, {{"S", "k", "1"}}), odd);
}

TEST_F(IniFileIo, BrokenUtf8FileIsRefused) {
    // UTF-8 with a byte order mark but bytes that are not UTF-8: the Windows writer would store
    // U+FFFD in their place; we write nothing and say why.
    const std::string broken = "\xEF\xBB\xBF[Main]\r\na=1\r\nb=\xF1\r\n";
    Put(P("b.ini"), broken);
    const auto r = ini::WriteString(P("b.ini"), "Main", "a", "2");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("not UTF-8"), std::string::npos) << r.error;
    EXPECT_EQ(Read(P("b.ini")), broken);
    // Reading the broken file still works; only writing is refused.
    EXPECT_EQ(ini::ReadInt(P("b.ini"), "Main", "a", 0), 1);
    EXPECT_EQ(ini::ApplyWrites(broken, {{"Main", "a", "2"}}), broken);
    // Valid UTF-8 takes writes.
    const std::string valid = "\xEF\xBB\xBF[Main]\r\na=\xC3\xA9\r\n";
    Put(P("v.ini"), valid);
    // The single byte E9 is expected to be stored as its UTF-8 form C3 A9.
    ASSERT_TRUE(ini::WriteString(P("v.ini"), "Main", "b", "\xE9").ok);
    EXPECT_EQ(Read(P("v.ini")), valid + "b=\xC3\xA9\r\n");
}

TEST(IniWriteRefusal, Utf8TextIsTakenOnlyWhenEveryByteIsUtf8) {
    struct Row {
        const char* name;
        std::string text;
        bool refused;
    };
    const Row rows[] = {
        {"a stray continuation byte", "\xEF\xBB\xBF[Main]\r\na=\x80\r\nb=1\r\n", true},
        {"a whole three-byte character at the very end", "\xEF\xBB\xBF[Main]\r\na=\xE2\x82\xAC",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty WriteRefusal means the text is accepted. ApplyWrites must return the text
        // unchanged exactly when it is refused.
        EXPECT_EQ(!ini::WriteRefusal(row.text).empty(), row.refused);
        EXPECT_EQ(ini::ApplyWrites(row.text, {{"Main", "c", "1"}}) == row.text, row.refused);
    }
}

TEST_F(IniFileIo, EmptyAndNulNamesBehaveAsCStrings) {
    // Names and values end at a NUL, as the C strings the Windows functions take.
    const std::string text = ini::ApplyWrites(
        "", {{std::string("Ma\0in", 5), std::string("k\0x", 3), std::string("v\0w", 3)}});
    EXPECT_EQ(text, "[Ma]\r\nk=v\r\n");
}

} // namespace

namespace {

// A file with a second name (a mod manager's hard link): key writes and whole-file writes go in
// place, so both names show them, and nothing is left beside it.
TEST_F(IniFileIo, HardLinkedFileIsWrittenInPlace) {
    Put(P("d.ini"), kOriginal);
    fs::create_hard_link(P("d.ini"), P("staged.ini"));
    ASSERT_TRUE(ini::WriteString(P("d.ini"), "Main", "EnableMod", "0").ok);
    // The expected bytes come from ApplyWrites, and the test checks them through the other name.
    const std::string written = ini::ApplyWrites(kOriginal, {{"Main", "EnableMod", "0"}});
    EXPECT_EQ(written, Read(P("staged.ini")));
    ASSERT_TRUE(ini::WriteWholeFile(P("staged.ini"), "[Main]\r\n").ok);
    // The whole-file write through staged.ini must be seen through d.ini, and being shorter, it
    // must not keep the old tail.
    EXPECT_EQ("[Main]\r\n", Read(P("d.ini"))); // shorter: the rest is cut
    // A link count of 2 shows that neither name was replaced by a rename.
    EXPECT_EQ(2u, fs::hard_link_count(P("d.ini")));
    EXPECT_TRUE(Others({"d.ini", "staged.ini"}).empty());
}

// The system refusing access for lack of rights is told apart from other failures (the window
// then offers the copy Windows keeps for the game).
TEST_F(IniFileIo, RefusalForLackOfRightsIsToldApart) {
    struct Row {
        int err;
        bool refused;
    };
    for (const Row row :
         {Row{EACCES, true}, Row{EPERM, true}, Row{EROFS, false}, Row{EIO, false}}) {
        // The static lets the captureless open lambda read each row's error.
        static int s_err;
        s_err = row.err;
        // Every open fails with this row's error.
        ini::seam::ActiveFileCalls().open = [](const char*, int, int) {
            errno = s_err;
            return -1;
        };
        // Each error is checked once with no file and once with an existing file.
        for (const bool existing : {false, true}) {
            if (existing) {
                Put(P("d.ini"), kOriginal);
            }
            const ini::WriteResult result = ini::WriteString(P("d.ini"), "Main", "EnableMod", "0");
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(row.refused, result.refused) << std::strerror(row.err) << " " << result.error;
        }
        // Removing the file lets the next row's first case start with no file.
        fs::remove(P("d.ini"));
    }
}

} // namespace
