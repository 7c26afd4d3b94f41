// The program as Windows runs it for a user without administrator rights: files under Program
// Files and the Windows folder cannot be created or written. Wine, run as root by the tests,
// lets every write through; linked into a test build of the program, this refuses them as
// Windows would, so the tests can see what the user is offered then.
#include <cerrno>
#include <cstdlib>

#include <windows.h>

#include "settings/ini_file_seam.h"
#include "settings/virtual_store.h"

namespace {

ini::seam::FileCalls g_system;

int RefuseProtected(const char* path, int flags, int mode) {
    if (VirtualStoreCopyOf(path)) {
        errno = EACCES;
        _doserrno = ERROR_ACCESS_DENIED;
        return -1;
    }
    return g_system.open(path, flags, mode);
}

[[maybe_unused]] const bool g_installed = [] {
    g_system = ini::seam::ActiveFileCalls();
    ini::seam::ActiveFileCalls().open = RefuseProtected;
    return true;
}();

} // namespace
