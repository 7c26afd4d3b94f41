/*
 * Builds the wxWidgets controls and page skeletons the pages share. Each control is sized through
 * SetDesignSize: at least its design size in device-independent pixels, scaled for the display,
 * and more when its content needs it. The Make functions create and style a control, and the Add
 * functions also put it into a sizer. BuildListPage combines them into a whole hidden settings
 * page. Callers pass base ids, and the builders derive further ids by adding offsets to them, so
 * those ids must be left free.
 */
#include "page_widgets.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "decimal_marks.h"
#include "pictures.h"

namespace {

// The one text colour MakeWhiteText and MakeWhiteCheck give their controls.
const wxColour White(255, 255, 255);

} // namespace

void SetDesignSize(wxWindow* control, const wxSize& design) {
    // Example at 150% scaling: a design of (70, 22) scales to (105, 33); with a best size of (120,
    // 28) the control gets (120, 33).
    const wxSize scaled = control->FromDIP(design);
    wxSize best = control->GetBestSize();
    // GTK's text field reports a best height that counts its text's offset inside the height
    // it was last given, and before the window is first shown it was given none. Its line of
    // text, the frame and a pixel of room above and below it is what it needs once shown.
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(control); text && text->IsSingleLine()) {
        best.y = std::max(best.y, text->GetCharHeight() + 4);
    }
    // A negative design value is passed on as -1 whatever the scaled value is, so the sizer and
    // toolkit choose that direction, as MakeDecimalSpin does for the height.
    control->SetInitialSize(wxSize(design.x < 0 ? -1 : std::max(scaled.x, best.x),
                                   design.y < 0 ? -1 : std::max(scaled.y, best.y)));
}

wxButton* MakeButton(wxWindow* parent, int id, const wxString& label, const wxSize& design,
                     long style) {
    // Exact fit: the button's best size is what its label needs rather than the toolkit's
    // standard button size, which is wider than several of the design's buttons.
    auto* button =
        new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, style | wxBU_EXACTFIT);
    // Sized only after creation, since the best size SetDesignSize compares against depends on the
    // label and style.
    SetDesignSize(button, design);
    return button;
}

wxStaticText* MakeWhiteText(wxWindow* parent, int id, const wxString& label, long style,
                            const wxSize& size) {
    auto* text = new wxStaticText(parent, id, label, wxDefaultPosition, size, style);
    // Wrap(-1) switches wrapping off, so the label keeps its lines as written and its best size is
    // their natural width.
    text->Wrap(-1);
    text->SetForegroundColour(White);
    // Such a text does not grow with SetLabel, so its minimum is pinned to the first label's best
    // size; a later, longer label is cut rather than resizing the page.
    if (style & wxST_NO_AUTORESIZE) {
        text->SetMinSize(text->GetBestSize());
    }
    return text;
}

wxCheckBox* MakeWhiteCheck(wxWindow* parent, int id, const wxString& label) {
    auto* check = new wxCheckBox(parent, id, label);
    // Every check starts ticked until something sets its value.
    check->SetValue(true);
    check->SetForegroundColour(White);
    return check;
}

wxStaticLine* AddLine(wxWindow* parent, wxSizer* sizer, int id, long style, int flag, int border) {
    auto* line = new wxStaticLine(parent, id, wxDefaultPosition, wxDefaultSize, style);
    // Proportion 0 gives the line only its own thickness along the sizer's direction; the default
    // wxEXPAND stretches it across.
    sizer->Add(line, 0, flag, border);
    return line;
}

wxCheckBox* AddWhiteCheck(wxWindow* parent, wxSizer* sizer, int id, const wxString& label) {
    wxCheckBox* check = MakeWhiteCheck(parent, id, label);
    // This border is scaled, unlike the raw 5 pixels AddLine uses by default.
    sizer->Add(check, 0, wxALL, parent->FromDIP(5));
    return check;
}

wxSpinCtrlDouble* MakeDecimalSpin(wxWindow* parent, int id, long style, int width, double min,
                                  double max, double initial, double increment) {
    auto* spin = new wxSpinCtrlDouble(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      style, min, max, initial, increment);
    spin->SetDigits(1);
    // Binds the key and paste handlers that turn either '.' or ',' into the field's own decimal
    // mark.
    AcceptEitherDecimalMark(spin);
    // After SetDigits, so that the best size allows for the decimal.
    SetDesignSize(spin, wxSize(width, -1));
    return spin;
}

wxPanel* MakeHiddenPage(wxWindow* frame, int id) {
    auto* page = new wxPanel(frame, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // Created hidden; the page stays out of view until something shows it.
    page->Hide();
    return page;
}

void AddPageToFrame(wxSizer* frameSizer, wxPanel* page, wxSizer* pageSizer, int proportion,
                    int flag) {
    // SetSizer hands the page sizer to the page; laying out and fitting size the panel to its
    // content before it joins the frame's sizer, where its border of 5 is raw pixels, not scaled.
    page->SetSizer(pageSizer);
    page->Layout();
    pageSizer->Fit(page);
    frameSizer->Add(page, proportion, flag, 5);
}

wxStaticText* AddLabelledRow(wxWindow* page, wxSizer* list, int labelId, const wxString& label,
                             int controlFlag, int rowFlag,
                             const std::function<wxWindow*(int id)>& make) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* text = MakeWhiteText(page, labelId, label);
    row->Add(text, 1, wxLEFT | wxALIGN_CENTER, page->FromDIP(5));
    // make runs only after the label exists, so the control is made second and gets labelId + 1;
    // proportion 0 keeps it at its own width while the label takes the rest.
    row->Add(make(labelId + 1), 0, controlFlag, page->FromDIP(2));
    list->Add(row, 0, rowFlag, page->FromDIP(5));
    return text;
}

void BuildListPage(wxWindow* frame, wxSizer* frameSizer, const ListPageParts& parts, int panelId,
                   int dividerId, const wxBitmap& banner, const wxString& title,
                   const ListPageLayout& layout,
                   const std::function<void(wxWindow* page, wxSizer* list)>& fillList) {
    // Each part is written through the caller's pointer as it is made, so the caller's members
    // hold every window once the function returns.
    wxPanel* page = *parts.panel = MakeHiddenPage(frame, panelId);
    const int border = page->FromDIP(5);
    auto* sizerPage = new wxBoxSizer(wxVERTICAL);
    *parts.banner = new wxStaticBitmap(page, panelId + 1, ScaledWithDisplay(banner));
    sizerPage->Add(*parts.banner, 0, wxALIGN_CENTER, 5);
    *parts.headLine = AddLine(page, sizerPage, panelId + 2, wxLI_HORIZONTAL);

    auto* sizerColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* sizerList = new wxBoxSizer(wxVERTICAL);
    // fillList runs between the head line and the divider, so any ids the rows take should lie
    // between panelId + 2 and dividerId.
    fillList(page, sizerList);
    sizerColumns->Add(sizerList, layout.listProportion, layout.listFlag, border);
    *parts.divider =
        AddLine(page, sizerColumns, dividerId, wxLI_VERTICAL, layout.dividerFlag, border);

    auto* sizerSide = new wxBoxSizer(wxVERTICAL);
    *parts.title =
        MakeWhiteText(page, dividerId + 1, title, wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    // Proportion 1 gives the title the side column's spare height, which pushes the buttons to its
    // bottom.
    sizerSide->Add(*parts.title, 1, wxALL | wxEXPAND, page->FromDIP(layout.titleBorder));
    auto* sizerButtons = new wxBoxSizer(wxHORIZONTAL);
    *parts.save = MakeButton(page, dividerId + 2, _("Save"), wxSize(70, 22));
    sizerButtons->Add(*parts.save, 0, 0, 5);
    *parts.saveClose = MakeButton(page, dividerId + 3, _("Save and Close"), wxSize(90, 22));
    sizerButtons->Add(*parts.saveClose, 0, 0, 5);
    *parts.close = MakeButton(page, dividerId + 4, _("Close"), wxSize(70, 22));
    sizerButtons->Add(*parts.close, 0, 0, 5);
    sizerSide->Add(sizerButtons, 0, wxALIGN_CENTER, 5);
    sizerColumns->Add(sizerSide, layout.sideProportion, layout.sideFlag, border);
    sizerPage->Add(sizerColumns, layout.columnsProportion, wxEXPAND, 5);

    // Proportion 0 gives the page no share of the frame's spare height; wxFIXED_MINSIZE keeps its
    // minimum at the size it was fitted to.
    AddPageToFrame(frameSizer, page, sizerPage, 0, wxEXPAND | wxFIXED_MINSIZE);
}
