// The skin page: the logo strip (cancel), title, help, ped type, skin list and preview
// (accept). It browses the catalogue; a click on the preview makes the browsed skin the one
// the record holds, a click on the logo goes back to it.
#pragma once

#include <functional>

#include "pages/page.h"

class wxBitmapButton;
class wxChoice;
class wxListBox;

class SkinPage : public Page {
public:
    // lastSkinChanged is told the text of the skin accepted, for the main page's "Last Skin ID".
    SkinPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings,
             std::function<void(const wxString&)> lastSkinChanged);
    // The ids the page takes: its own and its eight controls'.
    static constexpr int IdCount() { return 9; }
    // "Last Skin ID" for the skin the record holds, as the page shows it once filled.
    static wxString RecordSkinText(const ModSettingsRecord& record);
    // Whether these settings (keys) include those that store the skin.
    static bool NamesStoredSkin(const std::vector<std::string>& keys);

    wxSize DesignSize() const override;
    std::vector<wxWindow*> DragSurfaces() const override;
    int FrameProportion() const override { return 1; }
    int FrameFlags() const override { return wxEXPAND; }
    // The selector follows the record's skin, and "Last Skin ID" shows it.
    void FillFromRecord() override;
    // While the page is shown the skin being browsed stays; "Last Skin ID" follows the record.
    void FillSettings(const std::vector<std::string>& keys) override;
    void BeforeEnter() override;
    void AfterEnter() override;

    // The text of the skin the selector shows, as "Last Skin ID" shows it (empty if none).
    wxString SelectedSkinText() const;
    // Shows the picture of that number in the preview (the placeholder when there is none).
    void ShowSkinPicture(int pictureNumber);

    wxBitmapButton* Logo() const { return m_logo; }
    wxStaticText* Heading() const { return m_heading; }
    wxStaticText* HelpLine() const { return m_help; }
    wxChoice* PedTypeChoice() const { return m_pedType; }
    wxListBox* SkinList() const { return m_skins; }
    wxBitmapButton* Preview() const { return m_preview; }

private:
    void RestoreSkinSelection();
    // Hidden again so that the next opening of the page slides them in.
    void HideSlidingParts();
    void OnPedTypeChoice(wxCommandEvent& event);
    void OnSkinListSelect(wxCommandEvent& event);
    void OnAccept(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    std::function<void(const wxString&)> m_lastSkinChanged;
    wxBitmapButton* m_logo = nullptr;
    wxStaticText* m_heading = nullptr;
    wxStaticText* m_help = nullptr;
    wxChoice* m_pedType = nullptr;
    wxListBox* m_skins = nullptr;
    wxBitmapButton* m_preview = nullptr;
};
