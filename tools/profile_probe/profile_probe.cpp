// profile_probe: runs INI operations read from standard input and prints their results, so the
// same script can be run through our INI engine and through the real Windows functions.
//
// One operation per line, fields separated by tabs, each field written with C escapes
// (\\ \t \n \r \xHH):
//   int   FILE SECTION KEY DEFAULT           -> the integer, signed decimal
//   str   FILE SECTION KEY DEFAULT BUFSIZE   -> the text, escaped the same way
//   write FILE SECTION KEY VALUE             -> ok | fail
//   bestfit                                  -> (Windows only) code page 1252 best-fit pairs
// Empty lines and lines starting with '#' give no output.
//
// Built from this one file against ini:: (PROFILE_PROBE_ENGINE, target profile_probe, on Linux
// and for Windows), and for Windows against GetPrivateProfileIntA/GetPrivateProfileStringA/
// WritePrivateProfileStringA (target profile_probe_winapi, run under Wine).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#if !defined(PROFILE_PROBE_ENGINE)
#define PROFILE_PROBE_WINDOWS_API 1
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif
#ifndef PROFILE_PROBE_WINDOWS_API
#include "settings/ini_file.h"
#endif

namespace {

std::string Unescape(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '\\' || i + 1 >= field.size()) {
            out.push_back(c);
            continue;
        }
        const char e = field[++i];
        switch (e) {
        case 't':
            out.push_back('\t');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case '\\':
            out.push_back('\\');
            break;
        case 'x':
            if (i + 2 < field.size()) {
                out.push_back(
                    static_cast<char>(std::strtoul(field.substr(i + 1, 2).c_str(), nullptr, 16)));
                i += 2;
            }
            break;
        default:
            out.push_back(e);
            break;
        }
    }
    return out;
}

std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c >= 0x20 && c < 0x7f)
            out.push_back(static_cast<char>(c));
        else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(Unescape(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

#ifdef PROFILE_PROBE_WINDOWS_API
void Forget(const std::string& file) {
    // Drop Wine's cached copy of the file so every operation reads the file as it is on disk.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
}
int ReadIntOp(const std::string& f, const std::string& s, const std::string& k, int def) {
    Forget(f);
    return static_cast<int>(GetPrivateProfileIntA(s.c_str(), k.c_str(), def, f.c_str()));
}
std::string ReadStrOp(const std::string& f, const std::string& s, const std::string& k,
                      const std::string& def, unsigned size) {
    Forget(f);
    std::vector<char> buffer(size + 16, '\0');
    GetPrivateProfileStringA(s.c_str(), k.c_str(), def.c_str(), buffer.data(), size, f.c_str());
    return std::string(buffer.data());
}
bool WriteOp(const std::string& f, const std::string& s, const std::string& k,
             const std::string& v) {
    Forget(f);
    const bool ok = WritePrivateProfileStringA(s.c_str(), k.c_str(), v.c_str(), f.c_str()) != FALSE;
    Forget(f);
    return ok;
}
void BestFit() {
    for (unsigned u = 0x80; u <= 0xFFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const wchar_t w = static_cast<wchar_t>(u);
        char out[4] = {};
        const int n = WideCharToMultiByte(1252, 0, &w, 1, out, sizeof out, nullptr, nullptr);
        if (n != 1 || out[0] == '?')
            continue;
        wchar_t back = 0;
        MultiByteToWideChar(1252, 0, out, 1, &back, 1);
        if (back == w)
            continue; // an exact character of the code page, not a best fit
        std::printf("    {0x%04X, 0x%02X},\n", u, static_cast<unsigned char>(out[0]));
    }
}
#else
int ReadIntOp(const std::string& f, const std::string& s, const std::string& k, int def) {
    return ini::ReadInt(f, s, k, def);
}
std::string ReadStrOp(const std::string& f, const std::string& s, const std::string& k,
                      const std::string& def, unsigned size) {
    return ini::ReadString(f, s, k, def, size);
}
bool WriteOp(const std::string& f, const std::string& s, const std::string& k,
             const std::string& v) {
    return ini::WriteString(f, s, k, v).ok;
}
#endif

} // namespace

int main() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = Split(line);
        std::string out = "error: bad operation";
        if (f[0] == "int" && f.size() == 5) {
            out = std::to_string(ReadIntOp(
                f[1], f[2], f[3], static_cast<int>(std::strtol(f[4].c_str(), nullptr, 10))));
        } else if (f[0] == "str" && f.size() == 6) {
            out = Escape(ReadStrOp(f[1], f[2], f[3], f[4],
                                   static_cast<unsigned>(std::strtoul(f[5].c_str(), nullptr, 10))));
        } else if (f[0] == "write" && f.size() == 5) {
            out = WriteOp(f[1], f[2], f[3], f[4]) ? "ok" : "fail";
        } else if (f[0] == "bestfit") {
#ifdef PROFILE_PROBE_WINDOWS_API
            BestFit();
            std::fflush(stdout);
            continue;
#else
            out = "fail";
#endif
        }
        std::fputs(out.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return 0;
}
