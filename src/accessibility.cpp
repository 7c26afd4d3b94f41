#include "accessibility.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "main_window.h"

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

void NameAfterLabel(wxWindow* control, wxStaticText* label) {
    Name(control, label->GetLabelText(), label);
}

} // namespace

void NameUnlabelledControls(DravCfg& w) {
    NameAfterLabel(w.m_spinDeadEffectSpeed, w.m_staticTextDeadEffectSpeed);
    NameAfterLabel(w.m_choicePossessionMode, w.m_staticTextPossessionMode);
    NameAfterLabel(w.m_textLastSkin, w.m_staticTextLastSkin);

    NameAfterLabel(w.m_choiceSwapKey, w.m_staticTextSwapKey);
    NameAfterLabel(w.m_choiceDeadPossessionKey, w.m_staticTextDeadPossessionKey);
    NameAfterLabel(w.m_choiceCJKey, w.m_staticTextCJKey);
    NameAfterLabel(w.m_choiceFlightKey, w.m_staticTextFlightKey);
    NameAfterLabel(w.m_choiceFlightHighKey, w.m_staticTextFlightHighKey);
    NameAfterLabel(w.m_choiceIncreaseHeightKey, w.m_staticTextIncreaseHeightKey);
    NameAfterLabel(w.m_choiceDecreaseHeightKey, w.m_staticTextDecreaseHeightKey);
    NameAfterLabel(w.m_choiceExitFlightModeKey, w.m_staticTextExitFlightModeKey);

    NameAfterLabel(w.m_spinFlightSpeedMult, w.m_staticTextFlightSpeedMult);
    NameAfterLabel(w.m_spinFlightDirectionLimit, w.m_staticTextFlightDirectionLimit);
    NameAfterLabel(w.m_spinFlightElevationMult, w.m_staticTextFlightElevationMult);
    NameAfterLabel(w.m_spinFlightHSFXEnabledAt, w.m_staticTextFlightHSFXEnabledAt);
    NameAfterLabel(w.m_spinFlightDistGrndDSP, w.m_staticTextFlightDistGrndDSP);

    NameAfterLabel(w.m_choicePedType, w.m_staticTextPedType);
    NameAfterLabel(w.m_listSkins, w.m_staticTextSkinSelector);
    // The pictures are the page's only way to accept or cancel; say what a click does.
    Name(w.m_bpButtonSkinPreview, _("Accept this skin"));
    Name(w.m_bpButtonSkinLogo, _("Cancel skin selection"));
}

#else

void NameUnlabelledControls(DravCfg&) {}

#endif
