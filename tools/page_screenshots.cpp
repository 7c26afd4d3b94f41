// Shows each page of the real window in a throw-away game folder and saves a picture of it:
//   page_screenshots OUTPUT_DIR
// Run it on an X display (Xvfb is fine); scripts/screenshots does that. The window speaks the
// system's language as the program's does; in a language other than English the pictures'
// names end in it (main-es.png).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/listbox.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app.h"
#include "main_window.h"
#include "resources/embedded_resources.h"
#include "translations.h"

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
bool Capture(wxWindow* window, const fs::path& file) {
    const wxRect rect = window->GetScreenRect();
    const wxString command =
        wxString::Format("import -window root -crop %dx%d+%d+%d +repage \"%s\"", rect.width,
                         rect.height, rect.x, rect.y, file.string());
    return wxExecute(command, wxEXEC_SYNC) == 0;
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
        const fs::path game = fs::temp_directory_path() / "dravelink-screenshots";
        fs::remove_all(game);
        fs::create_directories(game / "cleo");
        fs::create_directories(game / "tool");
        std::ofstream(game / "cleo.asi") << "x";
        const EmbeddedResource text = FindEmbeddedResource("DRAVELINKCFG");
        std::ofstream(game / "cleo" / "dravelink.ini", std::ios::binary)
            .write(reinterpret_cast<const char*>(text.data), std::streamsize(text.size));
        fs::current_path(game / "tool");

        DravCfg* frame = CreateMainWindow();
        while (!frame->IsShown()) {
            Yield(true);
        }
        Settle(500);
        bool ok = Capture(frame, named("main"));
        struct Page {
            wxPanel* panel;
            int width;
            int height;
            const char* name;
        };
        const Page pages[] = {{frame->m_panelKeys, 546, 314, "keys"},
                              {frame->m_panelOther, 510, 270, "other"},
                              {frame->m_panelSkin, 570, 376, "skin"}};
        for (const Page& page : pages) {
            frame->SwitchPage(frame->m_panelMain, page.panel, page.width, page.height);
            if (page.panel == frame->m_panelSkin) {
                frame->m_bpButtonSkinPreview->Show();
                frame->m_listSkins->Show();
            }
            Settle(500);
            ok = Capture(frame, named(page.name)) && ok;
            frame->SwitchPage(page.panel, frame->m_panelMain, 600, 385);
        }
        Settle(300);
        ok = Capture(frame, named("main-after-return")) && ok;
        std::printf("%s\n", ok ? out.string().c_str() : "capture failed");
        frame->Destroy();
        fs::current_path(game.parent_path());
        fs::remove_all(game);
        m_ok = ok;
        return true;
    }
    int OnRun() override { return m_ok ? 0 : 1; }

private:
    bool m_ok = false;
};

} // namespace

wxIMPLEMENT_APP_CONSOLE(ScreenshotApp);
