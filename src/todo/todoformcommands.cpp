/*
 * Turns the window's commands into store changes. Add asks for a description and uses the editor's
 * caret line. Edit and set priority rewrite one item and keep its other fields. Remove deletes by
 * index, and goto moves the caret to the row's line. Each change runs through changeStore, so the
 * list and the editor's line colours are rebuilt even when the change throws. Indices come from
 * the rows, so a command that finds its index gone from the store relists the store instead of
 * changing anything.
 */
#include "todoform.h"

#include "app/userprompts.h"
#include "document/sourceeditor.h"
#include "todo/meratodo.h"

#include <QAction>
#include <QTreeWidget>

// The commands of the ToDo window. Each reads its item back from the store by the
// index its row remembers, changes it through the store (which writes the companion
// file at once) and lists the store again.

namespace {

const QString kDescriptionTitle = QStringLiteral("Description");
const QString kDescriptionPrompt = QStringLiteral("Enter ToDo description");
constexpr int kDescriptionMaxLength = 255;

const QString kRemoveQuestion =
    QStringLiteral("Do you wan't to remove ToDo element?\n\nThis operation can't be undone.");
const QString kPriorityQuestion = QStringLiteral("Change priority?");

// A command carries its priority as action data. Without a command the priority is 1 (normal), and
// data that is not a number converts to 0 (low).
quint8 priorityOf(const QAction *command) {
    return command ? static_cast<quint8>(command->data().toInt()) : quint8{1};
}

} // namespace

// The refresh runs on both paths, so a failed write still shows the change held in memory; the
// exception is then rethrown unchanged for the caller to report.
template <typename Change> void TodoForm::changeStore(Change change) {
    try {
        change();
    } catch (...) {
        // The store keeps the change in memory when it cannot write it.
        RefreshToDoList();
        throw;
    }
    RefreshToDoList();
}

void TodoForm::showEmptyDescriptionNotice() {
    UserPrompts::instance().message(this, UserPrompts::Icon::Question, windowTitle(),
                                    QStringLiteral("A ToDo element needs a description: an "
                                                   "empty one is not kept."));
}

void TodoForm::TBItem1Click(const QAction *sender) {
    const quint8 priority = priorityOf(sender);
    const std::optional<QString> text = UserPrompts::instance().inputText(
        this, kDescriptionTitle, kDescriptionPrompt, QString(), kDescriptionMaxLength);
    // Cancelling gives no value and leaves the store untouched, while an empty entry is refused
    // with a notice instead of being stored.
    if (!text)
        return;
    if (text->isEmpty()) {
        showEmptyDescriptionNotice();
        return;
    }
    // The new item goes on the editor's caret line, read after the dialog has closed.
    const int line = m_host.editor->caretY();
    changeStore([&] { store().AddTodo(*text, line, priority, false); });
}

void TodoForm::TBItem7Click() {
    const QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    const int index = storeIndexOf(row);
    const std::optional<TodoItem> item = itemAt(index);
    // The row's index can be stale when the store changed since the last listing; the list is then
    // rebuilt and nothing is edited.
    if (!item) {
        RefreshToDoList();
        return;
    }
    const std::optional<QString> text = UserPrompts::instance().inputText(
        this, kDescriptionTitle, kDescriptionPrompt, item->desc, kDescriptionMaxLength);
    if (!text) {
        RefreshToDoList();
        return;
    }
    if (text->isEmpty()) {
        showEmptyDescriptionNotice();
        return;
    }
    // Only the description changes: line, priority and done are copied from the item read before
    // the dialog, under the same index.
    changeStore([&] { store().SetTodo(index, *text, item->line, item->priority, item->done); });
}

void TodoForm::TBItem8Click() {
    // The row is taken before the question, so the answer applies to the row the
    // user chose whatever happens to the list meanwhile.
    const QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    const int index = storeIndexOf(row);
    const auto answer =
        UserPrompts::instance().message(this, UserPrompts::Icon::Warning, QStringLiteral("Warning"),
                                        kRemoveQuestion, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The store may have shrunk while the question was open; an index now past its end only
    // relists the store.
    if (index >= store().Count()) {
        RefreshToDoList();
        return;
    }
    changeStore([&] { store().DeleteTodo(index); });
    // Focus returns to the list only when it can take it, so keyboard use goes on after the
    // dialog.
    if (ListView1->isEnabled() && ListView1->isVisible())
        ListView1->setFocus();
}

void TodoForm::TBItem19Click(const QAction *sender) {
    const QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    const int index = storeIndexOf(row);
    const auto answer =
        UserPrompts::instance().message(this, UserPrompts::Icon::Warning, QStringLiteral("Warning"),
                                        kPriorityQuestion, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The item is read after the answer, so the change keeps its fields as they are then and
    // replaces only the priority with the command's.
    const std::optional<TodoItem> item = itemAt(index);
    if (!item) {
        RefreshToDoList();
        return;
    }
    changeStore(
        [&] { store().SetTodo(index, item->desc, item->line, priorityOf(sender), item->done); });
}

void TodoForm::TBItem2Click() {
    RefreshToDoList();
}

void TodoForm::TBItem3Click() {
    const QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    // The line comes from the Line column's text rather than from the store, and text that is not
    // a number gives 0. The caret goes to column 1 of that line.
    const int line = row->text(ColumnLine).toInt();
    SourceEditor *editor = m_host.editor;
    editor->setCaretXY(1, line);
    // The main window is brought forward first, so the editor inside it takes the keyboard once
    // focused.
    if (QWidget *main = m_host.mainWindow) {
        main->raise();
        main->activateWindow();
    }
    if (editor->isEnabled() && editor->isVisible())
        editor->setFocus();
}

void TodoForm::ListView1Click() {
    const QTreeWidgetItem *row = selectedRow();
    if (!row)
        return;
    const int index = storeIndexOf(row);
    if (const std::optional<TodoItem> item = itemAt(index)) {
        // A click writes the row's check box into the item's done flag and keeps its other fields.
        // This write is not wrapped in changeStore, so the list is not rebuilt and the selection
        // stays.
        store().SetTodo(index, item->desc, item->line, item->priority,
                        row->checkState(ColumnDone) == Qt::Checked);
    }
}

// A double-click with no selected row does nothing.
void TodoForm::ListView1DblClick() {
    if (selectedRow())
        TBItem3Click();
}

// Negative indices are turned away before the store is asked, and a false result from GetTodo also
// gives no value.
std::optional<TodoItem> TodoForm::itemAt(int index) const {
    TodoItem item;
    if (index < 0 || !store().GetTodo(index, item.desc, item.line, item.priority, item.done))
        return std::nullopt;
    return item;
}
