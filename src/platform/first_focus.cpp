#include "platform/first_focus.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void FocusFirstControlIfNone(wxWindow* topLevel, wxWindow* shown) {
#ifdef __WXGTK__
    auto* window = GTK_WINDOW(topLevel->GetHandle());
    if (window != nullptr && gtk_window_get_focus(window) == nullptr) {
        // The panel passes the focus on to its first control that takes it.
        shown->SetFocus();
    }
#else
    (void)topLevel;
    (void)shown;
#endif
}
