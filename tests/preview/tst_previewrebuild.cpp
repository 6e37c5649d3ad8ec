/*
 * Checks the main window's preview rebuilding. At creation the window already holds the rewritten
 * first page, and typing triggers a rebuild only after a pause. PreviewRefreshTimer acts only when
 * the dirty flag is set and the preview timer is running. The expected page is built with
 * rewriteDocument and imageBasePath from the program folder, so the test follows the rewriter's
 * output.
 */
#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "document/sourceeditor.h"
#include "preview/previewbrowser.h"
#include "preview/dialectrewrite.h"
#include "preview/previewrebuilder.h"
#include "support/guitest.h"

#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {
// Runs in the application world because page scripts are off. Returns "<no answer>" after 10
// seconds, so a hung page fails the comparison instead of blocking.
QString runScript(QWebEngineView *view, const QString &script) {
    QString result;
    bool done = false;
    // Page scripts are off in the preview; ours run in their own world.
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        result = v.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}
} // namespace

class TestPreviewRebuild : public QObject {
    Q_OBJECT
private slots:
    void firstPageAndTitleAtCreation() {
        MainWindow window;
        // A fresh, unmodified document shows its title without the star.
        QCOMPARE(window.windowTitle(), QStringLiteral("Brannoch - Scrollwright - [unnamed.htm]"));
        QCOMPARE(window.editor()->lineCount(), 5);
        QVERIFY(!window.editor()->modified());
        const QString expected = dialect::rewriteDocument(
            window.editor()->allLines(), dialect::imageBasePath(programFolder()));
        QCOMPARE(window.preview()->lastPage(), expected);
        QVERIFY(!window.preview()->isDirty());
        // The page reaches the main window's browser.
        QTRY_COMPARE_WITH_TIMEOUT(
            runScript(window.chatBrowser(), "document.body ? document.body.innerText : ''")
                .contains("Your message here..."),
            true, 15000);
    }

    void rebuildFollowsThePauseAfterTyping() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy rebuilds(window.preview(), &PreviewRebuilder::rebuilt);
        window.editor()->setFocus();
        // The typed "Hi" lands just before "Your message here", as checked after the rebuild.
        window.editor()->setCursorPosition(3, 8);
        QTest::keyClicks(window.editor()->viewport(), "Hi");
        QCOMPARE(window.windowTitle(), QStringLiteral("Brannoch - Scrollwright - [unnamed.htm*]"));
        QVERIFY(window.preview()->isDirty());
        QVERIFY(window.previewTimer().isActive());
        // More than 2.5 seconds remain right after typing, and no rebuild comes within 2 seconds.
        // The rebuild waits for the pause, and the try then allows up to 3 more seconds.
        QVERIFY(window.previewTimer().remainingTime() > 2500);
        QTest::qWait(2000);
        QCOMPARE(rebuilds.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(rebuilds.count(), 1, 3000);
        QVERIFY(window.preview()->lastPage().contains("<center>HiYour message here"));
        QVERIFY(!window.preview()->isDirty());
    }

    void rebuildWaitsWhileTimerIsOffOrNothingChanged() {
        MainWindow window;
        QSignalSpy rebuilds(window.preview(), &PreviewRebuilder::rebuilt);

        window.setWindowTitle("untouched");
        window.preview()->PreviewRefreshTimer(); // flag clear: nothing, not even the title
        QCOMPARE(rebuilds.count(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("untouched"));

        window.previewTimer().stop();
        window.preview()->setDirty();
        window.preview()->PreviewRefreshTimer(); // timer off: nothing, flag stays set
        QCOMPARE(rebuilds.count(), 0);
        QVERIFY(window.preview()->isDirty());

        window.previewTimer().start();
        // With the flag set and the timer running there is exactly one rebuild, and it also resets
        // the title from "untouched".
        window.preview()->PreviewRefreshTimer();
        QCOMPARE(rebuilds.count(), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Brannoch - Scrollwright - [unnamed.htm]"));
    }

    void changeHandlerStaysOutWhileTimerIsOff() {
        MainWindow window;
        window.previewTimer().stop();
        // With the timer stopped, an edit leaves the flag clear and the title without a star.
        window.editor()->addLine("x");
        QVERIFY(!window.preview()->isDirty());
        QCOMPARE(window.windowTitle(), QStringLiteral("Brannoch - Scrollwright - [unnamed.htm]"));
    }
};

SW_GUI_TEST_MAIN(TestPreviewRebuild)
#include "tst_previewrebuild.moc"
