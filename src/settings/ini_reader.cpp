// Reads of INI texts: the index of a text's sections and keys, name look-ups, and the string
// and integer reads of a Snapshot.
#include "settings/ini_internal.h"

#include <algorithm>
#include <cstring>

namespace ini {
namespace detail {

namespace {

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
template <class U> class EolFinder {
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

template <class U> std::size_t AfterEol(const U& t, std::size_t e) {
    return e + ((t[e] == '\r' && e + 1 < t.size() && t[e + 1] == '\n') ? 2 : 1);
}

template <class U> void IndexSections(const U& t, std::vector<SectionRef>& out) {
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

template <class U> std::vector<KeyRef> IndexKeys(const U& t, const SectionRef& s) {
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
constexpr unsigned UnitOf(char16_t c) {
    return c;
}
constexpr unsigned UnitOf(char c) {
    return static_cast<unsigned char>(c);
}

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

} // namespace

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

namespace {

// What a look-up name becomes before it is compared (the "A" function's C string, trimmed).
std::u16string LookupName(std::string_view name, bool wide) {
    return ToUnits(TrimSpaces(CutAtNul(name)), wide);
}

// PROFILE_CopyEntry: one pair of matching outer quotes is removed, and the text cut to len - 1
// characters; Windows' own quirk kept: when the text with its closing quote is exactly len
// long, the last character before the quote is lost instead.
template <class Ch> std::basic_string<Ch> CopyEntry(std::basic_string_view<Ch> v, std::size_t len) {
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

} // namespace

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

bool IsWide(const ParsedText& p) {
    return p.encoding != Encoding::Ansi;
}

namespace {

// Calls f with the unit view of the text.
template <class F> decltype(auto) WithUnits(const ParsedText& p, std::string_view text, F&& f) {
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

} // namespace

unsigned UnitAt(const ParsedText& p, std::string_view text, std::size_t i) {
    return WithUnits(p, text, [&](const auto& t) { return t[i]; });
}

const std::vector<KeyRef>& KeysOf(const ParsedText& p, std::string_view text, std::size_t s) {
    return IndexOf(p, text, s).refs;
}

template <class Name>
std::size_t FindSection(const ParsedText& p, std::string_view text, Name name) {
    return WithUnits(p, text, [&](const auto& t) {
        for (std::size_t i = 1; i < p.sections.size(); ++i)
            if (NameEquals(t, p.sections[i].nameBegin, p.sections[i].nameEnd, name))
                return i;
        // Windows reads section "" from a header "[]" when the file has one, even with keys
        // above the first header (Wine answers from those keys even then).
        return name.empty() ? std::size_t{0} : kNone;
    });
}

namespace {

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
template <class U> std::uint64_t NameHash(const U& t, std::size_t b, std::size_t e) {
    std::uint64_t h = kFnvBasis;
    for (std::size_t i = b; i < e && t[i] != 0; ++i)
        h = (h ^ Fold(t[i])) * kFnvPrime;
    return Mix(h);
}

template <class Ch> std::uint64_t NameHash(std::basic_string_view<Ch> name) {
    std::uint64_t h = kFnvBasis;
    for (Ch c : name)
        h = (h ^ Fold(UnitOf(c))) * kFnvPrime;
    return Mix(h);
}

constexpr std::size_t kHashFrom = 32; // keys in a section before a look-up uses a hash

} // namespace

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

template std::size_t FindSection(const ParsedText&, std::string_view, std::string_view);
template std::size_t FindSection(const ParsedText&, std::string_view, std::u16string_view);
template const KeyRef* FindKey(const ParsedText&, std::string_view, std::size_t, std::string_view);
template const KeyRef* FindKey(const ParsedText&, std::string_view, std::size_t,
                               std::u16string_view);

// The value of a key line up to a NUL, as units.
std::u16string ValueUnits(const ParsedText& p, std::string_view text, const KeyRef& k) {
    return WithUnits(p, text, [&](const auto& t) {
        std::u16string v;
        for (std::size_t i = k.valueBegin; i < k.contentEnd && t[i] != 0; ++i)
            v.push_back(static_cast<char16_t>(t[i]));
        return v;
    });
}

namespace {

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

} // namespace
} // namespace detail

using namespace detail;

// ---- Snapshot ----------------------------------------------------------------------------------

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
    } else if (const std::size_t s =
                   FindSection(p, m_text, std::u16string_view(LookupName(section, true)));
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

} // namespace ini
