/*
 * Checks the main window as it first appears: shortcuts, enabled states and check marks of its
 * actions, the order of menus and toolbar buttons, the Enter-key variants in the source editor,
 * and the switch from the welcome page to the editor. Each test builds its own MainWindow, so no
 * state carries over between them.
 */
#include "app/mainwindow.h"
#include "document/sourceeditor.h"
#include "support/guitest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Every action here is read straight after construction, so these are the built-in defaults
    // before any user change.
    void menusAsDesigned() {
        MainWindow window;
        const MainActions &a = window.actions();
        QCOMPARE(a.Newinneweditor1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(a.Saveas1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
        QCOMPARE(a.actSearchPrev->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
        QCOMPARE(a.oDo1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
        QVERIFY(!a.Print1->isEnabled());
        QVERIFY(!a.Linkbypass1->isEnabled());
        QVERIFY(!a.Openrecent1->isEnabled());
        QVERIFY(a.Inactivepreviewtransparent1->isChecked());
        QVERIFY(a.Showprewiewwindowatstartup1->isChecked());
        QVERIFY(a.Enableplugins1->isChecked());
        QVERIFY(!a.ShowNPCChatpreviewinSourceEditor1->isChecked());
        QStringList menus;
        for (QAction *menu : window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Insert", "&View", "Settings", "&Help"}));
        QStringList buttons;
        // Separators and widget-holding actions have no useful text, so only plain buttons are
        // collected; their order must match exactly.
        for (QAction *button : a.toolBar->actions()) {
            if (!button->isSeparator() && !qobject_cast<QWidgetAction *>(button))
                buttons << button->text();
        }
        QCOMPARE(buttons, (QStringList{"New editor", "New", "Open...", "Save", "Save as", "Cut",
                                       "Copy", "Paste", "All", "Find", "Next...", "Prev...",
                                       "Replace", "[Chat]", "[Community]", "ToDo", "Image"}));
    }

    void enterKeysRunTheNextLineCommands() {
        MainWindow window;
        window.show();
        // Button177Click makes the source editor page shown, as the last test checks, so the
        // editor below holds a document.
        window.Button177Click();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SourceEditor *editor = window.editor();
        editor->setFocus();
        // Row 3, column 8 is just after "<center>", so each insertion lands between the tag and
        // the text.
        editor->setCursorPosition(3, 8); // "<center>|Your message here..."
        // Shift+Return inserts "<br1>" at the cursor without breaking the line.
        QTest::keyClick(editor->viewport(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(editor->lineText(3), QStringLiteral("<center><br1>Your message here...</center>"));
        // Ctrl+Return inserts "<br>" after the earlier insertion, still on the same line.
        QTest::keyClick(editor->viewport(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(editor->lineText(3), QStringLiteral("<center><br1><br>Your message here...</center>"));
        // A plain Return splits the line at the cursor, moving the rest to row 4; the document
        // grows from five lines to six.
        QTest::keyClick(editor->viewport(), Qt::Key_Return);
        QCOMPARE(editor->lineText(3), QStringLiteral("<center><br1><br>"));
        QCOMPARE(editor->lineText(4), QStringLiteral("Your message here...</center>"));
        QCOMPARE(editor->lineCount(), 6);
    }

    void welcomePageGivesWayToTheEditor() {
        MainWindow window;
        QVERIFY(!window.isSourceEditorPageShown());
        window.Button177Click();
        QVERIFY(window.isSourceEditorPageShown());
    }
};

SW_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
