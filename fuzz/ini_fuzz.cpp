// libFuzzer target over the INI reader and writer (scripts/fuzz-ini builds and runs it).
// Input: the fuzzer's bytes give up to three writes (section, key, value), a buffer size, and the
// file text. Checked: no crash or sanitizer report; after one write every line other than the
// written key's line is still there, in order, byte for byte (a last line without a line end
// may gain one); a batch of writes gives what one write after another gives; a plain value
// written under plain names reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/ini_file.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
}

bool IsWide(const std::string& t) {
    return t.size() >= 2 &&
           !(t.size() >= 3 && (unsigned char)t[0] == 0xEF && (unsigned char)t[1] == 0xBB &&
             (unsigned char)t[2] == 0xBF) &&
           (((unsigned char)t[0] == 0xFF && (unsigned char)t[1] == 0xFE) ||
            ((unsigned char)t[0] == 0xFE && (unsigned char)t[1] == 0xFF));
}

// Where a UTF-8 text (after its mark) ends inside a character, the position of that character's
// first byte: Windows' decoder takes everything from there to the end (line ends included) as
// one broken character, so for a reader that is all one line. npos when the text ends cleanly.
// (Wine's decode_utf8_char, reduced to how many bytes each step takes.)
std::size_t Utf8CutStart(const std::string& t) {
    static const unsigned char kLength[128] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
        2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static const unsigned char kMask[4] = {0x7f, 0x1f, 0x0f, 0x07};
    std::size_t i = 3;
    while (i < t.size()) {
        const unsigned char ch = static_cast<unsigned char>(t[i]);
        const std::size_t at = i++;
        if (ch < 0x80)
            continue;
        const unsigned len = kLength[ch - 0x80];
        if (t.size() - i < len)
            return at;
        unsigned res = ch & kMask[len], c;
        const std::size_t end = i + len;
        auto cont = [&](std::size_t k) {
            return static_cast<unsigned>(static_cast<unsigned char>(t[k])) ^ 0x80u;
        };
        switch (len) {
        case 3:
            if ((c = cont(end - 3)) >= 0x40)
                break;
            res = (res << 6) | c;
            ++i;
            if (res < 0x10)
                break;
            [[fallthrough]];
        case 2:
            if ((c = cont(end - 2)) >= 0x40)
                break;
            res = (res << 6) | c;
            if (res >= (0x110000 >> 6))
                break;
            ++i;
            if (res < 0x20)
                break;
            if (res >= (0xd800 >> 6) && res <= (0xdfff >> 6))
                break;
            [[fallthrough]];
        case 1:
            if ((c = cont(end - 1)) >= 0x40)
                break;
            ++i;
        }
    }
    return std::string::npos;
}

// Physical lines with their line ends (CR LF, LF or CR). UTF-16 texts are cut in 2-byte units
// (after the 2-byte mark, which is a "line" of its own here).
std::vector<std::string> Lines(const std::string& t, bool wide, bool utf8, bool readerView) {
    std::vector<std::string> out;
    if (wide) {
        const bool le = (unsigned char)t[0] == 0xFF;
        out.push_back(t.substr(0, 2));
        auto unit = [&](std::size_t i) {
            const unsigned a = (unsigned char)t[i], b = (unsigned char)t[i + 1];
            return le ? (a | (b << 8)) : ((a << 8) | b);
        };
        std::size_t start = 2, i = 2;
        while (i + 1 < t.size()) {
            const unsigned u = unit(i);
            i += 2;
            if (u == '\r' && i + 1 < t.size() && unit(i) == '\n')
                i += 2;
            if (u == '\r' || u == '\n') {
                out.push_back(t.substr(start, i - start));
                start = i;
            }
        }
        if (start < t.size())
            out.push_back(t.substr(start));
        return out;
    }
    std::size_t start = 0;
    if (utf8) {
        out.push_back(t.substr(0, 3)); // the byte order mark: keys may be added right after it
        start = 3;
    }
    // As the reader sees a UTF-8 text ending inside a character: no line ends from that
    // character on (see Utf8CutStart).
    const std::size_t stop = utf8 && readerView ? std::min(t.size(), Utf8CutStart(t)) : t.size();
    for (std::size_t i = start; i < stop; ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            ++i;
        if (t[i] == '\r' || t[i] == '\n') {
            out.push_back(t.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < t.size())
        out.push_back(t.substr(start));
    return out;
}

bool EndsWithEol(const std::string& line) {
    return !line.empty() &&
           (line.back() == '\n' || line.back() == '\r' ||
            (line.size() >= 2 && (line[line.size() - 2] == '\n' || line[line.size() - 2] == '\r') &&
             line.back() == '\0'));
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

std::string CStr(const std::string& s) {
    return s.substr(0, s.find('\0'));
}

// The line starts (after blanks) with the key name, ASCII letters folded.
bool IsKeyLine(const std::string& line, const std::string& key) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\v' ||
                               line[i] == '\f' || line[i] == 0x1a))
        ++i;
    std::string k = CStr(key);
    std::size_t b = 0, e = k.size();
    auto sp = [](char c) { return c == ' ' || (c >= 9 && c <= 13) || c == 0x1a; };
    while (b < e && sp(k[b]))
        ++b;
    while (e > b && sp(k[e - 1]))
        --e;
    k = k.substr(b, e - b);
    return Lower(line.substr(i, k.size())) == Lower(k);
}

// Empty when, with the texts cut into lines this way, only the written key's line changed (or
// the last line gained a line end); else what broke.
const char* OneWriteProblem(const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const ini::KeyWrite& w, bool checkName) {
    std::size_t p = 0;
    while (p < a.size() && p < b.size() && a[p] == b[p])
        ++p;
    std::size_t s = 0;
    while (s < a.size() - p && s < b.size() - p && a[a.size() - 1 - s] == b[b.size() - 1 - s])
        ++s;
    const std::size_t changed = a.size() - p - s; // original lines not found again
    if (changed == 0)
        return nullptr;
    if (changed > 1)
        return "more than one original line changed";
    const std::string& old = a[p];
    const std::string& now = b[p];
    // The last line may gain a line end when a line is added after it.
    if (p == a.size() - 1 && !EndsWithEol(old) && now.size() > old.size() &&
        now.compare(0, old.size(), old) == 0)
        return nullptr;
    if (checkName && (!IsKeyLine(old, w.key) || !IsKeyLine(now, w.key)))
        return "a line other than the key's line changed";
    return nullptr;
}

void CheckOneWrite(const std::string& before, const std::string& after, const ini::KeyWrite& w) {
    if (!ini::WriteRefusal(before).empty()) {
        if (after != before)
            Fail("a refused text changed");
        return;
    }
    // Both texts are cut into lines as the text before the write is read (a key added at the
    // start may turn an 8-bit text into one with a byte order mark). A UTF-8 text that ends
    // inside a character has two fair views of its lines: by its bytes, and as the Windows
    // reader sees it (the broken character taking the rest); one of them must hold.
    const bool wide = IsWide(before);
    const bool utf8 = before.size() >= 3 && (unsigned char)before[0] == 0xEF &&
                      (unsigned char)before[1] == 0xBB && (unsigned char)before[2] == 0xBF;
    const char* problem = OneWriteProblem(Lines(before, wide, utf8, false),
                                          Lines(after, wide, utf8, false), w, !wide);
    if (problem && utf8)
        problem = OneWriteProblem(Lines(before, wide, utf8, true), Lines(after, wide, utf8, true),
                                  w, true);
    if (!problem)
        return;
    if (std::getenv("INI_FUZZ_DEBUG")) {
        auto show = [](const char* n, const std::string& s) {
            std::fprintf(stderr, "%s (%zu): ", n, s.size());
            for (unsigned char c : s)
                std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02X", c);
            std::fprintf(stderr, "\n");
        };
        show("section", w.section);
        show("key", w.key);
        show("value", w.value);
        show("before", before);
        show("after", after);
    }
    Fail(problem);
}

bool Plain(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<ini::KeyWrite> writes(in.ConsumeIntegralInRange<int>(1, 3));
    for (auto& w : writes) {
        w.section = in.ConsumeRandomLengthString(12);
        w.key = in.ConsumeRandomLengthString(12);
        w.value = in.ConsumeRandomLengthString(24);
    }
    const std::size_t bufferSize = in.ConsumeIntegralInRange<std::size_t>(0, 40);
    const int fallback = in.ConsumeIntegral<int>();
    const std::string text = in.ConsumeRemainingBytesAsString();

    const auto snap = ini::Snapshot::FromText(text);
    for (const auto& w : writes) {
        (void)snap.ReadString(w.section, w.key, w.value, bufferSize);
        (void)snap.ReadInt(w.section, w.key, fallback);
    }

    const std::string one = ini::ApplyWrites(text, {writes[0]});
    CheckOneWrite(text, one, writes[0]);
    if (ini::WriteRefusal(text).empty() && Plain(writes[0].section) && Plain(writes[0].key) &&
        Plain(writes[0].value)) {
        const auto back =
            ini::Snapshot::FromText(one).ReadString(writes[0].section, writes[0].key, "", 4096);
        if (back != writes[0].value)
            Fail("a plain value does not read back");
    }

    std::string sequential = text;
    for (const auto& w : writes)
        sequential = ini::ApplyWrites(sequential, {w});
    if (ini::ApplyWrites(text, writes) != sequential) {
        if (std::getenv("INI_FUZZ_DEBUG")) {
            auto show = [](const char* n, const std::string& s) {
                std::fprintf(stderr, "%s (%zu): ", n, s.size());
                for (unsigned char c : s)
                    std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02X", c);
                std::fprintf(stderr, "\n");
            };
            for (const auto& w : writes) {
                show("section", w.section);
                show("key", w.key);
                show("value", w.value);
            }
            show("text", text);
            show("sequential", sequential);
            show("batch", ini::ApplyWrites(text, writes));
        }
        Fail("batch differs from one write after another");
    }
    return 0;
}
