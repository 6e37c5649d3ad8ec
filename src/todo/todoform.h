#pragma once

#include "todo/todoactions.h"
#include "todo/todoitem.h"

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class MERAToDo;
class QLabel;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class SourceEditor;

// "ToDo List": the ToDo items of the open document, sorted by line, with commands to
// add, edit, re-prioritise, mark done, remove and jump to them. The window keeps no
// item of its own: it lists the store and each command reads its item back from the
// store by the index the row remembers. It stays open beside the main window, closing
// it only hides it, and it turns translucent while inactive when the main window's
// option says so.
class TodoForm : public QWidget {
    Q_OBJECT
public:
    // What the window needs of the main window.
    struct Host {
        MERAToDo *store = nullptr;
        SourceEditor *editor = nullptr;
        QWidget *mainWindow = nullptr;
        std::function<QString()> currentFileName;
        // "Inactive preview / gallery window transparent" is ticked.
        std::function<bool()> inactiveTransparent;
        // Brings the editor's ToDo line colours level with the store.
        std::function<void()> repaintEditor;
    };

    // Columns of the list, left to right.
    enum Column { ColumnDone = 0, ColumnDescription, ColumnFile, ColumnLine };
    // What a row keeps besides its columns (data of the first column).
    enum RowRole {
        FullFileNameRole = Qt::UserRole, // the current file name, the list's hint
        StoreIndexRole,                  // the item's index in the store
        IconRole,                        // -1 none (normal), 0 low, 1 high
    };

    static constexpr int kFirstTickMs = 51; // the interval marks the first tick
    static constexpr int kTickMs = 50;
    static constexpr int kInactiveBlend = 200;
    static constexpr QSize kDesignedSize{608, 363};
    static constexpr QSize kMinimumSize{600, 180};

    explicit TodoForm(Host host, QWidget *parent = nullptr);
    ~TodoForm() override;

    // Rebuilds the list from the store and repaints the editor's line colours.
    void RefreshToDoList();

    // Handlers; those of several commands take the command that ran.
    void TBItem1Click(const QAction *sender);  // add, with the command's priority
    void TBItem7Click();                       // edit
    void TBItem8Click();                       // remove
    void TBItem19Click(const QAction *sender); // set priority
    void TBItem2Click();                       // refresh
    void TBItem3Click();                       // goto
    void ListView1Click();
    void ListView1DblClick();
    void StatusBar1Resize();
    void MenuTimerTimer();

    // -1, 0 or 1 as the first row's line is smaller than, equal to or greater than
    // the second's.
    static int ListView1Compare(const QTreeWidgetItem *first, const QTreeWidgetItem *second);
    static int storeIndexOf(const QTreeWidgetItem *row);

    // The selected row, or nullptr.
    QTreeWidgetItem *selectedRow() const;
    // The item at a store index remembered by a row; nothing once the store no longer
    // has that index.
    std::optional<TodoItem> itemAt(int index) const;
    // The rows from top to bottom.
    QList<QTreeWidgetItem *> rows() const;

    // The translucency switch and the opacity it gives (0 to 255) while on.
    bool alphaBlend() const { return m_alphaBlend; }
    int alphaBlendValue() const { return m_alphaBlendValue; }

    const TodoActions &actions() const { return m_actions; }
    QTreeWidget *ListView1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanels[3] = {};
    QTimer MenuTimer;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void createList();
    void createStatusBar();
    void wireCommands();
    void ListView1CustomDrawItem(QTreeWidgetItem *row);
    void updateCommands();
    void setAlphaBlend(bool on, int value);
    // Rebuilds only when the store or the file name changed since the last listing:
    // a rebuild drops the selection, and with it a click the activation interrupts.
    void refreshIfChanged();
    // Runs a change of the store and lists the store afterwards, also when the
    // change could not be written (the error goes on to the report).
    template <typename Change> void changeStore(Change change);
    void showEmptyDescriptionNotice();
    MERAToDo &store() const { return *m_host.store; }
    QString currentFileName() const;

    Host m_host;
    TodoActions m_actions{};
    QPixmap m_priorityIcons[2];
    bool m_alphaBlend = false;
    int m_alphaBlendValue = 255;
    bool m_styling = false;
    bool m_listed = false;
    quint64 m_listedRevision = 0;
    QString m_listedFileName;
};
