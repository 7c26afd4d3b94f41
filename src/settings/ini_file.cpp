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
//   section header belong to a section with the empty name.
#include "settings/ini_file.h"
#include "settings/ini_file_seam.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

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
    template <class Same>
    void Insert(std::uint64_t hash, std::uint32_t key, Same&& same) {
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
    template <class F>
    void ForEach(std::uint64_t hash, F&& f) const {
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

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

constexpr bool IsSpace(unsigned c) { return (c >= 0x09 && c <= 0x0d) || c == 0x1a || c == 0x20; }
constexpr bool IsEol(unsigned c) { return c == '\n' || c == '\r'; }
constexpr bool IsBlank(unsigned c) { return IsSpace(c) && !IsEol(c); }
constexpr unsigned Fold(unsigned c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// ---- Code page 1252 ----------------------------------------------------------------------

constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct BestFit {
    char16_t unit;
    unsigned char byte;
};
// Windows' "best fit" of characters that code page 1252 lacks (WideCharToMultiByte without
// WC_NO_BEST_FIT_CHARS), taken from Wine by tools/profile_probe (op "bestfit").
constexpr BestFit kCp1252BestFit[] = {
#include "settings/cp1252_bestfit.inc"
};

char16_t AnsiToUnit(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
}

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
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0};
    static const unsigned char kMask[4] = {0x7f, 0x1f, 0x0f, 0x07};
    const unsigned len = kLength[ch - 0x80];
    unsigned res = ch & kMask[len];
    if (static_cast<std::size_t>(strend - str) < len) {
        str = strend; // a sequence cut by the end of the text swallows the rest (CR LF too)
        return ~0u;
    }
    const unsigned char* end = str + len;
    unsigned c;
    switch (len) {
    case 3:
        if ((c = end[-3] ^ 0x80u) >= 0x40)
            break;
        res = (res << 6) | c;
        ++str;
        if (res < 0x10)
            break;
        [[fallthrough]];
    case 2:
        if ((c = end[-2] ^ 0x80u) >= 0x40)
            break;
        res = (res << 6) | c;
        if (res >= (0x110000 >> 6))
            break;
        ++str;
        if (res < 0x20)
            break;
        if (res >= (0xd800 >> 6) && res <= (0xdfff >> 6))
            break;
        [[fallthrough]];
    case 1:
        if ((c = end[-1] ^ 0x80u) >= 0x40)
            break;
        res = (res << 6) | c;
        ++str;
        if (res < 0x80)
            break;
        return res;
    }
    return ~0u;
}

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

// ---- Unit views ------------------------------------------------------------------------------

struct ByteUnits {
    const unsigned char* p;
    std::size_t n;
    unsigned operator[](std::size_t i) const { return p[i]; }
    std::size_t size() const { return n; }
    std::size_t Find(std::size_t from, std::size_t to, unsigned char c) const {
        if (from >= to)
            return to;
        const void* hit = std::memchr(p + from, c, to - from);
        return hit ? static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - p) : to;
    }
};

struct WideUnits {
    const char16_t* p;
    std::size_t n;
    unsigned operator[](std::size_t i) const { return p[i]; }
    std::size_t size() const { return n; }
    std::size_t Find(std::size_t from, std::size_t to, char16_t c) const {
        for (std::size_t i = from; i < to; ++i)
            if (p[i] == c)
                return i;
        return to;
    }
};

// Finds line ends moving forward only, so a file of lone CRs (or lone LFs) stays linear.
template <class U>
class EolFinder {
public:
    explicit EolFinder(const U& t, std::size_t limit) : m_t(t), m_limit(limit) {}
    std::size_t Next(std::size_t from) {
        if (m_lf == kNone || m_lf < from)
            m_lf = m_t.Find(from, m_limit, '\n');
        if (m_cr == kNone || m_cr < from)
            m_cr = m_t.Find(from, m_limit, '\r');
        return std::min(m_lf, m_cr);
    }

private:
    const U& m_t;
    std::size_t m_limit;
    std::size_t m_lf = kNone, m_cr = kNone;
};

template <class U>
std::size_t AfterEol(const U& t, std::size_t e) {
    return e + ((t[e] == '\r' && e + 1 < t.size() && t[e + 1] == '\n') ? 2 : 1);
}

template <class U>
void IndexSections(const U& t, std::vector<SectionRef>& out) {
    out.clear();
    out.push_back(SectionRef{});
    const std::size_t n = t.size();
    EolFinder<U> eol(t, n);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t i = t.Find(pos, n, '[');
        if (i >= n)
            break;
        std::size_t lineStart = i;
        while (lineStart > 0 && IsBlank(t[lineStart - 1]))
            --lineStart;
        if (lineStart > 0 && !IsEol(t[lineStart - 1])) {
            pos = i + 1; // not the first thing on its line
            continue;
        }
        const std::size_t e = eol.Next(i);
        std::size_t te = e;
        while (te > i && IsSpace(t[te - 1]))
            --te;
        std::size_t k = te;
        while (k > i + 1 && t[k - 1] != ']')
            --k;
        if (k <= i + 1) {
            pos = e; // no ']': a key line
            continue;
        }
        std::size_t nb = i + 1, ne = k - 1;
        while (nb < ne && IsSpace(t[nb]))
            ++nb;
        while (ne > nb && IsSpace(t[ne - 1]))
            --ne;
        out.back().bodyEnd = lineStart;
        SectionRef s;
        s.nameBegin = nb;
        s.nameEnd = ne;
        s.bodyBegin = e;
        s.headerHasEol = e < n;
        s.headerEnd = e < n ? AfterEol(t, e) : n;
        out.push_back(s);
        pos = e;
    }
    out.back().bodyEnd = n;
}

template <class U>
std::vector<KeyRef> IndexKeys(const U& t, const SectionRef& s) {
    std::vector<KeyRef> keys;
    keys.reserve((s.bodyEnd - s.bodyBegin) / 24 + 8); // about one key per line of ~24 units
    EolFinder<U> eol(t, s.bodyEnd);
    std::size_t pos = s.bodyBegin;
    while (pos < s.bodyEnd) {
        const std::size_t e = eol.Next(pos);
        std::size_t next = e;
        while (next < s.bodyEnd && IsEol(t[next]))
            ++next;
        std::size_t cb = pos, ce = e;
        pos = next;
        while (cb < ce && IsSpace(t[cb]))
            ++cb;
        while (ce > cb && IsSpace(t[ce - 1]))
            --ce;
        if (cb >= ce)
            continue;
        KeyRef k;
        k.contentBegin = cb;
        k.contentEnd = ce;
        const std::size_t eq = t.Find(cb, ce, '=');
        if (eq < ce) {
            std::size_t ne = eq;
            while (ne > cb && IsSpace(t[ne - 1]))
                --ne;
            std::size_t vb = eq + 1;
            while (vb < ce && IsSpace(t[vb]))
                ++vb;
            k.nameEnd = ne;
            k.valueBegin = vb;
            k.hasValue = true;
        } else {
            k.nameEnd = ce;
            k.valueBegin = ce;
        }
        k.hasEol = e < t.size();
        k.lineEnd = k.hasEol ? AfterEol(t, e) : e;
        keys.push_back(k);
    }
    return keys;
}

// A name in the file (ending at a NUL) against a look-up name (no NUL, trimmed).
// Unit of a look-up name: a UTF-16 unit, or a byte of an 8-bit text.
constexpr unsigned UnitOf(char16_t c) { return c; }
constexpr unsigned UnitOf(char c) { return static_cast<unsigned char>(c); }

template <class U, class Name>
bool NameEquals(const U& t, std::size_t b, std::size_t e, Name name) {
    const std::size_t len = name.size();
    if (e - b < len)
        return false;
    for (std::size_t i = 0; i < len; ++i) {
        const unsigned c = t[b + i];
        if (c == 0 || Fold(c) != Fold(UnitOf(name[i])))
            return false;
    }
    return b + len == e || t[b + len] == 0;
}

std::string_view CutAtNul(std::string_view s) {
    const std::size_t z = s.find('\0');
    return z == std::string_view::npos ? s : s.substr(0, z);
}

std::string_view TrimSpaces(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsSpace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && IsSpace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

std::u16string ToUnits(std::string_view bytes, bool wide) {
    std::u16string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        out.push_back(wide ? AnsiToUnit(b) : char16_t(b));
    return out;
}

// What a look-up name becomes before it is compared (the "A" function's C string, trimmed).
std::u16string LookupName(std::string_view name, bool wide) {
    return ToUnits(TrimSpaces(CutAtNul(name)), wide);
}

// PROFILE_CopyEntry: one pair of matching outer quotes is removed, and the text cut to len - 1
// characters; Windows' own quirk kept: when the text with its closing quote is exactly len
// long, the last character before the quote is lost instead.
template <class Ch>
std::basic_string<Ch> CopyEntry(std::basic_string_view<Ch> v, std::size_t len) {
    bool quote = false;
    if (v.size() >= 2 && (v[0] == Ch('\'') || v[0] == Ch('"')) && v.back() == v[0]) {
        quote = true;
        v.remove_prefix(1);
    }
    std::basic_string<Ch> out(v.substr(0, len - 1));
    if (quote && len >= v.size() && !out.empty())
        out.pop_back();
    return out;
}

// ---- The parsed text -------------------------------------------------------------------------

std::shared_ptr<ParsedText> Parse(std::string_view text) {
    auto parsed = std::make_shared<ParsedText>();
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        parsed->encoding = Encoding::Utf8;
        parsed->bomBytes = 3;
        DecodeUtf8(text.substr(3), 3, parsed->wide, parsed->utf8Offsets);
    } else if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        const bool le = b[0] == 0xFF;
        parsed->encoding = le ? Encoding::Utf16LE : Encoding::Utf16BE;
        parsed->bomBytes = 2;
        parsed->oddUtf16 = (n % 2) != 0;
        // Wine reads a last odd byte together with whatever follows it in memory; it is left
        // out here.
        const std::size_t count = (n - 2) / 2;
        parsed->wide.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned lo = b[2 + 2 * i], hi = b[3 + 2 * i];
            parsed->wide[i] = static_cast<char16_t>(le ? (lo | (hi << 8)) : ((lo << 8) | hi));
        }
    }
    if (parsed->encoding == Encoding::Ansi)
        IndexSections(ByteUnits{b, n}, parsed->sections);
    else
        IndexSections(WideUnits{parsed->wide.data(), parsed->wide.size()}, parsed->sections);
    parsed->keys.resize(parsed->sections.size());
    return parsed;
}

bool IsWide(const ParsedText& p) { return p.encoding != Encoding::Ansi; }

// Calls f with the unit view of the text.
template <class F>
decltype(auto) WithUnits(const ParsedText& p, std::string_view text, F&& f) {
    if (IsWide(p))
        return f(WideUnits{p.wide.data(), p.wide.size()});
    return f(ByteUnits{reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

KeyIndex& IndexOf(const ParsedText& p, std::string_view text, std::size_t s) {
    auto& slot = p.keys[s];
    if (!slot) {
        slot.emplace();
        slot->refs = WithUnits(p, text, [&](const auto& t) { return IndexKeys(t, p.sections[s]); });
    }
    return *slot;
}

const std::vector<KeyRef>& KeysOf(const ParsedText& p, std::string_view text, std::size_t s) {
    return IndexOf(p, text, s).refs;
}

template <class Name>
std::size_t FindSection(const ParsedText& p, std::string_view text, Name name) {
    return WithUnits(p, text, [&](const auto& t) {
        for (std::size_t i = 0; i < p.sections.size(); ++i)
            if (NameEquals(t, p.sections[i].nameBegin, p.sections[i].nameEnd, name))
                return i;
        return kNone;
    });
}

constexpr std::uint64_t kFnvBasis = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Spreads FNV's bits over the whole word (its low bits alone are weak).
constexpr std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// A hash of a name as compared: ASCII letters folded, ending at a NUL.
template <class U>
std::uint64_t NameHash(const U& t, std::size_t b, std::size_t e) {
    std::uint64_t h = kFnvBasis;
    for (std::size_t i = b; i < e && t[i] != 0; ++i)
        h = (h ^ Fold(t[i])) * kFnvPrime;
    return Mix(h);
}

template <class Ch>
std::uint64_t NameHash(std::basic_string_view<Ch> name) {
    std::uint64_t h = kFnvBasis;
    for (Ch c : name)
        h = (h ^ Fold(UnitOf(c))) * kFnvPrime;
    return Mix(h);
}

constexpr std::size_t kHashFrom = 32; // keys in a section before a look-up uses a hash

template <class Name>
const KeyRef* FindKey(const ParsedText& p, std::string_view text, std::size_t section, Name name) {
    KeyIndex& index = IndexOf(p, text, section);
    return WithUnits(p, text, [&](const auto& t) -> const KeyRef* {
        if (index.refs.size() >= kHashFrom) {
            if (!index.hashed) {
                std::size_t size = 64;
                while (size < 2 * index.refs.size())
                    size *= 2;
                index.slots.assign(size, {0, KeyIndex::kEmpty});
                auto same = [&](std::uint32_t a, std::uint32_t b) {
                    const KeyRef& x = index.refs[a];
                    const KeyRef& y = index.refs[b];
                    std::size_t i = x.contentBegin, j = y.contentBegin;
                    for (;; ++i, ++j) {
                        const unsigned c = i < x.nameEnd ? t[i] : 0;
                        const unsigned d = j < y.nameEnd ? t[j] : 0;
                        if (Fold(c) != Fold(d))
                            return false;
                        if (c == 0)
                            return true;
                    }
                };
                // In blocks: the hashes first, with the table slots fetched ahead, so a large
                // table does not wait on memory for every key in turn.
                constexpr std::size_t kBlock = 32;
                std::uint64_t hashes[kBlock];
                const std::size_t mask = index.slots.size() - 1;
                for (std::size_t from = 0; from < index.refs.size(); from += kBlock) {
                    const std::size_t n = std::min(kBlock, index.refs.size() - from);
                    for (std::size_t j = 0; j < n; ++j) {
                        const KeyRef& r = index.refs[from + j];
                        hashes[j] = NameHash(t, r.contentBegin, r.nameEnd);
#if defined(__GNUC__) || defined(__clang__)
                        __builtin_prefetch(&index.slots[hashes[j] & mask], 1);
#endif
                    }
                    for (std::size_t j = 0; j < n; ++j)
                        index.Insert(hashes[j], static_cast<std::uint32_t>(from + j), same);
                }
                index.hashed = true;
            }
            // The table holds the first key of every name of the section.
            const KeyRef* found = nullptr;
            index.ForEach(NameHash(name), [&](std::uint32_t i) {
                const KeyRef& k = index.refs[i];
                if (NameEquals(t, k.contentBegin, k.nameEnd, name))
                    found = &k;
                return found != nullptr;
            });
            return found;
        }
        for (const KeyRef& k : index.refs)
            if (NameEquals(t, k.contentBegin, k.nameEnd, name))
                return &k;
        return nullptr;
    });
}

// The value of a key line up to a NUL, as units.
std::u16string ValueUnits(const ParsedText& p, std::string_view text, const KeyRef& k) {
    return WithUnits(p, text, [&](const auto& t) {
        std::u16string v;
        for (std::size_t i = k.valueBegin; i < k.contentEnd && t[i] != 0; ++i)
            v.push_back(static_cast<char16_t>(t[i]));
        return v;
    });
}

std::string UnitsToAnsi(std::u16string_view units, bool wide) {
    std::string out;
    out.reserve(units.size());
    for (char16_t u : units)
        out.push_back(static_cast<char>(wide ? UnitToAnsi(u) : static_cast<unsigned char>(u)));
    return out;
}

// RtlUnicodeStringToInteger with base 0, on the text a string read gave.
int ParseProfileInt(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && static_cast<unsigned char>(s[i]) <= ' ')
        ++i;
    bool minus = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        minus = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (n - i >= 2 && s[i] == '0') {
        if (s[i + 1] == 'b')
            base = 2;
        else if (s[i + 1] == 'o')
            base = 8;
        else if (s[i + 1] == 'x')
            base = 16;
        if (base != 10)
            i += 2;
    }
    std::uint32_t total = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'Z')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'z')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            break;
        if (digit >= base)
            break;
        total = total * base + digit;
    }
    if (minus)
        total = 0u - total;
    return static_cast<int>(static_cast<std::int32_t>(total));
}

// ---- Writes on the text ----------------------------------------------------------------------

// A value as a write leaves it: the text written, and what a reader then sees (the same without
// trailing spaces), which decides whether a later write changes anything.
struct Written {
    std::u16string raw;
    std::u16string seen;
};

Written MakeWritten(std::u16string raw) {
    std::u16string seen = raw;
    while (!seen.empty() && IsSpace(seen.back()))
        seen.pop_back();
    return {std::move(raw), std::move(seen)};
}

// A later write of the same key, as a fresh parse would apply it: nothing when a reader would
// see the same value; else the new value replaces what a reader sees, and the blanks that
// ended the line stay behind it.
void Rewrite(Written& current, const Written& next) {
    if (current.seen == next.seen)
        return;
    current.raw = next.raw + current.raw.substr(current.seen.size());
    current.seen = next.seen;
}

struct PendingKey {
    std::u16string name; // as looked up (trimmed)
    Written value;
    std::size_t anchor = 0; // unit position the key is added at (after a line, or a header)
    bool needEol = false;   // the line before the anchor has no line end yet
};

struct SectionEdits {
    std::vector<PendingKey> added; // new keys, in the order they were added
};

struct NewSection {
    std::u16string name;
    std::vector<PendingKey> keys;
};

// A write whose texts could change the lines around it (a line break, a key that would read
// as a section header or whose name holds '=') is applied on its own, on a fresh parse, so a
// batch always gives what one write after another gives.
// A key starting like a byte order mark, added at the start of a text, makes the text UTF-8 or
// UTF-16 from then on; that write is applied on its own as well.
bool SafeForBatch(std::string_view section, std::string_view key, std::string_view value) {
    auto hasEol = [](std::string_view s) { return s.find_first_of("\r\n") != s.npos; };
    if (hasEol(section) || hasEol(key) || hasEol(value) || key.find('=') != key.npos)
        return false;
    if (key.empty())
        return true;
    const auto first = static_cast<unsigned char>(key.front());
    return first != '[' && first != 0xEF && first != 0xFE && first != 0xFF;
}

struct NormalWrite {
    std::string section, key, value;
};

NormalWrite Normalise(const KeyWrite& w) {
    NormalWrite n;
    n.section = std::string(TrimSpaces(CutAtNul(w.section)));
    n.key = std::string(TrimSpaces(CutAtNul(w.key)));
    std::string_view v = CutAtNul(w.value);
    while (!v.empty() && IsSpace(static_cast<unsigned char>(v.front())))
        v.remove_prefix(1); // the Windows writer drops leading spaces of a value
    n.value = std::string(v);
    return n;
}

// Encodes 8-bit text (code page 1252 for wide files) in the file's encoding.
void AppendEncoded(std::string& out, std::string_view ansi, Encoding enc) {
    if (enc == Encoding::Ansi) {
        out.append(ansi);
        return;
    }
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
            out.push_back(static_cast<char>(u & 0xFF));
            out.push_back(static_cast<char>(u >> 8));
        } else {
            out.push_back(static_cast<char>(u >> 8));
            out.push_back(static_cast<char>(u & 0xFF));
        }
    }
}

std::size_t ByteOffset(const ParsedText& p, std::size_t unit) {
    switch (p.encoding) {
    case Encoding::Ansi:
        return unit;
    case Encoding::Utf8:
        return p.utf8Offsets[unit];
    default:
        return p.bomBytes + 2 * unit;
    }
}

std::size_t UnitCount(const ParsedText& p, std::string_view text) {
    return IsWide(p) ? p.wide.size() : text.size();
}

struct Splice {
    std::size_t from, to; // bytes of the old text replaced
    std::string bytes;
};

// Applies writes that are all SafeForBatch, on one parse of the text.
// The new text, or nothing when the writes change nothing.
std::optional<std::string> ApplyBatch(std::string_view text, const std::vector<NormalWrite>& writes) {
    const auto parsed = Parse(text);
    const ParsedText& p = *parsed;
    if (p.encoding == Encoding::Utf8 && writes.size() > 1) {
        // In UTF-8 a broken character near the end of the text takes the rest of it (line ends
        // included), and what a write adds or removes there changes what it takes: one write at
        // a time, each on a fresh parse. (Such files are rare; the time does not matter.)
        std::optional<std::string> out;
        for (const NormalWrite& w : writes)
            if (auto next = ApplyBatch(out ? std::string_view(*out) : text, {w}))
                out = std::move(next);
        return out;
    }
    const bool wide = IsWide(p);
    const std::size_t units = UnitCount(p, text);

    std::vector<SectionEdits> edits(p.sections.size());
    std::vector<std::vector<std::optional<Written>>> newValues(p.sections.size());
    std::vector<NewSection> created;

    auto matches = [](std::u16string_view a, std::u16string_view b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Fold(a[i]) != Fold(b[i]))
                return false;
        return true;
    };
    auto setPending = [&](std::vector<PendingKey>& list, const std::u16string& key,
                          const Written& value) {
        for (PendingKey& k : list)
            if (matches(k.name, key)) {
                Rewrite(k.value, value);
                return;
            }
        list.push_back({key, value});
    };

    for (const NormalWrite& w : writes) {
        const std::u16string sec = ToUnits(w.section, wide);
        const std::u16string key = ToUnits(w.key, wide);
        const Written value = MakeWritten(ToUnits(w.value, wide));
        const std::size_t s = FindSection(p, text, std::u16string_view(sec));
        if (s == kNone) {
            bool done = false;
            for (NewSection& n : created)
                if (matches(n.name, sec)) {
                    setPending(n.keys, key, value);
                    done = true;
                    break;
                }
            if (!done)
                created.push_back({sec, {{key, value}}});
            continue;
        }
        const auto& keys = KeysOf(p, text, s);
        auto& values = newValues[s];
        if (values.empty())
            values.resize(keys.size());
        const KeyRef* k = FindKey(p, text, s, std::u16string_view(key));
        if (k) {
            const std::size_t idx = static_cast<std::size_t>(k - keys.data());
            // The Windows writer leaves the file alone when the value is already the same.
            const bool has = values[idx] || k->hasValue;
            const std::u16string current = values[idx] ? values[idx]->seen
                                           : k->hasValue ? ValueUnits(p, text, *k)
                                                         : u"";
            if (values[idx])
                Rewrite(*values[idx], value);
            else if (!has || current != value.seen)
                values[idx] = value;
            continue;
        }
        // A new key goes after the last line of the section that holds a '=' at this point (so
        // in the default text a new [PedInteraction] key lands below PedMode18Plus, not after
        // the closing banner), else right after the section header, else (for the part before
        // any header) at the start of the text. A line that got a value holds a '=' now, and
        // keys added before are '=' lines too.
        bool known = false;
        for (PendingKey& pending : edits[s].added)
            if (!known && matches(pending.name, key)) {
                Rewrite(pending.value, value);
                known = true;
            }
        if (!known) {
            PendingKey added{key, value, s == 0 ? 0 : p.sections[s].headerEnd,
                             s != 0 && !p.sections[s].headerHasEol};
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (keys[i].hasValue || values[i]) {
                    added.anchor = keys[i].lineEnd;
                    added.needEol = !keys[i].hasEol;
                }
            for (const PendingKey& a : edits[s].added)
                if (a.anchor >= added.anchor) {
                    added.anchor = a.anchor;
                    added.needEol = a.needEol;
                }
            edits[s].added.push_back(std::move(added));
        }
    }

    // Gather the splices in file order.
    std::vector<Splice> splices;
    bool endHasEol = false; // keys were added at the very end, their last line ended
    auto encode = [&](std::u16string_view u) {
        std::string out;
        AppendEncoded(out, UnitsToAnsi(u, wide), p.encoding);
        return out;
    };
    const std::string crlf = encode(u"\r\n");
    auto keyLine = [&](const PendingKey& k) {
        return encode(k.name) + encode(u"=") + encode(k.value.raw) + crlf;
    };

    for (std::size_t s = 0; s < p.sections.size(); ++s) {
        if (newValues[s].empty() && edits[s].added.empty())
            continue;
        const auto& keys = KeysOf(p, text, s);
        for (std::size_t i = 0; i < newValues[s].size(); ++i) {
            if (!newValues[s][i])
                continue;
            // Only what follows the name changes: the name, the indentation and the blanks at
            // the end of the line stay as they were.
            const KeyRef& k = keys[i];
            splices.push_back({ByteOffset(p, k.nameEnd), ByteOffset(p, k.contentEnd),
                               encode(u"=") + encode(newValues[s][i]->raw)});
        }
        if (edits[s].added.empty())
            continue;
        // Keys added at one anchor stay together, in the order they were added.
        std::vector<const PendingKey*> order;
        for (const PendingKey& k : edits[s].added)
            order.push_back(&k);
        std::stable_sort(order.begin(), order.end(),
                         [](const PendingKey* a, const PendingKey* b) { return a->anchor < b->anchor; });
        for (std::size_t i = 0; i < order.size();) {
            const std::size_t at = order[i]->anchor;
            std::string bytes = order[i]->needEol ? crlf : std::string();
            for (; i < order.size() && order[i]->anchor == at; ++i)
                bytes += keyLine(*order[i]);
            const std::size_t off = (s == 0 && at == 0) ? p.bomBytes : ByteOffset(p, at);
            if (off == text.size())
                endHasEol = true;
            splices.push_back({off, off, std::move(bytes)});
        }
    }
    if (!created.empty()) {
        std::string bytes;
        const std::size_t end = text.size();
        // Keys just added at the end of the text already end the last line.
        if (!endHasEol && units > 0 &&
            !IsEol(WithUnits(p, text, [&](const auto& t) { return t[units - 1]; })))
            bytes += crlf;
        for (const NewSection& n : created) {
            bytes += encode(u"[") + encode(n.name) + encode(u"]") + crlf;
            for (const PendingKey& k : n.keys)
                bytes += keyLine(k);
        }
        splices.push_back({end, end, std::move(bytes)});
    }
    if (splices.empty())
        return std::nullopt;
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice& a, const Splice& b) { return a.from < b.from; });
    std::string out;
    std::size_t grow = 0;
    for (const Splice& sp : splices)
        grow += sp.bytes.size();
    out.reserve(text.size() + grow);
    std::size_t pos = 0;
    for (const Splice& sp : splices) {
        out.append(text.substr(pos, sp.from - pos));
        out.append(sp.bytes);
        pos = sp.to;
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace

// ---- Snapshot ----------------------------------------------------------------------------------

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
        out.state = (errno == ENOENT && IsFolder(ParentOf(path))) ? OpenState::Missing
                                                                   : OpenState::Failed;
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
        const auto got = ::read(fd, out.bytes.data() + have,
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
    return s;
}

Snapshot Snapshot::FromText(std::string text) {
    Snapshot s;
    s.m_text = std::move(text);
    s.m_parsed = Parse(s.m_text);
    return s;
}

std::string Snapshot::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback, std::size_t bufferSize) const {
    if (bufferSize == 0)
        return {};
    // The Windows reader drops trailing blanks of the fallback (but keeps a first character).
    std::string_view def = CutAtNul(fallback);
    while (def.size() > 1 && def.back() == ' ')
        def.remove_suffix(1);
    if (!m_opened)
        return std::string(def.substr(0, bufferSize - 1));
    if (!m_parsed) // a default-constructed Snapshot: an empty file
        return CopyEntry(def, bufferSize);
    const ParsedText& p = *m_parsed;
    const bool wide = IsWide(p);
    // An 8-bit text compares the names' bytes as they are; a Unicode text their UTF-16 form.
    const KeyRef* k = nullptr;
    if (!wide) {
        const std::string_view sec = TrimSpaces(CutAtNul(section));
        if (const std::size_t s = FindSection(p, m_text, sec); s != kNone)
            k = FindKey(p, m_text, s, TrimSpaces(CutAtNul(key)));
    } else if (const std::size_t s = FindSection(p, m_text, std::u16string_view(LookupName(section, true)));
               s != kNone) {
        k = FindKey(p, m_text, s, std::u16string_view(LookupName(key, true)));
    }
    if (k && k->hasValue) {
        if (!wide) {
            std::string_view v(m_text.data() + k->valueBegin, k->contentEnd - k->valueBegin);
            return CopyEntry(CutAtNul(v), bufferSize);
        }
        const std::u16string v = ValueUnits(p, m_text, *k);
        return UnitsToAnsi(CopyEntry(std::u16string_view(v), bufferSize), true);
    }
    return CopyEntry(def, bufferSize);
}

int Snapshot::ReadInt(std::string_view section, std::string_view key, int fallback) const {
    // GetPrivateProfileInt reads the text into a buffer of 30 characters first.
    const std::string text = ReadString(section, key, "", 30);
    if (text.empty())
        return fallback;
    return ParseProfileInt(text);
}

int ReadInt(const std::string& path, std::string_view section, std::string_view key,
            int fallback) {
    return Snapshot::Load(path).ReadInt(section, key, fallback);
}

std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view fallback, std::size_t bufferSize) {
    return Snapshot::Load(path).ReadString(section, key, fallback, bufferSize);
}

// ---- Pure writes -------------------------------------------------------------------------------

std::string WriteRefusal(std::string_view text) {
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        // Broken UTF-8 reads as U+FFFD, and a broken character near the end takes the rest of
        // the text; the Windows writer "repairs" it by storing U+FFFD instead of the bytes.
        // We keep the user's bytes and write nothing.
        const unsigned char* p = b + 3;
        const unsigned char* end = b + text.size();
        while (p < end) {
            const unsigned char ch = *p++;
            if (ch >= 0x80 && DecodeUtf8Char(ch, p, end) > 0x10ffff)
                return "the file is UTF-8 text with bytes that are not UTF-8";
        }
        return {};
    }
    if (text.size() >= 2 && text.size() % 2 != 0) {
        const auto b0 = static_cast<unsigned char>(text[0]);
        const auto b1 = static_cast<unsigned char>(text[1]);
        const bool utf8 = text.size() >= 3 && b0 == 0xEF && b1 == 0xBB &&
                          static_cast<unsigned char>(text[2]) == 0xBF;
        if (!utf8 && ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)))
            return "the file is UTF-16 text of an odd number of bytes";
    }
    return {};
}

namespace {
// Applies the writes to `text`; true when it changed.
bool ApplyWritesInPlace(std::string& text, const std::vector<KeyWrite>& writes) {
    bool changed = false;
    std::vector<NormalWrite> run;
    auto flush = [&] {
        // (A write on its own may have made the text one that refuses writes.)
        if (!run.empty() && WriteRefusal(text).empty()) {
            if (auto next = ApplyBatch(text, run)) {
                text = std::move(*next);
                changed = true;
            }
        }
        run.clear();
    };
    for (const KeyWrite& w : writes) {
        NormalWrite n = Normalise(w);
        if (SafeForBatch(n.section, n.key, n.value)) {
            run.push_back(std::move(n));
        } else {
            flush();
            run.push_back(std::move(n));
            flush();
        }
    }
    flush();
    return changed;
}
} // namespace

std::string ApplyWrites(std::string text, const std::vector<KeyWrite>& writes) {
    ApplyWritesInPlace(text, writes);
    return text;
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
    return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0
                                                                                      : (errno = EACCES, -1);
#else
    return ::rename(from, to);
#endif
}
FileCalls g_calls{DefaultWrite, DefaultFsync, DefaultRename};
} // namespace

FileCalls& ActiveFileCalls() { return g_calls; }
void RestoreFileCalls() { g_calls = FileCalls{DefaultWrite, DefaultFsync, DefaultRename}; }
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
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const auto len = ::readlink(current.c_str(), target.data(), target.size());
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

int CurrentUmask() {
    const auto mask = ::umask(0);
    ::umask(mask);
    return static_cast<int>(mask);
}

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
    std::string temp = target.substr(0, slash == std::string::npos ? 0 : slash + 1) + "." + base +
                       ".tmp-XXXXXX";
#ifdef _WIN32
    if (::_mktemp_s(temp.data(), temp.size() + 1) != 0)
        return Fail("cannot name a temporary file for", target, errno);
    const int fd = ::_open(temp.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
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
    return {};
}

} // namespace

WriteResult WriteStrings(const std::string& path, const std::vector<KeyWrite>& writes) {
    const std::string target = ResolveLinks(path);
    struct stat st {};
    bool existed = false;
    int mode = 0666 & ~CurrentUmask();
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fail("cannot write", path, EISDIR);
        if (!S_ISREG(st.st_mode))
            return {false, "cannot write '" + path + "': not a regular file"};
        // A file without any write permission bit is read-only, like the Windows read-only
        // attribute: refused even for root, who could write it anyway.
        if ((st.st_mode & 0222) == 0)
            return {false, "cannot write '" + path + "': the file is read-only"};
#ifndef _WIN32
        if (::access(target.c_str(), W_OK) != 0)
            return Fail("cannot write", path, errno);
#endif
        existed = true;
        mode = static_cast<int>(st.st_mode & 07777);
    } else if (errno != ENOENT) {
        return Fail("cannot write", path, errno);
    } else if (!IsFolder(ParentOf(target))) {
        return Fail("cannot write", path, ENOENT);
    }

    std::string old;
    if (existed) {
        FileText file = ReadWholeFile(target);
        if (file.state != OpenState::Read)
            return Fail("cannot read", path, file.error ? file.error : EIO);
        old = std::move(file.bytes);
    }
    if (const std::string why = WriteRefusal(old); !why.empty())
        return {false, "cannot write '" + path + "': " + why};
    if (!ApplyWritesInPlace(old, writes) && existed)
        return {}; // nothing changes: the file is left alone, as the Windows writer does
    return ReplaceFile(target, old, existed, mode);
}

WriteResult WriteString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return WriteStrings(path, {KeyWrite{std::string(section), std::string(key), std::string(value)}});
}

} // namespace ini
