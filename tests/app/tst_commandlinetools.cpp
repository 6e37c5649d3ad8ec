#include "app/commandlinetools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// Captures what a command writes to a stream.
struct Captured {
    // The stream is a real FILE so the tools can write to it through C stdio; text() flushes and
    // rewinds before reading everything back.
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
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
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
        // The input uses LF line ends. The expected output has CRLF, the image source rewritten
        // under the given folder as img/l2ui/SquareWhite.png, the br1 tag as br, and the UTF-8
        // bytes passed through unchanged.
        QCOMPARE(commandlinetools::previewHtml(path, "/opt/sw/", out.file, err.file), 0);
        QCOMPARE(out.text(), QByteArray("<img src=\"/opt/sw/img/l2ui/SquareWhite.png\" width=1 "
                                        "height=1>\r\nHello<br>\xC5\xBC\r\n"));
        QCOMPARE(err.text(), QByteArray());
    }

    void refusesMissingFilesAndFolders() {
        QTemporaryDir dir;
        // A missing file and a folder both fail with exit code 2, write nothing to the output, and
        // write a single error line.
        for (const QString &path : {dir.filePath("missing.htm"), dir.path()}) {
            Captured out, err;
            QCOMPARE(commandlinetools::previewHtml(path, "/", out.file, err.file), 2);
            QCOMPARE(out.text(), QByteArray());
            const QByteArray message = err.text();
            QVERIFY(message.startsWith("scrollwright: cannot read"));
            QCOMPARE(message.count('\n'), 1);
        }
    }

    void listsTodosOfFilesAndFolders() {
        QTemporaryDir temp;
        const QString dir = temp.filePath("pages");
        writeFile(dir + "/b.htm", "<html>");
        writeFile(dir + "/b.htm.todo", "todo={false}[low];9,\"later\"\r\n"
                                       "todo={true}[high];2,\"first [low] {false}\"\r\n"
                                       "todo={false}[normal];9,\"same line, second\"\r\n");
        writeFile(dir + "/sub/a.htm", "<html>");
        writeFile(dir + "/sub/a.htm.todo", "todo={false}[normal];1,\"in a \"\"folder\"\"\"\r\n");
        writeFile(dir + "/Upper.HTM", "<html>");
        writeFile(dir + "/Upper.HTM.todo", "todo={false}[low];3,\"upper\"\r\n");
        writeFile(dir + "/plain.htm", "<html>"); // no companion: nothing
        writeFile(dir + "/notes.txt", "text");   // not a page: only when named
        writeFile(dir + "/notes.txt.todo", "todo={false}[low];1,\"notes\"\r\n");

        Captured out, err;
        // The folder is walked into sub, and the named b.htm repeats one of its files, yet each
        // item appears once. The expected lines are ordered by path, Upper.HTM before b.htm as in
        // code-unit order, then by line, keeping file order for equal lines. The HTM extension
        // counts in either case.
        QCOMPARE(commandlinetools::listTodos({dir, dir + "/b.htm"}, out.file, err.file), 0);
        QCOMPARE(out.text(), (dir + "/Upper.HTM:3: [low] [open] upper\n" + dir +
                              "/b.htm:2: [high] [done] first [low] {false}\n" + dir +
                              "/b.htm:9: [low] [open] later\n" + dir +
                              "/b.htm:9: [normal] [open] same line, second\n" + dir +
                              "/sub/a.htm:1: [normal] [open] in a \"folder\"\n")
                                 .toUtf8());
        QCOMPARE(err.text(), QByteArray());

        Captured named, namedErr;
        // A file named directly is listed even without a page extension, and a named page with no
        // companion adds nothing and no error.
        QCOMPARE(commandlinetools::listTodos({dir + "/notes.txt", dir + "/plain.htm"},
                                             named.file, namedErr.file),
                 0);
        QCOMPARE(named.text(), (dir + "/notes.txt:1: [low] [open] notes\n").toUtf8());
    }

    void listingTodosReportsWhatItCannotRead() {
        QTemporaryDir temp;
        writeFile(temp.filePath("a.htm"), "<html>");
        writeFile(temp.filePath("a.htm.todo"), "todo={false}[low];4,\"a\"\r\n");
        QDir().mkpath(temp.filePath("b.htm.todo")); // a folder where the companion belongs
        writeFile(temp.filePath("b.htm"), "<html>");
        Captured out, err;
        // A missing path makes the exit code 2 while a.htm is still listed. The whole error output
        // is one line naming the missing path.
        QCOMPARE(commandlinetools::listTodos({temp.filePath("missing"), temp.filePath("a.htm"),
                                              temp.filePath("b.htm")},
                                             out.file, err.file),
                 2);
        QCOMPARE(out.text(), (temp.filePath("a.htm") + ":4: [low] [open] a\n").toUtf8());
        QCOMPARE(err.text().count('\n'), 1);
        QVERIFY(err.text().contains("missing"));

        Captured none, noneErr;
        // With no path at all the exit code is also 2, and the message carries the program's
        // prefix.
        QCOMPARE(commandlinetools::listTodos({}, none.file, noneErr.file), 2);
        QVERIFY(noneErr.text().startsWith("scrollwright: "));
    }
};

QTEST_APPLESS_MAIN(TestCommandLineTools)
#include "tst_commandlinetools.moc"
