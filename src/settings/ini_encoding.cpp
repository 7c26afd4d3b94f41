// Text encodings of INI files: code page 1252 (with Windows' best fit for what it lacks), UTF-8
// as Wine decodes it, and the encoding of written text in a file's own encoding.
#include "settings/ini_internal.h"

#include <algorithm>
#include <iterator>

namespace ini::detail {

namespace {

// ---- Code page 1252 ----------------------------------------------------------------------

constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One row of the best-fit table: a UTF-16 unit and the single code-page byte written for it.
// lower_bound below needs the rows sorted by unit.
struct BestFit {
    char16_t unit;
    unsigned char byte;
};
// Windows' "best fit" of characters that code page 1252 lacks (WideCharToMultiByte without
// WC_NO_BEST_FIT_CHARS), taken from Wine by tools/profile_probe (op "bestfit").
constexpr BestFit kCp1252BestFit[] = {
#include "settings/cp1252_bestfit.inc"
};

} // namespace

// Bytes 0x80–0x9F go through the 32-entry table; every other byte is the unit of the same value.
char16_t AnsiToUnit(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
}

// Tried in this order: units that are their own byte, then the 32 table entries, then the best-fit
// rows by binary search, and finally '?'.
unsigned char UnitToAnsi(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    const auto* end = std::end(kCp1252BestFit);
    const auto* it = std::lower_bound(std::begin(kCp1252BestFit), end, u,
                                      [](const BestFit& f, char16_t v) { return f.unit < v; });
    if (it != end && it->unit == u)
        return it->byte;
    return '?';
}

// ---- UTF-8 as Wine decodes it (ntdll decode_utf8_char): one U+FFFD per broken sequence ------

unsigned DecodeUtf8Char(unsigned char ch, const unsigned char*& str, const unsigned char* strend) {
    static const unsigned char kLength[128] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
        2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static const unsigned char kMask[4] = {0x7f, 0x1f, 0x0f, 0x07};
    // len is the number of continuation bytes the lead byte ch asks for, looked up at ch - 0x80;
    // the caller passes only ch >= 0x80. res starts from the lead byte's payload bits. A len of 0
    // matches no case below and returns ~0u without moving str.
    const unsigned len = kLength[ch - 0x80];
    unsigned res = ch & kMask[len];
    if (static_cast<std::size_t>(strend - str) < len) {
        str = strend; // a sequence cut by the end of the text swallows the rest (CR LF too)
        return ~0u;
    }
    const unsigned char* end = str + len;
    unsigned c;
    // Each accepted continuation byte moves str past it. On a failure, str stops before the byte
    // that failed, so the caller decodes that byte afresh.
    switch (len) {
    case 3:
        // XOR with 0x80 maps a continuation byte 10xxxxxx to 0–0x3F; any result of 0x40 or more
        // means the byte is not a continuation byte.
        if ((c = end[-3] ^ 0x80u) >= 0x40)
            break;
        res = (res << 6) | c;
        ++str;
        // The value would be below 0x10 << 12 = 0x10000, which is too small for four bytes.
        if (res < 0x10)
            break;
        [[fallthrough]];
    case 2:
        if ((c = end[-2] ^ 0x80u) >= 0x40)
            break;
        res = (res << 6) | c;
        // The value would go beyond U+10FFFF once the last six bits are added.
        if (res >= (0x110000 >> 6))
            break;
        ++str;
        // The value would be below 0x20 << 6 = 0x800, which is too small for three bytes.
        if (res < 0x20)
            break;
        // The value falls in the UTF-16 surrogate range, U+D800–U+DFFF.
        if (res >= (0xd800 >> 6) && res <= (0xdfff >> 6))
            break;
        [[fallthrough]];
    case 1:
        if ((c = end[-1] ^ 0x80u) >= 0x40)
            break;
        res = (res << 6) | c;
        ++str;
        // The value is below 0x80, which is too small for two bytes.
        if (res < 0x80)
            break;
        return res;
    }
    return ~0u;
}

// offsets gets one entry per unit: base plus the byte offset where that unit's sequence starts. A
// closing entry of base + size follows, so offsets ends with units.size() + 1 entries.
void DecodeUtf8(std::string_view bytes, std::size_t base, std::u16string& units,
                std::vector<std::size_t>& offsets) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = begin;
    const auto* end = begin + bytes.size();
    units.reserve(bytes.size());
    offsets.reserve(bytes.size() + 1);
    while (p < end) {
        const std::size_t at = base + static_cast<std::size_t>(p - begin);
        const unsigned char ch = *p++;
        if (ch < 0x80) {
            units.push_back(ch);
            offsets.push_back(at);
            continue;
        }
        const unsigned res = DecodeUtf8Char(ch, p, end);
        if (res <= 0xffff) {
            units.push_back(static_cast<char16_t>(res));
            offsets.push_back(at);
        } else if (res <= 0x10ffff) {
            units.push_back(static_cast<char16_t>(0xd800 | ((res - 0x10000) >> 10)));
            offsets.push_back(at);
            units.push_back(static_cast<char16_t>(0xdc00 | ((res - 0x10000) & 0x3ff)));
            offsets.push_back(at);
        } else {
            units.push_back(0xfffd);
            offsets.push_back(at);
        }
    }
    offsets.push_back(base + bytes.size());
}

// When wide is set, bytes are read as code page 1252; otherwise each byte is the unit of the same
// value.
std::u16string ToUnits(std::string_view bytes, bool wide) {
    std::u16string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        out.push_back(wide ? AnsiToUnit(b) : char16_t(b));
    return out;
}

// When wide is not set, only each unit's low byte is kept, so 0x0141 becomes 0x41.
std::string UnitsToAnsi(std::u16string_view units, bool wide) {
    std::string out;
    out.reserve(units.size());
    for (char16_t u : units)
        out.push_back(static_cast<char>(wide ? UnitToAnsi(u) : static_cast<unsigned char>(u)));
    return out;
}

// Encodes 8-bit text (code page 1252 for wide files) in the file's encoding.
void AppendEncoded(std::string& out, std::string_view ansi, Encoding enc) {
    if (enc == Encoding::Ansi) {
        out.append(ansi);
        return;
    }
    // Each byte first becomes its code page 1252 unit. No such unit exceeds 0xFFFF, so UTF-8 needs
    // at most three bytes and UTF-16 needs no surrogates.
    for (unsigned char b : ansi) {
        const char16_t u = AnsiToUnit(b);
        if (enc == Encoding::Utf8) {
            if (u < 0x80) {
                out.push_back(static_cast<char>(u));
            } else if (u < 0x800) {
                out.push_back(static_cast<char>(0xC0 | (u >> 6)));
                out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
            } else {
                out.push_back(static_cast<char>(0xE0 | (u >> 12)));
                out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
            }
        } else if (enc == Encoding::Utf16LE) {
            // Little-endian writes the low byte first; the branch below writes the high byte
            // first.
            out.push_back(static_cast<char>(u & 0xFF));
            out.push_back(static_cast<char>(u >> 8));
        } else {
            out.push_back(static_cast<char>(u >> 8));
            out.push_back(static_cast<char>(u & 0xFF));
        }
    }
}

} // namespace ini::detail
