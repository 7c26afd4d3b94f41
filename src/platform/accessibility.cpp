#include "platform/accessibility.h"

#include <wx/stattext.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>

namespace {

// GTK names check boxes and buttons after their text, but a combo box announces its current
// item, and spin buttons, entries, tree views and picture buttons announce nothing. wx offers
// no accessibility interface on GTK, so the name goes on the native widgets' ATK objects.
void SetAtkName(GtkWidget* widget, const wxString& name, GtkWidget* label) {
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    if (accessible == nullptr) {
        return;
    }
    atk_object_set_name(accessible, name.utf8_str());
    if (label != nullptr) {
        // Lets a screen reader also go from the text to the control and back.
        AtkObject* labelAccessible = gtk_widget_get_accessible(label);
        atk_object_add_relationship(accessible, ATK_RELATION_LABELLED_BY, labelAccessible);
        atk_object_add_relationship(labelAccessible, ATK_RELATION_LABEL_FOR, accessible);
    }
}

void Name(wxWindow* control, const wxString& name, wxStaticText* label = nullptr) {
    GtkWidget* outer = static_cast<GtkWidget*>(control->GetHandle());
    GtkWidget* labelWidget =
        label != nullptr ? static_cast<GtkWidget*>(label->GetHandle()) : nullptr;
    SetAtkName(outer, name, labelWidget);
    // The list box and the text box wrap the widget that takes the focus (a tree view, an
    // entry) in another one; the focused widget is what a screen reader announces.
    GtkWidget* inner = control->GetConnectWidget();
    if (inner != nullptr && inner != outer) {
        SetAtkName(inner, name, labelWidget);
    }
}

} // namespace

void NameAfterLabel(wxWindow* control, wxStaticText* label) {
    Name(control, label->GetLabelText(), label);
}

void NameControl(wxWindow* control, const wxString& name) {
    Name(control, name);
}

#else

void NameAfterLabel(wxWindow* /*control*/, wxStaticText* /*label*/) {}
void NameControl(wxWindow* /*control*/, const wxString& /*name*/) {}

#endif
