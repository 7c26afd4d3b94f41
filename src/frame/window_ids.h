// The window's ids. Outside tools (screen readers' scripts, the tests that drive the Windows
// build) find controls by them, so they follow one rule: the frame is 1000, every control
// takes the next id in the order main, keys, other options and skin page, each page's controls
// in their creation order, and the two timers the two ids after the last control (the settings
// file watch's timers follow them). The pages after the main page are built when first opened,
// in any order, from ids set aside for them, so a control's id never depends on which page the
// user opened first.
#pragma once

namespace WindowId {
enum : int {
    Frame = 1000,
    FirstControl = 1001,
};
} // namespace WindowId
