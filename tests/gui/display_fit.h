// Whether a shown page shows every control whole on the current display: each control lies
// inside its page and the page inside the window, no two controls of the page overlap, and
// each control has at least the size its content needs. Usable from any window test, for
// example after a translation or a scale change, and from the page tour tool (which needs no
// test framework; the window tests' ExpectPageFits is in gui_test_support.h).
#pragma once

#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// One line per fault found on the page's shown controls; empty when the page fits.
std::vector<std::string> DisplayFitProblems(wxWindow* page);

} // namespace guitest
