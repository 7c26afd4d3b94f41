/*
 * Base page: the panel takes the first id of the sequence, and every page except the main one
 * starts hidden. ShowsSetting builds the list of setting controls that FillFromRecord,
 * FillSettings and CommitTo pass to FillControls and CommitControls. Describe binds enter (and
 * optionally leave) events by control id. On enter, the translated help goes into the title line
 * and the host keeps it shown until RestoreTitle puts the title back. Help appears only after
 * SetTitleLine has given the page a line.
 */
#include "pages/page.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "pages/id_sequence.h"
#include "platform/seams.h"
#include "settings/settings_file.h"

Page::Page(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings, PageId id)
    : m_pageId(id), m_ids(ids), m_host(host), m_settings(settings) {
    Create(frame, ids.Next(), wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    if (id != PageId::Main) {
        Hide();
    }
}

int Page::NextId() {
    return m_ids.Next();
}

void Page::FillFromRecord() {
    FillControls(m_settingControls, m_settings.Record());
}

void Page::FillSettings(const std::vector<std::string>& keys) {
    std::vector<SettingControl> filled;
    for (const SettingControl& c : m_settingControls) {
        // A control is refilled only if its key is among those given; keys this page does not show
        // are ignored, and an empty list fills nothing.
        if (std::ranges::find(keys, c.setting->key) != keys.end()) {
            filled.push_back(c);
        }
    }
    FillControls(filled, m_settings.Record());
}

void Page::CommitTo(ModSettingsRecord& into) const {
    CommitControls(m_settingControls, into);
}

void Page::RestoreTitle() {
    if (m_title != nullptr) {
        SetLabelIfChanged(m_title, wxGetTranslation(m_titleText));
    }
}

wxWindow* Page::ControlOf(std::string_view key) const {
    const auto it = std::ranges::find_if(
        m_settingControls, [key](const SettingControl& c) { return key == c.setting->key; });
    // The first control registered for the key wins.
    return it != m_settingControls.end() ? it->control : nullptr;
}

void Page::SetTitleLine(wxStaticText* line, const char* title) {
    m_title = line;
    m_titleText = title;
}

void Page::ShowsSetting(wxWindow* control, std::string_view key) {
    const SettingControl shown{&SettingOf(key), control};
    wxASSERT_MSG(ControlFitsSetting(shown), "the control cannot show its setting's form");
    m_settingControls.push_back(shown);
}

void Page::Describe(wxWindow* control, const char* text, bool keepOnLeave) {
    m_helpTexts.push_back({control, text});
    // The handler is filtered by the control's id, and OnDescribedEnter finds the help by that id,
    // so controls that share an id all show the first matching help.
    control->Bind(wxEVT_ENTER_WINDOW, &Page::OnDescribedEnter, this, control->GetId());
    if (keepOnLeave) {
        control->Bind(wxEVT_LEAVE_WINDOW, &Page::OnDescribedLeave, this, control->GetId());
    }
}

void Page::FinishLayout(wxSizer* sizer) {
    SetSizer(sizer);
    Layout();
    sizer->Fit(this);
}

void Page::NameWindows(std::initializer_list<std::pair<wxWindow*, const char*>> named) {
    for (const auto& [window, name] : named) {
        window->SetName(name);
    }
}

void Page::OnDescribedEnter(wxMouseEvent& event) {
    // The pause comes before the lookup, so it is paid even when no help text or title line
    // applies.
    seams::Pause(PageHost::HoverPauseMs);
    const auto it = std::ranges::find_if(m_helpTexts, [&event](const HelpText& help) {
        return help.control->GetId() == event.GetId();
    });
    // Without a title line nothing is shown, but the host is still told to keep help shown.
    if (it != m_helpTexts.end() && m_title != nullptr) {
        SetLabelIfChanged(m_title, wxGetTranslation(it->text));
    }
    m_host.KeepHelpShown();
}

void Page::OnDescribedLeave(wxMouseEvent& /*event*/) {
    seams::Pause(PageHost::HoverPauseMs);
    m_host.KeepHelpShown();
}

void SetLabelIfChanged(wxStaticText* label, const wxString& text) {
    // Skipping an unchanged text avoids relabelling and repainting on each hover.
    if (label->GetLabel() != text) {
        label->SetLabel(text);
    }
}

void ShowStatusNow(wxStaticText* label, const wxString& text) {
    label->SetLabel(text);
    // Update paints at once, so the text is visible even when a blocking pause follows.
    label->Update();
}
