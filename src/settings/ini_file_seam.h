// Test seam around the file system calls of the INI writer, so tests can make a write fail
// where the machine would not (a full disk, a failing flush or rename, access refused), also
// as root.
// Not for use by the program itself.
#pragma once

#include <cstddef>

namespace ini::seam {

struct FileCalls {
    // Like open(2) with a UTF-8 path, for the files a write opens or creates: a descriptor or
    // -1 with errno set (on Windows also _doserrno).
    int (*open)(const char* path, int flags, int mode);
    // Like POSIX write(2): bytes written or -1 with errno set.
    long (*write)(int fd, const void* data, std::size_t size);
    // Like fsync(2): 0 or -1 with errno set.
    int (*fsync)(int fd);
    // Like rename(2): 0 or -1 with errno set.
    int (*rename)(const char* from, const char* to);
};

// The calls in use; tests replace members and must put the defaults back (RestoreFileCalls).
FileCalls& ActiveFileCalls();
void RestoreFileCalls();

} // namespace ini::seam
