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

enum class OpenState { Read, Missing, Failed };

struct FileText {
    OpenState state = OpenState::Failed;
    std::string bytes;
    int error = 0;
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
    const int fd = ::open(path.c_str(), kReadFlags);
    if (fd < 0) {
        out.error = errno;
        // Windows tells a missing file (read as empty) from a missing folder (cannot open).
        out.state =
            (errno == ENOENT && IsFolder(ParentOf(path))) ? OpenState::Missing : OpenState::Failed;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = errno;
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        // A folder, a pipe or a device in the file's place cannot be read as a settings file.
        out.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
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
        const auto got =
            ::read(fd, out.bytes.data() + have,
                   static_cast<unsigned>(std::min<std::size_t>(out.bytes.size() - have, 1u << 30)));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            out.error = errno;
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
    return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : (errno = EACCES, -1);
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

WriteResult Fail(const std::string& what, const std::string& path, int err) {
    return {false, what + " '" + path + "': " + std::strerror(err)};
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
#ifdef _WIN32
    if (::_mktemp_s(temp.data(), temp.size() + 1) != 0)
        return Fail("cannot name a temporary file for", target, errno);
    const int fd =
        ::_open(temp.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const int fd = ::mkstemp(temp.data());
#endif
    if (fd < 0)
        return Fail("cannot create a temporary file beside", target, errno);
    auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(what, target, err);
    };
#ifndef _WIN32
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0)
        return abandon("cannot set the permissions of the new", errno);
    if (existed) {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only the owner may give a file away; keeping our own ownership is acceptable.
        }
    }
#else
    (void)existed;
    (void)mode;
#endif
    auto& calls = seam::ActiveFileCalls();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon("cannot write", errno);
        }
        if (n == 0)
            return abandon("cannot write", ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (calls.fsync(fd) != 0)
        return abandon("cannot flush to disk", errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail("cannot write", target, err);
    }
    if (calls.rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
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
            t.refusal = Fail("cannot write", path, errno);
            return t;
        }
#endif
        t.existed = true;
        t.mode = static_cast<int>(st.st_mode & 07777);
    } else if (errno != ENOENT) {
        t.refusal = Fail("cannot write", path, errno);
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
            return Fail("cannot read", path, file.error ? file.error : EIO);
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
