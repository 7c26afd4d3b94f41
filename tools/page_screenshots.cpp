// Shows each page of the real window in a throw-away game folder and saves a picture of it:
//   page_screenshots OUTPUT_DIR
// Run it on an X display (Xvfb is fine); scripts/screenshots does that. The window speaks the
// system's language as the program's does; in a language other than English the pictures'
// names end in it (main-es.png).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/listbox.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app.h"
#include "demo_game.h"
#include "frame/main_frame.h"
#include "pages/main_page.h"
#include "pages/skin_page.h"
#include "resources/translations.h"

namespace fs = std::filesystem;

namespace {

void Settle(int milliseconds) {
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// ImageMagick reads the X server's own picture of the window area, which is what a person sees.
// The window stays enabled meanwhile: a waiting wxExecute greys out every window otherwise, and
// the picture would show that.
bool Capture(wxWindow* window, const fs::path& file) {
    const wxRect rect = window->GetScreenRect();
    const std::string crop =
        wxString::Format("%dx%d+%d+%d", rect.width, rect.height, rect.x, rect.y).utf8_string();
    const std::string path = file.string();
    const char* const argv[] = {"import",     "-window", "root",       "-crop",
                                crop.c_str(), "+repage", path.c_str(), nullptr};
    return wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}

class ScreenshotApp : public wxApp {
public:
    bool OnInit() override {
        if (argc < 2) {
            std::fprintf(stderr, "usage: page_screenshots OUTPUT_DIR\n");
            return false;
        }
        const fs::path out = fs::absolute(fs::path(argv[1].utf8_string()));
        fs::create_directories(out);
        wxInitAllImageHandlers();
        const wxString language = UseSystemLanguage();
        const wxString suffix = language.empty() ? wxString(".png") : "-" + language + ".png";
        const auto named = [&out, &suffix](const char* page) {
            return out / (wxString(page) + suffix).utf8_string();
        };

        // A game folder holding the default settings file, so the window starts as a user's does.
        const DemoGame game("dravelink-screenshots");
        // The pointer out of the way, so that no help text replaces a page's title.
        wxUIActionSimulator().MouseMove(0, 0);
        DravCfg* frame = CreateMainWindow();
        while (!frame->IsShown()) {
            Yield(true);
        }
        Settle(500);
        bool ok = Capture(frame, named("main"));
        const std::pair<PageId, const char*> pages[] = {
            {PageId::Keys, "keys"}, {PageId::Other, "other"}, {PageId::Skin, "skin"}};
        for (const auto& [id, name] : pages) {
            Page& page = frame->PageOf(id);
            frame->SwitchPage(*frame->Main(), page);
            if (id == PageId::Skin) {
                // What the page's opening slides in.
                page.FindWindow("Preview")->Show();
                page.FindWindow("List")->Show();
            }
            Settle(500);
            ok = Capture(frame, named(name)) && ok;
            frame->SwitchPage(page, *frame->Main());
        }
        Settle(300);
        ok = Capture(frame, named("main-after-return")) && ok;
        std::printf("%s\n", ok ? out.string().c_str() : "capture failed");
        frame->Destroy();
        m_ok = ok;
        return true;
    }
    int OnRun() override { return m_ok ? 0 : 1; }

private:
    bool m_ok = false;
};

} // namespace

wxIMPLEMENT_APP_CONSOLE(ScreenshotApp);
