// A page of settings in a list beside its title and buttons: the keys and flight pages.
//   banner
//   line
//   list | divider | title
//        |         | Save, Save and Close, Close
// Its "Save and Close" keeps the list's values in the settings record (a save writes them)
// and "Close" puts the list back to the record; both return to the main page.
#pragma once

#include <functional>

#include "pages/page.h"

class wxBitmap;
class wxButton;
class wxSizer;
class wxStaticBitmap;

// How the columns share the page's width, and their sizer flags; borders are 5
// device-independent pixels but the title's.
struct ListPageLayout {
    int listProportion;
    int listFlag;
    int dividerFlag;
    int titleBorder;
    int sideProportion;
    int sideFlag;
    int columnsProportion;
};

class ListPage : public Page {
public:
    std::vector<wxWindow*> DragSurfaces() const override;
    void FillFromRecord() override;
    // A control the user changed since the page was filled or its values kept is left as it
    // is: its edit is still the user's to keep or drop.
    void FillSettings(const std::vector<std::string>& keys) override;

protected:
    // The ids the page takes besides its rows': one for each of its own windows.
    static int OwnIdCount();

    using Page::Page;
    // Builds the page in creation order; fillList adds the list's rows.
    void Build(const wxBitmap& banner, const char* title, const ListPageLayout& layout,
               const std::function<void(wxSizer* list)>& fillList);
    // A row of the list: a white label taking the spare width, then the control that `make`
    // creates (after the label, so with the next id). The control goes in with controlFlag
    // and a 2-pixel border, the row into the list with rowFlag and 5 pixels. Returns the label.
    wxStaticText* AddLabelledRow(wxSizer* list, const char* label, int controlFlag, int rowFlag,
                                 const std::function<wxWindow*()>& make);

private:
    // The controls' values as the page last showed the record's: what "Close" puts back.
    void RememberShownValues();
    void OnSaveAndClose(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    wxStaticBitmap* m_banner = nullptr;
    wxButton* m_save = nullptr;
    wxButton* m_saveAndClose = nullptr;
    wxButton* m_close = nullptr;
    std::vector<std::string> m_shownValues; // by the place of the control in SettingControls()
};
