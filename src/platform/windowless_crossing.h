// Pointer entry and exit for controls that the toolkit gives no window of their own.
#pragma once

#include <memory>

class wxEventFilter;
class wxWindow;

// GTK delivers the pointer's crossing only to widgets that own a GDK window. Labels own none
// (the pointer crossing one never leaves its page's window), and a drop-down's crossing goes
// to the button inside it, never to the drop-down itself. The returned filter watches the
// pointer's motion and crossings anywhere in the top-level window and, from where each says
// the pointer is, gives the window's labels and drop-downs the enter and leave events they
// would get elsewhere. Keep it for as long as the window lives; nullptr where every control
// has a window of its own.
std::unique_ptr<wxEventFilter> ForwardWindowlessCrossing(wxWindow* topLevel);
