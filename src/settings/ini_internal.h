// INI reading and writing by the rules of the Windows private-profile functions, as Wine
// implements them (dlls/kernel32/profile.c), checked against Wine by scripts/conformance. Where
// we knowingly differ, the comment says so; the full list is in tests/settings/README.md.
//
// Model of a file, as the Windows reader sees it:
// - A byte order mark chooses the encoding: EF BB BF is UTF-8, FF FE UTF-16LE, FE FF UTF-16BE;
//   anything else is the 8-bit code page, taken byte for byte (a single-byte code page such as
//   1252 maps each byte to one character and back). Texts read from a UTF-8 or UTF-16 file are
//   handed out in code page 1252, as the 8-bit ("A") functions do on a Western system.
// - Lines end at any run of CR and LF characters. A line is trimmed of "spaces": tab, LF, VT,
//   FF, CR, ^Z (0x1A) and blank. Empty lines are nothing.
// - A line starting with '[' that holds a ']' is a section header; the name is what lies
//   between the '[' and the LAST ']', trimmed. Anything after that ']' is ignored.
// - Every other line is a key: up to the first '=' is the name (trimmed), after it the value
//   (trimmed). A line without '=' is a key with no value: it is found by a look-up of its whole
//   text, gives the fallback, and hides later keys of the same name. ';' and '#' are nothing
//   special.
// - Names are compared with ASCII letters folded only (as Wine's wcsnicmp), and a name or value
//   ends at a NUL character.
// - Only the first section of a name is searched; the first key of a name wins. Keys before any
//   section header are the section with the empty name, unless a header "[]" (or "[ ]") names
//   one: Windows then reads section "" from that header's section (Wine from the keys before
//   the first header).
//
// The engine's parts: ini_encoding.cpp (code page 1252, UTF-8, UTF-16), ini_reader.cpp (the index
// of a text and the reads), ini_writer.cpp (the writes worked out on the text), ini_file.cpp
// (the file on disk: reading it whole and replacing it; all platform code is there). This
// header is what they share; nothing outside src/settings includes it.
#pragma once

#include "settings/ini_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

enum class Encoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct SectionRef {
    std::size_t nameBegin = 0, nameEnd = 0; // trimmed name, in units
    std::size_t headerEnd = 0;              // after the header line's first line end
    bool headerHasEol = true;
    std::size_t bodyBegin = 0, bodyEnd = 0; // the lines that belong to the section
};

struct KeyRef {
    std::size_t contentBegin = 0, contentEnd = 0; // the trimmed line
    std::size_t nameEnd = 0;                      // the name is [contentBegin, nameEnd)
    std::size_t valueBegin = 0;                   // the value is [valueBegin, contentEnd)
    std::size_t lineEnd = 0;                      // after the line's first line end
    bool hasValue = false;                        // the line holds a '='
    bool hasEol = true;
};

// The keys of one section, and for a long section a hash table (open addressing) from the hash
// of a name to its first line.
struct KeyIndex {
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::uint32_t check; // the hash's high half
        std::uint32_t key;   // index into refs, kEmpty for a free slot
    };
    std::vector<KeyRef> refs;
    std::vector<Slot> slots; // size a power of two, empty until the first hashed look-up
    bool hashed = false;

    // Adds a key unless one of the same name (same(key, other) true) is there already: the
    // first key of a name is the one a look-up finds.
    template <class Same> void Insert(std::uint64_t hash, std::uint32_t key, Same&& same) {
        const std::size_t mask = slots.size() - 1;
        const auto check = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            if (slots[i].key == kEmpty) {
                slots[i] = {check, key};
                return;
            }
            if (slots[i].check == check && same(key, slots[i].key))
                return;
        }
    }
    // Calls f(key) for the candidates of a hash in the order they were inserted, until f
    // returns true.
    template <class F> void ForEach(std::uint64_t hash, F&& f) const {
        const std::size_t mask = slots.size() - 1;
        const auto check = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            if (slots[i].key == kEmpty)
                return;
            if (slots[i].check == check && f(slots[i].key))
                return;
        }
    }
};

struct ParsedText {
    Encoding encoding = Encoding::Ansi;
    std::size_t bomBytes = 0;
    bool oddUtf16 = false;
    std::u16string wide;                  // files with a byte order mark, as UTF-16 units
    std::vector<std::size_t> utf8Offsets; // UTF-8 files: byte offset of each unit, and the end
    std::vector<SectionRef> sections;     // [0] is the part before the first header
    mutable std::vector<std::optional<KeyIndex>> keys; // per section, on first use
};

namespace detail {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

constexpr bool IsSpace(unsigned c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x1a || c == 0x20;
}
constexpr bool IsEol(unsigned c) {
    return c == '\n' || c == '\r';
}
constexpr bool IsBlank(unsigned c) {
    return IsSpace(c) && !IsEol(c);
}
constexpr unsigned Fold(unsigned c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// ---- Encodings (ini_encoding.cpp) --------------------------------------------------------------

// A byte of code page 1252 as a UTF-16 unit, and back (Windows' best fit, else '?').
char16_t AnsiToUnit(unsigned char b);
unsigned char UnitToAnsi(char16_t u);

// One UTF-8 character after its lead byte `ch`, as Wine decodes it; `str` moves past what it
// takes. Above 0x10ffff for a broken sequence.
unsigned DecodeUtf8Char(unsigned char ch, const unsigned char*& str, const unsigned char* strend);
// UTF-8 bytes as UTF-16 units, with the byte offset (plus `base`) of each unit and of the end.
void DecodeUtf8(std::string_view bytes, std::size_t base, std::u16string& units,
                std::vector<std::size_t>& offsets);

// 8-bit text as units: through code page 1252 when `wide`, else byte for byte; and back.
std::u16string ToUnits(std::string_view bytes, bool wide);
std::string UnitsToAnsi(std::u16string_view units, bool wide);
// Encodes 8-bit text (code page 1252 for wide files) in the file's encoding.
void AppendEncoded(std::string& out, std::string_view ansi, Encoding enc);

// ---- Reader (ini_reader.cpp) -------------------------------------------------------------------

std::string_view CutAtNul(std::string_view s);
std::string_view TrimSpaces(std::string_view s);

std::shared_ptr<ParsedText> Parse(std::string_view text);
bool IsWide(const ParsedText& p);
// The unit at `i` of the text as the parse sees it.
unsigned UnitAt(const ParsedText& p, std::string_view text, std::size_t i);
const std::vector<KeyRef>& KeysOf(const ParsedText& p, std::string_view text, std::size_t s);
// The index of the first section of a name, else kNone (for "": the first header "[]", else the
// part before the first header); the first key of a name in a section.
// Name is std::string_view (8-bit texts) or std::u16string_view.
template <class Name>
std::size_t FindSection(const ParsedText& p, std::string_view text, Name name);
template <class Name>
const KeyRef* FindKey(const ParsedText& p, std::string_view text, std::size_t section, Name name);
// The value of a key line up to a NUL, as units.
std::u16string ValueUnits(const ParsedText& p, std::string_view text, const KeyRef& k);

// ---- Writer (ini_writer.cpp) -------------------------------------------------------------------

// Applies the writes to `text`; true when it changed.
bool ApplyWritesInPlace(std::string& text, const std::vector<KeyWrite>& writes);

} // namespace detail
} // namespace ini
