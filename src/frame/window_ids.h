// The window's ids. Outside tools (screen readers' scripts, the tests that drive the Windows
// build) find controls by them, so they follow one rule: the frame is 1000, every control
// takes the next id in the order main, keys, other options and skin page, each page's controls
// in their creation order, and the two timers the two ids after the last control (the settings
// file watch's timers follow them). The pages after the main page are built when first opened,
// in any order, from ids set aside for them, so a control's id never depends on which page the
// user opened first.
#pragma once

#include <climits>

#include <wx/debug.h>

namespace WindowId {
enum : int {
    Frame = 1000,
    FirstControl = 1001,
};
} // namespace WindowId

// Hands out ids in creation order. Every control a page creates, and then each timer, takes
// Next() as its id; nothing else gives out ids, so none is ever typed by hand.
class IdSequence {
public:
    IdSequence() = default;

    int Next() {
        wxASSERT_MSG(m_next < m_end, "a page made more windows than it set ids aside for");
        return m_next++;
    }
    // The next `count` ids as a sequence of their own, for windows made later.
    IdSequence SetAside(int count) {
        const IdSequence aside(m_next, m_next + count);
        m_next += count;
        return aside;
    }

private:
    IdSequence(int first, int end) : m_next(first), m_end(end) {}

    int m_next = WindowId::FirstControl;
    int m_end = INT_MAX;
};
