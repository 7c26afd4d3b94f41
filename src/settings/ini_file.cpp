// The settings file on disk: reading it whole, and writing it with the bytes the writer worked
// out, by an atomic replacement or, for a file with several names, in place. All platform code
// of the INI engine is here. Paths are UTF-8 on every platform.
#include "settings/ini_file.h"
#include "settings/ini_file_seam.h"
#include "settings/ini_internal.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace ini {

using namespace detail;

// ---- The platform's file calls -----------------------------------------------------------------

namespace {

// Why a system call failed: errno, and on Windows the system's own error code (0 when the C
// library failed on its own), whose message says more than the C library's mapping of it.
struct SystemError {
    int err = 0;
    unsigned long code = 0;
};

// Call before a C library call whose failure is then read with LastError.
void ClearSystemError() {
#ifdef _WIN32
    _doserrno = 0;
#endif
}

SystemError LastError() {
#ifdef _WIN32
    return {errno, _doserrno};
#else
    return {errno, 0};
#endif
}

std::string Describe(const SystemError& e) {
#ifdef _WIN32
    if (e.code != 0) {
        wchar_t* text = nullptr;
        const DWORD n =
            ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, e.code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::string out;
        if (n > 0) {
            // UTF-8, as every text the engine hands out to the window.
            const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr,
                                                   0, nullptr, nullptr);
            out.resize(static_cast<std::size_t>(size > 0 ? size : 0));
            ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), out.data(), size, nullptr,
                                  nullptr);
        }
        ::LocalFree(text);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
            out.pop_back();
        if (!out.empty())
            return out;
    }
#endif
    return std::strerror(e.err);
}

// The system refused access for lack of rights (not a busy, missing or broken file).
bool IsRefusal(const SystemError& e) {
#ifdef _WIN32
    if (e.code != 0)
        return e.code == ERROR_ACCESS_DENIED;
#endif
    return e.err == EACCES || e.err == EPERM;
}

#ifdef _WIN32
std::wstring Wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}
using StatBuffer = struct _stat64;
int StatPath(const std::string& path, StatBuffer* st) {
    return ::_wstat64(Wide(path).c_str(), st);
}
int Unlink(const std::string& path) {
    return ::_wunlink(Wide(path).c_str());
}
#else
using StatBuffer = struct stat;
int StatPath(const std::string& path, StatBuffer* st) {
    return ::stat(path.c_str(), st);
}
int Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}
#endif

#ifdef _WIN32
// Another program holding the file for a moment (a virus scanner, the search indexer, an editor,
// the game reading its settings) makes an open or a replace fail: each is tried again for about
// a second before the failure is reported.
constexpr int BusyAttempts = 10;
constexpr DWORD BusyPauseMs = 100;

bool IsBusy(unsigned long code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}
#endif

int SystemOpen(const char* path, int flags, int mode) {
#ifdef _WIN32
    return ::_wopen(Wide(path).c_str(), flags, mode);
#else
    return ::open(path, flags, mode);
#endif
}

// Opens an existing file (or creates one, with the flags), waiting out another program's brief
// hold on Windows. Reads go to the system; writes through the seam, where tests can fail them.
int OpenFile(const std::string& path, int flags, int mode, bool forWriting) {
    const auto open = forWriting ? seam::ActiveFileCalls().open : SystemOpen;
#ifdef _WIN32
    for (int attempt = 1;; ++attempt) {
        ClearSystemError();
        const int fd = open(path.c_str(), flags, mode);
        if (fd >= 0 || !IsBusy(_doserrno) || attempt == BusyAttempts)
            return fd;
        ::Sleep(BusyPauseMs);
    }
#else
    return open(path.c_str(), flags, mode);
#endif
}

} // namespace

// ---- Reading -----------------------------------------------------------------------------------

namespace {

enum class OpenState { Read, Missing, Failed };

struct FileText {
    OpenState state = OpenState::Failed;
    std::string bytes;
    SystemError error;
};

std::string ParentOf(const std::string& path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.find_last_of('/');
#endif
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
    StatBuffer st{};
    return StatPath(path, &st) == 0 && S_ISDIR(st.st_mode);
}

#ifdef _WIN32
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
// Non-blocking, so that a named pipe in the file's place cannot hang the open.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
#endif

FileText ReadOnce(const std::string& path) {
    FileText out;
    const int fd = OpenFile(path, kReadFlags, 0, false);
    if (fd < 0) {
        out.error = LastError();
        // Windows tells a missing file (read as empty) from a missing folder (cannot open).
        out.state =
            (errno == ENOENT && IsFolder(ParentOf(path))) ? OpenState::Missing : OpenState::Failed;
        return out;
    }
    StatBuffer st{};
#ifdef _WIN32
    const int statResult = ::_fstat64(fd, &st);
#else
    const int statResult = ::fstat(fd, &st);
#endif
    if (statResult != 0) {
        out.error = LastError();
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        // A folder, a pipe or a device in the file's place cannot be read as a settings file.
        out.error = {S_ISDIR(st.st_mode) ? EISDIR : EINVAL};
        ::close(fd);
        return out;
    }
    // One read for the file (its size plus one byte, to see the end); a file that grows
    // meanwhile is read on in doubling steps.
    out.bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
    std::size_t have = 0;
    for (;;) {
        if (have == out.bytes.size())
            out.bytes.resize(out.bytes.size() * 2);
        ClearSystemError();
        const auto got =
            ::read(fd, out.bytes.data() + have,
                   static_cast<unsigned>(std::min<std::size_t>(out.bytes.size() - have, 1u << 30)));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            out.error = LastError();
            out.bytes.clear();
            ::close(fd);
            return out;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    out.bytes.resize(have);
    ::close(fd);
    out.state = OpenState::Read;
    return out;
}

FileText ReadWholeFile(const std::string& path) {
#ifdef _WIN32
    // A program holding a lock on part of the file lets the open through but not the read.
    for (int attempt = 1;; ++attempt) {
        FileText file = ReadOnce(path);
        if (file.state != OpenState::Failed || file.error.code != ERROR_LOCK_VIOLATION ||
            attempt == BusyAttempts)
            return file;
        ::Sleep(BusyPauseMs);
    }
#else
    return ReadOnce(path);
#endif
}

} // namespace

Snapshot Snapshot::Load(const std::string& path) {
    FileText file = ReadWholeFile(path);
    Snapshot s = FromText(std::move(file.bytes));
    s.m_opened = file.state != OpenState::Failed;
    s.m_found = file.state == OpenState::Read;
    return s;
}

int ReadInt(const std::string& path, std::string_view section, std::string_view key, int fallback) {
    return Snapshot::Load(path).ReadInt(section, key, fallback);
}

std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view fallback, std::size_t bufferSize) {
    return Snapshot::Load(path).ReadString(section, key, fallback, bufferSize);
}

// ---- File writes -------------------------------------------------------------------------------

namespace seam {
namespace {
long DefaultWrite(int fd, const void* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, static_cast<unsigned>(size)));
}
int DefaultFsync(int fd) {
#ifdef _WIN32
    return ::_commit(fd);
#else
    return ::fsync(fd);
#endif
}
int DefaultRename(const char* from, const char* to) {
#ifdef _WIN32
    // Access denied counts as busy here too: it is what a file open without delete sharing,
    // or one waiting to be deleted, gives a replace.
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        const DWORD code = ::GetLastError();
        const bool busy = IsBusy(code) || code == ERROR_ACCESS_DENIED;
        if (!busy || attempt == BusyAttempts) {
            _doserrno = code; // the system's reason, for the message
            errno = busy ? EACCES : EIO;
            return -1;
        }
        ::Sleep(BusyPauseMs);
    }
#else
    return ::rename(from, to);
#endif
}
constexpr FileCalls DefaultCalls{SystemOpen, DefaultWrite, DefaultFsync, DefaultRename};
FileCalls g_calls = DefaultCalls;
} // namespace

FileCalls& ActiveFileCalls() {
    return g_calls;
}
void RestoreFileCalls() {
    g_calls = DefaultCalls;
}
} // namespace seam

namespace {

WriteResult Fail(const std::string& what, const std::string& path, const SystemError& err) {
    WriteResult result{false, what + " '" + path + "': " + Describe(err)};
    result.refused = IsRefusal(err);
    return result;
}
WriteResult Fail(const std::string& what, const std::string& path, int err) {
    return Fail(what, path, SystemError{err});
}

// The file a write replaces: a symbolic link is followed to its target.
std::string ResolveLinks(const std::string& path) {
#ifdef _WIN32
    return path;
#else
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // A result that fills the buffer may be cut short (the link can change after lstat):
        // read again into a larger one.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t len = 0;
        while ((len = ::readlink(current.c_str(), target.data(), target.size())) >= 0 &&
               static_cast<std::size_t>(len) >= target.size()) {
            target.resize(target.size() * 2);
        }
        if (len < 0)
            return current;
        target.resize(static_cast<std::size_t>(len));
        if (!target.empty() && target.front() != '/' && current.find('/') != std::string::npos)
            target = ParentOf(current) + "/" + target;
        current = target;
    }
    return current;
#endif
}

// The number of names the file has (hard links); 1 when the system does not say.
unsigned long LinkCount(const std::string& path, const StatBuffer& st) {
#ifdef _WIN32
    // The C library always says 1: ask the file system.
    (void)st;
    unsigned long links = 1;
    const HANDLE file =
        ::CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileInformationByHandle(file, &info))
            links = info.nNumberOfLinks;
        ::CloseHandle(file);
    }
    return links;
#else
    (void)path;
    return static_cast<unsigned long>(st.st_nlink);
#endif
}

// The permission bits of a new file. The umask can only be read by setting it, which is not
// safe once other threads run, so it is read once, during static initialisation.
int UmaskAtStart() {
    const auto mask = ::umask(0);
    ::umask(mask);
    return static_cast<int>(mask);
}
const int g_newFileMode = 0666 & ~UmaskAtStart();

std::string BaseName(const std::string& path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.find_last_of('/');
#endif
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Six letters or digits for a new file's name; the open that creates it tells a name taken.
std::string RandomSuffix() {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned long long> counter{0};
    std::seed_seq seed{static_cast<unsigned long long>(
                           std::chrono::steady_clock::now().time_since_epoch().count()),
                       counter.fetch_add(1), static_cast<unsigned long long>(::getpid())};
    std::mt19937_64 random(seed);
    std::string out(6, '\0');
    for (char& c : out)
        c = Letters[random() % (sizeof Letters - 1)];
    return out;
}

#ifdef _WIN32
constexpr int kCreateFlags = _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY;
constexpr int kNewFilePermission = _S_IREAD | _S_IWRITE;
constexpr int kWriteFlags = _O_WRONLY | _O_BINARY;
#else
constexpr int kCreateFlags = O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC;
constexpr int kNewFilePermission = 0600;
constexpr int kWriteFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
#endif

// A new file beside `target`, named ".NAME.TAG-" and six characters, so that a rename stays on
// one file system. Returns its descriptor (or -1, errno set) and its name.
int CreateBeside(const std::string& target, const char* tag, std::string& name) {
    const std::string base = BaseName(target);
    const std::string folder = target.substr(0, target.size() - base.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "." + base + tag + RandomSuffix();
        ClearSystemError();
        const int fd = seam::ActiveFileCalls().open(name.c_str(), kCreateFlags, kNewFilePermission);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes all of `bytes` from where the descriptor stands.
bool WriteAll(int fd, std::string_view bytes, SystemError& error) {
    auto& calls = seam::ActiveFileCalls();
    std::size_t done = 0;
    while (done < bytes.size()) {
        ClearSystemError();
        const long n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = LastError();
            return false;
        }
        if (n == 0) {
            error = SystemError{ENOSPC};
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool Flush(int fd, SystemError& error) {
    ClearSystemError();
    if (seam::ActiveFileCalls().fsync(fd) == 0)
        return true;
    error = LastError();
    return false;
}

// Writes a new file beside `name` holding `bytes`, flushed to disk and closed; on failure none
// is left. Returns the reason of a failure, with `what` saying what failed.
bool WriteNewFileBeside(const std::string& name, const char* tag, const std::string& bytes,
                        int mode, std::string& created, std::string& what, SystemError& error) {
    const int fd = CreateBeside(name, tag, created);
    if (fd < 0) {
        error = LastError();
        what = "cannot create a file beside";
        return false;
    }
    bool ok = true;
#ifndef _WIN32
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        error = LastError();
        what = "cannot set the permissions of the new";
        ok = false;
    }
#else
    (void)mode;
#endif
    if (ok && !WriteAll(fd, bytes, error)) {
        what = "cannot write";
        ok = false;
    }
    if (ok && !Flush(fd, error)) {
        what = "cannot flush to disk";
        ok = false;
    }
    ClearSystemError();
    if (::close(fd) != 0 && ok) {
        error = LastError();
        what = "cannot write";
        ok = false;
    }
    if (!ok)
        Unlink(created);
    return ok;
}

// Writes all bytes to a new file beside `target`, flushes it to disk and renames it over
// `target`. The old file stays untouched on every failure, and the new one is removed.
WriteResult ReplaceFile(const std::string& target, const std::string& bytes, bool existed,
                        int mode) {
    std::string temp;
    std::string what;
    SystemError error;
    if (!WriteNewFileBeside(target, ".tmp-", bytes, mode, temp, what, error))
        return Fail(what, target, error);
#ifndef _WIN32
    if (existed) {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && ::chown(temp.c_str(), st.st_uid, st.st_gid) != 0) {
            // Only the owner may give a file away; keeping our own ownership is acceptable.
        }
    }
#else
    // The new file takes the old one's hidden, system, archive and not-indexed attributes (a
    // read-only file was refused before). Its access control list is the one the folder hands
    // down to new files, not a list of the old file's own, should it have had one.
    if (existed) {
        constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        const DWORD old = ::GetFileAttributesW(Wide(target).c_str());
        if (old != INVALID_FILE_ATTRIBUTES && (old & Kept) != 0)
            (void)::SetFileAttributesW(Wide(temp).c_str(), old & Kept); // cosmetic only
    }
#endif
    ClearSystemError();
    if (seam::ActiveFileCalls().rename(temp.c_str(), target.c_str()) != 0) {
        const SystemError err = LastError();
        Unlink(temp);
        return Fail("cannot replace", target, err);
    }
#ifndef _WIN32
    // Make the rename itself durable; a folder that cannot be flushed (some file systems
    // refuse) does not undo a replacement that has happened.
    const int dfd = ::open(ParentOf(target).c_str(), O_RDONLY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)seam::ActiveFileCalls().fsync(dfd);
        ::close(dfd);
    }
#endif
    return {true, {}};
}

// Puts `bytes` at the start of the open file and cuts it there, flushed to disk.
bool OverwriteOpen(int fd, const std::string& bytes, SystemError& error) {
    ClearSystemError();
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        error = LastError();
        return false;
    }
    if (!WriteAll(fd, bytes, error))
        return false;
    ClearSystemError();
#ifdef _WIN32
    const int cut = ::_chsize_s(fd, static_cast<long long>(bytes.size()));
    if (cut != 0)
        errno = cut;
#else
    const int cut = ::ftruncate(fd, static_cast<off_t>(bytes.size()));
#endif
    if (cut != 0) {
        error = LastError();
        return false;
    }
    return Flush(fd, error);
}

// Writes a file that has several names (hard links) in place, so every name sees the new
// bytes, as the Windows profile functions do; a replacement would leave the other names with
// the old ones. Until the new bytes are on disk a flushed copy of the old ones stays beside the
// file; after a failure the old bytes are put back, or the message names that copy.
WriteResult OverwriteInPlace(const std::string& target, const std::string& bytes,
                             const std::string& old, int mode) {
    std::string copy;
    std::string what;
    SystemError error;
    if (!WriteNewFileBeside(target, ".old-", old, mode, copy, what, error))
        return Fail(what, target, error);
    const int fd = OpenFile(target, kWriteFlags, 0, true);
    if (fd < 0) {
        const SystemError err = LastError();
        Unlink(copy);
        return Fail("cannot write", target, err);
    }
    if (OverwriteOpen(fd, bytes, error)) {
        ::close(fd);
        Unlink(copy);
        return {true, {}};
    }
    WriteResult failed = Fail("cannot write", target, error);
    SystemError again;
    const bool restored = OverwriteOpen(fd, old, again);
    ::close(fd);
    if (restored) {
        Unlink(copy);
    } else {
        failed.error += "; the settings as they were are kept in '" + copy + "'";
    }
    return failed;
}

// The file a write replaces, after the checks every write makes first.
struct Target {
    WriteResult refusal; // ok when the file may be written
    std::string path;    // symbolic links followed
    bool existed = false;
    unsigned long links = 1;
    int mode = 0;
};

Target CheckTarget(const std::string& path) {
    Target t;
    t.path = ResolveLinks(path);
    t.mode = g_newFileMode;
    StatBuffer st{};
    ClearSystemError();
    if (StatPath(t.path, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            t.refusal = Fail("cannot write", path, EISDIR);
            return t;
        }
        if (!S_ISREG(st.st_mode)) {
            t.refusal = {false, "cannot write '" + path + "': not a regular file"};
            return t;
        }
        // A file without any write permission bit is read-only, like the Windows read-only
        // attribute: refused even for root, who could write it anyway.
        if ((st.st_mode & 0222) == 0) {
            t.refusal = {false, "cannot write '" + path + "': the file is read-only"};
            return t;
        }
#ifndef _WIN32
        if (::access(t.path.c_str(), W_OK) != 0) {
            t.refusal = Fail("cannot write", path, LastError());
            return t;
        }
#endif
        t.existed = true;
        t.links = LinkCount(t.path, st);
        t.mode = static_cast<int>(st.st_mode & 07777);
    } else if (errno != ENOENT) {
        t.refusal = Fail("cannot write", path, LastError());
        return t;
    } else if (!IsFolder(ParentOf(t.path))) {
        t.refusal = Fail("cannot write", path, ENOENT);
        return t;
    }
    t.refusal.ok = true;
    return t;
}

// Writes the file's new bytes (`old` what it held, when it existed) the way its kind wants.
WriteResult PutBytes(const Target& target, const std::string& bytes, const std::string& old) {
    if (target.existed && target.links > 1)
        return OverwriteInPlace(target.path, bytes, old, target.mode);
    return ReplaceFile(target.path, bytes, target.existed, target.mode);
}

} // namespace

WriteResult WriteStrings(const std::string& path, const std::vector<KeyWrite>& writes) {
    return UpdateStrings(path, [&writes](const std::string*) { return writes; });
}

WriteResult UpdateStrings(const std::string& path, const WritePlanner& plan, std::string* written) {
    const Target target = CheckTarget(path);
    if (!target.refusal.ok)
        return target.refusal;
    std::string text;
    if (target.existed) {
        FileText file = ReadWholeFile(target.path);
        if (file.state != OpenState::Read)
            return Fail("cannot read", path, file.error.err != 0 ? file.error : SystemError{EIO});
        text = std::move(file.bytes);
    }
    if (const std::string why = WriteRefusal(text); !why.empty())
        return {false, "cannot write '" + path + "': " + why};
    const std::vector<KeyWrite> writes = plan(target.existed ? &text : nullptr);
    const std::string old = target.links > 1 ? text : std::string();
    WriteResult result{true, {}};
    // A write that changes nothing leaves the file alone, as the Windows writer does.
    if (ApplyWritesInPlace(text, writes) || !target.existed)
        result = PutBytes(target, text, old);
    if (result.ok && written != nullptr)
        *written = std::move(text);
    return result;
}

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) {
    const Target target = CheckTarget(path);
    if (!target.refusal.ok)
        return target.refusal;
    std::string old;
    if (target.existed && target.links > 1) {
        FileText file = ReadWholeFile(target.path);
        if (file.state != OpenState::Read)
            return Fail("cannot read", path, file.error.err != 0 ? file.error : SystemError{EIO});
        old = std::move(file.bytes);
    }
    return PutBytes(target, std::string(bytes), old);
}

WriteResult WriteString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return WriteStrings(path,
                        {KeyWrite{std::string(section), std::string(key), std::string(value)}});
}

} // namespace ini
