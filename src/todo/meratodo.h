#pragma once

#include "document/textfile.h"
#include "todo/todoitem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The ToDo items of the one open document, mirrored line for line in a companion file
// beside it (the document's name with ".todo" appended). Every change is written to
// the bound companion at once, so the user never saves ToDo items; an empty store
// deletes the file. Items are addressed by their 0-based index.
//
// The store owns the items in their encoded one-line form, which is what it writes
// back. Alongside each line it keeps that line's decoding, made whenever the line is
// set, so reading an item costs nothing: the tracking and the line colours read every
// item on every keystroke.
//
// Failures to read, write or delete the companion throw UserError; the items in memory
// and the binding stay as they are, so the caller can report the error and go on.
// Indices outside the list throw std::out_of_range, as a list does.
class MERAToDo {
public:
    // Binds to `FileName` and reads it when the name is not empty.
    explicit MERAToDo(const QString &FileName = {});
    // Frees the items; does not save.
    ~MERAToDo();
    MERAToDo(const MERAToDo &) = delete;
    MERAToDo &operator=(const MERAToDo &) = delete;

    bool IsTodo() const { return !TodoData.isEmpty(); }
    int Count() const { return static_cast<int>(TodoData.size()); }

    // Removes all items and unbinds; touches no file.
    void Clear();

    // The changing operations change the list first and then save, so a failed save
    // leaves the change in memory.
    int AddTodo(const QString &Desc, int Line, quint8 Priority, bool Done);
    bool InsertTodo(int Index, const QString &Desc, int Line, quint8 Priority, bool Done);
    bool DeleteTodo(int Index);
    // False, with nothing changed, when Index is past the last item.
    bool SetTodo(int Index, const QString &Desc, int Line, quint8 Priority, bool Done);
    // False, with the outputs untouched, when Index is past the last item.
    bool GetTodo(int Index, QString &Desc, int &Line, quint8 &Priority, bool &Done) const;

    // Binds to FileName in every case; reads it when it exists (true), else keeps the
    // items as they are (false).
    bool OpenTodo(const QString &FileName);
    // Writes the items to FileName (rebinding to it) or, with an empty name, to the
    // bound file. False when unbound, or when there is nothing to write and no file to
    // delete.
    bool SaveTodo(const QString &FileName = {});

    // The bound companion file; empty while unbound.
    const QString &todoFile() const { return TodoFile; }
    // The items as the companion file holds them, one encoded line each.
    const QStringList &encodedLines() const { return TodoData; }
    // The decoded item; Index must be valid.
    const TodoItem &item(int Index) const { return m_items.at(checked(Index)); }

    // Moves several items to new lines with one write of the companion, as the same
    // number of SetTodo calls that keep description, priority and done would.
    struct LineMove {
        int index;
        int line;
    };
    void moveTodos(const QList<LineMove> &moves);

    // Changes with every change of the items, so that views derived from them know
    // when to rebuild.
    quint64 revision() const { return m_revision; }

    // The encoding the companion is written in: the one it was read in, as long as
    // that encoding can hold every description.
    textfile::Encoding encoding() const { return m_encoding; }

private:
    std::size_t checked(int Index) const;
    void setLine(int Index, const QString &encoded);
    void changed() { ++m_revision; }

    QStringList TodoData; // entry i is the encoded line of item i
    QString TodoFile;
    std::vector<TodoItem> m_items; // entry i is the decoding of TodoData[i]
    textfile::Encoding m_encoding = textfile::Encoding::System;
    quint64 m_revision = 0;
};
