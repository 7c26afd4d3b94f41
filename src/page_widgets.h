// Small builders for the controls and the page skeletons the pages share.
#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxBitmap;
class wxButton;
class wxCheckBox;
class wxPanel;
class wxSizer;
class wxSpinCtrlDouble;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxWindow;

// Gives the control its design size (device-independent pixels) scaled for the display, or
// more where its content needs it, so nothing is cut at any scale or with any font; -1 leaves
// that direction to the toolkit.
void SetDesignSize(wxWindow* control, const wxSize& design);
// A button of at least the design size, larger only when its label needs it.
wxButton* MakeButton(wxWindow* parent, int id, const wxString& label, const wxSize& design,
                     long style = 0);
// White text with wrapping switched off. A text that does not resize itself keeps the room
// its first label needs, so a longer status text later neither widens nor narrows the page.
wxStaticText* MakeWhiteText(wxWindow* parent, int id, const wxString& label, long style = 0,
                            const wxSize& size = wxDefaultSize);
// Ticked, white check box.
wxCheckBox* MakeWhiteCheck(wxWindow* parent, int id, const wxString& label);
// A line added to the sizer, by default stretched across it.
wxStaticLine* AddLine(wxWindow* parent, wxSizer* sizer, int id, long style, int flag = wxEXPAND,
                      int border = 5);
// A white check box added to the sizer with the pages' usual 5-pixel border all round.
wxCheckBox* AddWhiteCheck(wxWindow* parent, wxSizer* sizer, int id, const wxString& label);
// Decimal spin field showing one digit, at least the design width.
wxSpinCtrlDouble* MakeDecimalSpin(wxWindow* parent, int id, long style, int width, double min,
                                  double max, double initial, double increment);

// A page of the frame: a panel that tab moves through, hidden until the page is entered.
wxPanel* MakeHiddenPage(wxWindow* frame, int id);
// Gives the page its sizer, fits the page to it and adds the page to the frame's sizer.
void AddPageToFrame(wxSizer* frameSizer, wxPanel* page, wxSizer* pageSizer, int proportion,
                    int flag);

// A row of a page's list: a white label taking the spare width, then the control that `make`
// creates with the id it is given, the label's plus one (ids follow creation order). The
// control goes in with controlFlag and a 2-pixel border, the row into the list with rowFlag
// and 5 pixels. Returns the label.
wxStaticText* AddLabelledRow(wxWindow* page, wxSizer* list, int labelId, const wxString& label,
                             int controlFlag, int rowFlag,
                             const std::function<wxWindow*(int id)>& make);

// Where a list page keeps its parts (the window's members).
struct ListPageParts {
    wxPanel** panel;
    wxStaticBitmap** banner;
    wxStaticLine** headLine;
    wxStaticLine** divider;
    wxStaticText** title;
    wxButton** save;
    wxButton** saveClose;
    wxButton** close;
};
// How a list page's columns share its width, and their sizer flags; borders are 5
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
// Builds a hidden page of settings in a list, and adds it to the frame's sizer:
//   banner
//   line
//   list | divider | title
//        |         | Save, Save and Close, Close
// fillList adds the list's rows. Window ids follow creation order: the panel, the banner and
// the line under it take panelId and the two next, the list's controls come next, then the
// divider, the title and the buttons take dividerId and the four next.
void BuildListPage(wxWindow* frame, wxSizer* frameSizer, const ListPageParts& parts, int panelId,
                   int dividerId, const wxBitmap& banner, const wxString& title,
                   const ListPageLayout& layout,
                   const std::function<void(wxWindow* page, wxSizer* list)>& fillList);
