#include "todotracking.h"

#include "todo/meratodo.h"

namespace todotracking {
namespace {

// Lines an edit added or removed at most, for which stepping over them is cheaper
// than looking the text up: typing Enter or Backspace shifts every later item by one.
constexpr int kShortShift = 16;

// The line index the pass moves an item to whose old text `wanted` is no longer at
// `from`: the first match from `from` downward, else the last one above it; -1 when
// the text occurs nowhere. `knownAt` is a line known to hold the text (-1 if none is
// known), which spares the scan when the text occurs only there.
int nearestLine(const LineSnapshot &text, const QString &wanted, int from, int knownAt) {
    // Line `from` itself is known not to hold the text.
    if (knownAt > from && knownAt - from <= kShortShift)
        return text.findDown(wanted, from + 1); // found by knownAt at the latest
    const int occurrences = text.occurrences(wanted);
    if (occurrences == 0)
        return -1;
    if (occurrences == 1 && knownAt >= 0)
        return knownAt;
    const int below = text.findDown(wanted, from + 1);
    return below >= 0 ? below : text.findUp(wanted, from - 1);
}

} // namespace

void UpdateTodos(MERAToDo &store, LineSnapshot &snapshot, int lineCount,
                 const LineSnapshot::LineAt &lineAt) {
    const int oldCount = snapshot.count();
    const LineSnapshot::Replacement replaced = snapshot.catchUp(lineCount, lineAt);
    if (!replaced.changed)
        return; // the text is as it was: every item is in place
    // From here on the snapshot is the new text; the old one is the new text with
    // `replaced.removed` in place of new lines [head, newEnd).
    const LineSnapshot &now = snapshot;
    const int newCount = now.count();
    const int shift = replaced.newEnd - replaced.oldEnd;

    QList<MERAToDo::LineMove> moves;
    const int n = store.Count();
    for (int i = 0; i < n; ++i) {
        const int line = store.item(i).line;
        if (line < 1 || line > newCount || line > oldCount)
            continue;
        const int k = line - 1;
        if (k < replaced.head)
            continue; // before the change: same text, same place
        if (k >= replaced.oldEnd && shift == 0)
            continue; // after the change, which added or removed no line
        const int knownAt = k >= replaced.oldEnd ? k + shift : -1;
        const QString &oldText =
            knownAt >= 0 ? now.line(knownAt) : replaced.removed.at(k - replaced.head);
        if (now.line(k) == oldText)
            continue;
        const int found = nearestLine(now, oldText, k, knownAt);
        if (found >= 0)
            moves.append({i, found + 1});
    }
    store.moveTodos(moves);
}

} // namespace todotracking
