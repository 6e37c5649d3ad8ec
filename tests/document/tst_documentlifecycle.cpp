/*
 * Drives a MainWindow through a document's life (typing, New, Open, recent entries, Save, Save As,
 * failed opens and saves, closing, command-line opening and new instances) and checks the title,
 * editor text, modified flag, current file name and bytes on disk after each step. Tests that
 * raise questions or dialogs first create a ScriptedPrompts, queue button and file answers in the
 * order the code asks for them, and afterwards inspect the recorded messages and file-dialog
 * captions. Input files are written into m_dir through makeFile, and their returned paths are what
 * the window's name and recent list are compared against.
 */
#include "app/mainwindow.h"
#include "support/files.h"
#include "document/documentlifecycle.h"
#include "document/sourceeditor.h"
#include "preview/previewrebuilder.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

void typeInto(MainWindow &window, const QString &text) {
    window.editor()->setCursorPosition(0, 0);
    window.editor()->setSelText(text);
}

// Title prefix; tests append the file name, a '*' when modified, and the closing bracket.
const QString kTitle = QStringLiteral("Brannoch - Scrollwright - [");

} // namespace

// m_dir lives as long as the test object, so files from makeFile are shared by all slots and data
// rows, and a name such as odd.htm is reused from row to row.
class TestDocumentLifecycle : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes the bytes as given and returns the full path inside m_dir.
    QString makeFile(const QString &name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

private slots:
    // The star appears at once on an edit, but clearing the modified flag only shows in the title
    // after the preview refresh tick, which the test drives by hand after marking the preview
    // dirty.
    void titleFollowsTypingAndTheNextTick() {
        MainWindow window;
        typeInto(window, "x");
        QCOMPARE(window.windowTitle(), kTitle + "unnamed.htm*]");
        window.editor()->setModified(false);
        QCOMPARE(window.windowTitle(), kTitle + "unnamed.htm*]"); // not until the next tick
        window.preview()->setDirty();
        window.preview()->PreviewRefreshTimer();
        QCOMPARE(window.windowTitle(), kTitle + "unnamed.htm]");
    }

    // New, Open and a recent entry all ask before the changes are lost.
    void questionBeforeChangesAreLost_data() {
        // Nine rows: each of three commands crossed with Yes, No and Cancel; only Cancel stops the
        // command and only Yes writes the old file.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        for (const char *command : {"new", "open", "recent"}) {
            QTest::addRow("%s yes", command) << command << int(QMessageBox::Yes) << true;
            QTest::addRow("%s no", command) << command << int(QMessageBox::No) << true;
            QTest::addRow("%s cancel", command) << command << int(QMessageBox::Cancel) << false;
        }
    }
    // The question is asked synchronously inside the command, so its answer must be queued
    // beforehand; the queued file answer is used only by the Open row.
    void questionBeforeChangesAreLost() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        const QString current = makeFile("current.htm", "current\r\n");
        const QString other = makeFile("other.htm", "other\r\n");
        MainWindow window;
        ScriptedPrompts prompts;
        QVERIFY(window.document()->ProcOpenFile(current));
        typeInto(window, "changed ");

        prompts.buttonAnswers.enqueue(QMessageBox::StandardButton(answer));
        prompts.fileAnswers.enqueue(other); // for Open
        if (command == "new")
            window.document()->New1Click();
        else if (command == "open")
            window.document()->Open1Click();
        else
            window.document()->JvMRUManager1Click(other);

        // Exactly one question per command, even when Yes leads to a save; the text names the bare
        // file name and uses CR pairs as paragraph breaks.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("File changed - Save?"));
        QCOMPARE(prompts.messages[0].text,
                 QStringLiteral("Currently opened file [current.htm] has been changed.\r\rDo "
                                "you want to save changes?"));
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Warning);
        const bool saved = answer == QMessageBox::Yes;
        // Only Yes rewrites current.htm, with the typed prefix joined to the original line and a
        // CR LF end.
        QCOMPARE(readBytes(current), saved ? QByteArray("changed current\r\n") : QByteArray("current\r\n"));
        if (!goesOn) {
            QCOMPARE(window.editor()->lineText(0), QStringLiteral("changed current"));
            QVERIFY(window.editor()->modified());
            QCOMPARE(window.currentFileName(), current);
            return;
        }
        // After Yes or No the new document starts unmodified; on Cancel, edit, flag and name all
        // stay.
        QVERIFY(!window.editor()->modified());
        if (command == "new") {
            // New loads the built-in template under unnamed.htm; Open and the recent entry load
            // other.htm, whose line comes back without its CR LF.
            QCOMPARE(window.editor()->allLines(), DocumentLifecycle::newDocumentTemplate());
            QCOMPARE(window.currentFileName(), QStringLiteral("unnamed.htm"));
        } else {
            QCOMPARE(window.editor()->allLines(), QStringList{"other"});
            QCOMPARE(window.currentFileName(), other);
        }
    }

    // Yes on an unnamed document needs a name; cancelling that Save... dialog abandons New as a
    // whole, keeping text, flag and name.
    void yesWhoseSaveIsCancelledGoesNowhere() {
        MainWindow window;
        ScriptedPrompts prompts;
        typeInto(window, "keep me");
        prompts.buttonAnswers.enqueue(QMessageBox::Yes);
        prompts.fileAnswers.enqueue(QString()); // the save dialog is cancelled
        window.document()->New1Click();
        QCOMPARE(prompts.fileDialogCaptions, QStringList{"Save..."});
        QVERIFY(window.editor()->lineText(0).startsWith("keep me"));
        QVERIFY(window.editor()->modified());
        QCOMPARE(window.currentFileName(), QStringLiteral("unnamed.htm"));
    }

    // Saving unnamed.htm asks for a name; the chosen path becomes current, clears modified, holds
    // the typed prefix plus the template with CR LF ends, and heads the recent list.
    void saveOfANeverSavedDocumentAsksForAName() {
        MainWindow window;
        ScriptedPrompts prompts;
        typeInto(window, "x");
        const QString target = m_dir.filePath("saved.htm");
        prompts.fileAnswers.enqueue(target);
        window.document()->Save1Click();
        QCOMPARE(prompts.fileDialogCaptions, QStringList{"Save..."});
        QCOMPARE(window.currentFileName(), target);
        QVERIFY(!window.editor()->modified());
        QVERIFY(readBytes(target).startsWith("x<html><head>\r\n"));
        QVERIFY(readBytes(target).endsWith("</body></html>\r\n"));
        QCOMPARE(window.document()->recentFiles().names().value(0), target);
    }

    // With no file answer queued the dialog counts as cancelled; the title keeps the path and,
    // unmodified, no star.
    void saveAsCancelledKeepsTheFormerName() {
        const QString path = makeFile("named.htm", "a\r\n");
        MainWindow window;
        ScriptedPrompts prompts;
        QVERIFY(window.document()->ProcOpenFile(path));
        window.document()->Saveas1Click(); // no answer scripted: cancelled
        QCOMPARE(prompts.fileDialogCaptions, QStringList{"Save..."});
        QCOMPARE(window.currentFileName(), path);
        QCOMPARE(window.windowTitle(), kTitle + path + "]");
    }

    // Only the exact string unnamed.htm counts as never saved, case included: a real file of that
    // name still asks for a name, whereas Unnamed.htm saves in place. The current directory is
    // moved so both relative names resolve inside dir.
    void onlyTheExactNameCountsAsNeverSaved() {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        writeBytes(dir.filePath("unnamed.htm"), "u\r\n");
        writeBytes(dir.filePath("Unnamed.htm"), "U\r\n");
        MainWindow window;
        ScriptedPrompts prompts;
        QVERIFY(window.document()->ProcOpenFile("unnamed.htm"));
        typeInto(window, "1");
        QVERIFY(!window.document()->SaveTheFile()); // asks for a name; cancelled
        QCOMPARE(prompts.fileDialogCaptions.size(), 1);

        // This open meets the modified document; unscripted, the question is answered Cancel, so
        // either the open succeeded or one message was recorded.
        QVERIFY(window.document()->ProcOpenFile("Unnamed.htm") ||
                prompts.messages.size() == 1); // the question, answered Cancel
        // No lets CheckIfFileModified return true without saving; clearing the flag then lets the
        // next open pass without a question.
        prompts.buttonAnswers.enqueue(QMessageBox::No);
        QVERIFY(window.document()->CheckIfFileModified());
        window.editor()->setModified(false);
        QVERIFY(window.document()->ProcOpenFile("Unnamed.htm"));
        typeInto(window, "2");
        QVERIFY(window.document()->SaveTheFile()); // saved in place, no dialog
        QCOMPARE(prompts.fileDialogCaptions.size(), 1);
        QCOMPARE(readBytes(dir.filePath("Unnamed.htm")), QByteArray("2U\r\n"));
    }

    // 21 opens overflow the 20-entry list and drop r0; adding r5 in upper case replaces its entry
    // instead of adding a second, so the match ignores case and the newest spelling wins.
    void recentListDeduplicatesAndKeepsTwenty() {
        MainWindow window;
        QStringList paths;
        for (int i = 0; i < 21; ++i)
            paths << makeFile(QStringLiteral("r%1.htm").arg(i), "x\r\n");
        for (const QString &path : paths)
            QVERIFY(window.document()->ProcOpenFile(path));
        window.document()->recentFiles().add(paths[5].toUpper()); // the same entry
        const QStringList names = window.document()->recentFiles().names();
        QCOMPARE(names.size(), 20);
        QVERIFY(!names.contains(paths[0])); // the first one opened dropped out
        QCOMPARE(names[0], paths[5].toUpper());
        QCOMPARE(names.count(paths[5]), 0);

        // The submenu has one action per entry, newest first; accelerators run 1 to 9, then
        // letters from A.
        const QList<QAction *> items = window.actions().Openrecent1->actions();
        QCOMPARE(items.size(), 20);
        QVERIFY(window.actions().Openrecent1->isEnabled());
        QCOMPARE(items[0]->text(), "&1 " + paths[20]);
        QCOMPARE(items[8]->text().left(3), QStringLiteral("&9 "));
        QCOMPARE(items[9]->text().left(3), QStringLiteral("&A "));
    }

    void companionIsBoundOnOpenAndCreatedWithTheFirstItem() {
        const QString path = makeFile("nocompanion.htm", "a\r\nb\r\n");
        MainWindow window;
        QVERIFY(window.document()->ProcOpenFile(path));
        QCOMPARE(window.todo().Count(), 0);
        QCOMPARE(window.todo().todoFile(), path + ".todo");
        QVERIFY(!QFile::exists(path + ".todo"));
        window.todo().AddTodo("check", 2, 1, false);
        QCOMPARE(readBytes(path + ".todo"), QByteArray("todo={false}[normal];2,\"check\"\r\n"));
    }

    // A failed open returns false and reports the path, leaving the edited document, its name and
    // the preview timer as they were; the unreadable case is skipped when the user can still read
    // a file without permissions.
    void missingAndUnreadableFilesLeaveTheDocumentAlone() {
        const QString path = makeFile("keep.htm", "kept\r\n");
        const QString locked = makeFile("locked.htm", "secret\r\n");
        QFile::setPermissions(locked, QFileDevice::Permissions());
        MainWindow window;
        ScriptedPrompts prompts;
        QVERIFY(window.document()->ProcOpenFile(path));
        typeInto(window, "edited ");

        QVERIFY(!window.document()->ProcOpenFile(m_dir.filePath("missing.htm")));
        QCOMPARE(prompts.messages.last().caption, QStringLiteral("Error while opening file..."));
        QCOMPARE(prompts.messages.last().text,
                 "There was an error while trying to open file \"" + m_dir.filePath("missing.htm") + "\".");
        if (QFile(locked).open(QIODevice::ReadOnly)) {
            QSKIP("running as a user that reads any file (root): the unreadable case needs another user");
        }
        QVERIFY(!window.document()->ProcOpenFile(locked));
        QVERIFY(prompts.messages.last().text.startsWith("There was an error while trying to open file"));
        QCOMPARE(window.editor()->lineText(0), QStringLiteral("edited kept"));
        QCOMPARE(window.currentFileName(), path);
        QVERIFY(window.previewTimer().isActive());
    }

    // Removing the folder after opening makes the save fail; it is reported once with the path,
    // and text, name and modified flag stay.
    void failingSaveIsReportedAndKeepsTheDocumentModified() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("gone");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/page.htm";
        writeBytes(path, "old\r\n");
        MainWindow window;
        ScriptedPrompts prompts;
        QVERIFY(window.document()->ProcOpenFile(path));
        typeInto(window, "new ");
        QVERIFY(QDir(folder).removeRecursively()); // the folder vanished meanwhile
        QVERIFY(!window.document()->SaveTheFile());
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("Error while saving file..."));
        QVERIFY(prompts.messages[0].text.contains(path));
        QVERIFY(window.editor()->modified());
        QCOMPARE(window.currentFileName(), path);
        QCOMPARE(window.editor()->lineText(0), QStringLiteral("new old"));

        // Closing is refused until the user answers No.
        window.show();
        // Closing asks the save question: Yes retries the failing save and the close is refused,
        // No discards and the window closes.
        prompts.buttonAnswers.enqueue(QMessageBox::Yes);
        QVERIFY(!window.close());
        prompts.buttonAnswers.enqueue(QMessageBox::No);
        QVERIFY(window.close());
    }

    void closingWithCancelKeepsRunning() {
        MainWindow window;
        ScriptedPrompts prompts;
        window.show();
        typeInto(window, "unsaved");
        // An unscripted question answers Cancel, so close returns false and the window and its
        // text stay.
        QVERIFY(!window.close()); // unscripted question: Cancel
        QVERIFY(window.isVisible());
        QVERIFY(window.editor()->lineText(0).startsWith("unsaved"));
    }

    // The command-line file is opened after show, on a later turn of the event loop; when it is
    // missing the error is reported and the window closes, which QTRY_VERIFY waits for.
    void missingCommandLineFileEndsTheProgram() {
        MainWindow window;
        ScriptedPrompts prompts;
        window.setCommandLineFile(m_dir.filePath("nowhere.htm"));
        window.show();
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("Error while opening file..."));
    }

    // Right after show the editor still holds the template; the file replaces it later and the
    // source editor page is shown.
    void commandLineFileOpensAfterShowing() {
        const QString path = makeFile("cli.htm", "from the command line\r\n");
        MainWindow window;
        window.setCommandLineFile(path);
        window.show();
        QCOMPARE(window.editor()->lineText(0), QStringLiteral("<html><head>"));
        QTRY_COMPARE(window.editor()->lineText(0), QStringLiteral("from the command line"));
        QVERIFY(window.isSourceEditorPageShown());
    }

    // Word wrap is allowed only while the frame width is at most kWordWrapMaxWidth: at the limit
    // Timer1Timer keeps the action enabled with word wrapping, one pixel wider it disables the
    // action and turns wrapping off but leaves the check mark.
    void wordWrapRuleAtTheWidthLimit() {
        MainWindow window;
        window.show();
        window.actions().Wordwrap1->setChecked(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Subtracting the frame border lets each resize land the frame width exactly on the value
        // under test.
        const int frame = window.frameGeometry().width() - window.width();
        window.resize(MainWindow::kWordWrapMaxWidth - frame, 700);
        QTRY_COMPARE(window.frameGeometry().width(), MainWindow::kWordWrapMaxWidth);
        window.Timer1Timer();
        QVERIFY(window.actions().Wordwrap1->isEnabled());
        QCOMPARE(window.editor()->wrapMode(), QsciScintilla::WrapWord);
        window.resize(MainWindow::kWordWrapMaxWidth + 1 - frame, 700);
        QTRY_COMPARE(window.frameGeometry().width(), MainWindow::kWordWrapMaxWidth + 1);
        window.Timer1Timer();
        QVERIFY(!window.actions().Wordwrap1->isEnabled());
        QVERIFY(window.actions().Wordwrap1->isChecked());
        QCOMPARE(window.editor()->wrapMode(), QsciScintilla::WrapNone);
    }

    // Command states follow the selection only after a delay, hence QTRY with 400 ms: a
    // two-character selection enables Cut, Copy, Delete and popup Cut; a bare caret disables them
    // again.
    void commandStatesFollowTheSelection() {
        MainWindow window;
        const MainActions &a = window.actions();
        window.editor()->setSelection(0, 0, 0, 2);
        QTRY_VERIFY_WITH_TIMEOUT(a.Cut1->isEnabled(), 400);
        QVERIFY(a.Copy1->isEnabled() && a.Delete1->isEnabled() && a.popCut->isEnabled());
        window.editor()->setCursorPosition(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!a.Cut1->isEnabled(), 400);
        QVERIFY(!a.popDelete->isEnabled());
    }

    // The injected launcher records argument lists instead of starting processes; a name with
    // spaces, quotes and a semicolon arrives as one argument, a new editor gets none, the file
    // still joins the recent list and the current document stays untouched.
    void newInstancesGetTheFileAsOneArgument() {
        MainWindow window;
        ScriptedPrompts prompts;
        QList<QStringList> launched;
        window.document()->setInstanceLauncher([&](const QStringList &arguments) {
            launched << arguments;
            return true;
        });
        const QString odd = makeFile("-a \"b\"; rm -rf x.htm", "x\r\n");
        prompts.fileAnswers.enqueue(odd);
        window.document()->Openinnewwindow1Click();
        window.document()->Newinneweditor1Click();
        QCOMPARE(launched.size(), 2);
        QCOMPARE(launched[0], QStringList{odd});
        QCOMPARE(launched[1], QStringList{});
        QCOMPARE(window.document()->recentFiles().names().value(0), odd);
        QVERIFY(!window.editor()->modified()); // the current document is not touched
    }

    // Odd files open, stay editable and save back with every character unchanged;
    // only line ends become CR LF.
    void oddFilesRoundTrip_data() {
        // Each row pairs the bytes on disk with what a save writes back: bare CR and LF each count
        // as a line break, every break becomes CR LF, and an unterminated last line gains one.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QByteArray binary;
        for (int i = 0; i < 256; ++i)
            binary.append(char(i));
        QByteArray binarySaved = binary;
        // CR LF collapses to LF first so it is not doubled, a lone CR becomes LF, then every LF
        // becomes CR LF.
        binarySaved.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
        binarySaved.append("\r\n");
        QTest::newRow("binary") << binary << binarySaved;
        QTest::newRow("nul bytes") << QByteArray("a\0b\nc", 5) << QByteArray("a\0b\r\nc\r\n", 8);
        QTest::newRow("invalid utf-8") << QByteArray("caf\xE9\n\xFF\xFE!") << QByteArray("caf\xE9\r\n\xFF\xFE!\r\n");
        QByteArray longLine(100000, 'x');
        QTest::newRow("100000-character line") << longLine << longLine + "\r\n";
        QByteArray big;
        const QByteArray row = "<tr><td><a action=\"bypass -h npc_%objectId%_Chat 1\">Go</a></td></tr>\r\n";
        // Repeats an already CR LF-terminated row past 50 MiB, so the save must match byte for
        // byte.
        while (big.size() < 50 * 1024 * 1024)
            big += row;
        QTest::newRow("50 MB") << big << big;
    }
    // Opening must raise no message; the typed character followed by undo proves the text is
    // editable and that loading left no undo step. Forcing modified makes SaveTheFile write the
    // unchanged text.
    void oddFilesRoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = makeFile("odd.htm", bytes);
        MainWindow window;
        ScriptedPrompts prompts;
        QVERIFY(window.document()->ProcOpenFile(path));
        QVERIFY(prompts.messages.isEmpty());
        window.editor()->setCursorPosition(0, 0);
        window.editor()->setSelText("Z"); // editable
        window.editor()->undo();
        QVERIFY(!window.editor()->isUndoAvailable()); // loading itself cannot be undone
        window.editor()->setModified(true);
        QVERIFY(window.document()->SaveTheFile());
        QCOMPARE(readBytes(path), saved);
    }
};

SW_GUI_TEST_MAIN(TestDocumentLifecycle)
#include "tst_documentlifecycle.moc"
