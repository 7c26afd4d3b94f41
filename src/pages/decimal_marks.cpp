#include "pages/decimal_marks.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/event.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

void InsertAtCursor(wxSpinCtrlDouble* spin, const wxString& text);

// Enters `text` with the field's mark when it holds the other one, and says whether it did;
// otherwise the field takes the text as it would.
bool InsertedWithFieldsMark(wxSpinCtrlDouble* spin, const wxString& text) {
    const wxString marked = WithDecimalMark(text, wxNumberFormatter::GetDecimalSeparator());
    if (marked == text) {
        return false;
    }
    InsertAtCursor(spin, marked);
    return true;
}

// A paste goes the same way as a key. Without this a number copied from a guide ("7.5") where
// the mark is a comma was lost on GTK (the field emptied and took its minimum) and read with
// its point as a thousands separator elsewhere (75).
bool PastedWithFieldsMark(wxSpinCtrlDouble* spin) {
    wxString pasted;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) {
            pasted = data.GetText();
        }
        wxTheClipboard->Close();
    }
    return InsertedWithFieldsMark(spin, pasted);
}

#ifdef __WXGTK__
// The native field is a GtkSpinButton, itself an entry; it reads only the mark it shows. A
// paste arrives by the entry's own "paste-clipboard" signal, not as keys.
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

void OnPasteClipboard(GtkEntry* entry, gpointer spin) {
    if (PastedWithFieldsMark(static_cast<wxSpinCtrlDouble*>(spin))) {
        g_signal_stop_emission_by_name(entry, "paste-clipboard");
    }
}

void AcceptPastedMarks(wxSpinCtrlDouble* spin) {
    g_signal_connect(spin->GetHandle(), "paste-clipboard", G_CALLBACK(OnPasteClipboard), spin);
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

void AcceptPastedMarks(wxSpinCtrlDouble* spin) {
    spin->GetText()->Bind(wxEVT_TEXT_PASTE, [spin](wxClipboardTextEvent& event) {
        if (!PastedWithFieldsMark(spin)) {
            event.Skip();
        }
    });
}
#endif

} // namespace

wxString WithDecimalMark(const wxString& text, wxChar mark) {
    if (text.find(mark) != wxString::npos) {
        return text;
    }
    wxString marked(text);
    const size_t other = marked.find_first_of(".,");
    if (other != wxString::npos) {
        marked[other] = mark;
    }
    return marked;
}

void AcceptEitherDecimalMark(wxSpinCtrlDouble* spin) {
    PrepareKeySource(spin)->Bind(wxEVT_CHAR, [spin](wxKeyEvent& event) {
        if (!InsertedWithFieldsMark(spin, wxString(event.GetUnicodeKey()))) {
            event.Skip();
        }
    });
    AcceptPastedMarks(spin);
}
