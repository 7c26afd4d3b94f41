// The settings file on disk: reading it whole, and replacing it atomically with the bytes the
// writer worked out. All platform code of the INI engine is here.
#include "settings/ini_file.h"
#include "settings/ini_file_seam.h"
#include "settings/ini_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ini {

using namespace detail;

// ---- Reading -----------------------------------------------------------------------------------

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
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

#ifdef _WIN32
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
// Non-blocking, so that a named pipe in the file's place cannot hang the open.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
#endif

FileText ReadWholeFile(const std::string& path) {
    FileText out;
    ClearSystemError();
    const int fd = ::open(path.c_str(), kReadFlags);
    if (fd < 0) {
        out.error = LastError();
        // Windows tells a missing file (read as empty) from a missing folder (cannot open).
        out.state =
            (errno == ENOENT && IsFolder(ParentOf(path))) ? OpenState::Missing : OpenState::Failed;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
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
    // Another program holding either file for a moment (a virus scanner, the search indexer, an
    // editor, the game reading its settings) makes the replace fail with a sharing violation or
    // access denied: try again for about a second before giving up.
    constexpr int Attempts = 10;
    constexpr DWORD RetryPauseMs = 100;
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        const DWORD code = ::GetLastError();
        const bool busy = code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED ||
                          code == ERROR_LOCK_VIOLATION;
        if (!busy || attempt == Attempts) {
            _doserrno = code; // the system's reason, for the message
            errno = busy ? EACCES : EIO;
            return -1;
        }
        ::Sleep(RetryPauseMs);
    }
#else
    return ::rename(from, to);
#endif
}
FileCalls g_calls{DefaultWrite, DefaultFsync, DefaultRename};
} // namespace

FileCalls& ActiveFileCalls() {
    return g_calls;
}
void RestoreFileCalls() {
    g_calls = FileCalls{DefaultWrite, DefaultFsync, DefaultRename};
}
} // namespace seam

namespace {

WriteResult Fail(const std::string& what, const std::string& path, const SystemError& err) {
    return {false, what + " '" + path + "': " + Describe(err)};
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

// The permission bits of a new file. The umask can only be read by setting it, which is not
// safe once other threads run, so it is read once, during static initialisation.
int UmaskAtStart() {
    const auto mask = ::umask(0);
    ::umask(mask);
    return static_cast<int>(mask);
}
const int g_newFileMode = 0666 & ~UmaskAtStart();

// Writes all bytes to a new file beside `target`, flushes it to disk and renames it over
// `target`. The old file stays untouched on every failure, and the new one is removed.
WriteResult ReplaceFile(const std::string& target, const std::string& bytes, bool existed,
                        int mode) {
    const std::string dir = ParentOf(target);
#ifdef _WIN32
    const std::size_t slash = target.find_last_of("/\\");
#else
    const std::size_t slash = target.find_last_of('/');
#endif
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // The temporary file sits beside the target, so the rename stays on one file system.
    std::string temp =
        target.substr(0, slash == std::string::npos ? 0 : slash + 1) + "." + base + ".tmp-XXXXXX";
    ClearSystemError();
#ifdef _WIN32
    if (::_mktemp_s(temp.data(), temp.size() + 1) != 0)
        return Fail("cannot name a temporary file for", target, errno);
    const int fd =
        ::_open(temp.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const int fd = ::mkstemp(temp.data());
#endif
    if (fd < 0)
        return Fail("cannot create a temporary file beside", target, LastError());
    auto abandon = [&](const std::string& what, const SystemError& err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(what, target, err);
    };
#ifndef _WIN32
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0)
        return abandon("cannot set the permissions of the new", LastError());
    if (existed) {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only the owner may give a file away; keeping our own ownership is acceptable.
        }
    }
#else
    (void)mode;
#endif
    auto& calls = seam::ActiveFileCalls();
    std::size_t done = 0;
    while (done < bytes.size()) {
        ClearSystemError();
        const long n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon("cannot write", LastError());
        }
        if (n == 0)
            return abandon("cannot write", SystemError{ENOSPC});
        done += static_cast<std::size_t>(n);
    }
    ClearSystemError();
    if (calls.fsync(fd) != 0)
        return abandon("cannot flush to disk", LastError());
    ClearSystemError();
    if (::close(fd) != 0) {
        const SystemError err = LastError();
        ::unlink(temp.c_str());
        return Fail("cannot write", target, err);
    }
#ifdef _WIN32
    // The new file takes the old one's hidden, system, archive and not-indexed attributes (a
    // read-only file was refused before). Its access control list is the one the folder hands
    // down to new files, not a list of the old file's own, should it have had one.
    if (existed) {
        constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        const DWORD old = ::GetFileAttributesA(target.c_str());
        if (old != INVALID_FILE_ATTRIBUTES && (old & Kept) != 0)
            (void)::SetFileAttributesA(temp.c_str(), old & Kept); // cosmetic: not worth a failure
    }
#endif
    ClearSystemError();
    if (calls.rename(temp.c_str(), target.c_str()) != 0) {
        const SystemError err = LastError();
        ::unlink(temp.c_str());
        return Fail("cannot replace", target, err);
    }
#ifndef _WIN32
    // Make the rename itself durable; a folder that cannot be flushed (some file systems
    // refuse) does not undo a replacement that has happened.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)calls.fsync(dfd);
        ::close(dfd);
    }
#endif
    return {true, {}};
}

} // namespace

namespace {

// The file a write replaces, after the checks every write makes first.
struct Target {
    WriteResult refusal; // ok when the file may be written
    std::string path;    // symbolic links followed
    bool existed = false;
    int mode = 0;
};

Target CheckTarget(const std::string& path) {
    Target t;
    t.path = ResolveLinks(path);
    t.mode = g_newFileMode;
    struct stat st {};
    ClearSystemError();
    if (::stat(t.path.c_str(), &st) == 0) {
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
    WriteResult result{true, {}};
    // A write that changes nothing leaves the file alone, as the Windows writer does.
    if (ApplyWritesInPlace(text, writes) || !target.existed)
        result = ReplaceFile(target.path, text, target.existed, target.mode);
    if (result.ok && written != nullptr)
        *written = std::move(text);
    return result;
}

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) {
    const Target target = CheckTarget(path);
    if (!target.refusal.ok)
        return target.refusal;
    return ReplaceFile(target.path, std::string(bytes), target.existed, target.mode);
}

WriteResult WriteString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return WriteStrings(path,
                        {KeyWrite{std::string(section), std::string(key), std::string(value)}});
}

} // namespace ini
