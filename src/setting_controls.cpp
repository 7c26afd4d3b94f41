/*
 * Ties each setting row to the window control that shows it, and moves values between those
 * controls and a settings record. kControls is built from the same row table as SettingsKeys(), so
 * index i names the same setting in both. A compile-time check refuses any row whose control does
 * not suit its form or page. FillPage and CommitPage reach the fields through pointers to members
 * of the window and of the record.
 */
#include "setting_controls.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include "main_window.h"
#include "settings/decimal_text.h"
#include "settings/key_codes.h"

namespace {

// The control of one setting: the member of the class its form needs (the others are null).
struct ControlRef {
    // These are pointers to members of the window, so one table serves any window object. The
    // static_assert below makes sure exactly one is set for a shown setting and none for the
    // others.
    wxCheckBox* DravCfg::*check = nullptr;
    wxChoice* DravCfg::*choice = nullptr;
    wxSpinCtrlDouble* DravCfg::*spin = nullptr;
};

// The type of the control column's entry picks the overload: nullptr gives an empty reference, and
// a check-box, choice or spin member fills only its own slot.
constexpr ControlRef ControlOf(std::nullptr_t) {
    return {};
}
constexpr ControlRef ControlOf(wxCheckBox* DravCfg::*check) {
    return {check, nullptr, nullptr};
}
constexpr ControlRef ControlOf(wxChoice* DravCfg::*choice) {
    return {nullptr, choice, nullptr};
}
constexpr ControlRef ControlOf(wxSpinCtrlDouble* DravCfg::*spin) {
    return {nullptr, nullptr, spin};
}

// In the order of SettingsKeys(), row for row.
constexpr ControlRef kControls[] = {
#define SETTING(section, key, form, def, page, control) ControlOf(control),
#include "settings/settings_table.inc"
#undef SETTING
};

// A control of the class its setting's form needs, on a page that has controls.
constexpr bool Fits(ValueForm form, SettingsPage page, const ControlRef& c) {
    // Pages None and Skin have no controls here, so their rows must leave all three slots empty.
    const bool shown = page != SettingsPage::None && page != SettingsPage::Skin;
    if (!shown)
        return !c.check && !c.choice && !c.spin;
    switch (form) {
    case ValueForm::Flag:
        return c.check && !c.choice && !c.spin;
    case ValueForm::Mode:
    case ValueForm::KeyCode:
        return !c.check && c.choice && !c.spin;
    case ValueForm::Decimal:
        return !c.check && !c.choice && c.spin;
    // Any other form has no control kind, so it fails the check.
    default:
        return false;
    }
}

constexpr bool EveryControlFits() {
    constexpr struct {
        ValueForm form;
        SettingsPage page;
    } rows[] = {
#define SETTING(section, key, form, def, page, control) {ValueForm::form, SettingsPage::page},
#include "settings/settings_table.inc"
#undef SETTING
    };
    static_assert(std::size(rows) == std::size(kControls));
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (!Fits(rows[i].form, rows[i].page, kControls[i]))
            return false;
    return true;
}
static_assert(EveryControlFits(), "a setting's control does not fit its form or page");

// Calls f(key, control) for the settings shown on the page, in table order.
template <class F> void ForEachOnPage(SettingsPage page, F&& f) {
    const auto keys = SettingsKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].page == page)
            f(keys[i], kControls[i]);
}

} // namespace

void FillPage(DravCfg& window, const ModSettingsRecord& record, SettingsPage page) {
    ForEachOnPage(page, [&](const SettingsKey& k, const ControlRef& c) {
        const RecordField& f = k.field;
        if (c.check)
            (window.*c.check)->SetValue(record.*f.flag);
        else if (c.choice)
            (window.*c.choice)->SetSelection(record.*f.number);
        else if (c.spin)
            (window.*c.spin)->SetValue(ParseDecimal(record.*f.text));
    });
}

void CommitPage(const DravCfg& window, ModSettingsRecord& into, SettingsPage page) {
    ForEachOnPage(page, [&](const SettingsKey& k, const ControlRef& c) {
        const RecordField& f = k.field;
        // A choice with nothing selected stores wxNOT_FOUND (-1). A spin value such as 3.14 is
        // stored as the text "3.1".
        if (c.check)
            into.*f.flag = (window.*c.check)->GetValue();
        else if (c.choice)
            into.*f.number = (window.*c.choice)->GetSelection();
        else if (c.spin)
            into.*f.text = FormatDecimal((window.*c.spin)->GetValue());
    });
}

int DefaultKeyPosition(wxChoice* DravCfg::*choice) {
    const auto keys = SettingsKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (kControls[i].choice == choice && keys[i].form == ValueForm::KeyCode) {
            int code = 0;
            const char* text = keys[i].defaultText;
            // Reads the default text as a base-10 integer; when the text does not start with a
            // digit or '-', code stays 0. The first matching row wins, and 0 is returned when no
            // row matches.
            std::from_chars(text, text + std::strlen(text), code);
            return GetGTAVKey(code, true).value;
        }
    }
    return 0;
}
