/*
 * Runs the built program with --render-png and checks the PNG it writes: its size per page kind,
 * the white frame background, the client colour inside the browser area and the page's white
 * table. Failure cases expect exit code 2, one stderr line and no image. writePage and run are
 * shared helpers, and every case writes into the same temporary folder.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// The real executable drawing pages into PNG files, as a user runs it from a shell.
class TestRenderPngCli : public QObject {
    Q_OBJECT
    const QString m_program = QStringLiteral(SW_BIN_DIR "/scrollwright");
    // Lives as long as the test object, so every case writes into the same folder and may find
    // files left by an earlier one.
    QTemporaryDir m_dir;

    // Returns an empty path if the file cannot be opened; the render then fails and the test
    // reports it.
    QString writePage() {
        const QString path = m_dir.filePath("page.htm");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The white table sits at most two lines below the browser's top and is 280 pixels wide,
        // which the pixel scan below relies on.
        file.write(
            "<html><body><center>Gatekeeper:</center><br>\n"
            "<table width=280 bgcolor=\"FFFFFF\"><tr><td height=40>&nbsp;</td></tr></table>\n"
            "<a action=\"bypass -h npc_%objectId%_Chat 1\">Teleport</a>\n"
            "</body></html>\n");
        return path;
    }

    // exitCode starts at -1, so a run that times out fails the later exit-code checks.
    struct Run {
        int exitCode = -1;
        QByteArray out, err;
    };

    Run run(const QStringList &arguments) {
        QProcess process;
        // The mode needs no screen: it picks the offscreen platform itself.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Dropping the variable makes the program choose the offscreen platform itself instead of
        // inheriting one from the test environment.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(m_program, arguments);
        // Rendering gets up to 120 seconds; on timeout a default Run, exit code -1, is returned.
        if (!process.waitForFinished(120000))
            return {};
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private slots:
    // No --page option must render the same as "chat". Sizes and browser origins are in pixels of
    // the whole image.
    void drawsTheDialogInsideItsFrame_data() {
        QTest::addColumn<QStringList>("pageOption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("browserTopLeft");
        QTest::newRow("chat") << QStringList() << QSize(356, 450) << QPoint(27, 58);
        QTest::newRow("chat, named")
            << QStringList{"--page", "chat"} << QSize(356, 450) << QPoint(27, 58);
        QTest::newRow("community")
            << QStringList{"--page", "community"} << QSize(826, 614) << QPoint(24, 77);
    }

    void drawsTheDialogInsideItsFrame() {
        QFETCH(QStringList, pageOption);
        QFETCH(QSize, size);
        QFETCH(QPoint, browserTopLeft);
        const QString page = writePage();
        const QString png = m_dir.filePath("page.png");
        // Removing any earlier PNG keeps a stale image from a previous row from passing this one.
        QFile::remove(png);
        const Run result = run(QStringList{"--render-png", page, png} + pageOption);
        // On failure the program's stderr is shown as the message.
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QCOMPARE(result.err, QByteArray());

        const QImage picture(png);
        QCOMPARE(picture.size(), size);
        // The frame stands on white; the page has the client's colour and shows the
        // dialog's white table.
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
        // For chat the probe lands at (227, 358) inside a 356x450 image, and for community at
        // (224, 377) inside 826x614, both past the short page content.
        const QPoint inside = browserTopLeft + QPoint(200, 300);
        QCOMPARE(picture.pixelColor(inside), QColor(0x1C, 0x1B, 0x17));
        bool table = false;
        // Scans down the column 100 pixels into the browser for 120 rows and stops at the first
        // white pixel; the 280-wide table covers that column.
        for (int y = browserTopLeft.y(); y < browserTopLeft.y() + 120 && !table; ++y)
            table = picture.pixelColor(browserTopLeft.x() + 100, y) == QColor(Qt::white);
        QVERIFY(table);
    }

    void missingPageGivesOneLineAndExitCode2() {
        const QString png = m_dir.filePath("none.png");
        const Run result = run({"--render-png", m_dir.filePath("missing.htm"), png});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(result.err.contains("missing.htm"));
        QVERIFY(!QFile::exists(png));
    }

    // "board" is not a known page name, so the run is refused with exit code 2 and one error line.
    void unknownPageNameIsRefused() {
        const Run result =
            run({"--render-png", writePage(), m_dir.filePath("x.png"), "--page", "board"});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.err.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestRenderPngCli)
#include "tst_renderpngcli.moc"
