/*
 * Tests the preview window as the main window's commands and its own tab bar drive it. It covers
 * opening, switching and closing pages with F11, F12 and the tool buttons, and the fixed size of
 * each page, which always sits in the screen's bottom-right corner. It also covers translucency
 * while inactive, the chat panel beside the editor, and page rebuilds. Most tests build a Program,
 * which owns a preview and a main window bound to it, and reach a starting state through bringTo
 * before acting. shownPage folds visibility and active page into one Shown value, so data rows can
 * name states directly.
 */
#include "app/mainwindow.h"
#include "document/sourceeditor.h"
#include "preview/cviewform.h"
#include "preview/previewrebuilder.h"
#include "support/browsertesting.h"
#include "support/guitest.h"

#include <QAction>
#include <QFrame>
#include <QTabBar>

using Page = PrevCForm::Page;

namespace {

// Hidden stands for any invisible window, whichever page it would show when opened.
enum class Shown { Hidden, Chat, Community };

// Reads visibility first: a hidden window is Hidden even though activePage still reports a page.
// Any visible page other than Chat counts as Community.
Shown shownPage(const PrevCForm &preview) {
    if (!preview.isVisible())
        return Shown::Hidden;
    return preview.activePage() == Page::Chat ? Shown::Chat : Shown::Community;
}

// The window's outer bottom-right corner lies 64 px from the right and bottom edges of
// the 1920 x 1080 screen the tests give it, whatever the frame adds.
bool parkedInTheCorner(const PrevCForm &preview) {
    // QRect::bottomRight is inclusive, so adding (1, 1) gives the outer corner. On the 1920 x 1080
    // screen it must be (1856, 1016); a 356 x 481 chat window therefore has its frame's top-left
    // at (1500, 535).
    return preview.frameGeometry().bottomRight() + QPoint(1, 1) == QPoint(1920 - 64, 1080 - 64);
}

} // namespace

// Registers Shown with Qt's meta-type system, which QTest::addColumn<Shown> and QFETCH need to
// carry it in data rows.
Q_DECLARE_METATYPE(Shown)

// The preview window as the main window's commands drive it.
class TestPreviewWindow : public QObject {
    Q_OBJECT

    struct Program {
        // Declared before the window, so it is built first and destroyed last; the window keeps a
        // pointer to it for its whole life.
        PrevCForm preview;
        MainWindow window{&preview};
        Program() {
            // A fixed screen size makes the page sizes and the corner check independent of the
            // machine's display.
            preview.setScreenSizeSource([] { return QSize(1920, 1080); });
        }
    };

    // Hidden triggers no action, so it only holds because a fresh Program starts with the preview
    // closed; the final QCOMPARE checks the state was reached.
    static void bringTo(Program &program, Shown state) {
        if (state == Shown::Chat)
            program.window.actions().Documentpreview1->trigger();
        else if (state == Shown::Community)
            program.window.actions().PreviewCommunity1->trigger();
        QCOMPARE(shownPage(program.preview), state);
    }

private slots:
    // Each key toggles its own page: from hidden it opens that page, on that page it hides the
    // window, on the other page it switches. The tool buttons only select a page.
    void togglesOpenSwitchAndClose_data() {
        QTest::addColumn<Shown>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<Shown>("after");
        QTest::newRow("hidden, F11") << Shown::Hidden << "F11" << Shown::Chat;
        QTest::newRow("hidden, F12") << Shown::Hidden << "F12" << Shown::Community;
        QTest::newRow("chat, F11") << Shown::Chat << "F11" << Shown::Hidden;
        QTest::newRow("chat, F12") << Shown::Chat << "F12" << Shown::Community;
        QTest::newRow("community, F12") << Shown::Community << "F12" << Shown::Hidden;
        QTest::newRow("community, F11") << Shown::Community << "F11" << Shown::Chat;
        QTest::newRow("hidden, [Chat]") << Shown::Hidden << "[Chat]" << Shown::Chat;
        QTest::newRow("chat, [Community]") << Shown::Chat << "[Community]" << Shown::Community;
    }

    void togglesOpenSwitchAndClose() {
        QFETCH(Shown, before);
        QFETCH(QString, command);
        QFETCH(Shown, after);
        Program program;
        bringTo(program, before);
        const MainActions &a = program.window.actions();
        // Anything other than F11, F12 or "[Chat]" falls through to ToolButton21, which is how the
        // "[Community]" row is reached.
        QAction *action = command == "F11"      ? a.Documentpreview1
                          : command == "F12"    ? a.PreviewCommunity1
                          : command == "[Chat]" ? a.ToolButton20
                                                : a.ToolButton21;
        // Key rows also check the action's shortcut text, so the row's command doubles as a check
        // of the key binding.
        if (command.startsWith('F'))
            QCOMPARE(action->shortcut().toString(), command);
        action->trigger();
        QCOMPARE(shownPage(program.preview), after);
        // A hidden window has no size or place worth checking.
        if (after == Shown::Hidden)
            return;
        const bool chat = after == Shown::Chat;
        // Every open or switch resizes to the page's own size (chat 356 x 481, community 826 x
        // 645) and parks the window again.
        QCOMPARE(program.preview.size(), chat ? QSize(356, 481) : QSize(826, 645));
        QVERIFY(parkedInTheCorner(program.preview));
        const auto *tabs = program.preview.findChild<QTabBar *>("JvTabBar1");
        // Tab 0 is the chat page and tab 1 the community page; the bar must follow the command
        // even when the tab was not clicked.
        QCOMPARE(tabs->currentIndex(), chat ? 0 : 1);
        QCOMPARE(program.preview.pageWidget(chat ? Page::Chat : Page::Community)->isVisible(),
                 true);
    }

    // Checks the bare window, with no main window: its title, a close button without minimise or
    // maximise, its fixed size, the two tab captions and height, both browser geometries, and the
    // chat page active by default.
    void windowAsDesigned() {
        PrevCForm preview;
        QCOMPARE(preview.windowTitle(), QStringLiteral("Document preview"));
        const Qt::WindowFlags flags = preview.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes stop the user from resizing the window.
        QCOMPARE(preview.minimumSize(), preview.maximumSize());
        const auto *tabs = preview.findChild<QTabBar *>("JvTabBar1");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("NPC Chat (F11)"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Community Board (F12)"));
        QCOMPARE(tabs->height(), 31);
        QCOMPARE(preview.WebBrowser1->geometry(), QRect(27, 58, 298, 362));
        QCOMPARE(preview.WebBrowser2->geometry(), QRect(24, 77, 775, 516));
        QCOMPARE(preview.activePage(), Page::Chat);
    }

    // Choosing a tab on the bar itself switches the page too, and the resize that follows puts the
    // window back in the corner after it was moved to (100, 100).
    void tabSelectionResizesAndReturnsToTheCorner() {
        Program program;
        bringTo(program, Shown::Community);
        program.preview.move(100, 100); // dragged elsewhere
        program.preview.findChild<QTabBar *>("JvTabBar1")->setCurrentIndex(0);
        QCOMPARE(shownPage(program.preview), Shown::Chat);
        QCOMPARE(program.preview.size(), QSize(356, 481));
        QVERIFY(parkedInTheCorner(program.preview));
    }

    // F11 opens the chat page even though the community page was shown last: the command names its
    // page rather than reopening the last one.
    void closedWindowReopensOnTheNamedPage() {
        Program program;
        bringTo(program, Shown::Community);
        program.preview.close();
        QCOMPARE(shownPage(program.preview), Shown::Hidden);
        program.window.actions().Documentpreview1->trigger();
        QCOMPARE(shownPage(program.preview), Shown::Chat);
    }

    // The option starts checked. The preview is opaque (1.0) while active and at kInactiveOpacity
    // while the main window is active. Unchecking makes it opaque at once and keeps it so through
    // activation changes. Checking again while the main window is active makes it translucent at
    // once.
    void translucentWhileInactiveWhenTheOptionIsOn() {
        Program program;
        QAction *option = program.window.actions().Inactivepreviewtransparent1;
        QVERIFY(option->isChecked());
        // Showing the main window for the first time is what opens the preview on the chat page.
        program.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        // "Show prewiew window at startup" is on at the first run: the chat page opened.
        QCOMPARE(shownPage(program.preview), Shown::Chat);
        program.preview.activateWindow();
        // Activation arrives asynchronously, so each opacity check waits until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&program.preview));
        QCOMPARE(program.preview.windowOpacity(), 1.0);

        program.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        QCOMPARE(program.preview.windowOpacity(), PrevCForm::kInactiveOpacity);

        program.preview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.preview));
        QCOMPARE(program.preview.windowOpacity(), 1.0);

        program.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        option->trigger(); // off: opaque at once, and it stays so
        QVERIFY(!option->isChecked());
        QCOMPARE(program.preview.windowOpacity(), 1.0);
        program.preview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.preview));
        program.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        QCOMPARE(program.preview.windowOpacity(), 1.0);

        option->trigger(); // on again: translucent at once
        QCOMPARE(program.preview.windowOpacity(), PrevCForm::kInactiveOpacity);
    }

    // A main window without a preview window: the menu item shows Panel1 with its JvBevel2
    // separator to the right of the editor. The editor narrows by both widths; an editor 1000 px
    // wide, for example, becomes 617 px.
    void chatPanelBesideTheEditor() {
        MainWindow window;
        window.Button177Click();
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *panel = window.findChild<QWidget *>("Panel1");
        auto *separator = window.findChild<QFrame *>("JvBevel2");
        // Both start hidden, so fullWidth is the editor's width with no panel beside it.
        QVERIFY(!panel->isVisible());
        QVERIFY(!separator->isVisible());
        const int fullWidth = window.editor()->width();

        QAction *item = window.actions().ShowNPCChatpreviewinSourceEditor1;
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(panel->isVisible());
        QVERIFY(separator->isVisible());
        QCOMPARE(panel->width(), 381);
        QCOMPARE(separator->width(), 2);
        // QTRY_COMPARE because the layout gives the editor its new width only after pending events
        // run.
        QTRY_COMPARE(window.editor()->width(), fullWidth - 381 - 2);
        QCOMPARE(window.chatBrowser()->geometry(), QRect(43, 61, 298, 362));
        QVERIFY(panel->geometry().left() > window.editor()->geometry().right());

        item->trigger();
        QVERIFY(!panel->isVisible());
        QVERIFY(!separator->isVisible());
        QTRY_COMPARE(window.editor()->width(), fullWidth);
    }

    // Waits up to 30 s for both browser pages to finish loading, then reads their documents
    // through script. Both show the placeholder message, but only the community page begins with a
    // BR element.
    void rebuildFeedsBothPagesOfThePreviewWindow() {
        Program program;
        PreviewBrowser *chat = program.preview.WebBrowser1;
        PreviewBrowser *community = program.preview.WebBrowser2;
        QTRY_VERIFY_WITH_TIMEOUT(chat->isPageComplete() && community->isPageComplete(), 30000);
        // Yields an empty string when the body has no element child, so the comparisons below
        // still get a string.
        const QString firstElement = QStringLiteral(
            "document.body.firstElementChild ? document.body.firstElementChild.tagName : ''");
        QVERIFY(browsertesting::evaluate(chat, "document.body.innerText")
                    .toString()
                    .contains("Your message here..."));
        QVERIFY(browsertesting::evaluate(community, "document.body.innerText")
                    .toString()
                    .contains("Your message here..."));
        QVERIFY(browsertesting::evaluate(chat, firstElement).toString() != "BR");
        QCOMPARE(browsertesting::evaluate(community, firstElement).toString(),
                 QStringLiteral("BR"));
    }

    // Shows the preview's page loads handing the keyboard focus back to the editor, after a
    // rebuild that by itself leaves it where it was.
    void previewPageLoadReturnsTheFocusToTheEditor() {
        Program program;
        program.window.Button177Click();
        program.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        QTRY_VERIFY_WITH_TIMEOUT(program.preview.WebBrowser1->isPageComplete(), 30000);
        // Another control of the main window holds the focus; the rebuild itself leaves
        // it there, the preview window's pages bring it back to the editor.
        auto *tabs = program.window.findChild<QTabBar *>();
        tabs->setFocusPolicy(Qt::StrongFocus);
        tabs->setFocus();
        QCOMPARE(QApplication::focusWidget(), tabs);
        // Marks the preview dirty and then calls the refresh handler directly, so the rebuild
        // starts now rather than when its timer fires.
        program.window.preview()->setDirty();
        program.window.preview()->PreviewRefreshTimer();
        // Right after the synchronous part of the rebuild the focus has not moved; it goes to the
        // editor only once the pages load.
        QCOMPARE(QApplication::focusWidget(), tabs);
        // The cast makes both sides of the comparison QWidget pointers.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  static_cast<QWidget *>(program.window.editor()), 30000);
    }

    // The inner block destroys its Program before the second one is built. With default settings
    // the chat page opens; with Showprewiewwindowatstartup1 unchecked the window stays hidden.
    void startUpOpensTheChatPreviewWhenSet() {
        {
            Program program;
            program.window.showPreviewAtStartupIfSet();
            QCOMPARE(shownPage(program.preview), Shown::Chat);
        }
        Program program;
        program.window.actions().Showprewiewwindowatstartup1->setChecked(false);
        program.window.showPreviewAtStartupIfSet();
        QCOMPARE(shownPage(program.preview), Shown::Hidden);
    }
};

SW_GUI_TEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
