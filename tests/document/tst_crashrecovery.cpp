/*
 * Checks crash recovery across two processes: this binary relaunches itself as a child that types
 * text, writes its recovery copy at once and is then killed. A later MainWindow in the parent
 * finds the copy and, following a queued answer, either recovers the text or discards the copy.
 * The last test checks that a copy appears after the delay, that another window of the same
 * instance offers nothing, and that a normal close removes the copy. main chooses the child or
 * test role from the first argument.
 */
#include "app/mainwindow.h"
#include "document/crashrecovery.h"
#include "document/documentlifecycle.h"
#include "document/recoveryfile.h"
#include "document/sourceeditor.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

// The first argument that marks a process as the child to be killed.
const QString kChildRole = QStringLiteral("--crashing-instance");

// The instance that gets killed: unsaved text, its copy written, then it waits.
int runCrashingInstance(const QString &documentName) {
    MainWindow window;
    window.editor()->setCursorPosition(0, 0);
    window.editor()->setSelText(QStringLiteral("typed before the crash "));
    // With a file name, the typed text is attached to that document so the copy records its name.
    if (!documentName.isEmpty())
        window.document()->restoreRecoveredText(documentName, window.editor()->allLines());
    // The copy is written at once rather than after the usual pause, so it exists before READY is
    // printed.
    window.recovery()->writeNow();
    // The flush makes READY reach the parent's pipe before the event loop blocks.
    std::puts("READY");
    std::fflush(stdout);
    // The event loop keeps the child alive until the parent kills it.
    return QApplication::exec();
}

// Only *.recovery files count; other entries in the folder are ignored.
QStringList recoveryCopies() {
    return QDir(recoveryfile::folder()).entryList({"*.recovery"}, QDir::Files);
}

} // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT

    void killARunningInstance(const QString &documentName = {}) {
        QProcess child;
        // The child is this same test binary started with the child role and the optional document
        // name.
        child.start(QCoreApplication::applicationFilePath(), {kChildRole, documentName});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Output may arrive in pieces, so it is accumulated until READY appears, for up to 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("READY"), 30000);
        // kill() ends the child without any shutdown, so its recovery copy is left on disk.
        child.kill();
        QVERIFY(child.waitForFinished());
    }

private slots:
    // Each test starts with no recovery copies.
    void init() { QDir(recoveryfile::folder()).removeRecursively(); }

    void killedInstanceOffersItsTextBack() {
        killARunningInstance();
        QCOMPARE(recoveryCopies().size(), 1);

        ScriptedPrompts prompts;
        prompts.choiceAnswers.enqueue(0); // Recover
        MainWindow window;
        window.show();
        // The first choice prompt offers Recover and Discard, in that order.
        QCOMPARE(prompts.choiceCaptions.value(0), (QStringList{"Recover", "Discard"}));
        QCOMPARE(window.editor()->lineText(0),
                 QStringLiteral("typed before the crash <html><head>"));
        QVERIFY(window.editor()->modified());
        QCOMPARE(window.currentFileName(), QStringLiteral("unnamed.htm"));
        // The old copy is gone; this instance keeps its own while the text is unsaved.
        QCOMPARE(recoveryCopies().size(), 1);
        QVERIFY(QFile::exists(window.recovery()->copyPath()));
    }

    void recoveredTextKeepsItsFileName() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("saved\r\n");
        file.close();
        killARunningInstance(path);

        ScriptedPrompts prompts;
        prompts.choiceAnswers.enqueue(0);
        MainWindow window;
        window.show();
        QCOMPARE(window.currentFileName(), path);
        // Saving under the recovered name writes the recovered text and removes this instance's
        // copy.
        QVERIFY(window.document()->SaveTheFile());
        QVERIFY(!QFile::exists(window.recovery()->copyPath())); // saved: no copy
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("typed before the crash "));
    }

    void discardRemovesTheCopy() {
        killARunningInstance();
        ScriptedPrompts prompts;
        prompts.choiceAnswers.enqueue(1); // Discard
        MainWindow window;
        window.show();
        QVERIFY(!window.editor()->modified());
        QVERIFY(recoveryCopies().isEmpty());
    }

    void copyFollowsAPauseAndGoesWithANormalClose() {
        ScriptedPrompts prompts;
        MainWindow window;
        window.show();
        window.editor()->setSelText(QStringLiteral("x"));
        QVERIFY(recoveryCopies().isEmpty());
        // The copy appears only after the pause, within kDelayMs plus two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(recoveryCopies().size(), 1, CrashRecovery::kDelayMs + 2000);

        // A second window of this running instance offers nothing: the copy is in use.
        MainWindow other;
        other.show();
        QVERIFY(prompts.choiceCaptions.isEmpty());

        // The queued No answers the save question, so the window closes without saving and its
        // copy is removed.
        prompts.buttonAnswers.enqueue(QMessageBox::No); // close without saving
        QVERIFY(window.close());
        QVERIFY(!QFile::exists(window.recovery()->copyPath()));
    }
};

int main(int argc, char **argv) {
    QTemporaryDir home;
    // The child skips the fresh folders so it works in the parent's folders, which lets the parent
    // find its copy.
    if (argc >= 2 && QString::fromLocal8Bit(argv[1]) == kChildRole) {
        // The child shares the parent's folders, inherited through the environment.
        prepareGuiTestProcess();
        QApplication app(argc, argv);
        describeTestApplication();
        return runCrashingInstance(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
    // The parent alone gets fresh user folders under the temporary home.
    useFreshUserFolders(home);
    prepareGuiTestProcess();
    QApplication app(argc, argv);
    describeTestApplication();
    ScriptedPrompts unscripted;
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
