#include "app/mainwindow.h"
#include "app/timerhold.h"
#include "document/sourceeditor.h"
#include "preview/previewrebuilder.h"
#include "referencetracking.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"
#include "todo/todocolours.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Middle of the given 1-based line, in viewport coordinates.
int lineCentreY(SourceEditor &editor, int line1) {
    // Scintilla lines are 0-based, hence line1 - 1. The y of the line's first position plus half
    // the line height gives its centre; for example, top 32 and height 16 give 40.
    const long pos = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line1 - 1);
    const long top = editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos);
    const long height = editor.SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, line1 - 1);
    return int(top + height / 2);
}

// The background far right of the line, where no text is drawn.
QColor backgroundOf(SourceEditor &editor, int line1) {
    // Only the viewport is grabbed, so its coordinates are the ones lineCentreY returns.
    const QImage shot = editor.viewport()->grab().toImage();
    return shot.pixelColor(shot.width() - 5, lineCentreY(editor, line1));
}

// Pixels of the line's band close to `colour`: the text drawn in it.
int pixelsNear(SourceEditor &editor, int line1, const QColor &colour) {
    const QImage shot = editor.viewport()->grab().toImage();
    const int y = lineCentreY(editor, line1);
    int n = 0;
    // Nine rows centred on the line are scanned. A pixel counts when its red, green and blue
    // differences add up to less than 60; for example, (0x10,0x90,0x05) against (0x00,0x80,0x00)
    // gives 16+16+5=37 and counts.
    for (int row = y - 4; row <= y + 4; ++row) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, row);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                60)
                ++n;
        }
    }
    return n;
}

void typeAtLineStart(MainWindow &window, int line1, const QString &keys,
                     Qt::Key key = Qt::Key_unknown) {
    // Focus comes first so the key events reach the editor as typing would. Either part may be
    // left out: keys for text, key for one special key such as Return or Backspace.
    window.editor()->setFocus();
    window.editor()->setCursorPosition(line1 - 1, 0);
    if (!keys.isEmpty())
        QTest::keyClicks(window.editor()->viewport(), keys);
    if (key != Qt::Key_unknown)
        QTest::keyClick(window.editor()->viewport(), key);
}

// The colours of priorities 0 to 2, shared by the checks below.
const LineColours kLow = todocolours::forPriority(0);
const LineColours kNormal = todocolours::forPriority(1);
const LineColours kHigh = todocolours::forPriority(2);

} // namespace

class TestTodoEditor : public QObject {
    Q_OBJECT
private slots:
    void coloursByPriority() {
        QCOMPARE(kLow, (LineColours{QColor(0x00, 0x80, 0x00), QColor(0xEA, 0xEE, 0xEA)}));
        QCOMPARE(kNormal, (LineColours{QColor(0x7C, 0x95, 0xAD), QColor(0xE7, 0xEB, 0xEF)}));
        QCOMPARE(kHigh, (LineColours{QColor(0xFF, 0x57, 0x06), QColor(0xFD, 0xFD, 0xDB)}));
        // A priority outside 0 to 2 gets the normal colours.
        QCOMPARE(todocolours::forPriority(7), kNormal);
    }

    void linesShowTheirItemsColours() {
        MainWindow window;
        window.resize(900, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SourceEditor &editor = *window.editor();
        editor.setCursorPosition(4, 0); // the caret line has its own background
        MERAToDo &todo = window.todo();

        todo.AddTodo("low", 2, 0, false);
        window.RefreshLineColours();
        QCOMPARE(backgroundOf(editor, 2), kLow.background);
        QVERIFY(pixelsNear(editor, 2, kLow.text) > 0);
        QCOMPARE(backgroundOf(editor, 1), QColor(Qt::white));
        QCOMPARE(pixelsNear(editor, 1, kLow.text), 0);

        todo.SetTodo(0, "low", 2, 2, true); // high now, and done: colours as when open
        window.RefreshLineColours();
        QCOMPARE(backgroundOf(editor, 2), kHigh.background);
        QVERIFY(pixelsNear(editor, 2, kHigh.text) > 0);
        QCOMPARE(pixelsNear(editor, 2, kLow.text), 0);

        // Two items on one line: the later one in the store decides.
        todo.AddTodo("normal", 3, 1, false);
        todo.AddTodo("low", 3, 0, false);
        window.RefreshLineColours();
        // paintedColours reports what the editor set for a line without reading pixels. Deleting
        // index 2, the later low item, leaves the normal one in charge.
        QCOMPARE(editor.paintedColours(3), kLow);
        todo.DeleteTodo(2);
        window.RefreshLineColours();
        QCOMPARE(editor.paintedColours(3), kNormal);
        QCOMPARE(backgroundOf(editor, 3), kNormal.background);

        todo.DeleteTodo(0);
        window.RefreshLineColours();
        QCOMPARE(editor.paintedColours(2), std::nullopt);
        QCOMPARE(backgroundOf(editor, 2), QColor(Qt::white));
    }

    void coloursFollowTheItemsAsTheyMove() {
        MainWindow window;
        window.resize(900, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SourceEditor &editor = *window.editor();
        window.todo().AddTodo("title", 2, 0, false);
        window.RefreshLineColours();

        typeAtLineStart(window, 1, {}, Qt::Key_Return);
        QCOMPARE(window.todo().item(0).line, 3);
        QCOMPARE(editor.lineText(2), QStringLiteral("  <title>Your dialog title...</title>"));
        editor.setCursorPosition(5, 0);
        QCOMPARE(backgroundOf(editor, 3), kLow.background);
        QCOMPARE(backgroundOf(editor, 2), QColor(Qt::white));

        typeAtLineStart(window, 3, "new ");
        QCOMPARE(window.todo().item(0).line, 3);  // its text changed: it stays
        QCOMPARE(editor.paintedColours(3), kLow); // the whole line, typed text included

        typeAtLineStart(window, 2, {}, Qt::Key_Backspace);
        QCOMPARE(window.todo().item(0).line, 2);
        QCOMPARE(editor.paintedColours(2), kLow);
        QCOMPARE(editor.paintedColours(1), std::nullopt);
        editor.setCursorPosition(4, 0);
        QCOMPARE(backgroundOf(editor, 2), kLow.background);
        // After each pass the snapshot holds exactly the editor's lines.
        QCOMPARE(window.orgSource().lines(), editor.allLines());
    }

    // Edits the change handler stays out of (the Paste command, New, Open) move the
    // text; the colours keep to the line numbers of the items until the next pass.
    void coloursKeepToTheNumbersWhileTheHandlerIsOff() {
        MainWindow window;
        SourceEditor &editor = *window.editor();
        window.todo().AddTodo("body", 3, 2, false);
        window.RefreshLineColours();
        {
            // The hold keeps the preview timer from starting, as during a Paste. The two
            // CR-separated lines go in at the start of the document, above the item's line.
            TimerHold hold(window.previewTimer());
            editor.setCursorPosition(0, 0);
            editor.setSelText("pasted\rlines\r");
        }
        QCOMPARE(window.todo().item(0).line, 3);
        QCOMPARE(editor.paintedColours(3), kHigh);
        QCOMPARE(editor.paintedColours(5), std::nullopt);
        // The snapshot still holds the text from before the paste, so the pass finds the item's
        // line two lines lower, at 5, and the colours go with it.
        window.UpdateTodos(); // as Save does: the item catches up with its text
        QCOMPARE(window.todo().item(0).line, 5);
        QCOMPARE(editor.paintedColours(5), kHigh);
        QCOMPARE(editor.paintedColours(3), std::nullopt);
    }

    void unwritableCompanionIsReportedAndTypingGoesOn() {
        ScriptedPrompts prompts;
        QTemporaryDir dir;
        const QString folder = dir.filePath("pages");
        QVERIFY(QDir().mkpath(folder));
        const QString companion = folder + "/page.htm.todo";

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.todo().AddTodo("body", 3, 1, false);
        // Saving binds the store to the companion, and removing its folder then makes every later
        // write fail.
        QVERIFY(window.todo().SaveTodo(companion));
        QVERIFY(QDir(folder).removeRecursively());

        // Return moves the item, which forces a write that fails. The error appears once, as a
        // Critical message naming the file, and the rest of the change handling still runs: the
        // preview timer starts and the preview is marked dirty.
        typeAtLineStart(window, 1, {}, Qt::Key_Return);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].icon, UserPrompts::Icon::Critical);
        QVERIFY(prompts.messages[0].text.contains(companion));
        QVERIFY(window.previewTimer().isActive());
        QVERIFY(window.preview()->isDirty());
        // The move is kept in memory and painted at the new line despite the failed write.
        QCOMPARE(window.todo().item(0).line, 4); // moved in memory all the same
        QCOMPARE(window.orgSource().lines(), window.editor()->allLines());
        QCOMPARE(window.editor()->paintedColours(4), kNormal);

        typeAtLineStart(window, 1, "x"); // no item moves: nothing to write, no error
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(window.windowTitle().endsWith("*]"));
    }

    void newClearsTheItemsAndRenewsTheSnapshot() {
        QTemporaryDir dir;
        MainWindow window;
        // The store is bound to a companion so that the test can check New leaves that file in
        // place.
        window.todo().AddTodo("a", 1, 0, false);
        window.todo().AddTodo("b", 4, 2, false);
        QVERIFY(window.todo().SaveTodo(dir.filePath("p.htm.todo")));
        window.RefreshLineColours();
        window.editor()->setCursorPosition(0, 0);
        // The document now has unsaved typing, so New asks whether to keep it.
        window.editor()->setSelText("typed ");

        // The question New asks is answered from this script and recorded in it.
        ScriptedPrompts prompts;
        prompts.buttonAnswers.enqueue(QMessageBox::No); // discard the typing
        window.New1Click();
        QCOMPARE(window.todo().Count(), 0);
        QVERIFY(window.todo().todoFile().isEmpty());
        QVERIFY(QFile::exists(dir.filePath("p.htm.todo"))); // New deletes no companion
        QCOMPARE(window.orgSource().lines(), window.editor()->allLines());
        // New gives a document of five lines, and none of them keeps colours from the old items.
        QCOMPARE(window.editor()->lineCount(), 5);
        for (int line = 1; line <= 5; ++line)
            QCOMPARE(window.editor()->paintedColours(line), std::nullopt);
    }

    // Random edits through the component itself (typing, deleting, replacing, undo,
    // redo, edits while the handler is off, New, items changed from outside): after
    // every change the items and the snapshot are those of the plain algorithm, and
    // every line shows the colours of its items.
    void randomEditsGiveThePlainAlgorithmsResults() {
        // The seed appears in every failure message, so a failing run can be replayed by fixing it
        // here.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        // "\n" appears twice to make line breaks likelier, and "" lets a chosen piece add nothing;
        // someText(4) joins one to four pieces.
        const QStringList pieces = {"A", "B", "<br>", "\n", "\n", "x", ""};
        const auto someText = [&](int maxPieces) {
            QString text;
            const int n = random.bounded(1, maxPieces + 1);
            for (int i = 0; i < n; ++i)
                text += pieces[random.bounded(int(pieces.size()))];
            return text;
        };

        MainWindow window;
        SourceEditor &editor = *window.editor();
        MERAToDo plain;
        QStringList plainSnapshot;
        // The plain pass runs only after edits the handler processed, which is when the preview
        // timer is active. Under a TimerHold the timer stays off, and neither side moves items.
        connect(&editor, &SourceEditor::changed, &window, [&] {
            if (window.previewTimer().isActive()) // the handler ran the pass
                referenceUpdateTodos(plain, plainSnapshot, editor.allLines());
        });
        const auto send = [&](unsigned int message, unsigned long a, long b) {
            return editor.SendScintilla(message, a, b);
        };
        const auto startDocument = [&] {
            // Text and items are set up under the hold so that no pass runs midway. Item lines
            // from -1 to lineCount+2 include lines before the first line and past the last.
            TimerHold hold(window.previewTimer());
            editor.clearAll();
            editor.addLines(someText(60).split(u'\n'));
            window.todo().Clear();
            plain.Clear();
            const int items = random.bounded(10);
            for (int i = 0; i < items; ++i) {
                const int line = random.bounded(-1, editor.lineCount() + 3);
                const auto priority = quint8(random.bounded(3));
                window.todo().AddTodo(QString::number(i), line, priority, false);
                plain.AddTodo(QString::number(i), line, priority, false);
            }
            window.renewSnapshot();
            plainSnapshot = editor.allLines();
            // With the snapshot equal to the text, this pass can move no item, so the plain store
            // needs no matching call.
            window.UpdateTodos();
        };

        startDocument();
        for (int step = 0; step < 1500; ++step) {
            const long length = send(QsciScintilla::SCI_GETLENGTH, 0, 0);
            const int kind = random.bounded(100);
            if (kind < 35) {
                const QByteArray text = someText(4).toUtf8();
                send(QsciScintilla::SCI_INSERTTEXT, random.bounded(int(length) + 1),
                     reinterpret_cast<long>(text.constData()));
            } else if (kind < 60 && length > 0) {
                const int at = random.bounded(int(length));
                // count runs from 1 to the smaller of 9 and the characters after at; for example,
                // length 5 and at 3 give 1 or 2.
                const int count = random.bounded(1, int(std::min<long>(9, length - at)) + 1);
                send(QsciScintilla::SCI_DELETERANGE, at, count);
            } else if (kind < 72) {
                const int from = random.bounded(int(length) + 1);
                // to is clamped to the length, and when from equals to the replace becomes a plain
                // insertion.
                const int to = std::min<int>(int(length), from + random.bounded(12));
                send(QsciScintilla::SCI_SETSEL, from, to);
                // Line breaks go in as CR here, as in the paste test above.
                editor.setSelText(someText(3).replace(u'\n', u'\r'));
            } else if (kind < 80) {
                editor.undo();
            } else if (kind < 85) {
                editor.redo();
            } else if (kind < 91) { // the Paste command: the handler stays out
                // The text moves, but neither side runs a pass, so items keep their numbers until
                // a later pass.
                TimerHold hold(window.previewTimer());
                const QByteArray text = someText(4).toUtf8();
                send(QsciScintilla::SCI_INSERTTEXT, random.bounded(int(length) + 1),
                     reinterpret_cast<long>(text.constData()));
            } else if (kind < 97 && window.todo().Count() > 0) { // the ToDo window
                const int index = random.bounded(window.todo().Count());
                const TodoItem item = window.todo().item(index);
                const int line = random.bounded(1, editor.lineCount() + 2);
                const auto priority = quint8(random.bounded(3));
                window.todo().SetTodo(index, item.desc, line, priority, item.done);
                plain.SetTodo(index, item.desc, line, priority, item.done);
                window.RefreshLineColours();
            } else if (kind < 98) {
                window.UpdateTodos(); // as Save does
                referenceUpdateTodos(plain, plainSnapshot, editor.allLines());
            } else {
                startDocument();
            }

            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            QVERIFY2(window.todo().encodedLines() == plain.encodedLines(), qPrintable(where));
            QVERIFY2(window.orgSource().lines() == plainSnapshot, qPrintable(where));
            // Expected colours come from the plain store. An empty line has no text to paint, so
            // its expected text colour is the invalid QColor.
            const QHash<int, LineColours> wanted = todocolours::forStore(plain);
            for (int line = 1; line <= editor.lineCount(); ++line) {
                std::optional<LineColours> expected;
                if (wanted.contains(line)) {
                    expected = wanted[line];
                    if (editor.lineText(line - 1).isEmpty())
                        expected->text = QColor(); // no text to colour
                }
                QVERIFY2(editor.paintedColours(line) == expected,
                         qPrintable(where + QStringLiteral(", line %1").arg(line)));
            }
        }
    }
};

// The run gets its own user folders and a ScriptedPrompts that answers any question a test did not
// script.
SW_GUI_TEST_MAIN(TestTodoEditor)
#include "tst_todoeditor.moc"
