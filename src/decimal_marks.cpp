#include "decimal_marks.h"

#include <wx/event.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

#ifdef __WXGTK__
// The native field is a GtkSpinButton, itself an entry; it parses both marks once the text is
// complete (g_strtod), but the typed mark must be the one the field shows to read as one value.
wxWindow* PrepareKeySource(wxSpinCtrlDouble* spin) {
    return spin;
}

void InsertAtCursor(wxSpinCtrlDouble* spin, const wxString& text) {
    GtkEditable* editable = GTK_EDITABLE(spin->GetHandle());
    gtk_editable_delete_selection(editable);
    gint position = gtk_editable_get_position(editable);
    gtk_editable_insert_text(editable, text.utf8_str(), -1, &position);
    gtk_editable_set_position(editable, position);
}
#else
// Elsewhere the field is wxWidgets' own: a text box beside spin buttons, read with the
// locale's rules, which take a point as a thousands separator where the mark is a comma. Its
// number validator sees each key before any handler and drops the other mark, and under a
// comma locale even the digits after a typed comma; the field reads its text on its own when
// it is left (an unreadable text puts the last value back), so the validator goes.
wxWindow* PrepareKeySource(wxSpinCtrlDouble* spin) {
    spin->GetText()->SetValidator(wxDefaultValidator);
    return spin->GetText();
}

void InsertAtCursor(wxSpinCtrlDouble* spin, const wxString& text) {
    spin->GetText()->WriteText(text);
}
#endif

} // namespace

void AcceptEitherDecimalMark(wxSpinCtrlDouble* spin) {
    PrepareKeySource(spin)->Bind(wxEVT_CHAR, [spin](wxKeyEvent& event) {
        const wxChar typed = event.GetUnicodeKey();
        const wxChar mark = wxNumberFormatter::GetDecimalSeparator();
        if ((typed == '.' || typed == ',') && typed != mark) {
            InsertAtCursor(spin, wxString(mark));
            return;
        }
        event.Skip();
    });
}
