// One batch of writes (one replacement of the file, as a save makes) gives the same bytes as the
// same writes made one after another. The batches come from a fixed seed, drawn from names and
// values that are awkward for a writer working on one parse: keys holding '=' or starting with
// '[', values with trailing blanks written twice, lines without '=' given a value before a new
// key joins their section, a header without a line end.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "golden.h"
#include "settings/ini_file.h"

namespace {

std::string Show(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string Utf16Le(const std::string& ascii) {
    std::string out("\xFF\xFE", 2);
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// The texts batches are applied to: no file, lines without '=', trailing blanks, a last header
// without a line end, keys before any header, UTF-8 and UTF-16, the default text.
std::vector<std::string> Texts() {
    std::string def;
    golden::ReadFile(std::string(DRAVELINK_SOURCE_DIR) + "/resources/dravelink.ini", def);
    return {
        "",
        "[Main]\r\nA=1\r\nlone\r\nB = 2  \r\n\r\n; banner\r\n[Other]\nX=1\nnoeq\n",
        "top=1\r\nlone\r\n[Main]\r\nlone\r\n[Last]",
        "[Main]\r\nnoeq\r\n\r\n#####\r\n[Other]\r\nnoeq",
        "\xEF\xBB\xBF[Main]\r\nA=\xC3\xA9\r\nlone\r\n",
        Utf16Le("[Main]\r\nlone\r\nA=1\r\n"),
        def,
    };
}

// A small fixed generator, so the table is the same with every standard library.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    std::size_t Below(std::size_t n) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % n;
    }
    template <class T, std::size_t N> const T& From(const T (&pool)[N]) { return pool[Below(N)]; }

private:
    std::uint32_t m_state;
};

const char* const kSections[] = {"Main", "main", "Other", "Last", "New", ""};
const char* const kKeys[] = {"A",   "a",      "lone", "LONE", "noeq",     "B",
                             "New", "new",    "top",  "k=v",  "A=1",      "lone=x",
                             "[k",  "[Main]", "[x]",  "[New", "\xEF\xBBk"};
const char* const kValues[] = {
    "", "1", "v  ", "w \t", "  lead", "2", "a=b", "[y]", "\"quoted\"", "x", "1\r\n[Other]\r\nX=9"};

std::vector<ini::KeyWrite> Batch(Draw& draw) {
    std::vector<ini::KeyWrite> writes(2 + draw.Below(6));
    for (ini::KeyWrite& w : writes)
        w = {draw.From(kSections), draw.From(kKeys), draw.From(kValues)};
    return writes;
}

std::string ShowBatch(const std::vector<ini::KeyWrite>& writes) {
    std::string out;
    for (const ini::KeyWrite& w : writes)
        out += "\n  [" + Show(w.section) + "] " + Show(w.key) + " = '" + Show(w.value) + "'";
    return out;
}

TEST(IniBatch, SameBytesAsOneWriteAfterAnother) {
    const std::vector<std::string> texts = Texts();
    ASSERT_GT(texts.back().size(), 100u) << "the default text is missing";
    for (std::size_t t = 0; t < texts.size(); ++t) {
        Draw draw(static_cast<std::uint32_t>(t) + 1);
        for (int n = 0; n < 2000; ++n) {
            const std::vector<ini::KeyWrite> writes = Batch(draw);
            std::string oneByOne = texts[t];
            for (const ini::KeyWrite& w : writes)
                oneByOne = ini::ApplyWrites(oneByOne, {w});
            const std::string batch = ini::ApplyWrites(texts[t], writes);
            if (batch != oneByOne) {
                ADD_FAILURE() << "text " << t << ", batch " << n << ":" << ShowBatch(writes)
                              << "\none by one: " << Show(oneByOne)
                              << "\nbatch:      " << Show(batch);
                break;
            }
        }
    }
}

} // namespace
