// Where the start-up time and memory go, phase by phase, for the tool and for a bare frame of
// the same size, both run from this one program (so both load the same libraries):
//   load      fork() to main(): exec, loading and relocating the libraries, static set-up;
//   toolkit   main() to a running toolkit with its theme read (wxWidgets, GTK, the X link);
//   language  the working folder, the picture formats and choosing the language (the tool);
//   window    the window's constructor: the frame, the main page (the only page built at
//             start) and the rest: layout, timers, the bindings (the tool);
//   frame     creating the frame (the bare frame);
//   to timer  the event loop's start until the start-up timer fires;
//   fill      the start-up checks and reading the file into the controls;
//   show      realizing, sizing and mapping the window;
//   paint     until the toolkit has drawn the first picture and the X server has it.
// Each program runs DRAVELINK_BENCH_RUNS times (default 11), interleaved; the table shows
// medians in ms and the peak resident memory (MiB) at the end of each phase.
//
//   startup_phases DIRECTORY    (the programs run in DIRECTORY, a game subfolder)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "app.h"
#include "frame/main_frame.h"
#include "frame/window_ids.h"

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const char* const ToolPhases[] = {"load",     "toolkit", "language", "window",
                                  "to timer", "fill",    "show",     "paint"};
const char* const BarePhases[] = {"load", "toolkit", "frame", "to timer", "show", "paint"};

// One child's marks, written to the pipe as "phase ms MiB" lines when the picture is there.
struct Marks {
    double last = 0;
    std::string lines;
    void Mark(const char* phase) {
        const double now = NowMs();
        char line[128];
        std::snprintf(line, sizeof line, "%s\t%.3f\t%.2f\n", phase, now - last, PeakRssMiB());
        lines += line;
        last = now;
    }
};
Marks g_marks;
int g_out = -1;
bool g_sawPaint = false;

void Finish() {
    gdk_display_sync(gdk_display_get_default());
    g_marks.Mark("paint");
    if (write(g_out, g_marks.lines.data(), g_marks.lines.size()) < 0) {
        _exit(1);
    }
    _exit(0);
}

void OnAfterPaint(GdkFrameClock*, gpointer) {
    if (g_sawPaint) {
        Finish();
    }
}

// From the moment the frame is on the screen: the frame clock cycle that drew it.
void WatchFirstPaint(wxWindow* frame) {
    GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(frame->GetHandle()));
    g_signal_connect(gdk_window_get_frame_clock(window), "after-paint", G_CALLBACK(OnAfterPaint),
                     nullptr);
}

// Both programs read the theme before their first window; timed as part of the toolkit.
void StartToolkit() {
    gtk_settings_get_default();
    g_marks.Mark("toolkit");
}

bool IsStartTimer(const wxTimerEvent& event) {
    auto* frame = dynamic_cast<DravCfg*>(wxTheApp->GetTopWindow());
    return frame != nullptr && &event.GetTimer() == &frame->StartTimer();
}

class ToolApp : public DravCfgApp {
public:
    // The application's own start, step by step.
    bool OnInit() override {
        StartToolkit();
        PrepareProcess();
        g_marks.Mark("language");
        SetTopWindow(CreateMainWindow());
        g_marks.Mark("window");
        return true;
    }

    // The start-up timer starts the fill; showing sends the frame its first size event, and
    // then a show event.
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        const int id = event.GetId();
        if (type == wxEVT_TIMER && IsStartTimer(static_cast<wxTimerEvent&>(event))) {
            g_marks.Mark("to timer");
            m_filling = true;
        } else if (m_filling && type == wxEVT_SIZE && id == WindowId::Frame) {
            g_marks.Mark("fill");
            m_filling = false;
        } else if (type == wxEVT_SHOW && id == WindowId::Frame &&
                   static_cast<wxShowEvent&>(event).IsShown()) {
            g_marks.Mark("show");
            WatchFirstPaint(GetTopWindow());
        } else if (type == wxEVT_PAINT) {
            g_sawPaint = true;
        }
        return -1;
    }

private:
    bool m_filling = false;
};

class BareApp : public wxApp {
public:
    bool OnInit() override {
        StartToolkit();
        auto* frame =
            new wxFrame(nullptr, wxID_ANY, wxS("Bare Frame"), wxDefaultPosition, wxSize(580, 382));
        g_marks.Mark("frame");
        // Shown from the event loop, as the tool is, so both wait the same way.
        m_timer.Bind(wxEVT_TIMER, [frame](wxTimerEvent&) {
            g_marks.Mark("to timer");
            frame->Show();
            g_marks.Mark("show");
            WatchFirstPaint(frame);
        });
        m_timer.StartOnce(1);
        return true;
    }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT) {
            g_sawPaint = true;
        }
        return -1;
    }

private:
    wxTimer m_timer;
};

wxAppConsole* CreateToolApp() {
    return new ToolApp;
}
wxAppConsole* CreateBareApp() {
    return new BareApp;
}

int RunChild(char** argv) {
    // argv: self --child tool|bare START_MS FD
    g_marks.last = std::strtod(argv[3], nullptr);
    g_out = std::atoi(argv[4]);
    g_marks.Mark("load");
    const bool tool = std::strcmp(argv[2], "tool") == 0;
    wxApp::SetInitializerFunction(tool ? CreateToolApp : CreateBareApp);
    int wxArgc = 1;
    return wxEntry(wxArgc, argv);
}

// Runs one child; returns its lines, or nothing when it failed.
std::string RunOnce(const char* self, const char* directory, const char* mode) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    char start[64];
    char fd[16];
    std::snprintf(fd, sizeof fd, "%d", fds[1]);
    std::snprintf(start, sizeof start, "%.6f", NowMs());
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (chdir(directory) != 0) {
            _exit(127);
        }
        execl(self, self, "--child", mode, start, fd, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Samples {
    std::vector<std::string> phases;
    std::vector<std::vector<double>> ms;
    std::vector<std::vector<double>> mib;
    void Add(const std::string& lines) {
        std::size_t pos = 0;
        for (std::size_t i = 0; pos < lines.size(); ++i) {
            const std::size_t end = lines.find('\n', pos);
            const std::string line = lines.substr(pos, end - pos);
            pos = end == std::string::npos ? lines.size() : end + 1;
            const std::size_t tab = line.find('\t');
            const std::string phase = line.substr(0, tab);
            double ms = 0;
            double mib = 0;
            std::sscanf(line.c_str() + tab + 1, "%lf\t%lf", &ms, &mib);
            auto it = std::find(phases.begin(), phases.end(), phase);
            if (it == phases.end()) {
                phases.push_back(phase);
                this->ms.emplace_back();
                this->mib.emplace_back();
                it = phases.end() - 1;
            }
            const auto index = static_cast<std::size_t>(it - phases.begin());
            this->ms[index].push_back(ms);
            this->mib[index].push_back(mib);
        }
    }
};

template <std::size_t N>
void PrintTable(const char* title, const Samples& samples, const char* const (&order)[N]) {
    std::printf("%s\n\n", title);
    std::printf("| %-20s | %8s | %9s | %13s |\n", "phase", "ms", "sum ms", "peak RSS MiB");
    std::printf("|%s|%s|%s|%s|\n", "----------------------",
                "---------:", "----------:", "--------------:");
    double sum = 0;
    for (const char* phase : order) {
        const auto it = std::find(samples.phases.begin(), samples.phases.end(), phase);
        if (it == samples.phases.end()) {
            std::printf("| %-20s | %8s | %9s | %13s |\n", phase, "-", "-", "-");
            continue;
        }
        const auto index = static_cast<std::size_t>(it - samples.phases.begin());
        const double ms = Median(samples.ms[index]);
        sum += ms;
        std::printf("| %-20s | %8.1f | %9.1f | %13.1f |\n", phase, ms, sum,
                    Median(samples.mib[index]));
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        return RunChild(argv);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_phases DIRECTORY\n");
        return 2;
    }
    const char* env = std::getenv("DRAVELINK_BENCH_RUNS");
    const int runs = env != nullptr ? std::max(1, std::atoi(env)) : 11;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return 2;
    }
    self[length] = '\0';

    // One unrecorded run each: the first GTK program on a fresh X server does more.
    RunOnce(self, argv[1], "tool");
    RunOnce(self, argv[1], "bare");
    Samples tool;
    Samples bare;
    for (int run = 0; run < runs; ++run) {
        tool.Add(RunOnce(self, argv[1], "tool"));
        bare.Add(RunOnce(self, argv[1], "bare"));
    }
    char title[128];
    std::snprintf(title, sizeof title, "Start-up phases of the tool, median of %d runs", runs);
    PrintTable(title, tool, ToolPhases);
    std::snprintf(title, sizeof title, "Start-up phases of the bare frame, median of %d runs",
                  runs);
    PrintTable(title, bare, BarePhases);
    return 0;
}
