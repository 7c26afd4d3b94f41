/*
 * Drives the X pointer through XTest on a display connection the object opens at construction and
 * closes at destruction. Each method queues fake events stamped CurrentTime and ends with a single
 * XSync, so the server has handled the whole batch before the call returns.
 */
#include "pointer_burst.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace guitest {

namespace {
Display* Dpy(void* display) {
    return static_cast<Display*>(display);
}
} // namespace

PointerBurst::PointerBurst() : m_display(XOpenDisplay(nullptr)) {}

PointerBurst::~PointerBurst() {
    if (m_display != nullptr) {
        XCloseDisplay(Dpy(m_display));
    }
}

void PointerBurst::Button(bool down) {
    XTestFakeButtonEvent(Dpy(m_display), 1, down ? True : False, CurrentTime);
    XSync(Dpy(m_display), False);
}

void PointerBurst::Moves(const std::vector<std::pair<int, int>>& path) {
    for (const auto& [x, y] : path) {
        XTestFakeMotionEvent(Dpy(m_display), -1, x, y, CurrentTime);
    }
    XSync(Dpy(m_display), False);
}

void PointerBurst::TouchDrag(const std::vector<std::pair<int, int>>& path) {
    bool pressed = false;
    for (const auto& [x, y] : path) {
        XTestFakeMotionEvent(Dpy(m_display), -1, x, y, CurrentTime);
        // The press follows only the first move, so it lands at the path's first place; later
        // moves drag with the button held, and nothing releases it.
        if (!pressed) {
            XTestFakeButtonEvent(Dpy(m_display), 1, True, CurrentTime);
            pressed = true;
        }
    }
    XSync(Dpy(m_display), False);
}

} // namespace guitest
