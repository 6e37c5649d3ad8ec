/*
 * Tests EditorSearch::searchReplace directly on a SourceEditor. It covers find from the caret or
 * over the whole scope, direction, letter case, whole words and selection-only scopes. It also
 * covers prompted replacement decided answer by answer, one undo step and one change notification
 * per run, columns in non-ASCII text, regular-expression groups and an invalid pattern. Bench
 * joins an editor, its search and a prompt callback that logs each question and takes the next
 * scripted answer. The value a run returns counts the occurrences it dealt with, the skipped and
 * cancelled ones included.
 */
#include "app/errorreport.h"
#include "document/sourceeditor.h"
#include "search/editorsearch.h"
#include "support/guitest.h"

#include <QList>
#include <QSignalSpy>

namespace {

// An editor with its search operation; prompts are answered from `answers` and
// recorded as "line:column:selected text".
struct Bench {
    SourceEditor editor;
    EditorSearch search{&editor};
    // Once the list is empty the callback answers raCancel, so a run never asks more than the
    // answers given plus one.
    QList<ReplaceAction> answers; // taken from the front
    QStringList asked;
    int textChanges = 0;

    explicit Bench(const QString &text, bool regex = false) {
        editor.setText(text);
        search.setEngine(regex ? EditorSearch::Engine::RegularExpression
                               : EditorSearch::Engine::Plain);
        search.setOnReplaceText([this](const QString &, const QString &, int line, int column) {
            // Line and column are 1-based (position 0 is "1:1"), and selText shows that the
            // occurrence is selected while it is asked about.
            asked << QStringLiteral("%1:%2:%3").arg(line).arg(column).arg(editor.selText());
            return answers.isEmpty() ? raCancel : answers.takeFirst();
        });
        // The listeners hear a run that edited once, when it ends.
        QObject::connect(&editor, &SourceEditor::changed, [this] { ++textChanges; });
    }
    void caretAt(long position) {
        // SCI_GOTOPOS moves the caret and clears any selection.
        editor.SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(position));
    }
    void select(long anchor, long caret) {
        // SCI_SETSEL puts the anchor first and the caret second.
        editor.SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    }
    long anchor() const { return editor.SendScintilla(QsciScintilla::SCI_GETANCHOR); }
    long caret() const { return editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS); }
    int run(const QString &find, const QString &replace, SearchOptions options) {
        return search.searchReplace(find, replace, options);
    }
};

// The two option sets differ only in ssoPrompt; both replace over the whole scope.
constexpr SearchOptions kReplaceAsking = ssoReplace | ssoReplaceAll | ssoPrompt | ssoEntireScope;
constexpr SearchOptions kReplaceAll = ssoReplace | ssoReplaceAll | ssoEntireScope;

} // namespace

class TestEditorSearch : public QObject {
    Q_OBJECT
private slots:
    // In "foo bar foo bar foo" the matches start at 0, 8 and 16. From caret 5 the first find
    // selects 8 to 11, the next 16. A third finds nothing and keeps the selection; with
    // ssoEntireScope it starts over at 0. An empty search text finds nothing.
    void findSelectsFromTheCaretOrTheWholeScope() {
        Bench b(QStringLiteral("foo bar foo bar foo"));
        b.caretAt(5);
        QCOMPARE(b.run("foo", {}, {}), 1);
        QCOMPARE(b.anchor(), 8L);
        QCOMPARE(b.caret(), 11L);
        QCOMPARE(b.run("foo", {}, {}), 1); // on from the caret
        QCOMPARE(b.anchor(), 16L);
        QCOMPARE(b.run("foo", {}, {}), 0); // nothing after the last one
        QCOMPARE(b.anchor(), 16L);         // and the selection stays
        QCOMPARE(b.run("foo", {}, ssoEntireScope), 1);
        QCOMPARE(b.anchor(), 0L);
        QCOMPARE(b.run("", {}, ssoEntireScope), 0);
    }

    // Backwards the caret lands at the match's start and the anchor at its end: from caret 12 the
    // match at 8 gives caret 8, anchor 11.
    void findBackwardsPutsTheCaretAtTheStart() {
        Bench b(QStringLiteral("foo bar foo bar foo"));
        b.caretAt(12);
        QCOMPARE(b.run("foo", {}, ssoBackwards), 1);
        QCOMPARE(b.caret(), 8L);
        QCOMPARE(b.anchor(), 11L);
        QCOMPARE(b.run("foo", {}, ssoBackwards), 1);
        QCOMPARE(b.caret(), 0L);
        QCOMPARE(b.run("foo", {}, ssoBackwards), 0);
        QCOMPARE(b.run("foo", {}, ssoBackwards | ssoEntireScope), 1);
        QCOMPARE(b.caret(), 16L);
    }

    // In "Foo food foo", case alone skips "Foo" and takes "food" at 4. Whole words alone take
    // "Foo" at 0 despite its case. Both together give 9.
    void caseAndWholeWords() {
        Bench b(QStringLiteral("Foo food foo"));
        QCOMPARE(b.run("foo", {}, ssoEntireScope | ssoMatchCase), 1);
        QCOMPARE(b.anchor(), 4L);
        QCOMPARE(b.run("foo", {}, ssoEntireScope | ssoWholeWord), 1);
        QCOMPARE(b.anchor(), 0L);
        QCOMPARE(b.run("foo", {}, ssoEntireScope | ssoWholeWord | ssoMatchCase), 1);
        QCOMPARE(b.anchor(), 9L);
        QCOMPARE(b.run("FOO", {}, ssoEntireScope | ssoMatchCase), 0);
    }

    void selectionOnlyKeepsToTheSelection() {
        Bench b(QStringLiteral("foo bar foo bar foo"));
        // Of the three "foo" only the one at 8 lies inside 3 to 16; the last starts at 16, where
        // the selection ends, so it stays.
        b.select(3, 16); // " bar foo bar "
        QCOMPARE(b.run("foo", "X", kReplaceAll | ssoSelectedOnly), 1);
        QCOMPARE(b.editor.text(), QStringLiteral("foo bar X bar foo"));
        b.caretAt(0); // nothing selected: the option is ignored
        QCOMPARE(b.run("foo", "X", kReplaceAll | ssoSelectedOnly), 2);
        QCOMPARE(b.editor.text(), QStringLiteral("X bar X bar X"));
    }

    void eachOccurrenceIsAskedAboutSelectedAndInView() {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += i == 150 ? QStringLiteral("  abc here\n") : QStringLiteral("line\n");
        Bench b(text);
        b.editor.resize(400, 200);
        b.editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.editor));
        long firstVisible = -1;
        b.search.setOnReplaceText([&](const QString &, const QString &, int line, int column) {
            b.asked << QStringLiteral("%1:%2:%3").arg(line).arg(column).arg(b.editor.selText());
            firstVisible = b.editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
            return raReplace;
        });
        QCOMPARE(b.run("abc", "x", kReplaceAsking), 1);
        QCOMPARE(b.asked, QStringList{"151:3:abc"});
        const long onScreen = b.editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
        QVERIFY2(firstVisible <= 150 && 150 < firstVisible + onScreen,
                 qPrintable(QStringLiteral("first visible %1").arg(firstVisible)));
        // lineText counts from 0, so this is the line the prompt called 151; only the match was
        // replaced and its surroundings kept.
        QCOMPARE(b.editor.lineText(150), QStringLiteral("  x here"));
    }

    // All four occurrences count, skipped or not, and the run fires changed once for its two
    // edits.
    void answersDecideEachOccurrence() {
        Bench b(QStringLiteral("abc abc abc abc"));
        b.answers = {raReplace, raSkip, raReplace, raSkip};
        QCOMPARE(b.run("abc", "ABC", kReplaceAsking), 4);
        QCOMPARE(b.editor.text(), QStringLiteral("ABC abc ABC abc"));
        QCOMPARE(b.asked, (QStringList{"1:1:abc", "1:5:abc", "1:9:abc", "1:13:abc"}));
        QCOMPARE(b.textChanges, 1);
    }

    // After a skip, raReplaceAll replaces that occurrence and the two after it without asking. The
    // caret ends at 12, the end of "abc xy xy xy", with nothing selected.
    void yesToAllReplacesTheRestWithoutAsking() {
        Bench b(QStringLiteral("abc abc abc abc"));
        b.answers = {raSkip, raReplaceAll};
        QCOMPARE(b.run("abc", "xy", kReplaceAsking), 4);
        QCOMPARE(b.editor.text(), QStringLiteral("abc xy xy xy"));
        QCOMPARE(b.asked.size(), 2);
        QCOMPARE(b.caret(), 12L); // behind the last replacement
        QCOMPARE(b.editor.selLength(), 0);
    }

    // The occurrence cancelled at counts too, so one replace and one cancel give 2, and the
    // cancelled match is left selected. A run cancelled at its first question returns 1 and fires
    // no change.
    void cancelKeepsEarlierReplacementsAndCountsTheCancelledOne() {
        Bench b(QStringLiteral("abc abc abc"));
        b.answers = {raReplace, raCancel};
        QCOMPARE(b.run("abc", "Z", kReplaceAsking), 2);
        QCOMPARE(b.editor.text(), QStringLiteral("Z abc abc"));
        QCOMPARE(b.editor.selText(), QStringLiteral("abc")); // the cancelled one stays selected
        QCOMPARE(b.textChanges, 1);
        b.answers = {raCancel};
        QCOMPARE(b.run("abc", "Z", kReplaceAsking), 1);
        QCOMPARE(b.textChanges, 1); // nothing changed, nothing to catch up
    }

    // Backwards the questions start at the last match: positions 6, 3 and 0 give columns 7, 4 and
    // 1, and the answers apply in that order.
    void backwardsAsksFromTheEnd() {
        Bench b(QStringLiteral("a1 a2 a3"));
        b.answers = {raReplace, raSkip, raReplace};
        QCOMPARE(b.run("a", "bb", kReplaceAsking | ssoBackwards), 3);
        QCOMPARE(b.editor.text(), QStringLiteral("bb1 a2 bb3"));
        QCOMPARE(b.asked, (QStringList{"1:7:a", "1:4:a", "1:1:a"}));
    }

    void emptyReplacementRemoves() {
        Bench b(QStringLiteral("<br1>one<br1>two<br1>"));
        QCOMPARE(b.run("<br1>", {}, kReplaceAll), 3);
        QCOMPARE(b.editor.text(), QStringLiteral("onetwo"));
    }

    // Six occurrences: one replaced on its own answer, five by raReplaceAll. The spy sees no
    // component notification during the run, the listeners hear one change, and a single undo
    // brings back the original with nothing left to undo.
    void aRunIsOneUndoStepAndHoldsBackChangeNotifications() {
        const QString original = QStringLiteral("x x x\nx x\nx");
        Bench b(original);
        // The component's own notifications, one per edit, are held back for the run.
        QSignalSpy changes(&b.editor, &QsciScintillaBase::SCN_MODIFIED);
        b.answers = {raReplace, raReplaceAll};
        QCOMPARE(b.run("x", "yy", kReplaceAsking), 6);
        QCOMPARE(b.editor.text(), QStringLiteral("yy yy yy\nyy yy\nyy"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(b.textChanges, 1);
        QVERIFY(b.editor.modified());
        b.editor.undo();
        QCOMPARE(b.editor.text(), original);
        QVERIFY(!b.editor.isUndoAvailable());
        b.editor.redo();
        QCOMPARE(b.editor.text(), QStringLiteral("yy yy yy\nyy yy\nyy"));
        // Notifications are back after the run.
        changes.clear();
        b.editor.setSelText(QStringLiteral("!"));
        QVERIFY(changes.count() > 0);
    }

    // Columns count characters, not bytes: "bár" after "äö " is at column 4. The emoji counts as a
    // single column, so the third match is at 16.
    void textOutsideAsciiKeepsItsPlace() {
        Bench b(QStringLiteral("äö foo € foo 😀 foo\nзём foo"));
        QCOMPARE(b.run("foo", "bár", kReplaceAll), 4);
        QCOMPARE(b.editor.text(), QStringLiteral("äö bár € bár 😀 bár\nзём bár"));
        b.answers = {raSkip, raSkip, raSkip, raSkip};
        QCOMPARE(b.run("bár", "x", kReplaceAsking), 4);
        QCOMPARE(b.asked, (QStringList{"1:4:bár", "1:10:bár", "1:16:bár", "2:5:bár"}));
    }

    // Both "\1" and "$1" insert the first group. "\n" matches across a line break, and the
    // replacement joins the two lines.
    void regularExpressionsWithGroupsAndLineEnds() {
        Bench b(QStringLiteral("name: Bob\nname: Ann\n"), true);
        QCOMPARE(b.run("name: (\\w+)", "<b>\\1</b> $1", kReplaceAll), 2);
        QCOMPARE(b.editor.text(), QStringLiteral("<b>Bob</b> Bob\n<b>Ann</b> Ann\n"));
        QCOMPARE(b.run("Bob\\n<b>", "Bob<br1><b>", kReplaceAll), 1);
        QCOMPARE(b.editor.text(), QStringLiteral("<b>Bob</b> Bob<br1><b>Ann</b> Ann\n"));
        // Only one replacement: the empty line after the final line break gets no "> ".
        QCOMPARE(b.run("^", "> ", kReplaceAll), 1);
        QCOMPARE(b.editor.text(), QStringLiteral("> <b>Bob</b> Bob<br1><b>Ann</b> Ann\n"));
        QCOMPARE(b.run("(Bob|Ann)", "[$1]", kReplaceAll | ssoMatchCase), 4);
        QCOMPARE(b.editor.lineText(0),
                 QStringLiteral("> <b>[Bob]</b> [Bob]<br1><b>[Ann]</b> [Ann]"));
    }

    // A bad pattern raises UserError, whose message gives a position. The text stays as it was and
    // no change is heard.
    void anInvalidPatternIsReportedAndChangesNothing() {
        Bench b(QStringLiteral("a(b"), true);
        try {
            b.run("a(b", "x", kReplaceAll);
            QFAIL("no error");
        } catch (const UserError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("position 4")),
                     qPrintable(error.message()));
        }
        QCOMPARE(b.editor.text(), QStringLiteral("a(b"));
        QCOMPARE(b.textChanges, 0);
    }
};

SW_GUI_TEST_MAIN(TestEditorSearch)
#include "tst_editorsearch.moc"
