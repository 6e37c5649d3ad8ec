/*
 * Checks TextMatcher, which is built from a search text, options for case, whole words and regular
 * expression, and an optional replacement. It finds occurrences inside a scope given as start and
 * end offsets. findForward and findBackward return the nearest occurrence or nothing, and findAll
 * returns every occurrence with its replacement already expanded. isValid and errorMessage report
 * a pattern that does not compile.
 */
#include "search/textmatcher.h"

#include <QTest>

namespace {

// Options are, in order, case sensitivity, whole word and regular expression; the two helpers
// differ only in the last.
TextMatcher::Options plain(bool caseSensitive = false, bool wholeWord = false) {
    return {caseSensitive, wholeWord, false};
}
TextMatcher::Options regex(bool caseSensitive = false, bool wholeWord = false) {
    return {caseSensitive, wholeWord, true};
}

// "start:text->replacement" for every occurrence in the whole text.
QStringList describe(const TextMatcher &matcher, const QString &text) {
    QStringList out;
    for (const TextMatch &m : matcher.findAll(text, 0, text.size()))
        out << QStringLiteral("%1:%2->%3")
                   .arg(m.start)
                   .arg(text.mid(m.start, m.length), m.replacement);
    return out;
}

} // namespace

class TestTextMatcher : public QObject {
    Q_OBJECT
private slots:
    // Candidates start at 0, 4, 9 and 17. "Foo" differs in case, "food" goes on with a letter and
    // "foo_bar" with an underscore, so whole words keeps 0 and 17 and case keeps 4, 9 and 17.
    void caseAndWholeWord_data() {
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("isRegex");
        QTest::addColumn<QStringList>("expected");
        // Text: "Foo food foo_bar foo"
        QTest::newRow("plain, any case")
            << false << false << false
            << QStringList{"0:Foo->x", "4:foo->x", "9:foo->x", "17:foo->x"};
        QTest::newRow("plain, case")
            << true << false << false << QStringList{"4:foo->x", "9:foo->x", "17:foo->x"};
        QTest::newRow("plain, whole words")
            << false << true << false << QStringList{"0:Foo->x", "17:foo->x"};
        QTest::newRow("plain, case and whole words")
            << true << true << false << QStringList{"17:foo->x"};
        QTest::newRow("regex, whole words")
            << false << true << true << QStringList{"0:Foo->x", "17:foo->x"};
        QTest::newRow("regex, case")
            << true << false << true << QStringList{"4:foo->x", "9:foo->x", "17:foo->x"};
    }
    void caseAndWholeWord() {
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(bool, isRegex);
        QFETCH(QStringList, expected);
        const TextMatcher matcher(QStringLiteral("foo"), {caseSensitive, wholeWord, isRegex},
                                  QStringLiteral("x"));
        QCOMPARE(describe(matcher, QStringLiteral("Foo food foo_bar foo")), expected);
    }

    void wholeWordTakesWordsOfAnyScript() {
        // Cyrillic letters count as word characters, so the occurrence inside "даже" is rejected
        // and only offsets 0 and 9 remain.
        const TextMatcher matcher(QStringLiteral("да"), plain(false, true));
        QCOMPARE(describe(matcher, QStringLiteral("да, даже да")),
                 (QStringList{"0:да->", "9:да->"}));
    }

    void wholeWordAcceptsATextThatStartsWithAPunctuationMark() {
        // "<br>" begins and ends with no word character: any neighbour will do.
        const TextMatcher matcher(QStringLiteral("<br>"), plain(false, true));
        QCOMPARE(describe(matcher, QStringLiteral("a<br>b")), (QStringList{"1:<br>->"}));
    }

    // The end offset is exclusive, and an occurrence must lie wholly inside the scope. Occurrences
    // start at 0, 3, 6 and 9, so scope 1..8 takes 3 and 6, and a backward search up to 7 skips the
    // one at 6 because it ends at 8.
    void scopeLimitsBothEnds() {
        const QString text = QStringLiteral("ab ab ab ab");
        const TextMatcher matcher(QStringLiteral("ab"), plain());
        QCOMPARE(matcher.findAll(text, 1, 8).size(), 2); // 3 and 6; 9..11 ends outside
        QCOMPARE(matcher.findForward(text, 4, 11)->start, 6);
        QCOMPARE(matcher.findBackward(text, 0, 7)->start, 3);
        QCOMPARE(matcher.findBackward(text, 0, 8)->start, 6);
        QVERIFY(!matcher.findBackward(text, 0, 1));
        QVERIFY(!matcher.findForward(text, 10, 11));
        const TextMatcher pattern(QStringLiteral("ab ab"), regex());
        // From 6, "ab ab" would end at 11, past the scope's end of 10.
        QVERIFY(!pattern.findForward(text, 6, 10)); // would end at 11
        QCOMPARE(pattern.findBackward(text, 0, 11)->start, 6);
    }

    void backwardsFindsTheNearestBeforeTheLimit_data() {
        QTest::addColumn<bool>("isRegex");
        QTest::newRow("plain") << false;
        QTest::newRow("regex") << true;
    }
    void backwardsFindsTheNearestBeforeTheLimit() {
        QFETCH(bool, isRegex);
        const QString text = QStringLiteral("cat Cat caT dog");
        const TextMatcher matcher(QStringLiteral("cat"), {false, false, isRegex});
        // Ignoring case, the nearest occurrence before the end starts at 8. With limit 8 that one
        // would end at 11, so the one at 4 is found.
        QCOMPARE(matcher.findBackward(text, 0, text.size())->start, 8);
        QCOMPARE(matcher.findBackward(text, 0, 8)->start, 4);
        const TextMatcher exact(QStringLiteral("cat"), {true, false, isRegex});
        // With case, only "cat" at 0 matches.
        QCOMPARE(exact.findBackward(text, 0, text.size())->start, 0);
    }

    void regexReplacementUsesGroups_data() {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        // The pattern captures "a" and "b" in "a-b". Both backslash and dollar digits name groups,
        // and group 0 is the whole occurrence. A missing group gives nothing, and a doubled
        // backslash gives one backslash followed by a literal 1. Backslash n and t give a line
        // break and a tab, and any other escape or lone dollar is kept as written.
        QTest::newRow("backslash groups") << QStringLiteral("\\2=\\1") << QStringLiteral("b=a");
        QTest::newRow("dollar groups") << QStringLiteral("$2=$1") << QStringLiteral("b=a");
        QTest::newRow("whole occurrence")
            << QStringLiteral("[\\0|$0]") << QStringLiteral("[a-b|a-b]");
        QTest::newRow("a group the pattern lacks is empty")
            << QStringLiteral("<\\7>") << QStringLiteral("<>");
        QTest::newRow("escaped backslash") << QStringLiteral("\\\\1") << QStringLiteral("\\1");
        QTest::newRow("line break and tab")
            << QStringLiteral("\\1\\n\\t\\2") << QStringLiteral("a\n\tb");
        QTest::newRow("other escapes stay") << QStringLiteral("\\x$") << QStringLiteral("\\x$");
    }
    void regexReplacementUsesGroups() {
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        const TextMatcher matcher(QStringLiteral("(\\w)-(\\w)"), regex(), replacement);
        const QList<TextMatch> all = matcher.findAll(QStringLiteral("a-b"), 0, 3);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].replacement, expected);
    }

    void plainReplacementIsTakenLiterally() {
        // Outside regular expression mode the replacement is copied as written.
        const TextMatcher matcher(QStringLiteral("a"), plain(), QStringLiteral("\\1$1"));
        QCOMPARE(matcher.findForward(QStringLiteral("a"), 0, 1)->replacement,
                 QStringLiteral("\\1$1"));
    }

    void plainTextIsNotAPattern() {
        // Plain mode treats pattern characters literally, so "abc(d" at 0 is not matched, and an
        // unbalanced parenthesis is still valid.
        const TextMatcher matcher(QStringLiteral("a.c(d"), plain());
        QVERIFY(matcher.isValid());
        QCOMPARE(describe(matcher, QStringLiteral("abc(d a.c(d")), (QStringList{"6:a.c(d->"}));
    }

    void regexSpansLineEndsAndAnchorsAtLines() {
        const QString text = QStringLiteral("one\ntwo\nthree");
        // In regex mode a line break in the pattern matches across lines, and $ matches at each
        // line end, so "o$" finds only the "o" ending "two" at 6.
        const TextMatcher across(QStringLiteral("one\\ntwo"), regex(), QStringLiteral("1+2"));
        QCOMPARE(describe(across, text), (QStringList{"0:one\ntwo->1+2"}));
        const TextMatcher lineEnds(QStringLiteral("o$"), regex());
        QCOMPARE(describe(lineEnds, text), (QStringList{"6:o->"}));
        const TextMatcher alternation(QStringLiteral("t(wo|hree)"), regex(), QStringLiteral("$1"));
        QCOMPARE(describe(alternation, text), (QStringList{"4:two->wo", "8:three->hree"}));
    }

    void emptyOccurrencesMoveOn() {
        const TextMatcher lineStarts(QStringLiteral("^"), regex(), QStringLiteral("> "));
        // Not after the line break that ends the text: there is no line there.
        QCOMPARE(describe(lineStarts, QStringLiteral("a\nb\n")), (QStringList{"0:->> ", "2:->> "}));
        // An empty occurrence may follow where another ends: "x*" on "xa" gives "x" at 0, then
        // empty ones at 1 and at the end.
        const TextMatcher star(QStringLiteral("x*"), regex(), QStringLiteral("-"));
        QCOMPARE(describe(star, QStringLiteral("xa")), (QStringList{"0:x->-", "1:->-", "2:->-"}));
        // The literal empty search text finds nothing, whereas the pattern "(?:)" matches empty
        // text.
        const TextMatcher nothing(QStringLiteral(""), regex());
        QVERIFY(
            nothing.findAll(QStringLiteral("a"), 0, 1).isEmpty()); // an empty search finds nothing
        // Moving on never splits a surrogate pair.
        const TextMatcher empty(QStringLiteral("(?:)"), regex());
        // The character takes two UTF-16 units, so empty matches come only at 0 and 2.
        QCOMPARE(empty.findAll(QStringLiteral("\U0001F600"), 0, 2).size(), 2);
    }

    void invalidPatternNamesFaultAndPosition() {
        // The unclosed group fails to compile. The message names the fault and position 5, findAll
        // returns nothing, and the same text in plain mode is valid.
        const TextMatcher matcher(QStringLiteral("ab(c"), regex());
        QVERIFY(!matcher.isValid());
        QVERIFY2(matcher.errorMessage().contains(QStringLiteral("missing closing parenthesis")),
                 qPrintable(matcher.errorMessage()));
        QVERIFY2(matcher.errorMessage().contains(QStringLiteral("position 5")),
                 qPrintable(matcher.errorMessage()));
        QVERIFY(matcher.findAll(QStringLiteral("ab(c"), 0, 4).isEmpty());
        QVERIFY(TextMatcher(QStringLiteral("ab(c"), plain()).isValid());
    }
};

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestTextMatcher)
#include "tst_textmatcher.moc"
