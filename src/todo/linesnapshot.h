#pragma once

#include "document/changedlines.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// `OrgSource`: the editor's lines as they were at the end of the last ToDo tracking
// pass, the "before" side the pass compares the text with.
//
// The editor reports each change (which lines it touched), and the snapshot is
// brought level with the text by copying only the stretch that may have changed;
// the result is the same as copying the whole text, at the cost of the edit instead
// of the document. It also counts how often each line text occurs, so that looking
// for a line that occurs nowhere, or only once, costs no scan.
class LineSnapshot {
public:
    using LineAt = std::function<QString(int index)>;

    const QStringList &lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    const QString &line(int index) const { return m_lines.at(index); }

    // Replaces the whole snapshot, as New and Open do; forgets the reported changes.
    void renew(const QStringList &lines);

    // The editor changed lines [first, last] of the text as it is now, which has
    // `lineCount` lines (the count may include the empty last line of an empty text).
    void noteChange(int first, int last, int lineCount) { m_changes.note(first, last, lineCount); }
    bool hasChanges() const { return m_changes.any(); }

    // What a catch-up replaced: old lines [head, oldEnd) became new lines
    // [head, newEnd); `removed` holds the old ones.
    struct Replacement {
        bool changed = false;
        int head = 0;
        int oldEnd = 0;
        int newEnd = 0;
        QStringList removed;
    };
    // Brings the snapshot level with a text of `lineCount` lines, reading from
    // `lineAt` only the lines that may have changed since the last catch-up or renewal.
    Replacement catchUp(int lineCount, const LineAt &lineAt);

    // How many lines hold exactly `text`.
    int occurrences(const QString &text) const { return m_counts.value(text); }
    // The first index >= from holding `text`, or -1.
    int findDown(const QString &text, int from) const;
    // The last index <= from holding `text`, or -1.
    int findUp(const QString &text, int from) const;

private:
    void countIn(const QString &text) { ++m_counts[text]; }
    void countOut(const QString &text);

    QStringList m_lines;
    QHash<QString, int> m_counts;
    ChangedLines m_changes;
};
