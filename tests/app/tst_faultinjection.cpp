#include "app/mainwindow.h"
#include "support/files.h"
#include "app/settingsstore.h"
#include "document/documentlifecycle.h"
#include "document/sourceeditor.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

// Saving when the disk says no. Whatever fails, the file on disk is the old complete
// version or the new complete one, never a mix or empty; the text stays in the editor,
// still marked modified; and the user hears why.
namespace {

bool isRoot() { return ::geteuid() == 0; }

// Makes a file or folder refuse writes, even for root (who ignores permission bits).
bool forbidWrites(const QString &path) {
    if (!isRoot()) {
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

void allowWrites(const QString &path) {
    if (isRoot())
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
}

const QByteArray kOld = "old line one\r\nold line two\r\n";

} // namespace

class TestFaultInjection : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_folder, m_page;
    QStringList m_undo; // paths to make writable again

    struct Outcome {
        bool saved;
        QByteArray onDisk;
        bool modified;
        QString editorLine;
        QList<ScriptedPrompts::Message> messages;
    };

    // Opens the page, types, applies the fault, saves.
    Outcome saveWith(const std::function<void()> &fault) {
        MainWindow window;
        ScriptedPrompts prompts;
        if (!window.document()->ProcOpenFile(m_page))
            return {};
        window.editor()->setCursorPosition(0, 0);
        window.editor()->setSelText(QStringLiteral("new "));
        fault();
        const bool saved = window.document()->SaveTheFile();
        return {saved, readBytes(m_page), window.editor()->modified(),
                window.editor()->lineText(0), prompts.messages};
    }

    static void verifyNothingLost(const Outcome &outcome) {
        QVERIFY(!outcome.saved);
        QVERIFY(outcome.modified);
        QCOMPARE(outcome.editorLine, QStringLiteral("new old line one"));
        QCOMPARE(outcome.messages.size(), 1);
        QCOMPARE(outcome.messages[0].caption, QStringLiteral("Error while saving file..."));
    }

private slots:
    void init() {
        m_folder = m_dir.filePath(QStringLiteral("pages"));
        QVERIFY(QDir().mkpath(m_folder));
        m_page = m_folder + QStringLiteral("/quest.htm");
        writeBytes(m_page, kOld);
    }

    void cleanup() {
        for (const QString &path : std::as_const(m_undo))
            allowWrites(path);
        m_undo.clear();
        QDir(m_folder).removeRecursively();
    }

    void readOnlyTargetFile() {
        const Outcome outcome = saveWith([&] {
            QVERIFY(forbidWrites(m_page));
            m_undo << m_page;
        });
        verifyNothingLost(outcome);
        QCOMPARE(outcome.onDisk, kOld);
        QVERIFY(outcome.messages[0].text.contains(m_page));
    }

    void readOnlyFolder() {
        const Outcome outcome = saveWith([&] {
            QVERIFY(forbidWrites(m_folder));
            m_undo << m_folder;
        });
        verifyNothingLost(outcome);
        QCOMPARE(outcome.onDisk, kOld);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"quest.htm"});
    }

    void folderDeletedWhileOpen() {
        const Outcome outcome = saveWith([&] { QVERIFY(QDir(m_folder).removeRecursively()); });
        verifyNothingLost(outcome);
        QVERIFY(!QFile::exists(m_page));
    }

    void targetIsNowAFolder() {
        const Outcome outcome = saveWith([&] {
            QVERIFY(QFile::remove(m_page));
            QVERIFY(QDir().mkpath(m_page));
        });
        verifyNothingLost(outcome);
        QVERIFY(QFileInfo(m_page).isDir());
    }

    void diskFull() {
        if (!isRoot())
            QSKIP("a full disk is made with a small tmpfs, which needs root");
        QTemporaryDir mountPoint;
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint.path()}) != 0)
            QSKIP("tmpfs could not be mounted here");
        const QString page = mountPoint.filePath("quest.htm");
        writeBytes(page, kOld);
        {
            MainWindow window;
            ScriptedPrompts prompts;
            QVERIFY(window.document()->ProcOpenFile(page));
            window.editor()->setCursorPosition(0, 0);
            window.editor()->setSelText(QString(100000, u'x')); // larger than the disk
            QVERIFY(!window.document()->SaveTheFile());
            QCOMPARE(readBytes(page), kOld);
            QVERIFY(window.editor()->modified());
            QCOMPARE(window.editor()->lineText(0).size(), 100000 + 12);
            QCOMPARE(prompts.messages.size(), 1);
            QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files), QStringList{"quest.htm"});
        }
        QProcess::execute("umount", {mountPoint.path()});
    }

    // An existing read-only companion is overwritten, as the program always did.
    void readOnlyCompanionIsOverwritten() {
        const QString companion = m_page + ".todo";
        writeBytes(companion, "todo={false}[high];1,\"fix\"\r\n");
        QVERIFY(QFile::setPermissions(companion, QFileDevice::ReadOwner));
        const Outcome outcome = saveWith([] {});
        QVERIFY(outcome.saved);
        QVERIFY(outcome.messages.isEmpty());
        QCOMPARE(outcome.onDisk, QByteArray("new old line one\r\nold line two\r\n"));
        QCOMPARE(readBytes(companion), QByteArray("todo={false}[high];1,\"fix\"\r\n"));
    }

    // The companion cannot be replaced: the page was written, the save still counts as
    // failed (its items would be lost), and the companion keeps its old content.
    void companionThatCannotBeWritten() {
        const QString companion = m_page + ".todo";
        writeBytes(companion, "todo={false}[high];1,\"fix\"\r\n");
        const Outcome outcome = saveWith([&] {
            QVERIFY(forbidWrites(companion));
            m_undo << companion;
        });
        QVERIFY(!outcome.saved);
        QVERIFY(outcome.modified);
        QCOMPARE(outcome.messages.size(), 1);
        QVERIFY(outcome.messages[0].text.contains(companion));
        QCOMPARE(outcome.onDisk, QByteArray("new old line one\r\nold line two\r\n"));
        QCOMPARE(readBytes(companion), QByteArray("todo={false}[high];1,\"fix\"\r\n"));
    }

    // A settings store that cannot be written does not make the page's save fail: the
    // recent-files list is a convenience.
    void settingsThatCannotBeWritten() {
        const QString conf = settingsstore::open()->fileName();
        QFile::remove(conf);
        QVERIFY(QDir().mkpath(conf));
        const Outcome outcome = saveWith([] {});
        QVERIFY(QDir(conf).removeRecursively());
        QVERIFY(outcome.saved);
        QVERIFY(!outcome.modified);
        QCOMPARE(outcome.onDisk, QByteArray("new old line one\r\nold line two\r\n"));
    }
};

SW_GUI_TEST_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
