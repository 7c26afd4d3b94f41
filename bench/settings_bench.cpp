// settings_bench: prints how long the 34-key load and save take on settings files of about
// 4 KiB, 1 MiB and 16 MiB, each beside the time to read that file once and to write it once
// with a flush to disk. Aim: the load within 3x one read, the save within 3x one write.
//
//   settings_bench [FOLDER]   (files are made in FOLDER, default the working directory; use a
//                              folder on a real disk, not tmpfs, or the flushes cost nothing)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/mod_settings.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string DefaultText() {
    std::string t;
    const std::string path = std::string(DRAVELINK_SOURCE_DIR) + "/resources/dravelink.ini";
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return t;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        t.append(buf, n);
    std::fclose(f);
    return t;
}

// The default text grown to `size` bytes: other mods' sections after ours ("appended"), or
// unknown keys inside [Main] before its own keys, the worst place for a reader ("in [Main]").
std::string MakeText(std::size_t size, bool inMain) {
    std::string text = DefaultText();
    std::string pad;
    for (int i = 0; text.size() + pad.size() < size; ++i) {
        if (inMain) {
            pad += "UnknownOption" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
        } else {
            if (i % 40 == 0)
                pad += "\r\n[OtherMod" + std::to_string(i / 40) + "]\r\n";
            pad += "Option" + std::to_string(i) + " = some value " + std::to_string(i) + "\r\n";
        }
    }
    if (inMain) {
        const std::size_t at = text.find("[Main]\r\n") + 8;
        text.insert(at, pad);
    } else {
        text += pad;
    }
    return text;
}

void WriteFile(const std::string& path, const std::string& bytes, bool flush) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (flush)
        ::fsync(fd);
    ::close(fd);
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

template <class F> double MedianMs(int runs, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto a = Clock::now();
        f(i);
        t.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    struct Size {
        const char* name;
        std::size_t bytes;
        bool inMain;
        int runs;
    };
    const Size sizes[] = {{"4 KiB", 4096, false, 301},
                          {"1 MiB", 1u << 20, false, 41},
                          {"16 MiB", 16u << 20, false, 11},
                          {"1 MiB, in [Main]", 1u << 20, true, 41},
                          {"16 MiB, in [Main]", 16u << 20, true, 11}};
    std::printf("%-18s %10s %10s %8s   %10s %10s %8s\n", "file", "read once", "34 reads", "ratio",
                "write+fsync", "save", "ratio");
    for (const Size& s : sizes) {
        const std::string text = MakeText(s.bytes, s.inMain);
        const std::string path = folder + "/bench_settings.ini";
        const std::string copy = folder + "/bench_copy.ini";
        WriteFile(path, text, true);
        ModSettingsRecord loaded;
        (void)LoadSettings(path, loaded); // warm the page cache
        volatile std::size_t sink = 0;
        const double readOnce = MedianMs(s.runs, [&](int) { sink = sink + ReadFile(path).size(); });
        const double load = MedianMs(s.runs, [&](int) { (void)LoadSettings(path, loaded); });
        const double writeOnce = MedianMs(s.runs, [&](int) { WriteFile(copy, text, true); });
        // Every save changes values (two records in turn), so every save replaces the file.
        ModSettingsRecord other = loaded;
        other.FlightKey = 7;
        other.LastSkin = 12;
        other.FlightSpeedMult = "3.5";
        const auto saveA = ComposeSave(loaded).writes;
        const auto saveB = ComposeSave(other).writes;
        bool ok = true;
        const double save = MedianMs(
            s.runs, [&](int i) { ok = ini::WriteStrings(path, i % 2 ? saveA : saveB).ok && ok; });
        std::printf("%-18s %8.3f ms %7.3f ms %7.2fx   %8.3f ms %7.3f ms %7.2fx%s\n", s.name,
                    readOnce, load, load / readOnce, writeOnce, save, save / writeOnce,
                    ok ? "" : "  (a save failed)");
        ::unlink(path.c_str());
        ::unlink(copy.c_str());
    }
    return 0;
}
