// Windows only: a replace of the settings file while another process holds it open without
// letting others delete or rename it (as a virus scanner, an indexer or an editor may).
//   replace_probe FOLDER           runs the checks below in FOLDER; exit 0 when all hold
//   replace_probe hold FILE MS [alone]
//                                  (the other process) holds FILE open for MS milliseconds,
//                                  sharing reading, or with "alone" sharing nothing
// Checks, for either hold: one shorter than the retry time does not make the save fail; a longer
// one fails with the system's own message for the error, the old file whole and no temporary
// file left. And a file with two names (a hard link) is written in place: both names show it.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/ini_file.h"

namespace {

const char* const Original = "[Main]\r\nSwapMode=1\r\n";

int Hold(const char* file, int ms, bool alone) {
    // Reading is shared (the save reads the file first) unless alone; writing and deleting
    // are not.
    const HANDLE h = ::CreateFileA(file, GENERIC_READ, alone ? 0 : FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        std::printf("cannot hold %s: error %lu\n", file, ::GetLastError());
        return 2;
    }
    std::printf("held\n");
    std::fflush(stdout);
    ::Sleep(static_cast<DWORD>(ms));
    ::CloseHandle(h);
    return 0;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts this program as the holding process and waits until it holds the file.
HANDLE StartHolder(const std::string& file, int ms, bool alone) {
    char self[MAX_PATH];
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" hold \"" + file + "\" " +
                          std::to_string(ms) + (alone ? " alone" : "");
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ::CreatePipe(&readEnd, &writeEnd, &inherit, 0);
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = writeEnd;
    start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &start, &process)) {
        std::printf("cannot start the holder: error %lu\n", ::GetLastError());
        std::exit(2);
    }
    ::CloseHandle(writeEnd);
    ::CloseHandle(process.hThread);
    char line[64] = {};
    DWORD got = 0;
    ::ReadFile(readEnd, line, sizeof line - 1, &got, nullptr);
    ::CloseHandle(readEnd);
    if (std::string(line).rfind("held", 0) != 0) {
        std::printf("the holder did not hold the file: %s\n", line);
        std::exit(2);
    }
    return process.hProcess;
}

std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out(n * 4 + 1, '\0');
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), out.data(),
                                           static_cast<int>(out.size()), nullptr, nullptr);
    ::LocalFree(text);
    out.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
        out.pop_back();
    return out;
}

bool OnlyTheFile(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    const HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
    bool only = true;
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = entry.cFileName;
            if (name != "." && name != ".." && name != "dravelink.ini") {
                std::printf("left behind: %s\n", name.c_str());
                only = false;
            }
        } while (::FindNextFileA(find, &entry));
        ::FindClose(find);
    }
    return only;
}

int failures = 0;
void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    failures += ok ? 0 : 1;
}

// One save while the holder holds the file for `holdMs`; prints how long the save took.
ini::WriteResult SaveWhileHeld(const std::string& file, int holdMs, bool alone) {
    std::ofstream(file, std::ios::binary) << Original;
    const HANDLE holder = StartHolder(file, holdMs, alone);
    const auto start = std::chrono::steady_clock::now();
    const ini::WriteResult result = ini::WriteString(file, "Main", "SwapMode", "0");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("held %d ms%s: the save took %lld ms and says: %s\n", holdMs,
                alone ? " sharing nothing" : "", static_cast<long long>(took.count()),
                result.ok ? "saved" : result.error.c_str());
    ::WaitForSingleObject(holder, INFINITE);
    ::CloseHandle(holder);
    return result;
}

unsigned long LinkCount(const std::string& file) {
    const HANDLE h = ::CreateFileA(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    return info.nNumberOfLinks;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "hold")
        return Hold(argv[2], std::atoi(argv[3]), argc == 5 && std::string(argv[4]) == "alone");
    if (argc != 2) {
        std::printf("usage: replace_probe FOLDER | replace_probe hold FILE MS [alone]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string file = folder + "\\dravelink.ini";

    for (const bool alone : {false, true}) {
        const std::string how = alone ? " (held sharing nothing)" : "";
        const ini::WriteResult brief = SaveWhileHeld(file, alone ? 500 : 300, alone);
        Check(brief.ok, "a hold shorter than the retries does not fail the save" + how);
        Check(Read(file) == "[Main]\r\nSwapMode=0\r\n", "the file holds the new value" + how);

        const ini::WriteResult longer = SaveWhileHeld(file, 4000, alone);
        Check(!longer.ok, "a hold longer than the retries fails the save" + how);
        const bool named =
            longer.error.find(SystemMessage(ERROR_SHARING_VIOLATION)) != std::string::npos ||
            longer.error.find(SystemMessage(ERROR_ACCESS_DENIED)) != std::string::npos;
        Check(named, "the reason is the system's own message" + how);
        Check(longer.error.find("dravelink.ini") != std::string::npos,
              "the reason names the file" + how);
        Check(Read(file) == Original, "the old file is whole" + how);
        Check(OnlyTheFile(folder), "no temporary file is left" + how);
    }

    // A mod manager's hard link: the staged copy and the game's file are one.
    const std::string staged = folder + "\\staged.ini";
    std::ofstream(file, std::ios::binary) << Original;
    ::DeleteFileA(staged.c_str());
    Check(::CreateHardLinkA(staged.c_str(), file.c_str(), nullptr) != 0, "a hard link is made");
    Check(ini::WriteString(file, "Main", "SwapMode", "0").ok, "a hard-linked file is saved");
    Check(Read(staged) == "[Main]\r\nSwapMode=0\r\n", "the other name shows the save");
    Check(LinkCount(file) == 2, "the file keeps both names");
    ::DeleteFileA(staged.c_str());
    return failures == 0 ? 0 : 1;
}
