#include "linesnapshot.h"

void LineSnapshot::renew(const QStringList &lines) {
    m_lines = lines;
    m_counts.clear();
    m_counts.reserve(m_lines.size());
    for (const QString &text : std::as_const(m_lines))
        countIn(text);
    m_changes.reset();
}

void LineSnapshot::countOut(const QString &text) {
    const auto it = m_counts.find(text);
    if (it == m_counts.end())
        return;
    if (--it.value() <= 0)
        m_counts.erase(it);
}

LineSnapshot::Replacement LineSnapshot::catchUp(int lineCount, const LineAt &lineAt) {
    Replacement replaced;
    if (!m_changes.any())
        return replaced;
    const ChangedLines::Region region = m_changes.region(count(), lineCount);
    m_changes.reset();
    replaced.changed = true;
    replaced.head = region.head;
    replaced.oldEnd = region.oldEnd;
    replaced.newEnd = region.newEnd;

    const int oldLength = region.oldEnd - region.head;
    const int newLength = region.newEnd - region.head;
    replaced.removed = m_lines.mid(region.head, oldLength);
    for (const QString &text : std::as_const(replaced.removed))
        countOut(text);

    // Make room (or close up) at the start of the stretch, then fill it in place. At
    // the top of the text the list grows and shrinks at its front without moving the
    // rest; elsewhere the lines after the stretch move once.
    if (newLength > oldLength)
        m_lines.insert(region.head, newLength - oldLength, QString());
    else if (newLength < oldLength)
        m_lines.remove(region.head, oldLength - newLength);
    for (int i = region.head; i < region.newEnd; ++i) {
        m_lines[i] = lineAt(i);
        countIn(m_lines[i]);
    }
    return replaced;
}

int LineSnapshot::findDown(const QString &text, int from) const {
    for (int j = std::max(0, from); j < count(); ++j) {
        if (m_lines[j] == text)
            return j;
    }
    return -1;
}

int LineSnapshot::findUp(const QString &text, int from) const {
    for (int j = std::min(from, count() - 1); j >= 0; --j) {
        if (m_lines[j] == text)
            return j;
    }
    return -1;
}
