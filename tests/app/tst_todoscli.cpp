#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `--todos` run as a user would from a shell.
class TestTodosCli : public QObject {
    Q_OBJECT
    const QString m_program = QStringLiteral(SW_BIN_DIR "/scrollwright");

private slots:
    void listsTheItemsOfTheNamedPages() {
        QTemporaryDir dir;
        QFile page(dir.filePath("page.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>\n</body></html>\n");
        page.close();
        QFile todo(dir.filePath("page.htm.todo"));
        QVERIFY(todo.open(QIODevice::WriteOnly));
        todo.write("todo={false}[high];2,\"close the body\"\r\ntodo={true}[low];1,\"head\"\r\n");
        todo.close();

        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The page is named directly and also reached through ".", yet the expected output lists
        // each item once.
        process.start(m_program, {"--todos", "page.htm", "."});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // Output is sorted by line: path:line: [priority] [done|open] text, with one item per line
        // and a plain LF.
        QCOMPARE(process.readAllStandardOutput(), QByteArray("page.htm:1: [low] [done] head\n"
                                                             "page.htm:2: [high] [open] close the "
                                                             "body\n"));
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }

    void needsAPath() {
        QProcess process;
        process.start(m_program, {"--todos"});
        QVERIFY(process.waitForFinished(30000));
        // Without a path the run fails with exit code 2 and one stderr line.
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError().count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestTodosCli)
#include "tst_todoscli.moc"
