#include "app/usererror.h"
#include "referencetracking.h"
#include "todo/linesnapshot.h"
#include "todo/meratodo.h"
#include "todo/todoline.h"
#include "todo/todotracking.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One change of the text: `removed` lines from `at` on are replaced by `inserted`.
struct Edit {
    // Index of the first changed line, counted from 0, so {1, 0, {"X"}} puts X before the second
    // line.
    int at = 0;
    int removed = 0;
    QStringList inserted;
};

// A text with the snapshot that tracks it, as the editor and the main window hold
// them: every edit is reported to the snapshot as the editor reports it.
struct TrackedText {
    QStringList text;
    LineSnapshot snapshot;

    explicit TrackedText(const QStringList &lines) : text(lines) { snapshot.renew(lines); }

    void apply(const Edit &edit) {
        for (int n = 0; n < edit.removed; ++n)
            text.removeAt(edit.at);
        for (int n = 0; n < edit.inserted.size(); ++n)
            text.insert(edit.at + n, edit.inserted[n]);
        // The editor names the lines the edit touched in the new text; a deletion
        // touches the line it closed up on.
        const int last = edit.at + std::max<int>(1, edit.inserted.size()) - 1;
        // For {0, 1, {}} this reports 0 to 0; for three lines inserted at 2 it reports 2 to 4; the
        // new line count is passed along.
        snapshot.noteChange(edit.at, last, text.size());
    }

    void track(MERAToDo &store) {
        // Lines are read by index through the callback, so UpdateTodos sees the text as it stands
        // after every edit applied so far.
        todotracking::UpdateTodos(store, snapshot, text.size(),
                                  [this](int i) { return text.at(i); });
    }
};

QList<int> linesOf(const MERAToDo &store) {
    QList<int> lines;
    for (int i = 0; i < store.Count(); ++i)
        lines.append(store.item(i).line);
    return lines;
}

// Every item reads back as its stored line decodes.
bool readsAsStored(const MERAToDo &store) {
    for (int i = 0; i < store.Count(); ++i) {
        // Relies on encodedLines holding one entry per item, in the same order as item().
        if (store.item(i) != todoline::decode(store.encodedLines()[i]))
            return false;
    }
    return true;
}

// Each character becomes one line and '_' an empty one, so "A_B" is three lines and an empty
// string gives no lines.
QStringList split(const QString &letters) {
    QStringList lines;
    for (QChar c : letters)
        lines.append(c == u'_' ? QString() : QString(c));
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestTodoTracking : public QObject {
    Q_OBJECT
private slots:
    // Lines are single letters, "_" an empty line; each row starts from a snapshot
    // equal to the text and runs one pass after each edit.
    void itemsFollowTheirLines_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("line inserted above")
            << "ABCDE" << QList<int>{3} << QList<Edit>{{1, 0, {"X"}}} << QList<int>{4};
        QTest::newRow("line deleted above: found above")
            << "ABCDE" << QList<int>{3} << QList<Edit>{{0, 1, {}}} << QList<int>{2};
        QTest::newRow("duplicate below wins over the true place")
            << "ABCDC" << QList<int>{3} << QList<Edit>{{0, 1, {}}} << QList<int>{4};
        QTest::newRow("duplicate above taken when none below")
            << "XCACB" << QList<int>{4} << QList<Edit>{{3, 1, {"Cx"}}} << QList<int>{2};
        // Each pass carries the snapshot to the edited line, so the item ends on Cxy, one line
        // down after N is inserted.
        QTest::newRow("typing on the item's line, then again")
            << "ABCDE" << QList<int>{3}
            << QList<Edit>{{2, 1, {"Cx"}}, {2, 1, {"Cxy"}}, {0, 0, {"N"}}} << QList<int>{4};
        QTest::newRow("item's line deleted: keeps its number")
            << "ABCDE" << QList<int>{3} << QList<Edit>{{2, 1, {}}} << QList<int>{3};
        QTest::newRow("empty line: nearest empty line below")
            << "A_B_C" << QList<int>{2} << QList<Edit>{{1, 1, {"x"}}} << QList<int>{4};
        QTest::newRow("empty line: nearest empty line above when none below")
            << "_A_B" << QList<int>{3} << QList<Edit>{{2, 1, {"x"}}} << QList<int>{1};
        // Numbers outside 1 to the line count are left as they are, through both a deletion and an
        // insertion.
        QTest::newRow("beyond the end, zero and negative stay")
            << "ABC" << QList<int>{7, 0, -5} << QList<Edit>{{0, 1, {}}, {0, 0, {"Q", "R"}}}
            << QList<int>{7, 0, -5};
        QTest::newRow("beyond the old end, within the new one")
            << "ABC" << QList<int>{5} << QList<Edit>{{3, 0, {"D", "E", "F"}}} << QList<int>{5};
        QTest::newRow("two items on one line move together")
            << "ABCDE" << QList<int>{3, 3} << QList<Edit>{{0, 0, {"X", "Y"}}} << QList<int>{5, 5};
        QTest::newRow("line split at its start: the text moves down")
            << "ABCDE" << QList<int>{3} << QList<Edit>{{2, 1, {"", "C"}}} << QList<int>{4};
        // Each item moves down by the four pasted lines, and the store keeps its order.
        QTest::newRow("block pasted above several items")
            << "ABCDEFG" << QList<int>{7, 2, 5} << QList<Edit>{{1, 0, {"p", "q", "r", "s"}}}
            << QList<int>{11, 6, 9};
        QTest::newRow("everything deleted")
            << "ABC" << QList<int>{1, 3} << QList<Edit>{{0, 3, {}}} << QList<int>{1, 3};
        QTest::newRow("text from nothing")
            << "" << QList<int>{1} << QList<Edit>{{0, 0, {"A"}}} << QList<int>{1};
    }
    void itemsFollowTheirLines() {
        QFETCH(QString, start);
        QFETCH(QList<int>, items);
        QFETCH(QList<Edit>, edits);
        QFETCH(QList<int>, expected);

        TrackedText text(split(start));
        MERAToDo store;
        for (int line : items)
            store.AddTodo(QStringLiteral("item"), line, 1, false);
        for (const Edit &edit : edits) {
            text.apply(edit);
            text.track(store);
            // After every pass the snapshot must equal the text, since the next pass starts from
            // it.
            QCOMPARE(text.snapshot.lines(), text.text);
        }
        QCOMPARE(linesOf(store), expected);
    }

    void boundStoreWritesTheMovesUnboundWritesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        TrackedText text(split("ABCDE"));
        MERAToDo bound;
        bound.OpenTodo(path);
        bound.AddTodo("c", 3, 0, false);
        bound.AddTodo("e", 5, 2, true);
        text.apply({0, 0, {"X"}});
        text.track(bound);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A bound store rewrites its file after the pass, one CRLF-terminated line per item, with
        // both numbers moved by the insertion.
        QCOMPARE(file.readAll(), QByteArray("todo={false}[low];4,\"c\"\r\n"
                                            "todo={true}[high];6,\"e\"\r\n"));

        QTemporaryDir empty;
        MERAToDo unbound;
        // A store on which OpenTodo was never called still moves its items in memory.
        unbound.AddTodo("c", 3, 0, false);
        TrackedText other(split("ABCDE"));
        other.apply({0, 0, {"X"}});
        other.track(unbound);
        QCOMPARE(linesOf(unbound), QList<int>{4});
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    // The companion cannot be written: the error reaches the caller, but every item
    // has moved and the snapshot is the text, so the next pass starts from there.
    void failedWriteStillTracks() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("pages");
        QVERIFY(QDir().mkpath(folder));
        MERAToDo store;
        store.OpenTodo(folder + "/page.htm.todo");
        store.AddTodo("b", 2, 1, false);
        store.AddTodo("d", 4, 1, false);
        // The folder is removed after the store is opened and filled, so the write during each
        // pass fails.
        QVERIFY(QDir(folder).removeRecursively());

        TrackedText text(split("ABCDE"));
        text.apply({0, 0, {"X"}});
        QVERIFY_THROWS_EXCEPTION(UserError, text.track(store));
        QCOMPARE(linesOf(store), (QList<int>{3, 5}));
        QCOMPARE(text.snapshot.lines(), text.text);
        // Deleting X moves both items back to 2 and 4, which holds only because the failed pass
        // had already advanced the snapshot.
        text.apply({0, 1, {}});
        QVERIFY_THROWS_EXCEPTION(UserError, text.track(store));
        QCOMPARE(linesOf(store), (QList<int>{2, 4}));
    }

    // Random texts with many repeated lines, random items (some outside the text),
    // random edits, sometimes several edits before a pass and sometimes a renewal:
    // the pass must leave exactly the items and the snapshot of the plain algorithm.
    void sameResultsAsThePlainAlgorithm() {
        // The seed is drawn fresh each run and printed on failure, so a failing run can be
        // repeated.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        // A small alphabet makes repeated lines common, which exercises the duplicate searches;
        // about one line in four is a unique u-number line instead.
        const QStringList alphabet = {"<br>", "", "A", "B", "<td>", "x"};
        const auto someLine = [&] {
            return random.bounded(4) == 0 ? QStringLiteral("u%1").arg(random.generate())
                                          : alphabet[random.bounded(int(alphabet.size()))];
        };
        const auto someLines = [&](int max) {
            QStringList lines;
            const int n = random.bounded(max + 1);
            for (int i = 0; i < n; ++i)
                lines.append(someLine());
            return lines;
        };

        for (int round = 0; round < 400; ++round) {
            TrackedText text(someLines(30));
            QStringList referenceSnapshot = text.text;
            MERAToDo fast, plain;
            const int items = random.bounded(12);
            const QStringList descriptions = {"plain", "say \"hi\"", " [high] {true}, a; b ", ""};
            for (int i = 0; i < items; ++i) {
                // The upper bound is exclusive, so lines range from -2 to three past the last
                // line, some outside the text.
                const int line = random.bounded(-2, int(text.text.size()) + 4);
                const auto priority = quint8(random.bounded(4));
                const bool done = random.bounded(2) == 1;
                const QString desc = descriptions[random.bounded(int(descriptions.size()))];
                fast.AddTodo(desc, line, priority, done);
                plain.AddTodo(desc, line, priority, done);
            }
            for (int step = 0; step < 40; ++step) {
                // One step in eight applies two to four edits before a single pass.
                const int edits = random.bounded(8) == 0 ? random.bounded(2, 5) : 1;
                for (int e = 0; e < edits; ++e) {
                    Edit edit;
                    edit.at = random.bounded(int(text.text.size()) + 1);
                    // At most three lines are removed, and never past the end; when at equals the
                    // size, nothing is removed.
                    edit.removed = random.bounded(std::min<int>(3, text.text.size() - edit.at) + 1);
                    edit.inserted = someLines(3);
                    // An edit that neither removes nor inserts is given one inserted line, so each
                    // edit changes the text.
                    if (edit.removed == 0 && edit.inserted.isEmpty())
                        edit.inserted = {someLine()};
                    text.apply(edit);
                }
                if (random.bounded(20) == 0) { // New or Open: the snapshot renewed whole
                    text.snapshot.renew(text.text);
                    referenceSnapshot = text.text;
                }
                text.track(fast);
                // The check below requires referenceSnapshot to end equal to the tracked snapshot
                // after this call.
                referenceUpdateTodos(plain, referenceSnapshot, text.text);
                if (fast.encodedLines() != plain.encodedLines() ||
                    text.snapshot.lines() != referenceSnapshot || !readsAsStored(fast)) {
                    QFAIL(qPrintable(QStringLiteral("differs (seed %1, round %2, step %3)")
                                         .arg(seed)
                                         .arg(round)
                                         .arg(step)));
                }
            }
        }
    }

    void snapshotCountsOccurrences() {
        TrackedText text(split("ABAB_"));
        QCOMPARE(text.snapshot.occurrences("A"), 2);
        QCOMPARE(text.snapshot.occurrences(""), 1);
        QCOMPARE(text.snapshot.occurrences("Z"), 0);
        text.apply({0, 2, {"Z", "Z", "Z"}});
        MERAToDo none;
        // A pass over an empty store still brings the snapshot to ZZZAB_, which the counts below
        // read.
        text.track(none);
        QCOMPARE(text.snapshot.occurrences("A"), 1);
        QCOMPARE(text.snapshot.occurrences("B"), 1);
        QCOMPARE(text.snapshot.occurrences("Z"), 3);
        // The start index counts from 0 and is itself searched, and -1 means none found. Z lies at
        // 0 to 2, so down from 1 gives 1 and up from 5 gives 2. The only A, at 3, lies above 4.
        QCOMPARE(text.snapshot.findDown("Z", 1), 1);
        QCOMPARE(text.snapshot.findUp("Z", 5), 2);
        QCOMPARE(text.snapshot.findDown("A", 4), -1);
    }
};

QTEST_APPLESS_MAIN(TestTodoTracking)
#include "tst_todotracking.moc"
