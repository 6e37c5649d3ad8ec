/*
 * Checks colourcode::insertion, which turns a selection and a colour into the text to insert: a
 * bare hex code, a replacement code, or the selection wrapped in a font tag. The rows cover the
 * selection lengths around six, an invalid colour, hex case and digit order, a line break and a
 * character outside the BMP.
 */
#include "document/colourcode.h"

#include <QTest>

class TestColourCode : public QObject {
    Q_OBJECT
private slots:
    // An empty selection gives just the six-digit code, for example red gives "FF0000".
    void insertion_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("expected");
        const QColor red(255, 0, 0);
        QTest::newRow("nothing selected: the bare code")
            << QString() << red << QStringLiteral("FF0000");
        QTest::newRow("five characters are wrapped")
            << QStringLiteral("Hello") << red
            << QStringLiteral("<font color=\"FF0000\">Hello</font>");
        // Exactly six characters are taken as an existing code and replaced whole, whatever they
        // contain; five or seven are wrapped instead.
        QTest::newRow("six characters are a code being replaced")
            << QStringLiteral("00FF00") << QColor(0, 0, 255) << QStringLiteral("0000FF");
        QTest::newRow("six characters of any kind count")
            << QStringLiteral("Hello!") << red << QStringLiteral("FF0000");
        QTest::newRow("seven characters are wrapped")
            << QStringLiteral("Hello, ") << red
            << QStringLiteral("<font color=\"FF0000\">Hello, </font>");
        // An invalid QColor, the Automatic choice, gives "000000".
        QTest::newRow("Automatic gives black") << QString() << QColor() << QStringLiteral("000000");
        QTest::newRow("upper-case digits, red first")
            << QString() << QColor(0x0a, 0xbc, 0xde) << QStringLiteral("0ABCDE");
        QTest::newRow("a selection over a line break is wrapped whole")
            << QStringLiteral("ab\ncd") << red
            << QStringLiteral("<font color=\"FF0000\">ab\ncd</font>");
        // Six characters as the user sees them, one of them outside the BMP.
        QTest::newRow("six characters with a surrogate pair")
            << QStringLiteral("abcde\U0001F600") << red << QStringLiteral("FF0000");
    }
    // Each row feeds one selection and colour to insertion and compares the full returned string.
    void insertion() {
        QFETCH(QString, selection);
        QFETCH(QColor, colour);
        QFETCH(QString, expected);
        QCOMPARE(colourcode::insertion(selection, colour), expected);
    }
};

QTEST_APPLESS_MAIN(TestColourCode)
#include "tst_colourcode.moc"
