/*
 * Checks the textfile helpers that turn bytes into lines and back: splitLines breaks text at line
 * ends, decode picks the encoding from a byte-order mark or from the bytes themselves, and read
 * and write go through real files in a temporary folder. A read result carries ok, an error text
 * and content, which holds the lines and the encoding found. writeEncodingFor maps the encoding
 * that was read to the one used for writing, so the tests can check which bytes a read-then-write
 * cycle leaves on disk. write reports success with an empty string and failure with a message.
 */
#include "document/textfile.h"
#include "support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using textfile::Encoding;

// QTest runs each private slot as a test; a slot ending in _data fills the table that the slot of
// the same name then runs once per row.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void splitsAtEveryLineEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // An empty string gives no lines at all, not one empty line.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("no end") << "a" << QStringList{"a"};
        // A trailing line end closes the last line without adding an empty one, so "a\r\nb\r\n" is
        // two lines.
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone lf") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("lone cr") << "a\rb\r" << QStringList{"a", "b"};
        // CRLF counts as one break but LF followed by CR as two: \r ends a, \r\n ends an empty
        // line, \n ends b, \r ends another empty line, and c is left, giving a, "", b, "", c.
        QTest::newRow("mixed") << "a\r\r\nb\n\rc" << QStringList{"a", "", "b", "", "c"};
        QTest::newRow("only breaks") << "\r\n\r\n" << QStringList{"", ""};
    }
    void splitsAtEveryLineEnd() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(textfile::splitLines(text), lines);
    }

    void decodesByMark_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("encoding");
        // The UTF-8 mark is stripped from the text and recorded as Utf8Bom; the CRLF closes the
        // only line.
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBFZ\xC5\xBC\r\n") << QStringList{"Zż"}
                                    << int(Encoding::Utf8Bom);
        // Data holding NUL bytes needs an explicit length, since the QByteArray constructor from a
        // C string stops at the first NUL; the 12 bytes here are the two-byte mark plus five
        // two-byte characters.
        QTest::newRow("utf-16le mark") << QByteArray("\xFF\xFEh\0i\0\r\0\n\0x\0", 12)
                                       << QStringList{"hi", "x"} << int(Encoding::Utf16LE);
        QTest::newRow("utf-16be mark") << QByteArray("\xFE\xFF\0h\0i", 6) << QStringList{"hi"}
                                       << int(Encoding::Utf16BE);
        // Valid UTF-8 without a mark comes back as café and is tagged System.
        QTest::newRow("plain utf-8") << QByteArray("caf\xC3\xA9") << QStringList{"café"}
                                     << int(Encoding::System);
        // \xE9 followed by a space is not valid UTF-8, so these bytes come back tagged
        // Windows1252, with the expected text café €.
        QTest::newRow("legacy 1252") << QByteArray("caf\xE9 \x80") << QStringList{"café €"}
                                     << int(Encoding::Windows1252);
        // Without a mark, UTF-16 is read by the system codec: the NULs stay characters.
        QTest::newRow("utf-16 without mark") << QByteArray("h\0i\0", 4)
                                             << QStringList{QString::fromUtf16(u"h\0i\0", 4)}
                                             << int(Encoding::System);
    }
    void decodesByMark() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(int, encoding);
        const textfile::Decoded decoded = textfile::decode(bytes);
        QCOMPARE(decoded.lines, lines);
        // The data column holds the enum as an int, so the decoded encoding is cast before
        // comparing.
        QCOMPARE(int(decoded.encoding), encoding);
    }

    void writesCrLfAfterEveryLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        // Every line, the last included, gets CRLF: three lines give <html>, CRLF, CRLF, x, CRLF.
        QCOMPARE(textfile::write(path, {"<html>", "", "x"}, Encoding::System), QString());
        QCOMPARE(readBytes(path), QByteArray("<html>\r\n\r\nx\r\n"));
        // An empty list writes an empty file over the earlier content, with no lone CRLF.
        QCOMPARE(textfile::write(path, {}, Encoding::System), QString());
        QCOMPARE(readBytes(path), QByteArray());
    }

    void markedFilesAreWrittenWithoutMark() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bom.htm");
        writeBytes(path, "\xEF\xBB\xBFx\n");
        const textfile::ReadResult read = textfile::read(path);
        QVERIFY(read.ok);
        // Both the mark and the lone LF read from the file are gone after the write: the file
        // becomes x followed by CRLF.
        const Encoding out = textfile::writeEncodingFor(read.content.encoding);
        QCOMPARE(textfile::write(path, read.content.lines, out), QString());
        QCOMPARE(readBytes(path), QByteArray("x\r\n"));
    }

    // Bytes the system codec cannot read come back exactly as they were.
    void legacyAndBinaryBytesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("windows-1252") << QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1\r\n");
        QTest::newRow("undefined 1252 bytes") << QByteArray("\x81\x8D\x8F\x90\x9D\r\n");
        // Every byte value except CR and LF on one line, then a CRLF, since write ends each line
        // with CRLF and a sample without one would come back two bytes longer.
        QByteArray binary;
        for (int i = 0; i < 256; ++i) {
            if (i != '\r' && i != '\n')
                binary.append(char(i));
        }
        binary.append("\r\n");
        QTest::newRow("every byte") << binary;
        QTest::newRow("nul bytes in utf-8") << QByteArray("a\0b\xC3\xA9\r\n", 7);
    }
    void legacyAndBinaryBytesRoundTrip() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("legacy.htm");
        writeBytes(path, bytes);
        const textfile::ReadResult read = textfile::read(path);
        QVERIFY(read.ok);
        // A U+FFFD anywhere in the joined lines would mean some byte was lost on reading.
        QVERIFY(!read.content.lines.join(QString()).contains(QChar::ReplacementCharacter));
        QCOMPARE(textfile::write(path, read.content.lines,
                                 textfile::writeEncodingFor(read.content.encoding)),
                 QString());
        QCOMPARE(readBytes(path), bytes);
    }

    void refusesTextItsEncodingCannotHold() {
        QTemporaryDir dir;
        const QString path = dir.filePath("legacy.htm");
        writeBytes(path, "old\r\n");
        // The second line holds a character the test expects Windows-1252 to lack; write returns
        // an error naming that encoding instead of an empty string.
        const QString error = textfile::write(path, {"ok", "\u0142"}, Encoding::Windows1252);
        QVERIFY(error.contains("Windows-1252"));
        QCOMPARE(readBytes(path), QByteArray("old\r\n")); // the file is untouched
    }

    void reportsUnreadableAndUnwritablePaths() {
        QTemporaryDir dir;
        const textfile::ReadResult missing = textfile::read(dir.filePath("none.htm"));
        QVERIFY(!missing.ok);
        QVERIFY(!missing.error.isEmpty());
        // A parent folder that does not exist makes write fail with a non-empty message.
        QVERIFY(!textfile::write(dir.filePath("no/such/folder/x.htm"), {"x"}, Encoding::System)
                     .isEmpty());
    }

    void longLinesAndLargeFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("long.htm");
        const QString longLine(100000, u'x');
        // Two 100000-character lines must come back whole, neither split nor cut.
        QCOMPARE(textfile::write(path, {longLine, longLine}, Encoding::System), QString());
        const textfile::ReadResult read = textfile::read(path);
        QCOMPARE(read.content.lines, (QStringList{longLine, longLine}));
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication, which these file and string
// checks do not need.
QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
