/*
 * Checks a page's layout by geometry alone. The page's rectangle is compared with its top-level
 * window's client area. Each shown child is compared with the page's client area, with its freshly
 * measured best size and with every other shown child. Describe and Format turn controls and
 * rectangles into readable fault lines. The only thing changed on the page is each control's
 * cached best size.
 */
#include "display_fit.h"

#include <wx/toplevel.h>
#include <wx/window.h>

namespace guitest {

namespace {

// Class name, id and the label's first line, e.g. `wxButton 5 "Close"`. Controls without a label
// get no quoted part.
std::string Describe(const wxWindow* control) {
    std::string text = wxString(control->GetClassInfo()->GetClassName()).utf8_string() + " " +
                       std::to_string(control->GetId());
    const wxString label = control->GetLabel();
    if (!label.empty()) {
        text += " \"" + label.BeforeFirst('\n').utf8_string() + "\"";
    }
    return text;
}

// Written as width x height + x + y, so a 75x23 rectangle at (10,4) reads "75x23+10+4".
std::string Format(const wxRect& rect) {
    return std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
           std::to_string(rect.x) + "+" + std::to_string(rect.y);
}

} // namespace

std::vector<std::string> DisplayFitProblems(wxWindow* page) {
    std::vector<std::string> problems;
    const wxWindow* window = wxGetTopLevelParent(page);
    const wxRect windowArea(wxPoint(0, 0), window->GetClientSize());
    if (!windowArea.Contains(page->GetRect())) {
        problems.push_back("the page (" + Format(page->GetRect()) +
                           ") reaches beyond its window (" + Format(windowArea) + ")");
    }
    const wxRect pageArea(wxPoint(0, 0), page->GetClientSize());
    std::vector<wxWindow*> shown;
    // Only direct children are checked. Hidden ones are skipped for every test, overlap included.
    for (wxWindow* control : page->GetChildren()) {
        if (!control->IsShown()) {
            continue;
        }
        shown.push_back(control);
        const wxRect rect = control->GetRect();
        if (!pageArea.Contains(rect)) {
            problems.push_back(Describe(control) + " at " + Format(rect) +
                               " reaches beyond its page (" + Format(pageArea) + ")");
        }
        // A control smaller than its best size cuts its text, picture or frame. Measured
        // afresh: a size cached before a font change would hide the cut.
        control->InvalidateBestSize();
        const wxSize best = control->GetBestSize();
        if (rect.width < best.x || rect.height < best.y) {
            problems.push_back(Describe(control) + " is " + std::to_string(rect.width) + "x" +
                               std::to_string(rect.height) + ", needs " + std::to_string(best.x) +
                               "x" + std::to_string(best.y));
        }
    }
    // Compares each pair of shown controls once. Rectangles that only touch along an edge do not
    // count as overlapping.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->GetRect().Intersects(shown[j]->GetRect())) {
                problems.push_back(Describe(shown[i]) + " at " + Format(shown[i]->GetRect()) +
                                   " overlaps " + Describe(shown[j]) + " at " +
                                   Format(shown[j]->GetRect()));
            }
        }
    }
    return problems;
}

} // namespace guitest
