#pragma once

#include "document/linecolours.h"

#include <QHash>

class MERAToDo;

namespace todocolours {

// Low: dark green on grey-green; normal: grey-blue on light grey-blue; high:
// orange-red on light yellow. Priorities without a word of their own count as normal.
LineColours forPriority(int priority);

// The colours of every line that carries an item (1-based line -> colours). When
// several items share a line, the last of them in store order decides; the done flag
// plays no part.
QHash<int, LineColours> forStore(const MERAToDo &store);

// forStore, rebuilt only when the store has changed since the last call, so that an
// editor given the same map again can tell at once that nothing is new.
class Cache {
public:
    const QHash<int, LineColours> &of(const MERAToDo &store);

private:
    const MERAToDo *m_store = nullptr;
    quint64 m_revision = 0;
    QHash<int, LineColours> m_colours;
};

} // namespace todocolours
