/*
 * Finds the per-user copy that Windows keeps for writes under protected folders.
 * VirtualStoreCopyOf makes the file path absolute and gets the folders from
 * SystemVirtualStoreFolders. VirtualStorePath then matches and rewrites the path as plain strings.
 * A test override, held in a function-local static, replaces the system folders until it is reset
 * to nullopt, and it lasts for the whole process.
 */
#include "settings/virtual_store.h"

#include <filesystem>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#endif

namespace {

// Lets two characters be compared directly: '/' becomes '\' and ASCII capitals become lower case,
// so "C:/Prog" equals "c:\prog". Bytes outside A–Z pass through unchanged.
char Fold(char c) {
    if (c == '/')
        return '\\';
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Whether `path` lies inside `folder` (the folder itself does not count).
bool IsInside(std::string_view path, std::string_view folder) {
    // Trailing separators are dropped, so "C:\P\" and "C:\P" match the same paths. A folder made
    // only of separators becomes empty and matches nothing.
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.remove_suffix(1);
    // The path must be longer than the folder plus one separator, with a separator right after the
    // folder. For folder "C:\P" (4 chars), "C:\P\a" passes because path[4] is '\'. "C:\P\" and
    // "C:\PX\a" are rejected.
    if (folder.empty() || path.size() <= folder.size() + 1 || !IsSeparator(path[folder.size()]))
        return false;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        if (Fold(path[i]) != Fold(folder[i]))
            return false;
    }
    return true;
}

// The override set by SetVirtualStoreFoldersForTests, kept in a function-local static so it exists
// for the whole process.
std::optional<VirtualStoreFolders>& TestFolders() {
    static std::optional<VirtualStoreFolders> folders;
    return folders;
}

#ifdef _WIN32
// Two passes: the first call measures the UTF-8 length and the second fills the string. A failed
// measure (0) gives an empty string.
std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                          nullptr, nullptr);
    return out;
}

// Gives an empty string when the shell cannot resolve the folder. The buffer is freed whether or
// not the call succeeded.
std::string KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string out;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path)) && path != nullptr)
        out = Utf8(path);
    ::CoTaskMemFree(path);
    return out;
}
#endif

} // namespace

std::optional<std::string> VirtualStorePath(std::string_view file,
                                            const VirtualStoreFolders& folders) {
    // With no local application data folder there is nowhere to put the copy, so no file is
    // treated as virtualized.
    if (folders.localAppData.empty())
        return std::nullopt;
    // The copy is built from the whole of `file`, not from the folder, so only whether some folder
    // matches affects the result.
    for (const std::string& folder : folders.protectedFolders) {
        if (!IsInside(file, folder))
            continue;
        // "C:\Program Files (x86)\Game\cleo\dravelink.ini" is kept as
        // "<local app data>\VirtualStore\Program Files (x86)\Game\cleo\dravelink.ini".
        std::string_view rest = file;
        // Drops a drive prefix such as "C:". A path without one is appended whole.
        if (rest.size() >= 2 && rest[1] == ':')
            rest.remove_prefix(2);
        // Uses the path's own separator. With localAppData "D:\L\" and file "C:\Program
        // Files\x.ini", the result is "D:\L\VirtualStore\Program Files\x.ini".
        const char separator = rest.empty() ? '\\' : rest.front();
        std::string copy = folders.localAppData;
        while (!copy.empty() && IsSeparator(copy.back()))
            copy.pop_back();
        copy += separator;
        copy += "VirtualStore";
        copy += rest;
        return copy;
    }
    return std::nullopt;
}

// When the test override is set, it wins on every platform.
std::optional<VirtualStoreFolders> SystemVirtualStoreFolders() {
    if (TestFolders())
        return TestFolders();
#ifdef _WIN32
    VirtualStoreFolders folders;
    // A folder the shell cannot resolve is skipped. IsInside would reject an empty folder anyway.
    for (REFKNOWNFOLDERID id :
         {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows}) {
        std::string folder = KnownFolder(id);
        if (!folder.empty())
            folders.protectedFolders.push_back(std::move(folder));
    }
    // May be empty. VirtualStorePath then returns nullopt for every file.
    folders.localAppData = KnownFolder(FOLDERID_LocalAppData);
    return folders;
#else
    return std::nullopt;
#endif
}

void SetVirtualStoreFoldersForTests(std::optional<VirtualStoreFolders> folders) {
    TestFolders() = std::move(folders);
}

std::optional<std::string> VirtualStoreCopyOf(const std::string& file) {
    const std::optional<VirtualStoreFolders> folders = SystemVirtualStoreFolders();
    if (!folders)
        return std::nullopt;
    std::string absolute;
#ifdef _WIN32
    // The system's own idea of the full path, as the game's accesses are matched by it.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, file.data(), static_cast<int>(file.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, file.data(), static_cast<int>(file.size()), wide.data(),
                          size);
    // With a zero-size buffer, GetFullPathNameW returns the size needed including the terminator.
    // The second call returns the characters written without it, so a result at or above the
    // buffer size means the buffer was too small.
    const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return std::nullopt;
    std::wstring full(length, L'\0');
    const DWORD got = ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    if (got == 0 || got >= length)
        return std::nullopt;
    // Drops the terminator slot.
    full.resize(got);
    absolute = Utf8(full);
#else
    std::error_code error;
    // Made absolute against the working folder, then lexically normalized to remove "." and ".."
    // components before the prefix comparison.
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    if (error)
        return std::nullopt;
    absolute = path.lexically_normal().string();
#endif
    return VirtualStorePath(absolute, *folders);
}
