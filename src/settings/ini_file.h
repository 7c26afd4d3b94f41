// Reading and writing INI files the way the game's mod reads them (the Windows
// private-profile rules), with writes that keep every other byte of the file.
// Free of any GUI library so it can be tested and fuzzed on its own.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

// The engine's paths are UTF-8 on every platform; this is one as the standard library takes it.
inline std::filesystem::path PathFromUtf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

struct WriteResult {
    bool ok = false;      // a result nobody filled in is no success
    std::string error;    // the system's reason when ok is false
    bool refused = false; // the system refused access for lack of rights
};

struct KeyWrite {
    std::string section;
    std::string key;
    std::string value;
};

struct ParsedText; // the index of a text's sections and keys (ini_file.cpp)

// One parse of a file for many reads. A missing or unreadable file reads as empty,
// so every look-up gives its fallback. The section index is built on load; the keys of a
// section are indexed on its first look-up, so one Snapshot is not for concurrent use.
class Snapshot {
public:
    static Snapshot Load(const std::string& path);
    static Snapshot FromText(std::string text);

    int ReadInt(std::string_view section, std::string_view key, int fallback) const;
    // The value cut to bufferSize - 1 characters (as a C buffer of that size would hold it).
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback, std::size_t bufferSize) const;

    // False when the file existed (or its folder did) but could not be read, e.g. a folder in
    // its place; the fallback of a string read is then returned without removing quotes, as
    // the Windows reader does.
    bool Opened() const { return m_opened; }
    // True when a regular file was read (as opposed to a missing or unreadable one).
    bool Found() const { return m_found; }
    // The bytes read.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text; // the file's bytes
    bool m_opened = true;
    bool m_found = false;
    std::shared_ptr<ParsedText> m_parsed;
};

int ReadInt(const std::string& path, std::string_view section, std::string_view key, int fallback);
std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view fallback, std::size_t bufferSize);

// Writes one key. Paths are UTF-8. The file is replaced atomically (a new file beside it,
// flushed to disk, renamed over it), except a file with several names (hard links), which is
// written in place so that every name sees the change: a flushed copy of the old bytes
// (".NAME.old-" and six characters) stays beside it until the new ones are on disk, and after a
// failure the old bytes are put back or the message names that copy. What a replacement keeps
// of the old file differs by platform:
// - POSIX: a symbolic link is followed (its target is replaced, the link stays); the permission
//   bits are kept, and owner and group where the user may set them.
// - Windows: a symbolic link in the file's place is replaced by a regular file, not followed; the
//   hidden, system, archive and not-indexed attributes are kept; the access control list is the
//   one the folder gives new files. An open or a replace that meets another program holding
//   the file (a sharing or lock violation; for the replace also access denied) is tried again
//   for about a second.
// Every other byte of the file stays as it was. Fails, with the system's reason (on Windows the
// system's own message) and the old file untouched, for a missing folder, a folder or other
// non-regular file in the file's place, a read-only file (no write permission bit for anyone,
// refused even for root), a file WriteRefusal refuses, or a failing write, flush or rename; a
// failure for lack of rights says so in `refused`. A write that changes nothing leaves the file
// alone. A temporary file left by a killed write (".NAME.tmp-" and six characters) is left
// alone: it harms nothing, and another copy of the program may be writing it.
WriteResult WriteString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);
// Applies all writes in order in one replacement of the file; same result as writing them
// one after another.
WriteResult WriteStrings(const std::string& path, const std::vector<KeyWrite>& writes);

// Chooses the writes once the file's bytes are known: `current` is what the file holds now, or
// null when there is no file yet.
using WritePlanner = std::function<std::vector<KeyWrite>(const std::string* current)>;
// As WriteStrings, with writes chosen from the bytes they are applied to (read once, so a
// change by another program between the choice and the write cannot slip in unseen, short of
// one landing during the write itself). On success `written` (if given) gets the file's bytes.
WriteResult UpdateStrings(const std::string& path, const WritePlanner& plan,
                          std::string* written = nullptr);

// Creates or replaces the whole file with `bytes`, by the same replacement and with the same
// refusals as a write of keys: on failure no new file is left and an old one stays whole.
WriteResult WriteWholeFile(const std::string& path, std::string_view bytes);

// Pure text form of a write, used by the file writes above and by tests. A text that cannot
// take writes (see WriteRefusal) comes back unchanged.
std::string ApplyWrites(std::string text, const std::vector<KeyWrite>& writes);

// Why a text cannot take writes, or empty when it can: a UTF-16 text (byte order mark) of odd
// length, which the Windows reader itself cannot read soundly, or a UTF-8 text (byte order
// mark) holding bytes that are not UTF-8, whose bytes the Windows writer would replace.
std::string WriteRefusal(std::string_view text);

} // namespace ini
