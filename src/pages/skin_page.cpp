#include "pages/skin_page.h"

#include <iterator>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "pages/page_widgets.h"
#include "platform/accessibility.h"
#include "resources/pictures.h"
#include "settings/settings_file.h"
#include "skins/skin_catalogue.h"

namespace {

// The page and its controls, in creation order; each takes an id.
constexpr const char* Windows[] = {"page",           "logo",           "heading",
                                   "help",           "ped type label", "ped type",
                                   "selector label", "skin list",      "preview"};

bool IsPedType(int selection) {
    return selection >= 0 && selection <= 3;
}

wxBitmapButton* MakePictureButton(wxWindow* parent, int id, const wxBitmap& picture) {
    auto* button = new wxBitmapButton(parent, id, wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                                      wxBU_AUTODRAW | wxBORDER_NONE);
    button->SetBitmap(ScaledWithDisplay(picture), wxLEFT);
    return button;
}

// Refills the list with the texts of one ped type, each appended and scrolled into view.
// Frozen meanwhile so the 265 normal skins cost one repaint, not one each.
void FillSkinList(wxListBox* list, PedType type) {
    list->Freeze();
    list->Clear();
    for (const std::string& text : GetSkinListTexts(type)) {
        // Skin names and model ids stay as the game has them; only the player's note is prose.
        const wxString shown = wxString::FromUTF8(text);
        list->AppendAndEnsureVisible(type == PedType::Player ? wxGetTranslation(shown) : shown);
    }
    list->Thaw();
}

} // namespace

SkinPage::SkinPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings)
    : Page(frame, ids, host, settings, PageId::Skin) {
    auto* sizerSkin = new wxBoxSizer(wxHORIZONTAL);

    m_logo = MakePictureButton(this, NextId(), SkinStripBitmap());
    sizerSkin->Add(m_logo, 0, wxALL | wxALIGN_CENTER, FromDIP(5));

    auto* sizerSkinCentre = new wxBoxSizer(wxVERTICAL);
    m_heading = MakeWhiteText(this, NextId(), _("Skin Selection"),
                              wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    m_heading->SetFont(wxFont(24, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                              false, wxEmptyString));
    // The room for the title in its own font. GTK goes on measuring the old font until the
    // window is next drawn, so the text is measured here; the extra pixel covers the toolkit
    // rounding the text's width up where this measurement rounds it to the nearest.
    m_heading->SetMinSize(m_heading->GetTextExtent(m_heading->GetLabel()) + wxSize(1, 0));
    sizerSkinCentre->Add(m_heading, 0, wxTOP | wxEXPAND, FromDIP(5));
    m_help = MakeWhiteText(this, NextId(),
                           _("The Mod Sets this skin after loading the game, but\nit only works if "
                             "the option \"Set the Last Skin After\nLoading the Game\" is enabled. "
                             "Click on the image\nof the skin to accept, or click on the logo to "
                             "cancel"),
                           wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizerSkinCentre->Add(m_help, 0, wxTOP | wxEXPAND, FromDIP(10));
    sizerSkinCentre->Add(0, FromDIP(40), 0, wxEXPAND, 5);

    auto* sizerSkinPedType = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* pedTypeLabel = MakeWhiteText(this, NextId(), _("Ped Type"), wxST_NO_AUTORESIZE);
    sizerSkinPedType->Add(pedTypeLabel, 0, wxALL, FromDIP(5));
    const wxString pedTypes[] = {_("Player (CJ)"), _("Normal"), _("Special"),
                                 _("Nude Girlfriends")};
    m_pedType = new wxChoice(this, NextId(), wxDefaultPosition, wxDefaultSize, 4, pedTypes);
    m_pedType->SetSelection(0);
    sizerSkinPedType->Add(m_pedType, 0, 0, 5);
    sizerSkinCentre->Add(sizerSkinPedType, 0, wxALIGN_CENTER, 5);
    sizerSkinCentre->Add(0, FromDIP(20), 0, 0, 5);

    wxStaticText* selectorLabel = MakeWhiteText(this, NextId(), _("Ped Skin Selector"),
                                                wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizerSkinCentre->Add(selectorLabel, 0, wxEXPAND, 5);
    m_skins = new wxListBox(this, NextId(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                            wxLB_SINGLE | wxLB_ALWAYS_SB);
    SetDesignSize(m_skins, wxSize(-1, 144));
    m_skins->Append(_("The Player Skin... Nothing to show here..."));
    m_skins->Hide();
    sizerSkinCentre->Add(m_skins, 0, wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 5);
    sizerSkin->Add(sizerSkinCentre, 1, wxALIGN_CENTER, 5);

    m_preview = MakePictureButton(this, NextId(), PlaceholderBitmap());
    m_preview->Hide();
    sizerSkin->Add(m_preview, 0, wxALL | wxALIGN_CENTER | wxRESERVE_SPACE_EVEN_IF_HIDDEN,
                   FromDIP(5));
    FinishLayout(sizerSkin);

    NameAfterLabel(m_pedType, pedTypeLabel);
    NameAfterLabel(m_skins, selectorLabel);
    // The pictures are the page's only way to accept or cancel; say what a click does.
    NameControl(m_preview, _("Accept this skin"));
    NameControl(m_logo, _("Cancel skin selection"));

    NameWindows({{m_logo, "Logo"},
                 {m_heading, "Heading"},
                 {m_help, "Help"},
                 {m_pedType, "PedType"},
                 {m_skins, "List"},
                 {m_preview, "Preview"}});

    m_logo->Bind(wxEVT_BUTTON, &SkinPage::OnCancel, this);
    m_pedType->Bind(wxEVT_CHOICE, &SkinPage::OnPedTypeChoice, this);
    m_skins->Bind(wxEVT_LISTBOX, &SkinPage::OnSkinListSelect, this);
    m_preview->Bind(wxEVT_BUTTON, &SkinPage::OnAccept, this);
}

int SkinPage::IdCount() {
    return static_cast<int>(std::size(Windows));
}

wxSize SkinPage::DesignSize() const {
    return {570, 376};
}

std::vector<wxWindow*> SkinPage::DragSurfaces() const {
    return {const_cast<SkinPage*>(this), m_heading, m_help};
}

void SkinPage::FillFromRecord() {
    RestoreSkinSelection();
}

void SkinPage::FillSettings(const std::vector<std::string>& keys) {
    if (NamesStoredSkin(keys) && !IsShown()) {
        RestoreSkinSelection();
    }
}

void SkinPage::BeforeEnter() {
    if (m_pedType->GetSelection() == 0) {
        ShowSkinPicture(0);
    }
}

void SkinPage::AfterEnter() {
    m_preview->ShowWithEffect(wxSHOW_EFFECT_SLIDE_TO_LEFT, PageHost::EffectMs);
    m_skins->ShowWithEffect(wxSHOW_EFFECT_SLIDE_TO_BOTTOM, PageHost::EffectMs);
}

void SkinPage::ShowSkinPicture(int pictureNumber) {
    // Decoded on every call: the pictures are small and shown one at a time.
    const wxBitmap picture = LoadPngResource(FormatSkinPictureName(pictureNumber));
    m_preview->SetBitmap(ScaledWithDisplay(picture.IsOk() ? picture : PlaceholderBitmap()));
}

void SkinPage::RestoreSkinSelection() {
    const ModSettingsRecord& record = Settings().Record();
    const SkinChoice stored = DecodeStoredSkin(record.LastSkin, record.LastSPSkin);
    m_pedType->SetSelection(static_cast<int>(stored.type));
    FillSkinList(m_skins, stored.type);
    m_skins->SetSelection(stored.position);
    ShowSkinPicture(GetSkinPictureNumber(stored.type, m_skins->GetSelection()));
}

void SkinPage::HideSlidingParts() {
    m_preview->Show(false);
    m_skins->Show(false);
}

void SkinPage::OnPedTypeChoice(wxCommandEvent& event) {
    const int selection = event.GetSelection();
    if (!IsPedType(selection)) {
        return;
    }
    const auto type = static_cast<PedType>(selection);
    FillSkinList(m_skins, type);
    m_skins->SetSelection(0);
    ShowSkinPicture(GetSkinPictureNumber(type, 0));
}

void SkinPage::OnSkinListSelect(wxCommandEvent& event) {
    // The ped type comes from the choice's position, never from its shown text, which is
    // in the user's language.
    const int selection = m_pedType->GetSelection();
    if (!IsPedType(selection) || static_cast<PedType>(selection) == PedType::Player) {
        return; // the player entry has no pictures to browse
    }
    ShowSkinPicture(GetSkinPictureNumber(static_cast<PedType>(selection), event.GetSelection()));
}

void SkinPage::OnAccept(wxCommandEvent& /*event*/) {
    Host().ReturnToMain(*this, [this] {
        // The browsed skin becomes the accepted one, in memory only; the save buttons write it.
        const int type = m_pedType->GetSelection();
        if (IsPedType(type)) {
            ModSettingsRecord& record = Settings().Record();
            const StoredSkin accepted =
                EncodeSkinChoice(static_cast<PedType>(type), m_skins->GetSelection(),
                                 StoredSkin{record.LastSkin, record.LastSPSkin});
            record.LastSkin = accepted.LastSkin;
            record.LastSPSkin = accepted.LastSPSkin;
            Host().RecordChanged(*this, {std::begin(StoredSkinKeys), std::end(StoredSkinKeys)});
        }
        HideSlidingParts();
    });
}

void SkinPage::OnCancel(wxCommandEvent& /*event*/) {
    // The selector follows the record's skin again.
    Host().ReturnToMain(*this, [this] {
        RestoreSkinSelection();
        HideSlidingParts();
    });
    GetParent()->SetFocus();
}
