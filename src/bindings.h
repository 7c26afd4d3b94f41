// Which window, event type and handler belong together. The constructor connects these rows
// in order and the destructor disconnects them in the same order, so adding a row is the only
// way to add a binding.
#pragma once

#include <vector>

#include <wx/event.h>

struct Binding {
    int windowId; // the frame (1000), a control, or a timer id (1101, 1102)
    wxEventType eventType;
    wxObjectEventFunction handler;
    const char* handlerName; // for tests and diagnostics
};

const std::vector<Binding>& BindingTable();
