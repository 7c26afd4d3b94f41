// The window's ids. Outside tools (screen readers' scripts, the tests that drive the Windows
// build) find controls by them, so they follow one rule: the frame is 1000, every control
// takes the next id in creation order, and the two timers the two ids after the last control
// (the settings file watch's timers follow them).
#pragma once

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
    int Next() { return m_next++; }

private:
    int m_next = WindowId::FirstControl;
};
