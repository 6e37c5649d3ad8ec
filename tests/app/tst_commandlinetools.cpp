#include "app/commandlinetools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// Captures what a command writes to a stream.
struct Captured {
    FILE *file = std::tmpfile();
    ~Captured() { std::fclose(file); }
    QByteArray text() const {
        std::fflush(file);
        std::rewind(file);
        QByteArray bytes;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, qsizetype(n));
        return bytes;
    }
};
} // namespace

class TestCommandLineTools : public QObject {
    Q_OBJECT
private slots:
    void printsTheRewrittenPage() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<img src=\"l2ui.SquareWhite\" width=1 height=1>\nHello<br1>\xC5\xBC\n");
        file.close();
        Captured out, err;
        QCOMPARE(commandlinetools::previewHtml(path, "/opt/sw/", out.file, err.file), 0);
        QCOMPARE(out.text(), QByteArray("<img src=\"/opt/sw/img/l2ui/SquareWhite.png\" width=1 "
                                        "height=1>\r\nHello<br>\xC5\xBC\r\n"));
        QCOMPARE(err.text(), QByteArray());
    }

    void refusesMissingFilesAndFolders() {
        QTemporaryDir dir;
        for (const QString &path : {dir.filePath("missing.htm"), dir.path()}) {
            Captured out, err;
            QCOMPARE(commandlinetools::previewHtml(path, "/", out.file, err.file), 2);
            QCOMPARE(out.text(), QByteArray());
            const QByteArray message = err.text();
            QVERIFY(message.startsWith("scrollwright: cannot read"));
            QCOMPARE(message.count('\n'), 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestCommandLineTools)
#include "tst_commandlinetools.moc"
