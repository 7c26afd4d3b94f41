// The skin page: logo strip (cancel), title, help, ped type, skin list and preview (accept).
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "main_window.h"
#include "page_widgets.h"
#include "pictures.h"
#include "window_ids.h"

namespace {

// Created without a picture, which is then set scaled for the display and placed on the left. The
// buttons have no border.
wxBitmapButton* MakePictureButton(wxWindow* parent, int id, const wxBitmap& picture) {
    auto* button = new wxBitmapButton(parent, id, wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                                      wxBU_AUTODRAW | wxBORDER_NONE);
    button->SetBitmap(ScaledWithDisplay(picture), wxLEFT);
    return button;
}

} // namespace

void DravCfg::BuildSkinPage(wxBoxSizer* sizerFrame) {
    using namespace WindowId;
    // Built hidden, unlike the main page, so it stays out of view until a page change shows it.
    m_panelSkin = MakeHiddenPage(this, PanelSkin);
    wxPanel* page = m_panelSkin;
    auto* sizerSkin = new wxBoxSizer(wxHORIZONTAL);

    // The logo strip stands on the left, centred vertically, with a 5 DIP border.
    m_bpButtonSkinLogo = MakePictureButton(page, BpButtonSkinLogo, SkinStripBitmap());
    sizerSkin->Add(m_bpButtonSkinLogo, 0, wxALL | wxALIGN_CENTER, FromDIP(5));

    auto* sizerSkinCentre = new wxBoxSizer(wxVERTICAL);
    m_staticTextSkinTitle = MakeWhiteText(page, StaticTextSkinTitle, _("Skin Selection"),
                                          wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    // A 24-point fixed-width font. It replaces the font MakeWhiteText gave, so the minimum size
    // below has to be measured again.
    m_staticTextSkinTitle->SetFont(wxFont(24, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                                          wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    // The room for the title in its own font. GTK goes on measuring the old font until the
    // window is next drawn, so the text is measured here; the extra pixel covers the toolkit
    // rounding the text's width up where this measurement rounds it to the nearest.
    m_staticTextSkinTitle->SetMinSize(
        m_staticTextSkinTitle->GetTextExtent(m_staticTextSkinTitle->GetLabel()) + wxSize(1, 0));
    sizerSkinCentre->Add(m_staticTextSkinTitle, 0, wxTOP | wxEXPAND, FromDIP(5));
    m_staticTextSkinHelp =
        MakeWhiteText(page, StaticTextSkinHelp,
                      _("The Mod Sets this skin after loading the game, but\nit only works if "
                        "the option \"Set the Last Skin After\nLoading the Game\" is enabled. "
                        "Click on the image\nof the skin to accept, or click on the logo to "
                        "cancel"),
                      wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizerSkinCentre->Add(m_staticTextSkinHelp, 0, wxTOP | wxEXPAND, FromDIP(10));
    // A 40 DIP vertical gap between the help text and the ped type row.
    sizerSkinCentre->Add(0, FromDIP(40), 0, wxEXPAND, 5);

    auto* sizerSkinPedType = new wxBoxSizer(wxHORIZONTAL);
    m_staticTextPedType = MakeWhiteText(page, StaticTextPedType, _("Ped Type"), wxST_NO_AUTORESIZE);
    sizerSkinPedType->Add(m_staticTextPedType, 0, wxALL, FromDIP(5));
    // Index 0, "Player (CJ)", is the starting choice. It matches the list's single starting entry,
    // which tells that the player skin has nothing to show.
    const wxString pedTypes[] = {_("Player (CJ)"), _("Normal"), _("Special"),
                                 _("Nude Girlfriends")};
    m_choicePedType =
        new wxChoice(page, ChoicePedType, wxDefaultPosition, wxDefaultSize, 4, pedTypes);
    m_choicePedType->SetSelection(0);
    sizerSkinPedType->Add(m_choicePedType, 0, 0, 5);
    sizerSkinCentre->Add(sizerSkinPedType, 0, wxALIGN_CENTER, 5);
    sizerSkinCentre->Add(0, FromDIP(20), 0, 0, 5);

    m_staticTextSkinSelector = MakeWhiteText(page, StaticTextSkinSelector, _("Ped Skin Selector"),
                                             wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizerSkinCentre->Add(m_staticTextSkinSelector, 0, wxEXPAND, 5);
    // Single selection with a scroll bar always shown; the design height is 144.
    m_listSkins = new wxListBox(page, ListSkins, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                wxLB_SINGLE | wxLB_ALWAYS_SB);
    SetDesignSize(m_listSkins, wxSize(-1, 144));
    m_listSkins->Append(_("The Player Skin... Nothing to show here..."));
    // Hidden at first. wxRESERVE_SPACE_EVEN_IF_HIDDEN keeps its room in the layout, so showing it
    // later does not move the other controls.
    m_listSkins->Hide();
    sizerSkinCentre->Add(m_listSkins, 0, wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 5);
    sizerSkin->Add(sizerSkinCentre, 1, wxALIGN_CENTER, 5);

    // The placeholder picture gives the button its size, and so the room reserved while it is
    // hidden.
    m_bpButtonSkinPreview = MakePictureButton(page, BpButtonSkinPreview, PlaceholderBitmap());
    m_bpButtonSkinPreview->Hide();
    sizerSkin->Add(m_bpButtonSkinPreview, 0,
                   wxALL | wxALIGN_CENTER | wxRESERVE_SPACE_EVEN_IF_HIDDEN, FromDIP(5));

    // Proportion 1 with wxEXPAND lets this page take the frame's spare room, unlike the main
    // page's fixed minimum size.
    AddPageToFrame(sizerFrame, page, sizerSkin, 1, wxEXPAND);
}
