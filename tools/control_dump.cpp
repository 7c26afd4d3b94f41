// Writes, for each page of the real window, every control as a screen reader and a test tool
// see it: id, class, label, accessible name, place and size, in creation (and Tab) order.
//   control_dump OUTPUT_FILE
// Run it on an X display (Xvfb is fine). Pages are opened by clicking their buttons, found by
// their fixed ids, so the dump shows what the window does and not how it is written: two dumps
// of the same display, language and scale must be identical after a change of the code alone.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app.h"
#include "resources/embedded_resources.h"
#include "translations.h"

namespace fs = std::filesystem;

namespace {

// The page buttons, by their fixed ids: open a page, and leave it again.
struct PageVisit {
    const char* name;
    int open;
    int leave;
};
constexpr PageVisit Visits[] = {{"keys", 1009, 1070}, {"other", 1011, 1091}, {"skin", 1041, 1093}};

void Settle(int milliseconds) {
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

void Press(wxWindow* frame, int id) {
    wxWindow* button = frame->FindWindow(id);
    if (button == nullptr) {
        std::fprintf(stderr, "no window with id %d\n", id);
        return;
    }
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    Settle(400);
}

wxString AccessibleName([[maybe_unused]] wxWindow* window) {
#ifdef __WXGTK__
    if (AtkObject* accessible = gtk_widget_get_accessible(static_cast<GtkWidget*>(
            window->GetConnectWidget() ? window->GetConnectWidget() : window->GetHandle()))) {
        if (const char* name = atk_object_get_name(accessible)) {
            return wxString::FromUTF8(name);
        }
    }
#endif
    return {};
}

void DumpTree(std::ostream& out, wxWindow* frame, wxWindow* window, int depth) {
    for (wxWindow* child : window->GetChildren()) {
        const wxRect place(frame->ScreenToClient(child->GetScreenPosition()), child->GetSize());
        wxString label = child->GetLabel();
        label.Replace("\n", "\\n");
        out << std::string(depth * 2, ' ') << child->GetId() << ' '
            << wxString(child->GetClassInfo()->GetClassName()).utf8_string()
            << " name=" << child->GetName().utf8_string() << " shown=" << child->IsShown()
            << " at=" << place.x << ',' << place.y << " size=" << place.width << 'x' << place.height
            << " fg=" << child->GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string()
            << " bg=" << child->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string()
            << " font=" << child->GetFont().GetNativeFontInfoUserDesc().utf8_string() << " label=\""
            << label.utf8_string() << "\" a11y=\"" << AccessibleName(child).utf8_string() << "\"\n";
        DumpTree(out, frame, child, depth + 1);
    }
}

void DumpPage(std::ostream& out, wxWindow* frame, const char* page) {
    out << "== " << page << " window " << frame->GetSize().x << 'x' << frame->GetSize().y
        << " client " << frame->GetClientSize().x << 'x' << frame->GetClientSize().y << '\n';
    DumpTree(out, frame, frame, 0);
}

class DumpApp : public wxApp {
public:
    bool OnInit() override {
        if (argc < 2) {
            std::fprintf(stderr, "usage: control_dump OUTPUT_FILE\n");
            return false;
        }
        const fs::path outFile = fs::absolute(fs::path(argv[1].utf8_string()));
        wxInitAllImageHandlers();
        UseSystemLanguage();

        const fs::path game = fs::temp_directory_path() / "dravelink-control-dump";
        fs::remove_all(game);
        fs::create_directories(game / "cleo");
        fs::create_directories(game / "tool");
        std::ofstream(game / "cleo.asi") << "x";
        const EmbeddedResource text = FindEmbeddedResource("DRAVELINKCFG");
        std::ofstream(game / "cleo" / "dravelink.ini", std::ios::binary)
            .write(reinterpret_cast<const char*>(text.data), std::streamsize(text.size));
        fs::current_path(game / "tool");

        CreateMainWindow();
        wxWindow* frame = wxTopLevelWindows.GetLast()->GetData();
        while (!frame->IsShown()) {
            Yield(true);
        }
        Settle(500);
        std::ofstream out(outFile);
        DumpPage(out, frame, "main");
        for (const PageVisit& visit : Visits) {
            Press(frame, visit.open);
            DumpPage(out, frame, visit.name);
            Press(frame, visit.leave);
        }
        DumpPage(out, frame, "main-after-return");
        frame->Destroy();
        fs::current_path(game.parent_path());
        fs::remove_all(game);
        return true;
    }
    int OnRun() override { return 0; }
};

} // namespace

wxIMPLEMENT_APP_CONSOLE(DumpApp);
