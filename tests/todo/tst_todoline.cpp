#include "todo/todoline.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(TodoItem)

class TestTodoLine : public QObject {
    Q_OBJECT
private slots:
    // Each row: the item given, its one-line form, and the item read back from it.
    void encodesAndReadsBack_data() {
        QTest::addColumn<TodoItem>("item");
        QTest::addColumn<QString>("line");
        QTest::addColumn<TodoItem>("readBack");

        // Most rows expect decoding to restore the encoded item, so readBack is given only where
        // it does not.
        const auto row = [](const char *name, TodoItem item, const QString &line,
                            std::optional<TodoItem> readBack = std::nullopt) {
            QTest::newRow(name) << item << line << readBack.value_or(item);
        };
        // The worked example: commas, semicolons and quotes in descriptions.
        row("example 1", {"Fix the teleport link", 12, 1, false},
            "todo={false}[normal];12,\"Fix the teleport link\"");
        row("example 2", {"a; b, c", 7, 0, false}, "todo={false}[low];7,\"a; b, c\"");
        row("example 3", {"Check \"Back\" button", 3, 2, true},
            "todo={true}[high];3,\"Check \"\"Back\"\" button\"");
        // Priority 9 has no word, so it is written as [normal] and reads back as 1; the priority
        // 255 row behaves the same way.
        row("example 4: priority without a word", {"x", 40, 9, false},
            "todo={false}[normal];40,\"x\"", TodoItem{"x", 40, 1, false});
        row("priority 255", {"x", 1, 255, true}, "todo={true}[normal];1,\"x\"",
            TodoItem{"x", 1, 1, true});
        row("empty description", {"", 5, 1, false}, "todo={false}[normal];5,\"\"");
        row("line 0", {"z", 0, 0, false}, "todo={false}[low];0,\"z\"");
        row("negative line", {"z", -5, 2, false}, "todo={false}[high];-5,\"z\"");
        row("largest line", {"z", 2147483647, 1, false}, "todo={false}[normal];2147483647,\"z\"");
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
        // negating it would not give an int.
        row("smallest line", {"z", -2147483647 - 1, 1, false},
            "todo={false}[normal];-2147483648,\"z\"");
        row("tags in the description", {"see [high] and {true} [low]", 4, 1, false},
            "todo={false}[normal];4,\"see [high] and {true} [low]\"");
        // The whole description is quoted and its quotes doubled, so the header inside it stays
        // text and only the outer header is read.
        row("description looks like a header", {"todo={true}[high];9,\"x\"", 2, 0, false},
            "todo={false}[low];2,\"todo={true}[high];9,\"\"x\"\"\"");
        // Two quotes in the description become four, plus the opening and closing quote: six in
        // all.
        row("only quotes", {"\"\"", 1, 1, false}, "todo={false}[normal];1,\"\"\"\"\"\"");
        row("non-Latin", {QString::fromUtf8("Zażółć ✓ 🐉"), 8, 1, false},
            QString::fromUtf8("todo={false}[normal];8,\"Zażółć ✓ 🐉\""));
        row("leading and trailing spaces", {"  x  ", 8, 1, false},
            "todo={false}[normal];8,\"  x  \"");
    }
    void encodesAndReadsBack() {
        QFETCH(TodoItem, item);
        QFETCH(QString, line);
        QFETCH(TodoItem, readBack);
        QCOMPARE(todoline::encode(item), line);
        QCOMPARE(todoline::decode(line), readBack);
    }

    // Lines written by hand: each reads as an item without failing, and what the user
    // wrote stays readable.
    void readsHandEditedLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<TodoItem>("item");
        QTest::newRow("no priority tag") << "todo={true};3,\"x\"" << TodoItem{"x", 3, 1, true};
        QTest::newRow("two priority tags: high decides")
            << "todo={false}[high][low];3,\"x\"" << TodoItem{"x", 3, 2, false};
        // A number that cannot be read as an int, whether a word or past the int range, becomes 0
        // while the rest of the line is still read.
        QTest::newRow("line number not a number")
            << "todo={false}[high];twelve,\"x\"" << TodoItem{"x", 0, 2, false};
        QTest::newRow("line number too large")
            << "todo={false}[low];99999999999,\"x\"" << TodoItem{"x", 0, 0, false};
        QTest::newRow("line number with spaces")
            << "todo={false}[low]; 12 ,\"x\"" << TodoItem{"x", 12, 0, false};
        // Without the semicolon no number is found and the line is 0, yet the description is still
        // read; without the comma both the number and the description are found.
        QTest::newRow("no semicolon") << "todo={false}[low]12,\"x\"" << TodoItem{"x", 0, 0, false};
        QTest::newRow("no comma") << "todo={false}[low];12\"x\"" << TodoItem{"x", 12, 0, false};
        // An unquoted description runs to the end of the line, commas included.
        QTest::newRow("unquoted description") << "todo={false}[high];12,fix the link, then test"
                                              << TodoItem{"fix the link, then test", 12, 2, false};
        QTest::newRow("space before the quote")
            << "todo={false}[low];12, \"x\"" << TodoItem{"x", 12, 0, false};
        QTest::newRow("no closing quote") << "todo={false}[low];12,\"half a \"\"quote\""
                                          << TodoItem{"half a \"quote", 12, 0, false};
        QTest::newRow("text after the closing quote")
            << "todo={false}[low];12,\"x\" and more" << TodoItem{"x", 12, 0, false};
        QTest::newRow("header only") << "todo={true}[high];7" << TodoItem{"", 7, 2, true};
        QTest::newRow("tags only after the header")
            << "todo=;5,\"[high] {true}\"" << TodoItem{"[high] {true}", 5, 1, false};
        QTest::newRow("free text") << "  call the designer about [high] stuff "
                                   << TodoItem{"call the designer about [high] stuff", 0, 1, false};
        QTest::newRow("empty") << "" << TodoItem{"", 0, 1, false};
    }
    void readsHandEditedLines() {
        QFETCH(QString, line);
        QFETCH(TodoItem, item);
        QCOMPARE(todoline::decode(line), item);
    }

    void blankLines() {
        // Nothing, or only spaces and tabs, counts as blank; one other character makes the line
        // not blank.
        QVERIFY(todoline::isBlank(u""));
        QVERIFY(todoline::isBlank(u" \t "));
        QVERIFY(!todoline::isBlank(u" x"));
    }
};

QTEST_APPLESS_MAIN(TestTodoLine)
#include "tst_todoline.moc"
