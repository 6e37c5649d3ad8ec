/*
 * Checks SourceEditor's line-list interface over QScintilla: adding and reading lines, keeping
 * unusual characters, replacing the selection with CR as a line break, the changed signal,
 * bookmarks and caret clamping, and per-line colours verified from a screenshot. Lines passed in
 * are 0-based, while caretX and caretY report 1-based positions.
 */
#include "document/sourceeditor.h"
#include "support/guitest.h"

#include <QSignalSpy>

namespace {
// Middle of the given 0-based line, in viewport coordinates.
int lineCentreY(SourceEditor &editor, int line) {
    // Combines the line's first position, its top pixel and its height into the vertical centre,
    // e.g. top 32 and height 16 give 40.
    const long pos = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    const long top = editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos);
    const long height = editor.SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, line);
    return int(top + height / 2);
}

// Counts clearly red pixels in rows y0 to y1 inclusive; the loose thresholds also catch
// anti-aliased text.
int countReddish(const QImage &image, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                ++n;
        }
    }
    return n;
}
} // namespace

class TestSourceEditor : public QObject {
    Q_OBJECT
private slots:
    // lineText outside 0 to lineCount minus 1 returns an empty string instead of failing.
    void linesAsAList() {
        SourceEditor editor;
        QCOMPARE(editor.lineCount(), 0);
        QCOMPARE(editor.allLines(), QStringList());
        editor.addLine("first");
        editor.addLines({"second", "", "fourth"});
        QCOMPARE(editor.lineCount(), 4);
        QCOMPARE(editor.allLines(), (QStringList{"first", "second", "", "fourth"}));
        QCOMPARE(editor.lineText(3), QStringLiteral("fourth"));
        QCOMPARE(editor.lineText(4), QString()); // out of range is harmless
        QCOMPARE(editor.lineText(-1), QString());
        editor.clearAll();
        QCOMPARE(editor.lineCount(), 0);
    }

    // A NUL, a 100000-character line and non-ASCII code points come back unchanged.
    void keepsEveryCharacter() {
        SourceEditor editor;
        const QString nul = QString::fromUtf16(u"a\0b", 3);
        const QString longLine(100000, u'w');
        const QString binary = QString::fromUtf16(u"\x0001\x0081\x00FF\xFFFD\x20AC");
        editor.addLines({nul, longLine, binary});
        QCOMPARE(editor.allLines(), (QStringList{nul, longLine, binary}));
        QCOMPARE(editor.lineText(0), nul);
    }

    void selTextBreaksLinesAtCr() {
        SourceEditor editor;
        editor.addLine("HelloWorld");
        editor.setModified(false);
        editor.setCursorPosition(0, 5);
        QSignalSpy changes(&editor, &SourceEditor::changed);
        editor.setSelText("<br1>\r");
        QCOMPARE(editor.allLines(), (QStringList{"Hello<br1>", "World"}));
        QCOMPARE(editor.caretY(), 2);
        QCOMPARE(editor.caretX(), 1);
        QVERIFY(editor.modified());
        QVERIFY(changes.count() >= 1);
        editor.undo(); // one step takes the whole insertion back
        QCOMPARE(editor.allLines(), (QStringList{"HelloWorld"}));
    }

    void selTextReplacesTheSelection() {
        SourceEditor editor;
        editor.addLine("say Hello now");
        editor.setSelection(0, 4, 0, 9);
        QCOMPARE(editor.selText(), QStringLiteral("Hello"));
        QCOMPARE(editor.selLength(), 5);
        QVERIFY(editor.selAvail());
        editor.setSelText("<center>Hello</center>");
        QCOMPARE(editor.lineText(0), QStringLiteral("say <center>Hello</center> now"));
        QVERIFY(!editor.selAvail());
        QCOMPARE(editor.selText(), QString());
    }

    // changed fires once per addLine and once per typed key, so two keys take the count from 1 to
    // 3.
    void changedForTypedAndProgrammaticEdits() {
        SourceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy changes(&editor, &SourceEditor::changed);
        editor.addLine("x");
        QCOMPARE(changes.count(), 1);
        editor.setFocus();
        QTest::keyClicks(editor.viewport(), "ab");
        QCOMPARE(changes.count(), 3);
        QVERIFY(editor.modified());
        editor.setModified(false);
        QVERIFY(!editor.modified());
    }

    void bookmarksAndCaret() {
        SourceEditor editor;
        editor.addLines({"a", "bb", "ccc"});
        editor.setBookMark(3, 1);
        QCOMPARE(editor.bookMarkLine(3), 1);
        editor.clearBookMark(3);
        QCOMPARE(editor.bookMarkLine(3), -1);
        editor.setBookMark(11, 0); // no such bookmark: ignored
        editor.setCaretXY(1000, 1000);
        QCOMPARE(editor.caretY(), 3);
        QCOMPARE(editor.caretX(), 4);
    }

    // Colour key 2 is the 1-based second row: its background turns yellow at the right edge and
    // its text red, while the first row stays white with no red.
    void lineColoursArePainted() {
        SourceEditor editor;
        editor.resize(500, 300);
        editor.addLines({"plain text line one", "plain text line two", "plain text line three"});
        editor.setCursorPosition(2, 0); // keep the caret line highlight off line two
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        const QColor yellow(0xFD, 0xFD, 0xDB);
        editor.setLineColours({{2, LineColours{QColor(255, 0, 0), yellow}}});
        QImage shot = editor.viewport()->grab().toImage();
        const int y = lineCentreY(editor, 1);
        QCOMPARE(shot.pixelColor(shot.width() - 5, y), yellow);
        QCOMPARE(shot.pixelColor(shot.width() - 5, lineCentreY(editor, 0)), QColor(Qt::white));
        QVERIFY(countReddish(shot, y - 4, y + 4) > 0);
        QCOMPARE(countReddish(shot, lineCentreY(editor, 0) - 4, lineCentreY(editor, 0) + 4), 0);

        // An empty map removes both colours again.
        editor.setLineColours({});
        shot = editor.viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 5, y), QColor(Qt::white));
        QCOMPARE(countReddish(shot, y - 4, y + 4), 0);
    }
};

SW_GUI_TEST_MAIN(TestSourceEditor)
#include "tst_sourceeditor.moc"
