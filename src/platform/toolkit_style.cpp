#include "platform/toolkit_style.h"

#ifdef __WXGTK__
#include <string>

#include <gtk/gtk.h>
#endif

#ifdef __WXGTK__
namespace {

// The pages use the user's own font and grow to fit it, but their controls keep the heights
// and widths of their design (22-pixel buttons, narrow spin fields, one text line per row):
// GTK's default theme pads buttons, entries and spin buttons far beyond them, and spaces the
// check boxes of the two option columns much further apart. Its separators are a dark line
// that cannot be seen on the window's black.
const char* const CompactCss = R"css(
button { padding: 0px 4px; min-height: 0px; min-width: 0px; }
entry { min-height: 0px; padding: 0px 3px; }
spinbutton, spinbutton entry { min-height: 0px; padding-top: 0px; padding-bottom: 0px; }
spinbutton button { padding: 0px 2px; min-height: 0px; min-width: 10px; }
checkbutton { padding: 0px; }
separator { background-color: #808080; min-width: 1px; min-height: 1px; }
)css";

// Adwaita draws the tick of a ticked check box from an SVG picture, and GTK needs librsvg
// (with libxml2, about 8 MiB and a good part of the start-up) for nothing else in this
// window. The theme carries the same tick as a PNG, which looks the same at scale 1.
const char* const PngTickCss = R"css(
check:checked { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png")); }
)css";

bool UsesAdwaitaAtScaleOne(GdkScreen* screen) {
    gchar* theme = nullptr;
    g_object_get(gtk_settings_get_for_screen(screen), "gtk-theme-name", &theme, nullptr);
    const bool adwaita = theme != nullptr && g_strcmp0(theme, "Adwaita") == 0;
    g_free(theme);
    GdkMonitor* monitor = gdk_display_get_monitor(gdk_screen_get_display(screen), 0);
    return adwaita && (monitor == nullptr || gdk_monitor_get_scale_factor(monitor) == 1);
}

// One provider: each one added makes GTK work out the style of every widget again.
std::string ScreenCss(GdkScreen* screen) {
    std::string css = CompactCss;
    if (UsesAdwaitaAtScaleOne(screen)) {
        css += PngTickCss;
    }
    return css;
}

} // namespace

void ApplyCompactToolkitStyle() {
    static bool applied = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (applied || screen == nullptr) {
        return;
    }
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, ScreenCss(screen).c_str(), -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    applied = true;
}
#else
void ApplyCompactToolkitStyle() {}
#endif
