// The skin page's selector: ped type, list of skins, preview picture, accept.
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "main_window.h"
#include "pictures.h"
#include "settings/mod_settings.h"
#include "skins/skin_catalogue.h"

namespace {

bool IsPedType(int selection) {
    return selection >= 0 && selection <= 3;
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

void DravCfg::ShowSkinPicture(int pictureNumber) {
    // Decoded on every call: the pictures are small and shown one at a time.
    const wxBitmap picture = LoadPngResource(FormatSkinPictureName(pictureNumber));
    m_bpButtonSkinPreview->SetBitmap(
        ScaledWithDisplay(picture.IsOk() ? picture : PlaceholderBitmap()));
}

void DravCfg::ShowLastSkinText() {
    const int type = m_choicePedType->GetSelection();
    if (!IsPedType(type)) {
        return;
    }
    const wxString text = wxString::FromUTF8(
        FormatLastSkinText(static_cast<PedType>(type), m_listSkins->GetSelection()));
    m_textLastSkin->Clear();
    m_textLastSkin->AppendText(text);
    // Appending leaves the view at the end; a long name would show only its tail.
    m_textLastSkin->ShowPosition(0);
    m_textLastSkin->SetToolTip(text);
}

void DravCfg::RestoreSkinSelection() {
    const SkinChoice stored = DecodeStoredSkin(ModSettings.LastSkin, ModSettings.LastSPSkin);
    m_choicePedType->SetSelection(static_cast<int>(stored.type));
    FillSkinList(m_listSkins, stored.type);
    m_listSkins->SetSelection(stored.position);
    ShowSkinPicture(GetSkinPictureNumber(stored.type, m_listSkins->GetSelection()));
}

void DravCfg::OnPedTypeChoice(wxCommandEvent& event) {
    const int selection = event.GetSelection();
    if (!IsPedType(selection)) {
        return;
    }
    const auto type = static_cast<PedType>(selection);
    FillSkinList(m_listSkins, type);
    m_listSkins->SetSelection(0);
    ShowSkinPicture(GetSkinPictureNumber(type, 0));
}

void DravCfg::OnSkinListSelect(wxCommandEvent& event) {
    // The ped type comes from the choice's position, never from its shown text, which is
    // in the user's language.
    const int selection = m_choicePedType->GetSelection();
    if (!IsPedType(selection) || static_cast<PedType>(selection) == PedType::Player) {
        return; // the player entry has no pictures to browse
    }
    ShowSkinPicture(GetSkinPictureNumber(static_cast<PedType>(selection), event.GetSelection()));
}

void DravCfg::OnAcceptSkin(wxCommandEvent& /*event*/) {
    LeavePage(m_panelSkin);
    ResizeAndCentre(m_panelMain, 600, 385);

    // While the window is faded out: the browsed skin becomes the accepted one, in memory
    // only; the save buttons write it.
    const int type = m_choicePedType->GetSelection();
    if (IsPedType(type)) {
        ShowLastSkinText();
        const StoredSkin accepted =
            EncodeSkinChoice(static_cast<PedType>(type), m_listSkins->GetSelection(),
                             StoredSkin{ModSettings.LastSkin, ModSettings.LastSPSkin});
        ModSettings.LastSkin = accepted.LastSkin;
        ModSettings.LastSPSkin = accepted.LastSPSkin;
    }

    EnterPage(m_panelMain);
    // Hidden again so the next opening of the page slides them in.
    m_bpButtonSkinPreview->Show(false);
    m_listSkins->Show(false);
}
