/*
 * Checks how the main window stores and restores its settings: the bool parser for stored words,
 * first-run defaults, a full round trip of check marks and size, tolerance of bad values, run-only
 * editor options, recent files shared between windows, and reporting of an unwritable store. init
 * empties the store before each test, so every test begins as a first run. The helpers write
 * through settingsstore and sync at once, so a window built afterwards reads what they stored.
 */
#include "app/formstorage.h"
#include "app/mainwindow.h"
#include "app/settingsstore.h"
#include "document/documentlifecycle.h"
#include "document/sourceeditor.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <Qsci/qscilexer.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include "preview/previewbrowser.h"

#include <QWebEngineView>

namespace {
// The chat panel is the parent of the chat browser; its visibility follows the matching check
// mark.
QWidget *chatPanel(MainWindow &window) { return window.chatBrowser()->parentWidget(); }

// Removing the empty key clears every key; sync writes that to disk before any window reads it.
void clearStore() {
    auto settings = settingsstore::open();
    settings->remove(QString());
    settings->sync();
}

void storeValue(const QString &key, const QVariant &value) {
    auto settings = settingsstore::open();
    settings->setValue(key, value);
    settings->sync();
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { clearStore(); }

    // Each fallback is the opposite of the expected result where a word is recognised, so the
    // word, not the default, must decide; garbage, missing and list values return the fallback
    // unchanged.
    void readsTheUsualWords_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("TRUE") << QVariant("TRUE") << false << true;
        QTest::newRow("TAK") << QVariant("TAK") << false << true;
        QTest::newRow("yes, any case") << QVariant("yes") << false << true;
        QTest::newRow("1") << QVariant("1") << false << true;
        QTest::newRow("NIE") << QVariant("NIE") << true << false;
        QTest::newRow("N") << QVariant("N") << true << false;
        QTest::newRow("garbage keeps the default") << QVariant("perhaps") << true << true;
        QTest::newRow("missing keeps the default") << QVariant() << false << false;
        QTest::newRow("wrong type keeps the default") << QVariant(QStringList{"a", "b"}) << true << true;
    }
    void readsTheUsualWords() {
        QFETCH(QVariant, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        QCOMPARE(formstorage::readBool(stored, fallback), expected);
    }

    // With an empty store, Wordwrap1 is off and the chat panel stays hidden even after show().
    void firstRunDefaults() {
        MainWindow window;
        window.show();
        const MainActions &a = window.actions();
        QVERIFY(!a.Wordwrap1->isChecked());
        QVERIFY(a.Inactivepreviewtransparent1->isChecked());
        QVERIFY(a.Showprewiewwindowatstartup1->isChecked());
        QVERIFY(!a.ShowNPCChatpreviewinSourceEditor1->isChecked());
        QVERIFY(a.Enableplugins1->isChecked());
        QVERIFY(window.pluginAutoLoading());
        QVERIFY(!a.Openrecent1->isEnabled());
        QVERIFY(!chatPanel(window)->isVisible());
    }

    // Every check mark is flipped; Enableplugins1 goes off and is then triggered back on, so it
    // ends checked with plugin auto-loading on.
    void everyStoredPropertyAndThePlacementRoundTrip() {
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const MainActions &a = window.actions();
            for (QAction *action : {a.Windowplacement1, a.Wordwrap1, a.Inactivepreviewtransparent1,
                                    a.Showprewiewwindowatstartup1,
                                    a.ShowNPCChatpreviewinSourceEditor1, a.Enableplugins1})
                action->setChecked(!action->isChecked());
            a.Enableplugins1->trigger(); // back on, through its command
            // Closing the window stores the flipped marks and this geometry.
            window.setGeometry(40, 50, 1000, 700);
            QVERIFY(window.close());
        }
        {
            auto settings = settingsstore::open();
            // Marks are stored as "TRUE" or "FALSE" under MainForm/<action>_Checked.
            QCOMPARE(settings->value("MainForm/Wordwrap1_Checked").toString(), QStringLiteral("TRUE"));
            QCOMPARE(settings->value("MainForm/Inactivepreviewtransparent1_Checked").toString(),
                     QStringLiteral("FALSE"));
        }
        MainWindow again;
        again.show();
        const MainActions &a = again.actions();
        // Windowplacement1 is off by default, so its flipped mark reads back as checked.
        QVERIFY(a.Windowplacement1->isChecked());
        QVERIFY(a.Wordwrap1->isChecked());
        QVERIFY(!a.Inactivepreviewtransparent1->isChecked());
        QVERIFY(!a.Showprewiewwindowatstartup1->isChecked());
        QVERIFY(a.ShowNPCChatpreviewinSourceEditor1->isChecked());
        QVERIFY(a.Enableplugins1->isChecked());
        QVERIFY(again.pluginAutoLoading());
        // Only the size is compared; the position is not checked.
        QCOMPARE(again.geometry().size(), QSize(1000, 700));
        // The panel follows its restored check mark before the first paint.
        QVERIFY(chatPanel(again)->isVisible());
    }

    // "TAK" and "NIE" are read as true and false, while "garbage" and a non-numeric Width are
    // ignored without stopping the other keys from being read.
    void unreadableValuesKeepTheirDefaultsAndTheRestIsRead() {
        storeValue("MainForm/Wordwrap1_Checked", "TAK");
        storeValue("MainForm/Inactivepreviewtransparent1_Checked", "NIE");
        storeValue("MainForm/Showprewiewwindowatstartup1_Checked", "garbage");
        storeValue("MainForm/Width", "wide");
        MainWindow window;
        window.show();
        QVERIFY(window.actions().Wordwrap1->isChecked());
        QVERIFY(!window.actions().Inactivepreviewtransparent1->isChecked());
        QVERIFY(window.actions().Showprewiewwindowatstartup1->isChecked());
    }

    // A window that was never shown writes no keys at all, even when saveSettings is called.
    void nothingIsSavedBeforeTheFirstRestore() {
        {
            MainWindow neverShown;
            neverShown.saveSettings();
        }
        auto settings = settingsstore::open();
        QVERIFY(settings->allKeys().isEmpty());
    }

    // The queued answer fills in the preferences dialog once; the second Openpreferences1Click
    // finds the queue empty and counts as cancelled.
    void editorSettingsLastForTheRunOnly() {
        ScriptedPrompts prompts;
        {
            MainWindow window;
            window.show();
            prompts.editorSettingsAnswers.enqueue([](EditorOptions &options) {
                options.font = QFont("DejaVu Sans", 14);
                options.tabWidth = 3;
            });
            window.Openpreferences1Click();
            QCOMPARE(window.editor()->editorFont().family(), QStringLiteral("DejaVu Sans"));
            QCOMPARE(window.editor()->editorFont().pointSize(), 14);
            QCOMPARE(window.editor()->tabWidth(), 3);
            // Keywords keep their own emphasis under the new family.
            auto *lexer = window.editor()->lexer();
            // Lexer style 1 stays bold after the family change.
            QVERIFY(lexer->font(1).bold());
            QCOMPARE(lexer->font(1).family(), QStringLiteral("DejaVu Sans"));
            // Confirming saved the settings at once.
            auto settings = settingsstore::open();
            QVERIFY(settings->contains("MainForm/Wordwrap1_Checked"));

            window.Openpreferences1Click(); // cancelled: nothing changes
            QCOMPARE(window.editor()->tabWidth(), 3);
        }
        MainWindow restarted;
        restarted.show();
        // After a restart the editor is back to Courier New 9, so font and tab width are not
        // carried into the next run.
        QCOMPARE(restarted.editor()->editorFont().family(), QStringLiteral("Courier New"));
        QCOMPARE(restarted.editor()->editorFont().pointSize(), 9);
    }

    // Two windows share one store: the first opens a file, and the second's recent menu is still
    // empty until it is activated.
    void instancesSeeEachOthersRecentFilesOnActivation() {
        QTemporaryDir dir;
        const QString path = dir.filePath("shared.htm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x\r\n");
        file.close();

        MainWindow first, second;
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QVERIFY(first.document()->ProcOpenFile(path));
        QVERIFY(second.actions().Openrecent1->actions().isEmpty());
        QApplication::setActiveWindow(&first);
        // Activating the first window and then the second makes the second re-read the list; QTRY
        // waits for the menu to fill.
        QApplication::setActiveWindow(&second);
        QTRY_COMPARE(second.actions().Openrecent1->actions().size(), 1);
        // Recent entries are numbered with an accelerator prefix, "&1 " for the first.
        QCOMPARE(second.actions().Openrecent1->actions()[0]->text(), "&1 " + path);
    }

    // With a folder where the settings file should be, close() still succeeds and exactly one
    // message reports the failure.
    void anUnwritableStoreIsReportedAndTheWindowStillCloses() {
        ScriptedPrompts prompts;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The settings file's place is taken by a folder.
        const QString conf = settingsstore::open()->fileName();
        QFile::remove(conf);
        QVERIFY(QDir().mkpath(conf));
        QVERIFY(window.close());
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].text.contains("could not be written"));
        QVERIFY(QDir(conf).removeRecursively());
    }
};

SW_GUI_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
