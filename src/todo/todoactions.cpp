#include "todoactions.h"

#include "todo/todoicons.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kAddLowHint = QStringLiteral("Dodaj element ToDo (niski priorytet)");
const QString kAddNormalHint = QStringLiteral("Dodaj element ToDo (normalny priorytet)");
const QString kAddHighHint = QStringLiteral("Dodaj element ToDo (wysoki priorytet)");
const QString kEditHint = QStringLiteral("Edytuj opis elementu ToDo");
const QString kRemoveHint = QStringLiteral("Usuń element ToDo");
const QString kRefreshHint = QStringLiteral("Odświerz listę elementów");
const QString kGotoHint = QStringLiteral("Idź do miejsca, które wskazuje element listy ToDo");

const QKeySequence kAddKey(Qt::CTRL | Qt::Key_A);
const QKeySequence kAddHighKey(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
const QKeySequence kRemoveKey(Qt::CTRL | Qt::Key_Delete);
const QKeySequence kRefreshKey(Qt::Key_F5);
// The keypad's Enter and the main Return key; menus show the first.
const QList<QKeySequence> kGotoKeys{QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)};

// The action is parented to `owner`, so it is deleted with it; `hint` becomes the tool tip, which
// the menus show because they turn tool tips on.
QAction *command(QObject *owner, const QString &caption, const QString &hint,
                 const QIcon &icon = {}) {
    auto *action = new QAction(icon, caption, owner);
    action->setToolTip(hint);
    return action;
}

// The priority rides in the action's data (0 low, 1 normal, 2 high), so one slot can serve every
// add or set-priority action.
QAction *withPriority(QAction *action, int priority) {
    action->setData(priority);
    return action;
}

// The key works in the whole window, whichever of its controls has the focus.
QAction *ownsKeys(QWidget *window, QAction *action, const QList<QKeySequence> &keys) {
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// A second place for a command whose key another action owns: the key is shown but
// only acts while this item's own menu has the focus.
QAction *showsKeys(QAction *action, const QList<QKeySequence> &keys) {
    // A WidgetShortcut fires only while a widget the action is added to has the focus. Two
    // window-wide actions with the same key would be an ambiguous shortcut in Qt, and neither
    // would fire.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

// "Low priority", "Normal priority" (the default choice), "High priority".
void addPriorityChoices(QMenu *menu, QAction *low, QAction *normal, QAction *high) {
    // The three actions are added in this order, so the menu always reads low, normal, high from
    // the top.
    menu->addAction(low);
    menu->addAction(normal);
    menu->addAction(high);
    menu->setDefaultAction(normal);
}

// Ctrl+A belongs to the "Add" button action and Ctrl+Shift+A to the tool bar's "High priority"
// item. The tool bar's "Normal priority" item only shows Ctrl+A, and its "Low priority" item has
// no key.
void createToolBar(TodoActions &a, QWidget *window) {
    a.TBToolbar1 = new QToolBar(window);
    QToolBar *bar = a.TBToolbar1;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // The button action itself carries normal priority, the same as the "Normal priority" entry
    // under its arrow.
    a.TBSubmenuItem1 = withPriority(
        ownsKeys(window, command(bar, QStringLiteral("Add"), kAddNormalHint, todoicons::add()),
                 {kAddKey}),
        1);
    a.TBItem1 = withPriority(command(bar, QStringLiteral("Low priority"), kAddLowHint), 0);
    a.TBItem9 = withPriority(
        showsKeys(command(bar, QStringLiteral("Normal priority"), kAddNormalHint), {kAddKey}), 1);
    a.TBItem10 =
        withPriority(ownsKeys(window, command(bar, QStringLiteral("High priority"), kAddHighHint),
                              {kAddHighKey}),
                     2);
    auto *addMenu = new QMenu(window);
    addMenu->setToolTipsVisible(true);
    addPriorityChoices(addMenu, a.TBItem1, a.TBItem9, a.TBItem10);
    // MenuButtonPopup splits the button: its main part triggers the default action
    // `TBSubmenuItem1`, and its arrow opens `addMenu`.
    a.addButton = new QToolButton(bar);
    a.addButton->setDefaultAction(a.TBSubmenuItem1);
    a.addButton->setMenu(addMenu);
    a.addButton->setPopupMode(QToolButton::MenuButtonPopup);
    a.addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(a.addButton);

    a.TBItem7 = command(bar, QStringLiteral("Edit"), kEditHint, todoicons::edit());
    bar->addAction(a.TBItem7);
    bar->addSeparator();
    a.TBItem8 =
        ownsKeys(window, command(bar, QStringLiteral("Remove"), kRemoveHint, todoicons::remove()),
                 {kRemoveKey});
    bar->addAction(a.TBItem8);
    // `widgetForAction` returns the button the bar made for the action only after `addAction`, so
    // this must follow it. Only "Remove" loses its caption.
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a.TBItem8)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addSeparator();
    a.TBItem2 = ownsKeys(
        window, command(bar, QStringLiteral("Refresh"), kRefreshHint, todoicons::refresh()),
        {kRefreshKey});
    bar->addAction(a.TBItem2);
    a.TBItem3 = ownsKeys(
        window, command(bar, QStringLiteral("Goto"), kGotoHint, todoicons::gotoLine()), kGotoKeys);
    bar->addAction(a.TBItem3);
    // The default command stands out, as in the menu.
    if (QWidget *button = bar->widgetForAction(a.TBItem3)) {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }
}

// Every command here is a second place for a tool bar command, so each key it shows goes through
// `showsKeys`. "Low priority", "Edit" and the three set-priority items get no key.
void createPopupMenu(TodoActions &a, QWidget *window) {
    a.TBPopupMenu1 = new QMenu(window);
    QMenu *menu = a.TBPopupMenu1;
    menu->setToolTipsVisible(true);

    a.TBSubmenuItem2 = menu->addMenu(todoicons::add(), QStringLiteral("Add"));
    // The submenu's own action carries normal priority, like the tool bar's "Add" button, although
    // it is not among `addCommands`.
    a.TBSubmenuItem2->menuAction()->setData(1);
    a.TBSubmenuItem2->setToolTipsVisible(true);
    a.TBItem6 = withPriority(command(menu, QStringLiteral("Low priority"), kAddLowHint), 0);
    a.TBItem11 = withPriority(
        showsKeys(command(menu, QStringLiteral("Normal priority"), kAddNormalHint), {kAddKey}), 1);
    a.TBItem12 = withPriority(
        showsKeys(command(menu, QStringLiteral("High priority"), kAddHighHint), {kAddHighKey}), 2);
    addPriorityChoices(a.TBSubmenuItem2, a.TBItem6, a.TBItem11, a.TBItem12);

    menu->addSeparator();
    // The menu "Edit" gets no hint, so it shows no tool tip.
    a.TBItem13 = command(menu, QStringLiteral("Edit"), {}, todoicons::edit());
    menu->addAction(a.TBItem13);

    a.TBSubmenuItem3 = menu->addMenu(QStringLiteral("Set piority to"));
    a.TBSubmenuItem3->menuAction()->setToolTip(
        QStringLiteral("Edycja priorytetu wybranego elementu ToDo"));
    a.TBSubmenuItem3->setToolTipsVisible(true);
    // The set-priority actions reuse the 0/1/2 data convention. Here it is the priority to give
    // the selected item, not the priority of a new one.
    a.TBItem19 = withPriority(
        command(menu, QStringLiteral("Low"), QStringLiteral("Ustawia niski priorytet")), 0);
    a.TBItem20 = withPriority(
        command(menu, QStringLiteral("Normal"), QStringLiteral("Ustawia normalny priorytet")), 1);
    a.TBItem21 = withPriority(
        command(menu, QStringLiteral("High"), QStringLiteral("Ustawia wysoki priorytet")), 2);
    a.TBSubmenuItem3->addActions({a.TBItem19, a.TBItem20, a.TBItem21});

    menu->addSeparator();
    a.TBItem14 = showsKeys(
        command(menu, QStringLiteral("Remove"), kRemoveHint, todoicons::remove()), {kRemoveKey});
    menu->addAction(a.TBItem14);
    menu->addSeparator();
    a.TBItem15 =
        showsKeys(command(menu, QStringLiteral("Refresh"), kRefreshHint, todoicons::refresh()),
                  {kRefreshKey});
    menu->addAction(a.TBItem15);
    a.TBItem16 = showsKeys(command(menu, QStringLiteral("Goto"), kGotoHint, todoicons::gotoLine()),
                           kGotoKeys);
    menu->addAction(a.TBItem16);
    // The default action is drawn bold in the menu.
    menu->setDefaultAction(a.TBItem16);
}

} // namespace

// Lists all seven add actions, from both places, each carrying a priority. The submenu entries
// themselves are left out.
QList<QAction *> TodoActions::addCommands() const {
    return {TBSubmenuItem1, TBItem1, TBItem9, TBItem10, TBItem6, TBItem11, TBItem12};
}

QList<QAction *> TodoActions::rowCommands() const {
    // Holds the submenu's menuAction rather than its entries, so disabling it greys out the whole
    // "Set piority to" submenu.
    return {TBItem7, TBItem13, TBItem8, TBItem14, TBItem3, TBItem16, TBSubmenuItem3->menuAction()};
}

TodoActions TodoActions::create(QWidget *window) {
    // `{}` value-initialises the struct, so every pointer starts null until the builders fill it
    // in.
    TodoActions a{};
    createToolBar(a, window);
    createPopupMenu(a, window);
    return a;
}
