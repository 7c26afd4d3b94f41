// The main options page: banner, title, two boxed columns of switches and the footer. Its
// controls are the live values of their settings: a save takes them from here.
#pragma once

#include <span>

#include "pages/page.h"

class wxBoxSizer;
class wxButton;
class wxStaticLine;
class wxStaticBitmap;
class wxTextCtrl;

// A row of the page's check boxes (main_page.cpp holds the tables).
struct MainPageCheck;

class MainPage : public Page {
public:
    MainPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings);

    wxSize DesignSize() const override;
    std::vector<wxWindow*> DragSurfaces() const override;

    // "Last Skin ID" shows the skin the record holds.
    void FillFromRecord() override;
    void FillSettings(const std::vector<std::string>& keys) override;

private:
    // A box drawn with lines around a column: a vertical line on each side, a horizontal one
    // on top, and under each row the line its row adds.
    struct LineBox {
        wxBoxSizer* frame;
        wxBoxSizer* column;
        wxStaticLine* left = nullptr;
    };
    // A row set in under the checks above it: a gap, a vertical line, a gap and a white
    // label; the caller adds the row's control.
    struct IndentedRow {
        wxBoxSizer* sizer;
        wxStaticText* label;
    };
    void AddChecks(wxSizer* sizer, std::span<const MainPageCheck> rows);
    // The box's left line and its top one; closing it adds the right line.
    LineBox OpenLineBox();
    void CloseLineBox(const LineBox& box, wxSizer* into);
    IndentedRow MakeIndentedRow(const wxString& label);
    void BuildLeftColumn(wxSizer* columns);
    void BuildRightColumn(wxSizer* columns);
    void BuildFooter(wxSizer* page);
    // The title line keeps room for the longest of the page's help texts, one line each.
    void MakeRoomForHelpTexts();
    // "Last Skin ID": the record's skin, shown from its start, and as a tooltip.
    void ShowLastSkin();
    // Asks whether to open the author's profile page, and opens it.
    void OnCredits(wxCommandEvent& event);
    void OnTogglePresentation(wxMouseEvent& event);

    wxStaticBitmap* m_banner = nullptr;
    wxButton* m_setKeys = nullptr;
    wxButton* m_more = nullptr;
    wxTextCtrl* m_lastSkin = nullptr;
    wxButton* m_selectSkin = nullptr;
    wxButton* m_credits = nullptr;
    wxButton* m_save = nullptr;
    wxButton* m_saveAndClose = nullptr;
    wxButton* m_close = nullptr;
};
