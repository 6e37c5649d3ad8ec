/*
 * Runs the built program with --preview-html and checks its stdout, exit codes and the --help and
 * --version answers. Each case starts a fresh process and waits up to 30 seconds for it.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real executable, run as a user would from a shell.
class TestPreviewHtmlCli : public QObject {
    Q_OBJECT
    const QString m_program = QStringLiteral(SW_BIN_DIR "/scrollwright");


private slots:
    void printsThePageWithTheProgramsImagePath() {
        QTemporaryDir dir;
        QFile file(dir.filePath("page.htm"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>\n<img src=\"icon.sample\" width=32 height=32>\n</body></html>");
        file.close();

        QProcess process;
        // The page is named by a relative path, so the working directory must be the temporary
        // folder.
        process.setWorkingDirectory(dir.path());
        process.start(m_program, {"--preview-html", "page.htm"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        QVERIFY(out.endsWith("</body></html>\r\n"));
        // Three CRLFs for a page of three lines means every line ends in CRLF, the last one
        // included, and the added style block brings no line breaks of its own.
        QCOMPARE(out.count("\r\n"), 3);
        // "icon.sample" becomes img/icon/sample.png under the binary's folder: the dot turns into
        // a folder step and ".png" is added.
        QVERIFY(out.contains("<img src=\"" SW_BIN_DIR "/img/icon/sample.png\" width=32"));
        QVERIFY(out.contains("<style type=\"text/css\">"));
    }

    void failsWithOneLineForAMissingFile() {
        QProcess process;
        process.start(m_program, {"--preview-html", "/no/such/page.htm"});
        QVERIFY(process.waitForFinished(30000));
        // A missing file gives exit code 2, nothing on stdout and exactly one line on stderr.
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError().count('\n'), 1);
    }

    void answersHelpAndVersion() {
        QProcess process;
        process.start(m_program, {"--help"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("--preview-html"));

        process.start(m_program, {"--version"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("1.011"));
    }
};

QTEST_GUILESS_MAIN(TestPreviewHtmlCli)
#include "tst_previewhtmlcli.moc"
