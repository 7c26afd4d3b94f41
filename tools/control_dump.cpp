// Writes, for each page of the real window, every control as a screen reader and a test tool
// see it: id, class, label, accessible name, place and size, in creation (and Tab) order.
//   control_dump OUTPUT_FILE
// Pages are opened and left by clicking their buttons, so the dump shows what a person gets:
// two dumps of the same display, language and scale must be identical after a change of the
// code alone.
//
//   control_dump --map OUTPUT_FILE
// Writes the window map instead: the id and class of each control that outside tools ask for,
// by name ("name<TAB>id<TAB>class"), and each help text ("help<TAB>id<TAB>page<TAB>text", the text
// untranslated with its line breaks written as \n). The tests that drive the Windows build find
// controls by it; the ids come from creation order, the same in both builds. Run it on an X display
// (Xvfb is fine).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app.h"
#include "demo_game.h"
#include "frame/main_frame.h"
#include "pages/keys_page.h"
#include "pages/main_page.h"
#include "pages/other_page.h"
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

void Press(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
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

std::string Escaped(const char* text) {
    std::string escaped;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            escaped += "\\n";
        } else {
            escaped += *c;
        }
    }
    return escaped;
}

void WriteMap(std::ostream& out, DravCfg* frame) {
    const auto name = [&out](const std::string& named, const wxWindow* control) {
        out << named << '\t' << control->GetId() << '\t'
            << wxString(control->GetClassInfo()->GetClassName()).utf8_string() << '\n';
    };
    const std::pair<const char*, Page*> pages[] = {{"Main", frame->Main()},
                                                   {"Keys", frame->Keys()},
                                                   {"Other", frame->Other()},
                                                   {"Skin", frame->Skin()}};
    for (const auto& [page, panel] : pages) {
        const std::string prefix = std::string(page) + ".";
        name(prefix + "Page", panel);
        if (panel->TitleLine() != nullptr) {
            name(prefix + "Title", panel->TitleLine());
        }
        for (const SettingControl& shown : panel->SettingControls()) {
            name(prefix + shown.setting->key, shown.control);
            if (auto* label = dynamic_cast<wxStaticText*>(shown.control->GetPrevSibling())) {
                name(prefix + shown.setting->key + ".Label", label);
            }
        }
    }
    // The controls the pages give a window name, found by it.
    const struct {
        const char* page;
        Page* panel;
        std::vector<const char*> windows;
    } named[] = {
        {"Main",
         frame->Main(),
         {"Banner", "SetKeys", "More", "LastSkin", "SelectSkin", "Credits", "Save", "SaveAndClose",
          "Close"}},
        {"Keys", frame->Keys(), {"Banner", "Save", "SaveAndClose", "Close"}},
        {"Other", frame->Other(), {"Banner", "Save", "SaveAndClose", "Close"}},
        {"Skin", frame->Skin(), {"Logo", "Heading", "Help", "PedType", "List", "Preview"}}};
    for (const auto& [page, panel, windows] : named) {
        for (const char* window : windows) {
            name(std::string(page) + "." + window, panel->FindWindow(window));
        }
    }
    for (const auto& [page, panel] : pages) {
        for (const HelpText& help : panel->HelpTexts()) {
            out << "help\t" << help.control->GetId() << '\t' << page << '\t' << Escaped(help.text)
                << '\n';
        }
    }
}

class DumpApp : public wxApp {
public:
    bool OnInit() override {
        const bool map = argc == 3 && argv[1] == "--map";
        if (argc != 2 && !map) {
            std::fprintf(stderr, "usage: control_dump [--map] OUTPUT_FILE\n");
            return false;
        }
        const fs::path outFile = fs::absolute(fs::path(argv[argc - 1].utf8_string()));
        wxInitAllImageHandlers();
        UseSystemLanguage();

        const DemoGame game("dravelink-control-dump");
        DravCfg* window = CreateMainWindow();
        wxWindow* frame = window;
        if (map) {
            std::ofstream out(outFile);
            WriteMap(out, window);
            frame->Destroy();
            return true;
        }
        while (!frame->IsShown()) {
            Yield(true);
        }
        Settle(500);
        std::ofstream out(outFile);
        DumpPage(out, frame, "main");
        // Each page opened by its button on the main page and left by its own way back.
        // Every page is built (hidden) before the first is opened, so that each dump holds all.
        const MainPage* main = window->Main();
        const struct {
            const char* name;
            wxWindow* open;
            wxWindow* leave;
        } visits[] = {{"keys", main->FindWindow("SetKeys"), window->Keys()->FindWindow("Close")},
                      {"other", main->FindWindow("More"), window->Other()->FindWindow("Close")},
                      {"skin", main->FindWindow("SelectSkin"), window->Skin()->FindWindow("Logo")}};
        for (const auto& visit : visits) {
            Press(visit.open);
            DumpPage(out, frame, visit.name);
            Press(visit.leave);
        }
        DumpPage(out, frame, "main-after-return");
        frame->Destroy();
        return true;
    }
    int OnRun() override { return 0; }
};

} // namespace

wxIMPLEMENT_APP_CONSOLE(DumpApp);
