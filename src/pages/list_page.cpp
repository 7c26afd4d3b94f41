/*
 * Implements ListPage, the shared frame of the list pages: Build lays out the banner, list,
 * divider, title and buttons and binds the buttons, while a subclass supplies the rows. For each
 * setting control, the page keeps the text of its value as last shown from the record in
 * m_shownValues. This baseline is renewed after building, after a full fill and on Save and Close.
 * FillSettings compares against it so that refilling named keys from the record skips controls the
 * user has edited.
 */
#include "pages/list_page.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "pages/page_widgets.h"
#include "platform/seams.h"
#include "resources/pictures.h"
#include "settings/settings_file.h"

namespace {

// The page and the windows Build makes around the list, in creation order; each takes an id.
constexpr const char* OwnWindows[] = {"page",       "banner", "line",           "divider",
                                      "title line", "Save",   "Save and Close", "Close"};

} // namespace

int ListPage::OwnIdCount() {
    // Eight: the page's own id plus the seven NextId calls Build makes.
    return static_cast<int>(std::size(OwnWindows));
}

std::vector<wxWindow*> ListPage::DragSurfaces() const {
    return {m_banner};
}

void ListPage::FillFromRecord() {
    Page::FillFromRecord();
    // After a full fill every control matches the record, so the baseline is taken again.
    RememberShownValues();
}

void ListPage::FillSettings(const std::vector<std::string>& keys) {
    const std::span<const SettingControl> controls = SettingControls();
    std::vector<std::string> unedited;
    // A control counts as unedited when its value text still equals the one remembered at the same
    // index; a control with no remembered value counts as edited.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i < m_shownValues.size() && ControlValueText(controls[i]) == m_shownValues[i]) {
            unedited.emplace_back(controls[i].setting->key);
        }
    }
    std::vector<std::string> filled;
    // Keeps, in their order, only the requested keys of unedited controls, so a key no control of
    // this page shows is dropped too. Example: keys SwapKey and FlightKey, with the FlightKey
    // drop-down changed by the user, leave only SwapKey.
    std::ranges::copy_if(keys, std::back_inserter(filled), [&unedited](const std::string& key) {
        return std::ranges::find(unedited, key) != unedited.end();
    });
    Page::FillSettings(filled);
    // Only refilled controls get a new baseline; an edited control keeps its old one and still
    // counts as edited on the next fill.
    for (std::size_t i = 0; i < controls.size() && i < m_shownValues.size(); ++i) {
        if (std::ranges::find(filled, controls[i].setting->key) != filled.end()) {
            m_shownValues[i] = ControlValueText(controls[i]);
        }
    }
}

void ListPage::RememberShownValues() {
    m_shownValues.clear();
    for (const SettingControl& c : SettingControls()) {
        m_shownValues.push_back(ControlValueText(c));
    }
}

void ListPage::Build(const wxBitmap& banner, const char* title, const ListPageLayout& layout,
                     const std::function<void(wxSizer* list)>& fillList) {
    // Scaled once here for the columns' borders; the other borders of 5 stay raw pixels.
    const int border = FromDIP(5);
    auto* sizerPage = new wxBoxSizer(wxVERTICAL);
    // The NextId calls follow OwnWindows' order after the page's own id: banner, line, the rows,
    // divider, title, then the three buttons.
    m_banner = new wxStaticBitmap(this, NextId(), ScaledWithDisplay(banner));
    sizerPage->Add(m_banner, 0, wxALIGN_CENTER, 5);
    AddLine(this, sizerPage, NextId(), wxLI_HORIZONTAL);

    auto* sizerColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* sizerList = new wxBoxSizer(wxVERTICAL);
    fillList(sizerList);
    sizerColumns->Add(sizerList, layout.listProportion, layout.listFlag, border);
    AddLine(this, sizerColumns, NextId(), wxLI_VERTICAL, layout.dividerFlag, border);

    auto* sizerSide = new wxBoxSizer(wxVERTICAL);
    wxStaticText* titleLine = MakeWhiteText(this, NextId(), wxGetTranslation(title),
                                            wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    // Given the untranslated title as well as the translated label.
    SetTitleLine(titleLine, title);
    sizerSide->Add(titleLine, 1, wxALL | wxEXPAND, FromDIP(layout.titleBorder));
    auto* sizerButtons = new wxBoxSizer(wxHORIZONTAL);
    m_save = MakeButton(this, NextId(), _("Save"), wxSize(70, 22));
    sizerButtons->Add(m_save, 0, 0, 5);
    m_saveAndClose = MakeButton(this, NextId(), _("Save and Close"), wxSize(90, 22));
    sizerButtons->Add(m_saveAndClose, 0, 0, 5);
    m_close = MakeButton(this, NextId(), _("Close"), wxSize(70, 22));
    sizerButtons->Add(m_close, 0, 0, 5);
    sizerSide->Add(sizerButtons, 0, wxALIGN_CENTER, 5);
    sizerColumns->Add(sizerSide, layout.sideProportion, layout.sideFlag, border);
    sizerPage->Add(sizerColumns, layout.columnsProportion, wxEXPAND, 5);
    FinishLayout(sizerPage);
    // Taken once the rows exist with their starting values, so a FillSettings before any full fill
    // still has a baseline.
    RememberShownValues();

    NameWindows({{m_banner, "Banner"},
                 {m_save, "Save"},
                 {m_saveAndClose, "SaveAndClose"},
                 {m_close, "Close"}});

    // Save goes straight to the host; unlike Save and Close, it neither commits this page's
    // controls to the record nor renews the baseline.
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Host().Save(); });
    Describe(m_save, wxTRANSLATE("Save without closing this page"));
    m_saveAndClose->Bind(wxEVT_BUTTON, &ListPage::OnSaveAndClose, this);
    Describe(m_saveAndClose, wxTRANSLATE("Save and close this page"));
    m_close->Bind(wxEVT_BUTTON, &ListPage::OnClose, this);
    Describe(m_close, wxTRANSLATE("Close this page without saving"));
}

wxStaticText* ListPage::AddLabelledRow(wxSizer* list, const char* label, int controlFlag,
                                       int rowFlag, const std::function<wxWindow*()>& make) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* text = MakeWhiteText(this, NextId(), wxGetTranslation(label));
    row->Add(text, 1, wxLEFT | wxALIGN_CENTER, FromDIP(5));
    row->Add(make(), 0, controlFlag, FromDIP(2));
    list->Add(row, 0, rowFlag, FromDIP(5));
    return text;
}

void ListPage::OnSaveAndClose(wxCommandEvent& /*event*/) {
    // Steps in order: the status, the controls copied into the record, the baseline renewed so
    // controls and record agree, a pause of ClosePauseMs, and the return to the main page.
    ShowStatusNow(TitleLine(), _("Settings Saved on Memory!"));
    CommitTo(Settings().Record());
    RememberShownValues();
    seams::Pause(PageHost::ClosePauseMs);
    Host().ReturnToMain(*this);
    // Focus moves to the frame, since this page is being left.
    GetParent()->SetFocus();
}

void ListPage::OnClose(wxCommandEvent& /*event*/) {
    // Refilling from the record is handed to the host as a callback, so the page's unsaved edits
    // are dropped.
    Host().ReturnToMain(*this, [this] { FillFromRecord(); });
    GetParent()->SetFocus();
}
