// Writes worked out on the text of an INI file: which lines change and where new keys and
// sections go, rendered as splices into the old bytes. No file is touched here (ini_file.cpp).
#include "settings/ini_internal.h"

#include <algorithm>

namespace ini {
namespace detail {

namespace {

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
std::optional<std::string> ApplyBatch(std::string_view text,
                                      const std::vector<NormalWrite>& writes) {
    const auto parsed = Parse(text);
    const ParsedText& p = *parsed;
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
            const std::u16string current = values[idx]   ? values[idx]->seen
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
        std::stable_sort(order.begin(), order.end(), [](const PendingKey* a, const PendingKey* b) {
            return a->anchor < b->anchor;
        });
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
        if (!endHasEol && units > 0 && !IsEol(UnitAt(p, text, units - 1)))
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
} // namespace detail

using namespace detail;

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

namespace detail {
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
} // namespace detail

std::string ApplyWrites(std::string text, const std::vector<KeyWrite>& writes) {
    ApplyWritesInPlace(text, writes);
    return text;
}

} // namespace ini
