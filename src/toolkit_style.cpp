#include "toolkit_style.h"

#include <wx/font.h>
#include <wx/settings.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#ifdef __WXGTK__
namespace {

// The window's sizes are fixed for the compact common controls of Windows (8-point text,
// 13-pixel check boxes, 22-pixel buttons). GTK's default theme pads every widget far more, so
// the pages would not fit their window; this brings the widgets back to those proportions.
const char* const CompactCss = R"css(
button { padding: 0px 4px; min-height: 0px; min-width: 0px; }
entry { min-height: 0px; padding: 0px 3px; }
spinbutton, spinbutton entry { min-height: 0px; padding-top: 0px; padding-bottom: 0px; }
spinbutton button { padding: 0px 2px; min-height: 0px; min-width: 10px; }
combobox button, combobox box { padding: 0px 2px; min-height: 0px; }
checkbutton { padding: 0px; }
checkbutton check { min-width: 13px; min-height: 13px; margin: 0px 3px 0px 0px; }
separator { background-color: #808080; min-width: 1px; min-height: 1px; }
)css";

} // namespace

void ApplyCompactToolkitStyle(wxWindow* topLevel) {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(8);
    topLevel->SetFont(font);

    static bool applied = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (applied || screen == nullptr) {
        return;
    }
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, CompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    applied = true;
}
#else
void ApplyCompactToolkitStyle(wxWindow*) {}
#endif
