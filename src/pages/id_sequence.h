// Hands out window ids in creation order. The frame starts one sequence; each page's controls,
// the frame's timers and the settings file watch's timers take their ids from it (pages built
// later from a part of it set aside for them), so no id is ever typed by hand.
#pragma once

#include <climits>

#include <wx/debug.h>

class IdSequence {
public:
    // An empty sequence, to be replaced by one set aside.
    IdSequence() = default;
    // The ids from `first` on.
    explicit IdSequence(int first) : m_next(first), m_end(INT_MAX) {}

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

    int m_next = 0;
    int m_end = 0;
};
