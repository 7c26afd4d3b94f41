// The skin page: the logo strip (cancel), title, help, ped type, skin list and preview
// (accept). It browses the catalogue; a click on the preview makes the browsed skin the one
// the record holds, a click on the logo goes back to it.
#pragma once

#include "pages/page.h"

class wxBitmapButton;
class wxChoice;
class wxListBox;

class SkinPage : public Page {
public:
    SkinPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings);
    // The ids the page takes: one for each of its windows.
    static int IdCount();

    wxSize DesignSize() const override;
    std::vector<wxWindow*> DragSurfaces() const override;
    int FrameProportion() const override { return 1; }
    int FrameFlags() const override { return wxEXPAND; }
    // The selector follows the record's skin.
    void FillFromRecord() override;
    // While the page is shown the skin being browsed stays.
    void FillSettings(const std::vector<std::string>& keys) override;
    void BeforeEnter() override;
    void AfterEnter() override;

    // Shows the picture of that number in the preview (the placeholder when there is none).
    void ShowSkinPicture(int pictureNumber);

private:
    void RestoreSkinSelection();
    // Hidden again so that the next opening of the page slides them in.
    void HideSlidingParts();
    void OnPedTypeChoice(wxCommandEvent& event);
    void OnSkinListSelect(wxCommandEvent& event);
    void OnAccept(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxBitmapButton* m_logo = nullptr;
    wxStaticText* m_heading = nullptr;
    wxStaticText* m_help = nullptr;
    wxChoice* m_pedType = nullptr;
    wxListBox* m_skins = nullptr;
    wxBitmapButton* m_preview = nullptr;
};
