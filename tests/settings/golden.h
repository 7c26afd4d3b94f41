// Reading the golden data of tests/settings/data: C escapes and tab-separated operation lines.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace golden {

inline std::string Unescape(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 >= field.size()) {
            out.push_back(field[i]);
            continue;
        }
        // The pre-increment moves i onto the escape letter, so the loop's own increment then steps
        // past it.
        const char e = field[++i];
        if (e == 't')
            out.push_back('\t');
        else if (e == 'n')
            out.push_back('\n');
        else if (e == 'r')
            out.push_back('\r');
        else if (e == 'x' && i + 2 < field.size()) {
            // This only runs when two characters follow the x; with fewer, the else branch keeps a
            // plain x. A pair that does not start with a hex digit makes std::stoi throw.
            out.push_back(static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else
            out.push_back(e);
    }
    return out;
}

// Every line gives at least one field: an empty line gives one empty field, and "a\t" gives "a"
// and "".
inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// The file is read in binary, so CR bytes reach the caller unchanged. The function returns false
// only when the file cannot be opened, and bytes is then left untouched.
inline bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

// The data lines of a file (no comments, no empty lines), each split at tabs and unescaped.
inline std::vector<std::vector<std::string>> Rows(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    // A missing file gives no rows and no error.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The CR is stripped so CRLF and LF data files give the same fields. Only a '#' in the
        // first column marks a comment, and a splitting tab must be a real tab: an escaped \t is
        // turned into a tab only after splitting, so it stays inside its field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        auto fields = SplitTabs(line);
        for (auto& f : fields)
            f = Unescape(f);
        rows.push_back(fields);
    }
    return rows;
}

} // namespace golden
