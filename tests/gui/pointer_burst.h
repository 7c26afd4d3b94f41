// The pointer as a fast hand on a busy machine moves it: XTest events sent one after another
// on a display connection of their own, with no pause and no event handling in between, so
// the program finds the whole burst waiting at once. (Kept apart from the tests: Xlib's
// macros clash with GoogleTest's names.)
#pragma once

#include <utility>
#include <vector>

namespace guitest {

class PointerBurst {
public:
    PointerBurst();
    ~PointerBurst();
    PointerBurst(const PointerBurst&) = delete;
    PointerBurst& operator=(const PointerBurst&) = delete;

    bool Ready() const { return m_display != nullptr; }
    // The left button.
    void Button(bool down);
    // Screen positions, sent as one burst.
    void Moves(const std::vector<std::pair<int, int>>& path);
    // A finger put down on the screen and moved: the pointer jumps to the path's first place,
    // the left button goes down there in the same instant, and the pointer follows the rest
    // of the path, all in one burst. The button stays down.
    void TouchDrag(const std::vector<std::pair<int, int>>& path);

private:
    void* m_display;
};

} // namespace guitest
