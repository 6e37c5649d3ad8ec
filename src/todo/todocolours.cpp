/*
 * Turns item priorities into the text and background colours an editor line is drawn with.
 * `forStore` walks the store once, keyed by line, and `Cache` keeps the last map. It rebuilds only
 * when it is asked about a different store or the store's revision has moved.
 */
#include "todocolours.h"

#include "todo/meratodo.h"

namespace todocolours {

LineColours forPriority(int priority) {
    static const LineColours low{QColor(0x00, 0x80, 0x00), QColor(0xEA, 0xEE, 0xEA)};
    static const LineColours normal{QColor(0x7C, 0x95, 0xAD), QColor(0xE7, 0xEB, 0xEF)};
    static const LineColours high{QColor(0xFF, 0x57, 0x06), QColor(0xFD, 0xFD, 0xDB)};
    return priority == 0 ? low : priority == 2 ? high : normal;
}

QHash<int, LineColours> forStore(const MERAToDo &store) {
    QHash<int, LineColours> colours;
    colours.reserve(store.Count());
    for (int i = 0; i < store.Count(); ++i) {
        const TodoItem &item = store.item(i);
        // Items whose line is 0 or below are not tied to an editor line, so they colour nothing.
        if (item.line >= 1)
            colours.insert(item.line, forPriority(item.priority));
    }
    return colours;
}

const QHash<int, LineColours> &Cache::of(const MERAToDo &store) {
    // The pointer is checked as well as the revision, because a second store can hold the same
    // revision number.
    if (m_store != &store || m_revision != store.revision()) {
        m_colours = forStore(store);
        m_store = &store;
        m_revision = store.revision();
    }
    return m_colours;
}

} // namespace todocolours
