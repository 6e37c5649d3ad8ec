#pragma once

#include "todo/meratodo.h"

#include <QStringList>

// The tracking pass written the plain way: every item read through GetTodo, the
// whole text searched, every move saved on its own, the snapshot copied whole.
// The real pass must give the same items and the same snapshot.
inline void referenceUpdateTodos(MERAToDo &store, QStringList &orgSource,
                                 const QStringList &editor) {
    const int n = store.Count();
    for (int i = 0; i < n; ++i) {
        QString desc;
        int line = 0;
        quint8 priority = 0;
        bool done = false;
        store.GetTodo(i, desc, line, priority, done);
        if (line < 1 || line > editor.size() || line > orgSource.size())
            continue;
        const QString &text = orgSource[line - 1];
        if (editor[line - 1] == text)
            continue;
        bool found = false;
        for (int j = line - 1; j < editor.size() && !found; ++j) {
            if (editor[j] == text) {
                store.SetTodo(i, desc, j + 1, priority, done);
                found = true;
            }
        }
        for (int j = line - 1; j >= 0 && !found; --j) {
            if (editor[j] == text) {
                store.SetTodo(i, desc, j + 1, priority, done);
                found = true;
            }
        }
    }
    orgSource = editor;
}
