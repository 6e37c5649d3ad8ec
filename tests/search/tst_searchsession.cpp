/*
 * Checks SearchSession, which keeps the last search dialog's values in its state and turns them
 * into option flags for each run. confirm takes the dialog's values and reports whether a search
 * should run, dialogRunFinished ends the first run from the dialog, and seed gives back values for
 * reopening the dialog. Also checks the dialogplacement functions, which are pure arithmetic on an
 * area's edges, a dialog size and the occurrence's position, so each case lists its expected
 * top-left corner.
 */
#include "search/dialogplacement.h"
#include "search/searchoptions.h"

#include <QTest>

using dialogplacement::Edges;
// Registering Edges lets it serve as a test data column and be read with QFETCH.
Q_DECLARE_METATYPE(Edges)

class TestSearchSession : public QObject {
    Q_OBJECT
private slots:
    // The first row sets nothing at all. Every other single-option row turns fromCaret on, so its
    // expected value holds only the flags of the option it sets. The last row sets every option
    // with fromCaret off and expects all eight low bits.
    void runOptions_data() {
        QTest::addColumn<bool>("replaceMode");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("fromCaret");
        QTest::addColumn<bool>("selectionOnly");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing set: whole scope")
            << false << false << false << false << false << false << 0x08;
        QTest::newRow("replace") << true << false << false << true << false << false << 0xE0;
        QTest::newRow("backwards") << false << true << false << true << false << false << 0x04;
        QTest::newRow("case") << false << false << true << true << false << false << 0x01;
        QTest::newRow("selection") << false << false << false << true << true << false << 0x10;
        QTest::newRow("whole words") << false << false << false << true << false << true << 0x02;
        QTest::newRow("everything") << true << true << true << false << true << true << 0xFF;
    }
    void runOptions() {
        QFETCH(bool, replaceMode);
        QFETCH(bool, backwards);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, fromCaret);
        QFETCH(bool, selectionOnly);
        QFETCH(bool, wholeWords);
        QFETCH(int, expected);
        SearchSession session;
        session.state.LastSearchCaseSensitive = caseSensitive;
        session.state.LastSearchSelectionOnly = selectionOnly;
        session.state.LastSearchWholeWords = wholeWords;
        // fSearchFromCaret is a session field rather than part of the stored state, and the
        // entire-scope flag follows it.
        session.fSearchFromCaret = fromCaret;
        QCOMPARE(int(session.runOptions(replaceMode, backwards).toInt()), expected);
    }

    // A dialog with fromCaret off searches the whole scope only for its own run. Once
    // dialogRunFinished is called, repeat runs start at the caret, while the stored
    // LastSearchFromCaret still shows the box as the user left it.
    void firstRunFollowsTheDialogAndLaterRunsStartAtTheCaret() {
        SearchSession session;
        QVERIFY(session.runOptions(false, false).testFlag(ssoEntireScope)); // at start
        SearchDialogValues values;
        values.searchText = QStringLiteral("foo");
        values.fromCaret = false;
        QVERIFY(session.confirm(values, false));
        QVERIFY(session.runOptions(false, false).testFlag(ssoEntireScope));
        session.dialogRunFinished();
        QVERIFY(!session.runOptions(false, false).testFlag(ssoEntireScope));
        QVERIFY(!session.state.LastSearchFromCaret); // the box keeps what the user chose

        values.fromCaret = true;
        // Turning fromCaret on afterwards keeps runs starting at the caret.
        session.confirm(values, false);
        QVERIFY(!session.runOptions(false, false).testFlag(ssoEntireScope));
    }

    void theSearchDialogLeavesTheReplacementAlone() {
        SearchSession session;
        SearchDialogValues values;
        values.searchText = QStringLiteral("a");
        values.replaceText = QStringLiteral("b");
        // With the replace flag true, confirm takes the replacement text. When it is later called
        // with the flag false, the replacement is kept, but options such as regular expression and
        // direction are still taken, and seed returns both.
        session.confirm(values, true);
        QCOMPARE(session.state.LastReplaceText, QStringLiteral("b"));
        values.replaceText = QStringLiteral("ignored");
        values.regularExpression = true;
        values.backwards = true;
        session.confirm(values, false);
        QCOMPARE(session.state.LastReplaceText, QStringLiteral("b"));
        const SearchDialogValues seeded = session.seed();
        QVERIFY(seeded.regularExpression);
        QVERIFY(seeded.backwards);
        QCOMPARE(seeded.replaceText, QStringLiteral("b"));
    }

    void anEmptySearchTextIsStoredButNotSearched() {
        SearchSession session;
        session.state.LastSearchText = QStringLiteral("old");
        SearchDialogValues values;
        values.wholeWords = true;
        // confirm returns false for empty search text, yet still stores the empty text over the
        // old one, along with the options.
        QVERIFY(!session.confirm(values, false));
        QVERIFY(session.state.LastSearchText.isEmpty());
        QVERIFY(session.state.LastSearchWholeWords);
    }

    void confirmPlacement_data() {
        QTest::addColumn<Edges>("area");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        QTest::addColumn<QPoint>("expected");
        const Edges area{100, 50, 900, 650}; // lower third starts at 450
        const QSize dialog(334, 124);
        // The dialog at x 850 would overhang the right edge 900, so it moves to 900 - 334 = 566.
        // The line ends at 514, inside the lower third, so the dialog goes above it at 500 - 124 -
        // 4 = 372. Below a line it starts 4 pixels under the line's end, as in 114 + 4 = 118.
        QTest::newRow("worked example: pulled in at the right, above the line")
            << area << dialog << 850 << 500 << 514 << QPoint(566, 372);
        QTest::newRow("room enough: at the occurrence, below the line")
            << area << dialog << 200 << 100 << 114 << QPoint(200, 118);
        // The mark itself still counts as below: y2 450 gives 450 + 4 = 454, while y2 451 puts the
        // dialog above at 437 - 124 - 4 = 309.
        QTest::newRow("line ending exactly at the mark: below")
            << area << dialog << 200 << 436 << 450 << QPoint(200, 454);
        QTest::newRow("one pixel past the mark: above")
            << area << dialog << 200 << 437 << 451 << QPoint(200, 309);
        QTest::newRow("right edges touching: unchanged")
            << area << dialog << 566 << 100 << 114 << QPoint(566, 118);
        QTest::newRow("no correction at the left")
            << area << dialog << 20 << 100 << 114 << QPoint(20, 118);
        // An area narrower than the dialog centres it: 100 + (200 - 334) / 2 = 33, overhanging
        // each side by 67.
        QTest::newRow("narrower area: centred, overhanging both sides")
            << Edges{100, 50, 300, 650} << dialog << 150 << 100 << 114 << QPoint(33, 118);
        QTest::newRow("area as wide as the dialog: centred")
            << Edges{100, 50, 434, 650} << dialog << 150 << 100 << 114 << QPoint(100, 118);
        // 2 * 100 / 3 = 66.67 rounds to 67.
        QTest::newRow("the mark rounds to the nearest pixel")
            << Edges{0, 0, 900, 100} << dialog << 0 << 53 << 67 << QPoint(0, 71);
        // Past the rounded mark of 67 the dialog goes above, even when that starts it above the
        // area: 54 - 124 - 4 = -74.
        QTest::newRow("the mark rounds to the nearest pixel, past it")
            << Edges{0, 0, 900, 100} << dialog << 0 << 54 << 68 << QPoint(0, -74);
    }
    void confirmPlacement() {
        QFETCH(Edges, area);
        QFETCH(QSize, dialog);
        QFETCH(int, x);
        QFETCH(int, y1);
        QFETCH(int, y2);
        QFETCH(QPoint, expected);
        QCOMPARE(dialogplacement::confirmReplaceTopLeft(area, dialog, x, y1, y2), expected);
    }

    void searchDialogsStandNearTheBottomRightCorner() {
        // The corner sits 32 pixels in from the right edge and 48 up from the bottom.
        QCOMPARE(dialogplacement::searchDialogTopLeft(QRect(10, 20, 933, 686), QSize(338, 206)),
                 QPoint(10 + 933 - 338 - 32, 20 + 686 - 206 - 48));
    }
};

QTEST_APPLESS_MAIN(TestSearchSession)
#include "tst_searchsession.moc"
