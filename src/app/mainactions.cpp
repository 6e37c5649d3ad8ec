/*
 * Builds every command object of the main window in one pass: the menu bar's menus and items, the
 * tool bar's text buttons and the editor's pop-up menu, and returns them as pointers in a
 * MainActions value. Small helpers add plain items, check items, groups of disabled radio items
 * and pop-up copies. Each item is owned by the menu, tool bar or window it is added to, so the
 * struct owns nothing. Items for features not yet present are created disabled, and no signal is
 * connected here.
 */
#include "mainactions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Adds a plain command to the menu. An empty key sequence means no shortcut, and passing false
// leaves the item greyed out until something enables it.
QAction *item(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {},
              bool enabled = true) {
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setEnabled(enabled);
    return action;
}

// A check item flips its own mark when chosen; the mark set here is the first-run default, which
// restoreSettings later overwrites from the settings store.
QAction *checkItem(QMenu *menu, const QString &caption, bool checked) {
    QAction *action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Adds one checkable, disabled item per caption, in caption order, and joins them in an exclusive
// QActionGroup so at most one is marked. Only the item at index `checked` starts marked; an index
// outside the list marks none. The group is parented to the menu, which deletes it.
QList<QAction *> disabledRadioItems(QMenu *menu, const QStringList &captions, int checked) {
    auto *group = new QActionGroup(menu);
    QList<QAction *> items;
    for (int i = 0; i < captions.size(); ++i) {
        QAction *action = menu->addAction(captions[i]);
        action->setCheckable(true);
        action->setChecked(i == checked);
        action->setEnabled(false);
        group->addAction(action);
        items.append(action);
    }
    return items;
}

// Tool buttons get no shortcut, so the matching menu items keep sole use of each key.
QAction *button(QToolBar *bar, const QString &caption) { return bar->addAction(caption); }

// The pop-up's own copies of main-menu items; shortcuts are shown, the menu owns them.
QAction *popupItem(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {}) {
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    // WidgetShortcut limits the key to the pop-up widget itself, so elsewhere the main menu's item
    // of the same key handles it; reserveCommandKeys also skips actions with this context.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace

MainActions MainActions::create(QMainWindow *window) {
    // Value-initialising sets every pointer to null before the items fill them in.
    MainActions a{};
    QMenuBar *bar = window->menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    a.New1 = item(file, QStringLiteral("&New"));
    // Ctrl+N belongs to New editor; plain New has no key.
    a.Newinneweditor1 = item(file, QStringLiteral("New editor"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QMenu *fromTemplate = file->addMenu(QStringLiteral("New from template"));
    // A disabled placeholder in the template submenu.
    a.Newfromtemplatenone1 = item(fromTemplate, QStringLiteral("(none)"), {}, false);
    file->addSeparator();
    a.Open1 = item(file, QStringLiteral("Open"));
    a.Openinnewwindow1 = item(file, QStringLiteral("Open in new editor"), QKeySequence(Qt::CTRL | Qt::Key_O));
    // The recent-files submenu starts empty and disabled; rebuildRecentMenu refills it and enables
    // it once it has names.
    a.Openrecent1 = file->addMenu(QStringLiteral("Open recent"));
    a.Openrecent1->setEnabled(false);
    file->addSeparator();
    a.Save1 = item(file, QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.Saveas1 = item(file, QStringLiteral("Save As..."), QKeySequence(Qt::CTRL | Qt::Key_F2));
    a.Saveastemplate1 = item(file, QStringLiteral("Save as template..."), {}, false);
    QMenu *exportMenu = file->addMenu(QStringLiteral("Export"));
    // The four export formats are appended to exportItems in this order, all disabled.
    for (const char *caption : {"Text without tags...", "RTF document...", "HTML document...",
                                "PDF document..."})
        a.exportItems.append(item(exportMenu, QString::fromLatin1(caption), {}, false));
    file->addSeparator();
    a.Printersettings1 = item(file, QStringLiteral("Printer settings..."), {}, false);
    a.Print1 = item(file, QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), false);
    file->addSeparator();
    // Named Exit1 but captioned Close; the main window binds it to close(), which goes through the
    // close query.
    a.Exit1 = item(file, QStringLiteral("Close"));

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    a.Undo1 = item(edit, QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.Redo1 = item(edit, QStringLiteral("Redo"));
    edit->addSeparator();
    a.Cut1 = item(edit, QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    a.Copy1 = item(edit, QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    a.Paste1 = item(edit, QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    QMenu *pasteAs = edit->addMenu(QStringLiteral("Paste as..."));
    a.Pasteastextwithouttags1 = item(pasteAs, QStringLiteral("Text without tags"), {}, false);
    a.Delete1 = item(edit, QStringLiteral("Delete"));
    a.Selectall1 = item(edit, QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    // Find uses F7 and Replace uses F6; F3 steps forward, and Shift+F3 steps back.
    a.actSearch = item(edit, QStringLiteral("Find..."), QKeySequence(Qt::Key_F7));
    a.actSearchNext = item(edit, QStringLiteral("Find next"), QKeySequence(Qt::Key_F3));
    a.actSearchPrev = item(edit, QStringLiteral("Find previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    a.actSearchReplace = item(edit, QStringLiteral("Replace..."), QKeySequence(Qt::Key_F6));
    edit->addSeparator();
    // Word wrap starts unchecked; the main window's width timer can also grey it out while the
    // window is too wide.
    a.Wordwrap1 = checkItem(edit, QStringLiteral("Word wrap"), false);

    QMenu *insert = bar->addMenu(QStringLiteral("&Insert"));
    QMenu *links = insert->addMenu(QStringLiteral("Links"));
    a.Linkbypass1 = item(links, QStringLiteral("Link, bypass or action..."), QKeySequence(Qt::CTRL | Qt::Key_L), false);
    QMenu *images = insert->addMenu(QStringLiteral("Images"));
    a.Insertimage1 = item(images, QStringLiteral("From gallery..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    QMenu *tables = insert->addMenu(QStringLiteral("Tables"));
    a.Tablegenerator1 = item(tables, QStringLiteral("Table generator..."), {}, false);
    QMenu *styles = insert->addMenu(QStringLiteral("Styles"));
    a.Paragraph1 = item(styles, QStringLiteral("Paragraph"), {}, false);
    a.Center3 = item(styles, QStringLiteral("Center"));
    insert->addSeparator();
    // Return, Shift+Return and Ctrl+Return insert the three line endings. The main window later
    // adds the keypad Enter as a second key to each and reserves all of them, so these keys reach
    // the commands before the editor.
    a.Nextlinereturn1 = item(insert, QStringLiteral("Next line (return)"), QKeySequence(Qt::Key_Return));
    a.Nextlinebr11 = item(insert, QStringLiteral("Next line <br1>"), QKeySequence(Qt::SHIFT | Qt::Key_Return));
    a.Nextlinebr1 = item(insert, QStringLiteral("Next line <br>"), QKeySequence(Qt::CTRL | Qt::Key_Return));

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    // F11 and F12 open the preview window's chat or community view.
    a.Documentpreview1 = item(view, QStringLiteral("Preview (Chat)"), QKeySequence(Qt::Key_F11));
    a.PreviewCommunity1 = item(view, QStringLiteral("Preview (Community)"), QKeySequence(Qt::Key_F12));
    view->addSeparator();
    a.oDo1 = item(view, QStringLiteral("ToDo Tool"), QKeySequence(Qt::ALT | Qt::Key_T));
    view->addSeparator();
    a.ShowNPCChatpreviewinSourceEditor1 = checkItem(view, QStringLiteral("Chat preview in Source Editor"), false);

    QMenu *settings = bar->addMenu(QStringLiteral("Settings"));
    // Both of these start checked, matching the first-run defaults that formstorage gives them.
    a.Inactivepreviewtransparent1 = checkItem(settings, QStringLiteral("Inactive preview / gallery window transparent"), true);
    a.Showprewiewwindowatstartup1 = checkItem(settings, QStringLiteral("Show prewiew window at startup"), true);
    settings->addSeparator();
    QMenu *mainPlacement = settings->addMenu(QStringLiteral("Main window placement"));
    // Four disabled radio items, with the fourth, "Last placement and size", marked.
    a.mainWindowPlacementItems = disabledRadioItems(
        mainPlacement, {"Maximised", "Random", "Screen center", "Last placement and size"}, 3);
    QMenu *toolPlacement = settings->addMenu(QStringLiteral("Tool window placement"));
    // The submenu's own entry carries the check mark, so the stored Windowplacement1 value sits on
    // the submenu item itself.
    a.Windowplacement1 = toolPlacement->menuAction();
    a.Windowplacement1->setCheckable(true);
    a.Windowplacement1->setChecked(false);
    // Eleven disabled items; index 3 marks "Bottom-right screen corner".
    a.toolWindowPlacementItems = disabledRadioItems(
        toolPlacement,
        {"Random", "Screen center", "Top-right screen corner", "Bottom-right screen corner",
         "Main window center", "Main window top-right", "Main window bottom-right",
         "Sticked out of main window (above)", "Sticked out of main window (right)",
         "Sticked out of main window (below)", "Sticked out of main window (left)"},
        3);
    settings->addSeparator();
    // Starts checked; the main window only keeps its state between runs.
    a.Enableplugins1 = checkItem(settings, QStringLiteral("Enable plugins"), true);
    a.Openpreferences1 = item(settings, QStringLiteral("Editor settings..."));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    // Both help items stay disabled.
    a.Helpindex1 = item(help, QStringLiteral("Help index"), QKeySequence(Qt::Key_F1), false);
    a.Searchhelp1 = item(help, QStringLiteral("Search help..."), QKeySequence(Qt::CTRL | Qt::Key_F1), false);
    help->addSeparator();
    a.ScrollwrightAbout1 = item(help, QStringLiteral("About..."));

    // The tool bar's actions are separate objects from the menu items, so the main window binds a
    // handler to both the button and the item. The bar is fixed in place and shows text only.
    a.toolBar = window->addToolBar(QStringLiteral("Commands"));
    a.toolBar->setObjectName(QStringLiteral("ToolBar1"));
    a.toolBar->setMovable(false);
    a.toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    a.toolBar->setMinimumHeight(36);
    QToolBar *t = a.toolBar;
    a.tbNewEditor = button(t, QStringLiteral("New editor"));
    a.tbNew = button(t, QStringLiteral("New"));
    t->addSeparator();
    a.tbOpen = button(t, QStringLiteral("Open..."));
    a.tbSave = button(t, QStringLiteral("Save"));
    a.tbSaveAs = button(t, QStringLiteral("Save as"));
    t->addSeparator();
    a.tbCut = button(t, QStringLiteral("Cut"));
    a.tbCopy = button(t, QStringLiteral("Copy"));
    a.tbPaste = button(t, QStringLiteral("Paste"));
    t->addSeparator();
    a.tbSelectAll = button(t, QStringLiteral("All"));
    t->addSeparator();
    a.tbFind = button(t, QStringLiteral("Find"));
    a.tbFindNext = button(t, QStringLiteral("Next..."));
    a.tbFindPrev = button(t, QStringLiteral("Prev..."));
    t->addSeparator();
    a.tbReplace = button(t, QStringLiteral("Replace"));
    t->addSeparator();
    // The [Chat] and [Community] buttons match the F11 and F12 items.
    a.ToolButton20 = button(t, QStringLiteral("[Chat]"));
    a.ToolButton21 = button(t, QStringLiteral("[Community]"));
    t->addSeparator();
    a.tbToDo = button(t, QStringLiteral("ToDo"));
    a.tbImage = button(t, QStringLiteral("Image"));
    // The trailing separator sets off the font colour button that the main window appends later.
    t->addSeparator();

    // Parented to the window and not added to the menu bar; the main window pops it up where the
    // editor's context menu is requested.
    a.editorPopup = new QMenu(window);
    QMenu *p = a.editorPopup;
    // Each pop-up item mirrors a main-menu item; MenuTimerTimer copies that item's enabled state
    // onto it.
    a.popNew = popupItem(p, QStringLiteral("&New"));
    a.popNewEditor = popupItem(p, QStringLiteral("New editor"), QKeySequence(Qt::CTRL | Qt::Key_N));
    p->addSeparator();
    a.popOpen = popupItem(p, QStringLiteral("Open"));
    a.popOpenInNewEditor = popupItem(p, QStringLiteral("Open in new editor"), QKeySequence(Qt::CTRL | Qt::Key_O));
    p->addSeparator();
    a.popSave = popupItem(p, QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.popSaveAs = popupItem(p, QStringLiteral("Save As..."), QKeySequence(Qt::CTRL | Qt::Key_F2));
    p->addSeparator();
    a.popUndo = popupItem(p, QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    p->addSeparator();
    a.popCut = popupItem(p, QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    a.popCopy = popupItem(p, QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    a.popPaste = popupItem(p, QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    a.popDelete = popupItem(p, QStringLiteral("Delete"));
    a.popSelectAll = popupItem(p, QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    return a;
}
