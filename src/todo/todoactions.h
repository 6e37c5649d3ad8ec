#pragma once

#include <QList>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// Every command of the ToDo window: its tool bar and the context menu of its list.
// An action's data is the priority it carries (0 low, 1 normal, 2 high), where it
// carries one. Each shortcut belongs to one tool bar action and works anywhere in the
// window; the menu items only show their keys.
struct TodoActions {
    // Tool bar, left to right.
    QToolBar *TBToolbar1;
    QToolButton *addButton;                // the button part runs TBSubmenuItem1, the arrow opens:
    QAction *TBSubmenuItem1;               // "Add", normal priority
    QAction *TBItem1, *TBItem9, *TBItem10; // "Low priority", "Normal priority", "High priority"
    QAction *TBItem7;                      // "Edit"
    QAction *TBItem8;                      // "Remove"
    QAction *TBItem2;                      // "Refresh"
    QAction *TBItem3;                      // "Goto"

    // Context menu of the list.
    QMenu *TBPopupMenu1;
    QMenu *TBSubmenuItem2; // "Add"
    QAction *TBItem6, *TBItem11, *TBItem12;
    QAction *TBItem13;     // "Edit"
    QMenu *TBSubmenuItem3; // "Set piority to"
    QAction *TBItem19, *TBItem20, *TBItem21;
    QAction *TBItem14; // "Remove"
    QAction *TBItem15; // "Refresh"
    QAction *TBItem16; // "Goto"

    // The commands that add an item, each with its priority.
    QList<QAction *> addCommands() const;
    // The commands that need a selected row.
    QList<QAction *> rowCommands() const;

    // Builds the tool bar and the context menu; the shortcuts are given to `window`.
    static TodoActions create(QWidget *window);
};
