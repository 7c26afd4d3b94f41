/*
 * Resolves a path part by part, the way a file system that ignores case would; on Windows the path
 * comes back unchanged. FindAnyCase keeps each part that exists as written. Otherwise it takes the
 * folder entry that matches the part with only ASCII letters folded, so other UTF-8 bytes must
 * match exactly.
 */
#include "settings/any_case.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#endif

namespace ini {

#ifdef _WIN32

std::string FindAnyCase(const std::string& path) {
    return path;
}

#else

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    // Uses lstat, so a symbolic link counts as existing even when its target does not.
    return ::lstat(path.c_str(), &st) == 0;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// The first entry of `folder`, in the order it lists them, named `name` in another case; empty
// when there is none.
std::string EntryInAnyCase(const std::string& folder, std::string_view name) {
    // An empty folder means a relative path with no parts resolved yet, so the current directory
    // is read.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return {};
    std::string found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (entryName != "." && entryName != ".." && SameIgnoringCase(entryName, name)) {
            found = entryName;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

std::string FindAnyCase(const std::string& path) {
    if (path.empty() || Exists(path))
        return path;
    // `found` is the path so far, with its trailing '/' when it has parts.
    std::string found = path.front() == '/' ? "/" : "";
    std::size_t start = found.size();
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        const bool last = end == path.size();
        // Empty parts (from "//" or a trailing '/'), "." and ".." are kept as written. Example:
        // "cleo/dravelink.ini" with "CLEO/Dravelink.ini" on disk finds "CLEO" in ".", then
        // "Dravelink.ini" in "CLEO/".
        if (part.empty() || part == "." || part == ".." || Exists(found + std::string(part))) {
            found += part;
        } else {
            const std::string entry = EntryInAnyCase(found, part);
            if (entry.empty()) {
                return found + path.substr(start); // the rest does not exist
            }
            found += entry;
        }
        if (last)
            break;
        found += '/';
        start = end + 1;
    }
    return found;
}

#endif

} // namespace ini
