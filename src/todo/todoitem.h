#pragma once

#include <QString>

// One ToDo item of the open document.
struct TodoItem {
    QString desc;
    int line = 0;        // 1-based line of the document; values outside the text are kept
    quint8 priority = 1; // 0 low, 1 normal, 2 high
    bool done = false;
    bool operator==(const TodoItem &) const = default;
};
