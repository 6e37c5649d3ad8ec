#pragma once

#include <algorithm>
#include <climits>

// Remembers which stretch of a text's lines may have changed since a reference
// moment, from the editor's reports of each change. Everything before the stretch
// and after it is known to be unchanged, so whoever keeps a copy of the lines (or
// state attached to them) only has to look at the stretch instead of the whole text.
class ChangedLines {
public:
    // Lines `first` to `last` (0-based, of the text as it is now) may differ from
    // before the change; the text now has `lineCount` lines.
    void note(int first, int last, int lineCount) {
        m_any = true;
        m_head = std::min(m_head, std::max(0, first));
        m_tail = std::min(m_tail, std::max(0, lineCount - 1 - last));
    }

    void reset() {
        m_any = false;
        m_head = INT_MAX;
        m_tail = INT_MAX;
    }

    bool any() const { return m_any; }

    // Old lines [head, oldEnd) were replaced by new lines [head, newEnd); the lines
    // before head are the same in both, and old line i >= oldEnd is new line
    // i + (newEnd - oldEnd).
    struct Region {
        int head = 0;
        int oldEnd = 0;
        int newEnd = 0;
    };
    Region region(int oldCount, int newCount) const {
        if (!m_any)
            return {oldCount, oldCount, newCount};
        const int head = std::min({m_head, oldCount, newCount});
        const int tail = std::min({m_tail, oldCount - head, newCount - head});
        return {head, oldCount - tail, newCount - tail};
    }

private:
    bool m_any = false;
    int m_head = INT_MAX; // lines before this one are unchanged
    int m_tail = INT_MAX; // this many lines at the end are unchanged
};
