// Pointer entry and exit for controls that the toolkit gives no window of their own.
#pragma once

#include <memory>

class wxEventFilter;
class wxWindow;

// GTK delivers the pointer's crossing only to widgets that own a GDK window. Labels own none
// (the pointer crossing one never leaves its page's window), and a drop-down's crossing goes
// to the button inside it, never to the drop-down itself. wxWidgets does route the pointer's
// motion to such a control by its place, so the returned filter turns motion onto one of the
// top-level window's labels or drop-downs into the enter event it would get elsewhere, and
// motion anywhere else into its leave event. Keep it for as long as the window lives; nullptr
// where every control has a window of its own.
std::unique_ptr<wxEventFilter> ForwardWindowlessCrossing(wxWindow* topLevel);
