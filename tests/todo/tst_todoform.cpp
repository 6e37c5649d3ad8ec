#include "app/mainwindow.h"
#include "app/settingsstore.h"
#include "document/sourceeditor.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"
#include "todo/todoform.h"
#include "todo/todoformhost.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Also keeps what the input dialog was opened with.
class RecordingPrompts : public ScriptedPrompts {
public:
    // One record per inputText call, in call order, holding the arguments exactly as passed.
    struct Input {
        QString title, prompt, text;
        int maxLength;
    };
    // Tests read the count and the last entry to see how many dialogs were opened and with what.
    QList<Input> inputs;

    // Records the arguments before delegating, so a call is recorded even when the queued answer
    // is std::nullopt, which is how a cancelled dialog is scripted.
    std::optional<QString> inputText(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &text, int maxLength) override {
        inputs.append({title, prompt, text, maxLength});
        return ScriptedPrompts::inputText(parent, title, prompt, text, maxLength);
    }
};

// Compared verbatim with the text of the remove confirmation, so any change to that dialog's
// wording must be copied here.
const QString kRemoveQuestion =
    QStringLiteral("Do you wan't to remove ToDo element?\n\nThis operation can't be undone.");

// The main window with the ToDo window beside it, as the program starts them, with
// the document taken to be `fileName` (and its store bound to the companion) when
// one is given.
struct Windows {
    explicit Windows(const QString &fileName = {}) : form(host(fileName)) {
        if (!fileName.isEmpty())
            main.todo().OpenTodo(fileName + ".todo");
    }
    // Starts from the host the program itself uses and overrides only currentFileName. Without a
    // name the main window's own answer stands, which for a never-saved document lists as
    // "unnamed.htm".
    TodoForm::Host host(const QString &fileName) {
        TodoForm::Host h = todoFormHost(main);
        if (!fileName.isEmpty())
            h.currentFileName = [fileName] { return fileName; };
        return h;
    }
    MERAToDo &store() { return main.todo(); }
    const TodoActions &actions() const { return form.actions(); }
    void addLines(int count) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("line %1").arg(i);
        main.editor()->clearAll();
        main.editor()->addLines(lines);
        main.renewSnapshot();
    }
    void showBoth() {
        main.resize(900, 500);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        activate(form);
        // The first tick lists the store once more; clicks made before it would lose
        // their row.
        QTRY_COMPARE(form.MenuTimer.interval(), TodoForm::kTickMs);
    }
    // Raises the window before activating it and waits until the window system reports it active,
    // because activation arrives asynchronously.
    static void activate(QWidget &window) {
        window.raise();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Selects the row of store item `index` and lets the window's timer enable the
    // commands for it, as it does while the window is open.
    QTreeWidgetItem *select(int index) {
        // If the first tick has not run yet, it is run here. Otherwise it would list the store
        // later, replace the rows, and drop the selection made below.
        if (form.MenuTimer.interval() == TodoForm::kFirstTickMs)
            form.MenuTimerTimer(); // the first tick only lists the store
        for (QTreeWidgetItem *row : form.rows()) {
            if (TodoForm::storeIndexOf(row) == index) {
                form.ListView1->setCurrentItem(row);
                // One tick after selecting enables the row commands for the new current row.
                form.MenuTimerTimer();
                return row;
            }
        }
        return nullptr;
    }
    // Reads the Line column in display order, so a comparison checks the sort order as well as the
    // contents.
    QStringList lineColumn() const {
        QStringList lines;
        for (const QTreeWidgetItem *row : form.rows())
            lines << row->text(TodoForm::ColumnLine);
        return lines;
    }

    // Must stay declared before form; see the constructor.
    MainWindow main;
    TodoForm form;
};

// Reads an item by its store index, which can differ from its row position in the list.
TodoItem itemOf(MERAToDo &store, int index) {
    return store.item(index);
}

// Where the row's check box is drawn, in viewport coordinates.
QPoint checkBoxOf(QTreeWidget *list, QTreeWidgetItem *row) {
    // The using-declaration makes the protected initStyleOption callable here. The option then
    // carries the row's check state and view-item features, as a QStyledItemDelegate would fill
    // it, so the style reports where a standard delegate puts the box under any style.
    struct OptionProbe : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    } probe;
    const QModelIndex index = list->indexFromItem(row, 0);
    QStyleOptionViewItem option;
    // Takes palette, state, font metrics and layout direction from the viewport before the item's
    // own data is added.
    option.initFrom(list->viewport());
    option.rect = list->visualRect(index);
    option.widget = list;
    // Fills in the check-state feature; without it the style has no check indicator rect to
    // report.
    probe.initStyleOption(&option, index);
    return list->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list)
        .center();
}

// Removes everything stored under the empty key and syncs, so a form built next reads a cleared
// store and comes up with its first-run placement.
void clearStoredPlacement() {
    auto settings = settingsstore::open();
    settings->remove(QString());
    settings->sync();
}

// `values` holds left, top, width and height in that order and needs at least four entries. The
// sync ensures the form created next reads them.
void storePlacement(const QVariantList &values) {
    auto settings = settingsstore::open();
    const QStringList names = {"WndLeft", "WndTop", "WndWidth", "WndHeight"};
    for (int i = 0; i < names.size(); ++i)
        settings->setValue(names[i], values[i]);
    settings->sync();
}

} // namespace

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows that its
// namesake runs once each.
class TestTodoForm : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and before each data row, so each Windows starts with no
    // saved placement.
    void init() { clearStoredPlacement(); }

    // A form that is built but never shown: hidden, with its designed size, four fixed-width
    // columns and a timer that has an interval but is not running.
    void windowAsDesigned() {
        Windows w;
        TodoForm &form = w.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("ToDo List"));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.minimumSize(), QSize(600, 180));
        QCOMPARE(form.size(), TodoForm::kDesignedSize);
        QCOMPARE(form.ListView1->columnCount(), 4);
        const QStringList captions = {"OK/!", "Description", "File", "Line"};
        const QList<int> widths = {35, 330, 110, 70};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.ListView1->headerItem()->text(i), captions[i]);
            QCOMPARE(form.ListView1->columnWidth(i), widths[i]);
        }
        QCOMPARE(form.MenuTimer.interval(), 51);
        QVERIFY(!form.MenuTimer.isActive());
        // With no row selected every row command starts disabled. The command's text names the
        // failing one.
        for (QAction *command : w.actions().rowCommands())
            QVERIFY2(!command->isEnabled(), qPrintable(command->text()));
        // The Add button runs TBSubmenuItem1 from its main part, and its arrow opens the three
        // priority commands.
        QToolButton *add = w.actions().addButton;
        QCOMPARE(add->defaultAction(), w.actions().TBSubmenuItem1);
        QCOMPARE(add->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(add->menu()->actions(), (QList<QAction *>{w.actions().TBItem1, w.actions().TBItem9,
                                                           w.actions().TBItem10}));
    }

    // One row per command: its name, caption, priority tag (-1 when it has no data), its shortcuts
    // as listToString joins them, and its hint. An empty hint means the tool tip is only the
    // caption. Tags 0, 1 and 2 are the low, normal and high priorities that addWithEachCommand
    // stores.
    void commandsAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("hint");
        const QString addLow = "Dodaj element ToDo (niski priorytet)";
        const QString addNormal = "Dodaj element ToDo (normalny priorytet)";
        const QString addHigh = "Dodaj element ToDo (wysoki priorytet)";
        const QString remove = "Usuń element ToDo";
        const QString refresh = "Odświerz listę elementów";
        const QString gotoHint = "Idź do miejsca, które wskazuje element listy ToDo";
        // The ASCII arguments are taken with fromLatin1, while the hint arrives as a QString
        // because some hints hold non-ASCII letters that Latin-1 would not carry.
        const auto row = [](const char *name, const char *caption, int tag, const char *keys,
                            const QString &hint) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << tag
                                << QString::fromLatin1(keys) << hint;
        };
        row("TBSubmenuItem1", "Add", 1, "Ctrl+A", addNormal);
        row("TBItem1", "Low priority", 0, "", addLow);
        row("TBItem9", "Normal priority", 1, "Ctrl+A", addNormal);
        row("TBItem10", "High priority", 2, "Ctrl+Shift+A", addHigh);
        row("TBItem7", "Edit", -1, "", "Edytuj opis elementu ToDo");
        row("TBItem8", "Remove", -1, "Ctrl+Del", remove);
        row("TBItem2", "Refresh", -1, "F5", refresh);
        // Two shortcuts show as "Enter; Return", in the order the action holds them; Enter here is
        // the keypad key.
        row("TBItem3", "Goto", -1, "Enter; Return", gotoHint);
        // The two submenus hang off the right-click menu and are checked through their menu
        // actions.
        row("TBSubmenuItem2", "Add", 1, "", "");
        row("TBItem6", "Low priority", 0, "", addLow);
        row("TBItem11", "Normal priority", 1, "Ctrl+A", addNormal);
        row("TBItem12", "High priority", 2, "Ctrl+Shift+A", addHigh);
        row("TBItem13", "Edit", -1, "", "");
        row("TBSubmenuItem3", "Set piority to", -1, "",
            "Edycja priorytetu wybranego elementu ToDo");
        row("TBItem19", "Low", 0, "", "Ustawia niski priorytet");
        row("TBItem20", "Normal", 1, "", "Ustawia normalny priorytet");
        row("TBItem21", "High", 2, "", "Ustawia wysoki priorytet");
        row("TBItem14", "Remove", -1, "Ctrl+Del", remove);
        row("TBItem15", "Refresh", -1, "F5", refresh);
        row("TBItem16", "Goto", -1, "Enter; Return", gotoHint);
    }
    void commandsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, tag);
        QFETCH(QString, keys);
        QFETCH(QString, hint);
        Windows w;
        const TodoActions &a = w.actions();
        // Maps each data-row name to its action. The two submenus are reached through
        // menuAction(), which carries their caption and tool tip.
        const QHash<QString, QAction *> byName = {
            {"TBSubmenuItem1", a.TBSubmenuItem1},
            {"TBItem1", a.TBItem1},
            {"TBItem9", a.TBItem9},
            {"TBItem10", a.TBItem10},
            {"TBItem7", a.TBItem7},
            {"TBItem8", a.TBItem8},
            {"TBItem2", a.TBItem2},
            {"TBItem3", a.TBItem3},
            {"TBSubmenuItem2", a.TBSubmenuItem2->menuAction()},
            {"TBItem6", a.TBItem6},
            {"TBItem11", a.TBItem11},
            {"TBItem12", a.TBItem12},
            {"TBItem13", a.TBItem13},
            {"TBSubmenuItem3", a.TBSubmenuItem3->menuAction()},
            {"TBItem19", a.TBItem19},
            {"TBItem20", a.TBItem20},
            {"TBItem21", a.TBItem21},
            {"TBItem14", a.TBItem14},
            {"TBItem15", a.TBItem15},
            {"TBItem16", a.TBItem16},
        };
        QAction *action = byName.value(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // Actions with no data compare as -1, matching the untagged rows of the table.
        QCOMPARE(action->data().isValid() ? action->data().toInt() : -1, tag);
        QCOMPARE(QKeySequence::listToString(action->shortcuts()), keys);
        // A tool tip Qt makes up from the caption counts as none.
        QCOMPARE(action->toolTip() == caption ? QString() : action->toolTip(), hint);
    }

    // The main window must know the form before its commands can open it. Both commands are found
    // by caption among all of the main window's actions, and exactly two must match.
    void openedByTheToDoCommands() {
        Windows w;
        w.main.setTodoForm(&w.form);
        QList<QAction *> commands;
        for (QAction *action : w.main.findChildren<QAction *>()) {
            if (action->text() == "ToDo Tool" || action->text() == "ToDo")
                commands << action;
        }
        QCOMPARE(commands.size(), 2);
        for (QAction *command : commands) {
            if (command->text() == "ToDo Tool")
                QCOMPARE(command->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
            // Each command has to show the form again after the previous close. That is possible
            // only because closing hides it, and the missing WA_DeleteOnClose keeps it from being
            // deleted.
            command->trigger();
            QVERIFY(w.form.isVisible());
            QVERIFY(w.form.close()); // only hides it
            QVERIFY(!w.form.isVisible());
            QVERIFY(!w.form.testAttribute(Qt::WA_DeleteOnClose));
        }
    }

    // Every way to add an item, paired with the priority it must store. "addButton" is the main
    // part of the tool button, not an action of its own.
    void addWithEachCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("priority");
        QTest::newRow("Add") << "TBSubmenuItem1" << 1;
        QTest::newRow("button part of Add") << "addButton" << 1;
        QTest::newRow("Low priority") << "TBItem1" << 0;
        QTest::newRow("Normal priority") << "TBItem9" << 1;
        QTest::newRow("High priority") << "TBItem10" << 2;
        QTest::newRow("menu Low priority") << "TBItem6" << 0;
        QTest::newRow("menu Normal priority") << "TBItem11" << 1;
        QTest::newRow("menu High priority") << "TBItem12" << 2;
    }
    void addWithEachCommand() {
        QFETCH(QString, command);
        QFETCH(int, priority);
        RecordingPrompts prompts;
        Windows w;
        w.addLines(12);
        w.main.editor()->setCaretXY(3, 8);
        const TodoActions &a = w.actions();
        const QHash<QString, QAction *> byName = {{"TBSubmenuItem1", a.TBSubmenuItem1},
                                                  {"TBItem1", a.TBItem1},
                                                  {"TBItem9", a.TBItem9},
                                                  {"TBItem10", a.TBItem10},
                                                  {"TBItem6", a.TBItem6},
                                                  {"TBItem11", a.TBItem11},
                                                  {"TBItem12", a.TBItem12}};
        // Queued before the command runs; the description dialog takes this answer.
        prompts.textAnswers.enqueue(QStringLiteral("Check the \"Back\" link"));
        if (command == "addButton") {
            // Mouse clicks reach the button only while the form is on screen. At x = 4 the click
            // lands on the button's main part rather than its menu arrow, so the default action
            // runs.
            w.form.show();
            QToolButton *add = a.addButton;
            QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
        } else {
            byName.value(command)->trigger();
        }

        // A single dialog is opened, with an empty starting text and input limited to 255
        // characters.
        QCOMPARE(prompts.inputs.size(), 1);
        QCOMPARE(prompts.inputs[0].title, QStringLiteral("Description"));
        QCOMPARE(prompts.inputs[0].prompt, QStringLiteral("Enter ToDo description"));
        QCOMPARE(prompts.inputs[0].text, QString());
        QCOMPARE(prompts.inputs[0].maxLength, 255);
        QCOMPARE(w.store().Count(), 1);
        QCOMPARE(itemOf(w.store(), 0),
                 (TodoItem{"Check the \"Back\" link", 8, quint8(priority), false}));
        QCOMPARE(w.form.rows().size(), 1);
        QCOMPARE(w.form.rows()[0]->text(TodoForm::ColumnDescription),
                 QStringLiteral("Check the \"Back\" link"));
        QCOMPARE(w.lineColumn(), QStringList{"8"});
        // A successful add shows no message box.
        QVERIFY(prompts.messages.isEmpty());
        // The editor shows the new item's line in its colours at once.
        QVERIFY(w.main.editor()->lineColours().contains(8));
    }

    // Cancelling, scripted as std::nullopt, drops the add silently. An empty answer also adds
    // nothing but shows one Question message, so the message count reaches 1 only after the second
    // attempt.
    void addCancelledOrEmpty() {
        RecordingPrompts prompts;
        Windows w;
        prompts.textAnswers.enqueue(std::nullopt);
        w.actions().TBItem10->trigger();
        QCOMPARE(w.store().Count(), 0);
        QVERIFY(prompts.messages.isEmpty());

        prompts.textAnswers.enqueue(QString());
        w.actions().TBItem10->trigger();
        QCOMPARE(w.store().Count(), 0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Question);
        QVERIFY(w.form.rows().isEmpty());
    }

    // Editing changes only the description. The dialog starts from the store's current text, not
    // the row's, which matters when the store changed after the list was drawn.
    void editKeepsLinePriorityAndDone() {
        RecordingPrompts prompts;
        Windows w;
        w.store().AddTodo("first", 4, 2, true);
        w.form.RefreshToDoList();

        // Cancel changes nothing but lists the store anew.
        w.select(0);
        // The store changes behind the list's back, so the row still shows "first" while the
        // dialog must open with the new text.
        w.store().SetTodo(0, "changed meanwhile", 4, 2, true);
        prompts.textAnswers.enqueue(std::nullopt);
        w.actions().TBItem7->trigger();
        QCOMPARE(prompts.inputs.size(), 1);
        QCOMPARE(prompts.inputs.last().text, QStringLiteral("changed meanwhile"));
        QCOMPARE(itemOf(w.store(), 0), (TodoItem{"changed meanwhile", 4, 2, true}));
        QCOMPARE(w.form.rows()[0]->text(TodoForm::ColumnDescription),
                 QStringLiteral("changed meanwhile"));

        // An empty text is refused: nothing changes, the list stays as it was.
        w.select(0);
        // The row keeps "changed meanwhile" while the store now says "again". The refusal below
        // therefore has to leave the row unrefreshed.
        w.store().SetTodo(0, "again", 4, 2, true);
        prompts.textAnswers.enqueue(QString());
        // TBItem13 is the menu's Edit and shares the toolbar command's behaviour.
        w.actions().TBItem13->trigger();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Question);
        QCOMPARE(itemOf(w.store(), 0), (TodoItem{"again", 4, 2, true}));
        QCOMPARE(w.form.rows()[0]->text(TodoForm::ColumnDescription),
                 QStringLiteral("changed meanwhile"));

        // A new text replaces the description only.
        w.form.RefreshToDoList();
        w.select(0);
        prompts.textAnswers.enqueue(QStringLiteral("renamed"));
        w.actions().TBItem7->trigger();
        QCOMPARE(prompts.inputs.last().title, QStringLiteral("Description"));
        QCOMPARE(prompts.inputs.last().prompt, QStringLiteral("Enter ToDo description"));
        QCOMPARE(prompts.inputs.last().maxLength, 255);
        QCOMPARE(itemOf(w.store(), 0), (TodoItem{"renamed", 4, 2, true}));
        QCOMPARE(w.form.rows()[0]->text(TodoForm::ColumnDescription), QStringLiteral("renamed"));
    }

    // The slots are called directly, not through their actions: a disabled action does not run
    // when triggered, so only a direct call shows that each slot itself ignores a missing
    // selection.
    void rowCommandsWithoutSelectionDoNothing() {
        RecordingPrompts prompts;
        Windows w;
        w.store().AddTodo("only", 2, 1, false);
        w.form.RefreshToDoList();
        QVERIFY(!w.form.selectedRow());
        w.form.TBItem7Click();
        w.form.TBItem8Click();
        // The priority slot takes the action that fired it; TBItem21 asks for high priority.
        w.form.TBItem19Click(w.actions().TBItem21);
        w.form.TBItem3Click();
        w.form.ListView1Click();
        QVERIFY(prompts.inputs.isEmpty());
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(itemOf(w.store(), 0), (TodoItem{"only", 2, 1, false}));
    }

    // Removal asks first with a Warning offering Yes and No. The companion file beside page.htm is
    // kept while items remain and deleted with the last one.
    void removeAsksFirst() {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.htm");
        RecordingPrompts prompts;
        Windows w(page);
        w.store().AddTodo("keep", 3, 1, false);
        w.store().AddTodo("drop", 1, 0, false);
        w.form.RefreshToDoList();

        w.select(1);
        prompts.buttonAnswers.enqueue(QMessageBox::No);
        w.actions().TBItem8->trigger();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Warning);
        QCOMPARE(prompts.messages[0].text, kRemoveQuestion);
        QCOMPARE(prompts.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(w.store().Count(), 2);

        w.select(1);
        prompts.buttonAnswers.enqueue(QMessageBox::Yes);
        // TBItem14, the menu's Remove, removes once Yes is answered.
        w.actions().TBItem14->trigger();
        QCOMPARE(w.store().Count(), 1);
        QCOMPARE(itemOf(w.store(), 0).desc, QStringLiteral("keep"));
        QCOMPARE(w.lineColumn(), QStringList{"3"});
        QVERIFY(QFile::exists(page + ".todo"));

        // The last item goes, and its companion file with it.
        w.select(0);
        prompts.buttonAnswers.enqueue(QMessageBox::Yes);
        w.actions().TBItem8->trigger();
        QCOMPARE(w.store().Count(), 0);
        QVERIFY(w.form.rows().isEmpty());
        QVERIFY(!QFile::exists(page + ".todo"));
        // One confirmation per removal attempt: the refused one and the two accepted.
        QCOMPARE(prompts.messages.size(), 3);
    }

    // A priority change asks "Change priority?" first. On Yes the store changes and the row's icon
    // follows: low gives IconRole 0, high 1, normal -1; for example priority 2 gives 1. The done
    // flag and line stay as they were.
    void priorityChangeAsksFirst() {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.htm");
        RecordingPrompts prompts;
        Windows w(page);
        w.store().AddTodo("item", 6, 1, true);
        w.form.RefreshToDoList();

        w.select(0);
        prompts.buttonAnswers.enqueue(QMessageBox::No);
        w.actions().TBItem21->trigger();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("Change priority?"));
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Warning);
        QCOMPARE(prompts.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(itemOf(w.store(), 0).priority, quint8(1));

        // The first std::pair fixes the element type of the braced list, so the other entries need
        // no type of their own.
        for (const auto &[command, priority] : {std::pair{w.actions().TBItem21, 2},
                                                {w.actions().TBItem19, 0},
                                                {w.actions().TBItem20, 1}}) {
            // Selected again on each pass, because a change may list the rows anew and leave no
            // current row.
            w.select(0);
            prompts.buttonAnswers.enqueue(QMessageBox::Yes);
            command->trigger();
            QCOMPARE(itemOf(w.store(), 0), (TodoItem{"item", 6, quint8(priority), true}));
            QCOMPARE(w.form.rows()[0]->data(0, TodoForm::IconRole).toInt(),
                     priority == 0 ? 0 : (priority == 2 ? 1 : -1));
        }
        // The companion is still there and readable after three changes.
        QVERIFY(QFile(page + ".todo").open(QIODevice::ReadOnly));
    }

    // The done flag is set with real mouse and key input, so both windows must be shown. The flag
    // is written to the companion at once, and done rows are drawn italic, struck out and in the
    // palette's Button colour.
    void doneFlagStoredByClick() {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.htm");
        Windows w(page);
        w.store().AddTodo("tick me", 2, 1, false);
        w.showBoth();
        QTreeWidget *list = w.form.ListView1;
        // Reads the companion as Latin-1 text, or gives an empty string when the file is missing
        // or unreadable.
        const auto companion = [&] {
            QFile file(page + ".todo");
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
        };

        QTreeWidgetItem *row = w.form.rows()[0];
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxOf(list, row));
        // Fetched again after the click, since the click may list the rows anew and leave the
        // earlier row pointer stale. The new row must also be the selected one.
        row = w.form.rows()[0];
        QCOMPARE(w.form.selectedRow(), row);
        QCOMPARE(row->checkState(0), Qt::Checked);
        QVERIFY(itemOf(w.store(), 0).done);
        QVERIFY(companion().startsWith("todo={true}"));
        const QFont font = row->font(TodoForm::ColumnDescription);
        QVERIFY(font.italic());
        QVERIFY(font.strikeOut());
        QCOMPARE(row->foreground(TodoForm::ColumnDescription).color(),
                 list->palette().color(QPalette::Button));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxOf(list, row));
        QCOMPARE(w.form.rows()[0]->checkState(0), Qt::Unchecked);
        QVERIFY(!itemOf(w.store(), 0).done);
        QVERIFY(companion().startsWith("todo={false}"));
        QVERIFY(!w.form.rows()[0]->font(TodoForm::ColumnDescription).italic());

        // A click on the row itself stores the flag again, changed or not.
        QFile::remove(page + ".todo");
        const QRect rowRect = list->visualItemRect(w.form.rows()[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(list->columnWidth(0) + 40, rowRect.center().y()));
        QVERIFY(companion().startsWith("todo={false}"));

        // The space bar ticks the box as well, and the tick is stored too.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(w.form.rows()[0]->checkState(0), Qt::Checked);
        QVERIFY(itemOf(w.store(), 0).done);
        QVERIFY(w.form.rows()[0]->font(TodoForm::ColumnDescription).strikeOut());
        // Relisting from the store shows the ticked state was stored and not merely drawn.
        w.form.RefreshToDoList();
        QCOMPARE(w.form.rows()[0]->checkState(0), Qt::Checked);
        // Re-selecting the relisted row gives the space bar a current row to act on.
        w.select(0);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!itemOf(w.store(), 0).done);
    }

    // Rows are sorted by line and show the file's short name, while the full path is kept in
    // FullFileNameRole. Colours and icons follow the priority; done rows are greyed and struck
    // out.
    void rowsSortedByLineWithTheirLook() {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.htm");
        Windows w(page);
        w.store().AddTodo("twenty", 20, 2, false);
        w.store().AddTodo("three", 3, 0, false);
        w.store().AddTodo("eleven", 11, 1, true);
        w.form.RefreshToDoList();

        QCOMPARE(w.lineColumn(), (QStringList{"3", "11", "20"}));
        const QList<QTreeWidgetItem *> rows = w.form.rows();
        QCOMPARE(TodoForm::storeIndexOf(rows[0]), 1);
        QCOMPARE(TodoForm::storeIndexOf(rows[1]), 2);
        QCOMPARE(TodoForm::storeIndexOf(rows[2]), 0);
        for (const QTreeWidgetItem *row : rows) {
            // The done column holds only the check box, no text.
            QCOMPARE(row->text(TodoForm::ColumnDone), QString());
            QCOMPARE(row->text(TodoForm::ColumnFile), QStringLiteral("page.htm"));
            QCOMPARE(row->data(0, TodoForm::FullFileNameRole).toString(), page);
        }
        QCOMPARE(rows[1]->checkState(0), Qt::Checked);
        QCOMPARE(rows[0]->checkState(0), Qt::Unchecked);

        // Low: blue arrow, dark blue on light blue. High: red mark, red on beige.
        QCOMPARE(rows[0]->data(0, TodoForm::IconRole).toInt(), 0);
        // Low-priority colours are checked on the Description column and high-priority colours on
        // the Line column, so each look covers more than one column.
        QCOMPARE(rows[0]->foreground(1).color(), QColor(0x00, 0x40, 0x80));
        QCOMPARE(rows[0]->background(1).color(), QColor(0xD5, 0xE3, 0xEE));
        QCOMPARE(rows[2]->data(0, TodoForm::IconRole).toInt(), 1);
        QCOMPARE(rows[2]->foreground(3).color(), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(rows[2]->background(3).color(), QColor(0xF0, 0xEC, 0xD9));
        QVERIFY(!rows[0]->icon(0).isNull());
        QVERIFY(!rows[2]->icon(0).isNull());
        // Normal and done: no icon, the list's own background, greyed and struck out.
        QCOMPARE(rows[1]->data(0, TodoForm::IconRole).toInt(), -1);
        QVERIFY(rows[1]->icon(0).isNull());
        // No BackgroundRole data at all, so the list's own background shows through.
        QVERIFY(!rows[1]->data(1, Qt::BackgroundRole).isValid());
        QVERIFY(rows[1]->font(1).strikeOut());

        // The pictures are what they should be: mostly blue, mostly red.
        const auto dominant = [](const QIcon &icon) {
            const QImage image = icon.pixmap(QSize(11, 14)).toImage();
            int blue = 0, red = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() < 128)
                        continue;
                    blue += c.blue() > c.red() + 60;
                    red += c.red() > c.blue() + 60;
                }
            }
            return std::pair{blue, red};
        };
        const auto [lowBlue, lowRed] = dominant(rows[0]->icon(0));
        const auto [highBlue, highRed] = dominant(rows[2]->icon(0));
        // The low icon needs over 20 bluish pixels and no reddish ones; the high icon needs the
        // reverse.
        QVERIFY(lowBlue > 20 && lowRed == 0);
        QVERIFY(highRed > 20 && highBlue == 0);
    }

    // Without a file name given to the host, a document that was never saved is listed as
    // "unnamed.htm".
    void neverSavedDocumentShowsItsName() {
        Windows w;
        w.store().AddTodo("x", 1, 1, false);
        w.form.RefreshToDoList();
        QCOMPARE(w.form.rows()[0]->text(TodoForm::ColumnFile), QStringLiteral("unnamed.htm"));
    }

    // Four ways of going to an item: the Goto command, Return, the keypad's Enter and a double
    // click on the row.
    void gotoPutsTheCaretOnTheLine_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Goto") << "command";
        QTest::newRow("Return") << "key";
        QTest::newRow("keypad Enter") << "keypad";
        QTest::newRow("double click") << "double click";
    }
    void gotoPutsTheCaretOnTheLine() {
        QFETCH(QString, how);
        Windows w;
        w.addLines(40);
        w.store().AddTodo("here", 25, 1, false);
        w.store().AddTodo("elsewhere", 3, 1, false);
        w.showBoth();
        SourceEditor *editor = w.main.editor();
        editor->setCaretXY(5, 2);
        QTreeWidgetItem *row = w.select(0);
        QVERIFY(row);
        if (how == "command") {
            w.actions().TBItem3->trigger();
        } else if (how == "key" || how == "keypad") {
            w.form.ListView1->setFocus();
            // The keypad's Enter is Key_Enter sent with KeypadModifier; Return is Key_Return with
            // no modifier.
            QTest::keyClick(w.form.ListView1, how == "key" ? Qt::Key_Return : Qt::Key_Enter,
                            how == "key" ? Qt::NoModifier : Qt::KeypadModifier);
        } else {
            const QRect rect = w.form.ListView1->visualItemRect(row);
            const QPoint at(w.form.ListView1->columnWidth(0) + 40, rect.center().y());
            // The press and release of the first click come before the double click.
            QTest::mouseClick(w.form.ListView1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(w.form.ListView1->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(editor->caretY(), 25);
        QCOMPARE(editor->caretX(), 1);
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        // Waits with QTRY, since focus moves to the editor only after the main window has become
        // active.
        QTRY_COMPARE(QApplication::focusWidget(), editor);
    }

    void shortcutsActInTheToDoWindowOnly() {
        RecordingPrompts prompts;
        Windows w;
        w.addLines(10);
        w.main.editor()->setCaretXY(1, 6);
        w.showBoth();
        w.form.ListView1->setFocus();

        prompts.textAnswers.enqueue(QStringLiteral("normal"));
        QTest::keyClick(&w.form, Qt::Key_A, Qt::ControlModifier);
        prompts.textAnswers.enqueue(QStringLiteral("high"));
        QTest::keyClick(&w.form, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.store().Count(), 2);
        QCOMPARE(itemOf(w.store(), 0), (TodoItem{"normal", 6, 1, false}));
        QCOMPARE(itemOf(w.store(), 1), (TodoItem{"high", 6, 2, false}));

        // F5 lists what the store holds now.
        w.store().AddTodo("behind the list's back", 1, 1, false);
        QTest::keyClick(&w.form, Qt::Key_F5);
        QCOMPARE(w.form.rows().size(), 3);

        w.select(2);
        w.form.MenuTimerTimer(); // the commands follow the selection
        w.form.ListView1->setFocus();
        prompts.buttonAnswers.enqueue(QMessageBox::Yes);
        // Ctrl+Del is sent to the list while it holds focus, after the commands were enabled for
        // the selection.
        QTest::keyClick(w.form.ListView1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, kRemoveQuestion);
        QCOMPARE(w.store().Count(), 2);

        // Ctrl+A in the main window is its own business.
        Windows::activate(w.main);
        w.main.editor()->setFocus();
        QTest::keyClick(w.main.editor(), Qt::Key_A, Qt::ControlModifier);
        // Still two dialogs in all: the editor's Ctrl+A reached no add command.
        QCOMPARE(prompts.inputs.size(), 2);
        QCOMPARE(w.store().Count(), 2);
    }

    // The timer runs only while the form is open. Once the first tick has run, each tick enables
    // the row commands for the current row, shows its priority in the middle panel and its file
    // name as the list's tool tip, and clears all three when nothing is selected. Each show
    // restarts the timer at its first-tick interval.
    void timerKeepsCommandsAndStatus() {
        Windows w;
        w.store().AddTodo("low", 1, 0, false);
        w.store().AddTodo("normal", 2, 1, false);
        w.store().AddTodo("high", 3, 2, false);
        w.showBoth();
        TodoForm &form = w.form;
        QVERIFY(form.MenuTimer.isActive());
        QTRY_COMPARE(form.MenuTimer.interval(), 50); // the first tick has run
        // No row is selected yet, so Edit stays disabled.
        QVERIFY(!form.actions().TBItem7->isEnabled());

        w.select(2);
        QTRY_COMPARE(form.StatusPanels[1]->text(), QStringLiteral("High"));
        for (QAction *command : form.actions().rowCommands())
            QVERIFY2(command->isEnabled(), qPrintable(command->text()));
        QVERIFY(form.actions().TBSubmenuItem1->isEnabled());
        QCOMPARE(form.ListView1->toolTip(), QStringLiteral("unnamed.htm"));
        w.select(0);
        QTRY_COMPARE(form.StatusPanels[1]->text(), QStringLiteral("Low"));
        w.select(1);
        QTRY_COMPARE(form.StatusPanels[1]->text(), QStringLiteral("Normal"));

        form.ListView1->clearSelection();
        QTRY_COMPARE(form.StatusPanels[1]->text(), QString());
        QCOMPARE(form.ListView1->toolTip(), QString());
        QVERIFY(!form.actions().TBItem3->isEnabled());
        QVERIFY(!form.actions().TBSubmenuItem3->menuAction()->isEnabled());

        form.close();
        QVERIFY(!form.MenuTimer.isActive());
        form.show();
        // Showing the form again restarts the timer at its first-tick interval, 51, as a new form
        // has.
        QCOMPARE(form.MenuTimer.interval(), 51);
        QVERIFY(form.MenuTimer.isActive());
    }

    // The last two panels keep 100 and 20 pixels and the first takes the rest: a width of 800
    // gives 680, 600 gives 480. QTRY waits for the layout to follow each resize.
    void statusBarPanels() {
        Windows w;
        w.showBoth();
        w.form.resize(800, 300);
        QTRY_COMPARE(w.form.StatusBar1->width(), 800);
        QCOMPARE(w.form.StatusPanels[0]->width(), 680);
        QCOMPARE(w.form.StatusPanels[1]->width(), 100);
        QCOMPARE(w.form.StatusPanels[2]->width(), 20);
        QCOMPARE(w.form.StatusPanels[1]->alignment(), Qt::AlignCenter);
        w.form.resize(600, 300);
        QTRY_COMPARE(w.form.StatusPanels[0]->width(), 480);
    }

    // The stored left, top, width and height, and where and how large the form comes up. Nothing
    // stored or all zeros gives (32, 32) and the designed size. Negative positions are kept as
    // stored. With a stored width of 0 and height 240, the height is used and the width comes out
    // 608.
    void placementReadOnCreation_data() {
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::newRow("first run") << QVariantList{} << QPoint(32, 32) << TodoForm::kDesignedSize;
        QTest::newRow("zeros") << QVariantList{0, 0, 0, 0} << QPoint(32, 32)
                               << TodoForm::kDesignedSize;
        QTest::newRow("negative") << QVariantList{-200, -15, 700, 260} << QPoint(-200, -15)
                                  << QSize(700, 260);
        QTest::newRow("height only")
            << QVariantList{40, 50, 0, 240} << QPoint(40, 50) << QSize(608, 240);
    }
    void placementReadOnCreation() {
        QFETCH(QVariantList, stored);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        // The first-run row stores nothing and relies on init having cleared the settings.
        if (!stored.isEmpty())
            storePlacement(stored);
        // Placement is read when the form is built, before it is ever shown.
        Windows w;
        QCOMPARE(w.form.pos(), position);
        QCOMPARE(w.form.size(), size);
    }

    // Closing writes position and size, negative coordinates included, and a form built afterwards
    // comes up in the same place. QTRY waits for the window system to apply the move.
    void placementWrittenWhenClosed() {
        Windows w;
        w.showBoth();
        w.form.move(-120, -30);
        w.form.resize(640, 220);
        QTRY_COMPARE(w.form.pos(), QPoint(-120, -30));
        QVERIFY(w.form.close());
        auto settings = settingsstore::open();
        QCOMPARE(settings->value("WndLeft").toInt(), -120);
        QCOMPARE(settings->value("WndTop").toInt(), -30);
        QCOMPARE(settings->value("WndWidth").toInt(), 640);
        QCOMPARE(settings->value("WndHeight").toInt(), 220);

        Windows next;
        QCOMPARE(next.form.pos(), QPoint(-120, -30));
        QCOMPARE(next.form.size(), QSize(640, 220));
    }

    // While "Inactive preview transparent" is ticked, the form turns translucent whenever another
    // window is active: alpha 200, opacity 200/255. It is opaque again once active, and unticked
    // it stays opaque whichever window is active.
    void translucentWhileInactive() {
        Windows w;
        QAction *option = w.main.actions().Inactivepreviewtransparent1;
        // The option starts ticked.
        QVERIFY(option->isChecked());
        w.showBoth();
        QCOMPARE(w.form.windowOpacity(), 1.0);

        Windows::activate(w.main);
        QTRY_VERIFY(w.form.alphaBlend());
        QCOMPARE(w.form.alphaBlendValue(), 200);
        QVERIFY(qFuzzyCompare(w.form.windowOpacity(), 200 / 255.0));

        // Unticking the option takes effect at the next tick.
        option->setChecked(false);
        QTRY_VERIFY(!w.form.alphaBlend());
        QCOMPARE(w.form.windowOpacity(), 1.0);

        option->setChecked(true);
        QTRY_VERIFY(w.form.alphaBlend());
        Windows::activate(w.form);
        // Once active the blend value is back to 255, so the form is fully opaque.
        QCOMPARE(w.form.alphaBlendValue(), 255);
        QCOMPARE(w.form.windowOpacity(), 1.0);
        // The switch follows the option while active too, but stays opaque.
        QTRY_VERIFY(w.form.alphaBlend());
        QCOMPARE(w.form.windowOpacity(), 1.0);
    }

    // Re-activating the form relists only when the store has changed. With no change the same row
    // object stays selected. After New plus one add, only the new item is listed, so New left the
    // earlier item off the list.
    void activationListsChangesMadeElsewhere() {
        Windows w;
        w.store().AddTodo("one", 1, 1, false);
        w.showBoth();
        QTRY_COMPARE(w.form.MenuTimer.interval(), 50);
        QTreeWidgetItem *selected = w.select(0);
        Windows::activate(w.main);
        Windows::activate(w.form);
        // Nothing changed: the list and its selection stay.
        QCOMPARE(w.form.selectedRow(), selected);

        Windows::activate(w.main);
        w.main.New1Click();
        w.store().AddTodo("after New", 4, 2, false);
        Windows::activate(w.form);
        QCOMPARE(w.form.rows().size(), 1);
        QCOMPARE(w.form.rows()[0]->text(TodoForm::ColumnDescription), QStringLiteral("after New"));
    }

    // When the companion cannot be written, a Critical message appears. The item still lives in
    // memory and in the list, and removal still works.
    void storeErrorsReachTheReport() {
        RecordingPrompts prompts;
        Windows w;
        QTemporaryDir dir;
        // The companion's folder does not exist: nothing can be written there.
        w.store().OpenTodo(dir.filePath("missing/page.htm.todo"));
        prompts.textAnswers.enqueue(QStringLiteral("unsaved"));
        w.actions().TBSubmenuItem1->trigger();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Critical);
        // The item lives in memory, and the list shows it.
        QCOMPARE(w.store().Count(), 1);
        QCOMPARE(w.form.rows().size(), 1);

        w.select(0);
        prompts.buttonAnswers.enqueue(QMessageBox::Yes);
        w.actions().TBItem8->trigger();
        QCOMPARE(w.store().Count(), 0);
        QVERIFY(w.form.rows().isEmpty());
    }
};

SW_GUI_TEST_MAIN(TestTodoForm)
#include "tst_todoform.moc"
