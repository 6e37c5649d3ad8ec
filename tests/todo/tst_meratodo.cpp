#include "app/usererror.h"
#include "support/files.h"
#include "todo/meratodo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// Unlike readBytes, a file that cannot be opened gives a marker instead of empty bytes, so a
// missing companion never compares equal to an expected empty content.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// An index GetTodo rejects yields line -1 and priority 99, values no item in these tests has, so
// the comparison fails visibly instead of matching a default item.
TodoItem itemOf(const MERAToDo &store, int index) {
    TodoItem item;
    const bool found = store.GetTodo(index, item.desc, item.line, item.priority, item.done);
    return found ? item : TodoItem{"<missing>", -1, 99, false};
}

// The bytes these four items must give: quotes inside a description are doubled, commas and
// semicolons stay bare, priorities 0, 1 and 2 are written low, normal and high, and the
// out-of-range priority 9 of the last item comes out as normal.
const QByteArray kWorkedExample = "todo={false}[normal];12,\"Fix the teleport link\"\r\n"
                                  "todo={false}[low];7,\"a; b, c\"\r\n"
                                  "todo={true}[high];3,\"Check \"\"Back\"\" button\"\r\n"
                                  "todo={false}[normal];40,\"x\"\r\n";

} // namespace

class TestMeraToDo : public QObject {
    Q_OBJECT
private slots:
    void newStoreIsEmptyAndUnbound() {
        QTemporaryDir dir;
        MERAToDo store;
        QCOMPARE(store.Count(), 0);
        QVERIFY(!store.IsTodo());
        QVERIFY(store.todoFile().isEmpty());
        // With no file bound, SaveTodo has nowhere to write and returns false, and the empty
        // folder shows nothing was created.
        QVERIFY(!store.SaveTodo());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void workedExampleIsWrittenByteForByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        MERAToDo store;
        store.Clear();
        // Unbound: items live in memory only.
        QCOMPARE(store.AddTodo("Fix the teleport link", 12, 1, false), 0);
        QCOMPARE(store.AddTodo("a; b, c", 7, 0, false), 1);
        QCOMPARE(store.AddTodo("Check \"Back\" button", 3, 2, true), 2);
        QCOMPARE(store.AddTodo("x", 40, 9, false), 3);
        QVERIFY(QDir(dir.path()).isEmpty());

        QVERIFY(store.SaveTodo(path));
        QCOMPARE(store.todoFile(), path);
        QCOMPARE(bytesOf(path), kWorkedExample);

        const MERAToDo reread(path);
        QCOMPARE(reread.Count(), 4);
        QCOMPARE(itemOf(reread, 0), (TodoItem{"Fix the teleport link", 12, 1, false}));
        QCOMPARE(itemOf(reread, 1), (TodoItem{"a; b, c", 7, 0, false}));
        QCOMPARE(itemOf(reread, 2), (TodoItem{"Check \"Back\" button", 3, 2, true}));
        // The priority 9 that was written as normal reads back as 1, so only this item differs
        // from what was added, yet both stores encode to the same lines.
        QCOMPARE(itemOf(reread, 3), (TodoItem{"x", 40, 1, false}));
        QCOMPARE(reread.encodedLines(), store.encodedLines());
    }

    void boundStoreWritesEveryChange() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        MERAToDo store;
        // The store is now bound although the file is missing, so the first AddTodo below creates
        // it.
        QVERIFY(!store.OpenTodo(path)); // missing: no error, bound, empty
        QCOMPARE(store.todoFile(), path);
        QVERIFY(!QFile::exists(path));

        QCOMPARE(store.AddTodo("one", 1, 1, false), 0);
        QCOMPARE(bytesOf(path), QByteArray("todo={false}[normal];1,\"one\"\r\n"));
        // Inserting at 0 shifts "one" to index 1, so the SetTodo that follows edits it, and the
        // file holds both items in their new order.
        QVERIFY(store.InsertTodo(0, "zero", 0, 0, true));
        QVERIFY(store.SetTodo(1, "one!", 2, 2, false));
        QCOMPARE(bytesOf(path), QByteArray("todo={true}[low];0,\"zero\"\r\n"
                                           "todo={false}[high];2,\"one!\"\r\n"));

        // Past the end: nothing changes, nothing is written.
        const QByteArray before = bytesOf(path);
        // With the file deleted first, any write would make it exist again. SetTodo at index 2,
        // equal to the count, returns false instead of throwing. The saved bytes are put back for
        // the deletes below.
        QVERIFY(QFile::remove(path));
        QVERIFY(!store.SetTodo(2, "nope", 1, 1, false));
        QVERIFY(!QFile::exists(path));
        writeBytes(path, before);

        QVERIFY(store.DeleteTodo(0));
        QCOMPARE(bytesOf(path), QByteArray("todo={false}[high];2,\"one!\"\r\n"));
        QVERIFY(store.DeleteTodo(0)); // the last one: the file goes
        QVERIFY(!QFile::exists(path));
        // The store stays bound, so the AddTodo after this recreates the file.
        QVERIFY(!store.SaveTodo()); // nothing to write, nothing to delete
        QCOMPARE(store.AddTodo("again", 3, 1, false), 0);
        QVERIFY(QFile::exists(path));
    }

    void openAndClear() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.htm.todo");
        writeBytes(path, "todo={false}[low];4,\"from disk\"\r\n");
        MERAToDo store;
        store.AddTodo("in memory", 1, 1, false);
        QVERIFY(!store.OpenTodo(dir.filePath("missing.htm.todo")));
        QCOMPARE(store.Count(), 1); // a missing file keeps the items (callers clear first)
        // Opening an existing file replaces the in-memory item instead of adding to it: the count
        // stays 1 and the item is the one from disk.
        QVERIFY(store.OpenTodo(path));
        QCOMPARE(store.Count(), 1);
        QCOMPARE(itemOf(store, 0), (TodoItem{"from disk", 4, 0, false}));

        // Clear empties the items and unbinds the store, so SaveTodo has no path again.
        store.Clear();
        QCOMPARE(store.Count(), 0);
        QVERIFY(store.todoFile().isEmpty());
        QVERIFY(QFile::exists(path)); // Clear touches no file
        QVERIFY(!store.SaveTodo());

        const MERAToDo created(path); // Create with a name reads it
        QCOMPARE(created.Count(), 1);
        QCOMPARE(created.todoFile(), path);
    }

    void indicesOutsideTheList() {
        MERAToDo store;
        store.AddTodo("a", 1, 1, false);
        QString desc = "kept";
        int line = 77;
        quint8 priority = 2;
        bool done = true;
        // An index equal to the count makes GetTodo return false and leaves every out-parameter as
        // it was. A negative index, DeleteTodo at the count and InsertTodo past the count all
        // throw std::out_of_range.
        QVERIFY(!store.GetTodo(1, desc, line, priority, done));
        QCOMPARE(desc, QStringLiteral("kept"));
        QCOMPARE(line, 77);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.GetTodo(-1, desc, line, priority, done));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.SetTodo(-1, "x", 1, 1, false));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.DeleteTodo(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.InsertTodo(2, "x", 1, 1, false));
        QCOMPARE(store.Count(), 1);
        QVERIFY(store.InsertTodo(1, "end", 2, 1, false)); // Index == count appends
        QCOMPARE(itemOf(store, 1).desc, QStringLiteral("end"));
    }

    void readOnlyCompanionIsOverwritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        writeBytes(path, "todo={false}[low];1,\"old\"\r\n");
        // The companion is made read-only for its owner; SetTodo still writes it and leaves it
        // writable for the owner again.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        MERAToDo store(path);
        QVERIFY(store.SetTodo(0, "new", 1, 0, false));
        QCOMPARE(bytesOf(path), QByteArray("todo={false}[low];1,\"new\"\r\n"));
        QVERIFY(QFile::permissions(path) & QFileDevice::WriteOwner);
    }

    // The folder of the companion is gone (or cannot be written): every change is
    // kept in memory and the error reaches the caller, who reports it.
    void unwritableCompanionRaisesAndKeepsItems() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("pages");
        const QString path = folder + "/page.htm.todo";
        MERAToDo store;
        // From here on every write fails, the first one inside the AddTodo below.
        store.OpenTodo(path); // the folder does not exist
        try {
            store.AddTodo("kept", 3, 2, false);
            QFAIL("no error raised");
        } catch (const UserError &error) {
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
        }
        // The failed write did not undo the add: both the item and the binding remain.
        QCOMPARE(store.Count(), 1);
        QCOMPARE(store.todoFile(), path);
        QVERIFY_THROWS_EXCEPTION(UserError, store.SetTodo(0, "still kept", 4, 2, false));
        // SetTodo raised too, yet its change is kept in memory, and it is what the later SaveTodo
        // writes.
        QCOMPARE(itemOf(store, 0), (TodoItem{"still kept", 4, 2, false}));

        QVERIFY(QDir().mkpath(folder)); // once the folder is back, the next save works
        QVERIFY(store.SaveTodo());
        QCOMPARE(bytesOf(path), QByteArray("todo={false}[high];4,\"still kept\"\r\n"));
    }

    // Hand-edited lines never make reading fail; what they say is kept, and the
    // store writes them back unchanged until the item itself is changed.
    void handEditedFileReadsSensibly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        const QByteArray file = "todo={false}[high];2,\"fine\"\r\n"
                                "\r\n"
                                "   \n"
                                "remember the [high] shop\n"
                                "todo={true}[low];x,\"bad number\"\r"
                                "todo={false}[normal];9,unquoted\r\n";
        writeBytes(path, file);
        MERAToDo store(path);
        QCOMPARE(store.Count(), 4); // blank lines carry nothing
        QCOMPARE(itemOf(store, 0), (TodoItem{"fine", 2, 2, false}));
        QCOMPARE(itemOf(store, 1), (TodoItem{"remember the [high] shop", 0, 1, false}));
        QCOMPARE(itemOf(store, 2), (TodoItem{"bad number", 0, 0, true}));
        QCOMPARE(itemOf(store, 3), (TodoItem{"unquoted", 9, 1, false}));

        // Only the changed item is encoded anew. The other three lines are written back as they
        // were read, each with CRLF, and the blank lines are gone.
        QVERIFY(store.SetTodo(0, "fine", 3, 2, false));
        QCOMPARE(bytesOf(path), QByteArray("todo={false}[high];3,\"fine\"\r\n"
                                           "remember the [high] shop\r\n"
                                           "todo={true}[low];x,\"bad number\"\r\n"
                                           "todo={false}[normal];9,unquoted\r\n"));
        // Changing the unquoted item's line re-encodes it, and reading the file again gives the
        // same description with the new line number.
        QVERIFY(store.SetTodo(3, itemOf(store, 3).desc, 10, 1, false));
        const MERAToDo reread(path);
        QCOMPARE(itemOf(reread, 3), (TodoItem{"unquoted", 10, 1, false}));
    }

    void keepsTheEncodingItWasReadIn() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        writeBytes(path, "todo={false}[low];1,\"caf\xE9\"\r\n"); // Windows-1252
        MERAToDo store(path);
        QCOMPARE(itemOf(store, 0).desc, QString::fromUtf8("café"));
        // The store remembers the encoding it detected and writes later items in it, so the new
        // line also uses single bytes of that code page.
        QCOMPARE(store.encoding(), textfile::Encoding::Windows1252);
        store.AddTodo(QString::fromUtf8("na\xC3\xAFve \xE2\x82\xAC"), 2, 1, false);
        QCOMPARE(bytesOf(path), QByteArray("todo={false}[low];1,\"caf\xE9\"\r\n"
                                           "todo={false}[normal];2,\"na\xEFve \x80\"\r\n"));

        // A character the code page lacks: the file switches to UTF-8, losing nothing.
        store.AddTodo(QString::fromUtf8("\xC5\xBC\xC3\xB3\xC5\x82w"), 3, 1, false);
        // Even after the switch, the item read earlier in the code page reads back as before, next
        // to the new one.
        QCOMPARE(store.encoding(), textfile::Encoding::System);
        const MERAToDo reread(path);
        QCOMPARE(reread.Count(), 3);
        QCOMPARE(itemOf(reread, 0).desc, QString::fromUtf8("café"));
        QCOMPARE(itemOf(reread, 2).desc, QString::fromUtf8("żółw"));
    }

    void markedUnicodeIsReadAndWrittenPlain() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm.todo");
        const QString text = QString::fromUtf8("todo={true}[high];5,\"ż\"\r\n");
        // The byte-order mark is followed by the raw UTF-16 code units of the text, two bytes
        // each.
        writeBytes(path, QByteArray("\xFF\xFE", 2) +
                             QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                        2 * text.size())); // UTF-16 LE with its mark
        MERAToDo store(path);
        QCOMPARE(itemOf(store, 0), (TodoItem{QString::fromUtf8("ż"), 5, 2, true}));
        store.SetTodo(0, QString::fromUtf8("ż"), 6, 2, true);
        // The file is written back as UTF-8 with no byte-order mark, and the new line number shows
        // the write happened.
        QCOMPARE(bytesOf(path), QByteArray("todo={true}[high];6,\"\xC5\xBC\"\r\n"));
    }

    void unreadableCompanionRaises() {
        QTemporaryDir dir;
        const QString folderInTheWay = dir.filePath("page.htm.todo");
        // A folder at the companion's path cannot be read as a file, so OpenTodo raises UserError.
        // The items already in memory stay, and the store is bound to the path all the same.
        QVERIFY(QDir().mkpath(folderInTheWay));
        MERAToDo store;
        store.AddTodo("kept", 1, 1, false);
        QVERIFY_THROWS_EXCEPTION(UserError, store.OpenTodo(folderInTheWay));
        QCOMPARE(store.Count(), 1);
        QCOMPARE(store.todoFile(), folderInTheWay);
    }

    void revisionFollowsEveryChange() {
        MERAToDo store;
        quint64 seen = store.revision();
        // Reports whether revision() moved since the last call and then resets the mark, so each
        // check covers a single step.
        const auto changed = [&] {
            const bool moved = store.revision() != seen;
            seen = store.revision();
            return moved;
        };
        store.AddTodo("a", 1, 1, false);
        QVERIFY(changed());
        store.SetTodo(0, "a", 2, 1, false);
        QVERIFY(changed());
        store.moveTodos({{0, 5}});
        QVERIFY(changed());
        QCOMPARE(store.item(0).line, 5);
        store.moveTodos({});
        QVERIFY(!changed());
        QString d;
        int l;
        quint8 p;
        bool done;
        store.GetTodo(0, d, l, p, done);
        QVERIFY(!changed());
        store.Clear();
        QVERIFY(changed());
    }
};

// The store is tested without any application object.
QTEST_APPLESS_MAIN(TestMeraToDo)
#include "tst_meratodo.moc"
