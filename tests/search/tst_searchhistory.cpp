/*
 * Checks the search history helpers. remember builds the list of past entries, and Store picks a
 * folder for the history files and reads and writes them. Each Store test builds a store over
 * paths in a fresh temporary folder and observes the folder choice made at construction through
 * folder(). It then calls save and load against that store and reads the bytes on disk back
 * directly. The last cases check which program folders count as an installed layout, and that a
 * store with nowhere to write reports it.
 */
#include "app/programfolder.h"
#include "support/files.h"
#include "search/searchhistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// passes a comparison that expects an empty file.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class TestSearchHistory : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the list before, the typed text and the list after. The text moves to the
    // front, an entry equal apart from letter case gives way to the new spelling, and empty text
    // leaves the list as it was.
    void remember_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new text goes first")
            << QStringList{"a", "b"} << "c" << QStringList{"c", "a", "b"};
        QTest::newRow("Foo replaces foo at the top")
            << QStringList{"bar", "foo", "baz"} << "Foo" << QStringList{"Foo", "bar", "baz"};
        QTest::newRow("the first entry again")
            << QStringList{"x", "y"} << "x" << QStringList{"x", "y"};
        QTest::newRow("empty text changes nothing") << QStringList{"x"} << "" << QStringList{"x"};
        QTest::newRow("into an empty list") << QStringList{} << "x" << QStringList{"x"};
    }
    void remember() {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(searchhistory::remember(entries, text), expected);
    }

    void filesAreCrLfLinesNewestFirst() {
        QTemporaryDir dir;
        // Neither folder exists yet; the data folder wins and the constructor creates it.
        const searchhistory::Store store(dir.filePath("prog/data"), dir.filePath("user"));
        QCOMPARE(store.folder(), dir.filePath("prog/data")); // created on demand
        QVERIFY(!store.load(searchhistory::kSearchFile));    // missing
        // save returns an empty string on success. Both entries are written newest first, each
        // followed by CR LF, with no byte order mark in front.
        QCOMPARE(store.save(searchhistory::kSearchFile, {"zwölf", "<br1>"}), QString());
        QCOMPARE(fileBytes(dir.filePath("prog/data/search.history")),
                 QByteArray("zw\xC3\xB6lf\r\n<br1>\r\n"));
        QCOMPARE(store.load(searchhistory::kSearchFile), (QStringList{"zwölf", "<br1>"}));
        // Saving an empty list leaves an empty file rather than removing it.
        QCOMPARE(store.save(searchhistory::kSearchFile, {}), QString());
        QCOMPARE(fileBytes(dir.filePath("prog/data/search.history")), QByteArray());
        // With the data folder usable, the user's folder is never created.
        QVERIFY(!QFile::exists(dir.filePath("user")));
    }

    void aByteOrderMarkSelectsTheEncoding() {
        QTemporaryDir dir;
        const searchhistory::Store store(dir.filePath("data"), dir.filePath("user"));
        QVERIFY(QDir().mkpath(dir.filePath("data")));
        // The length 10 is passed because the literal holds zero bytes that would otherwise end
        // it. The two leading bytes are a byte order mark, and every character takes two bytes, CR
        // and LF included.
        writeBytes(dir.filePath("data/rtext.history"), QByteArray("\xFF\xFE"
                                                                  "a\0\r\0\n\0b\0",
                                                                  10));
        QCOMPARE(store.load(searchhistory::kReplaceTextFile), (QStringList{"a", "b"}));
    }

    void aDataFolderThatCannotBeMadeFallsBackToTheUsersFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("prog")));
        // A plain file at the data folder's path means the folder cannot be made, so the store
        // takes the user's folder instead.
        writeBytes(dir.filePath("prog/data"), "not a folder"); // blocks the folder
        const searchhistory::Store store(dir.filePath("prog/data"), dir.filePath("user"));
        QCOMPARE(store.folder(), dir.filePath("user"));
        QCOMPARE(store.save(searchhistory::kSearchFile, {"x"}), QString());
        QCOMPARE(fileBytes(dir.filePath("user/search.history")), QByteArray("x\r\n"));
        QCOMPARE(store.load(searchhistory::kSearchFile), QStringList{"x"});
        // The blocking file is left untouched.
        QCOMPARE(fileBytes(dir.filePath("prog/data")), QByteArray("not a folder"));
    }

    void installedProgramsWriteNothingBesideThemselves_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installed");
        // Paths under a lib folder count as installed, with or without a trailing slash, while a
        // build tree's bin folder does not.
        QTest::newRow("system") << "/usr/lib/scrollwright/" << true;
        QTest::newRow("user prefix") << "/home/u/.local/lib/scrollwright" << true;
        QTest::newRow("build tree") << "/src/scrollwright/build/bin/" << false;
    }
    void installedProgramsWriteNothingBesideThemselves() {
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QCOMPARE(isInstalledLayout(folder), installed);
    }

    void nowhereToWriteIsReported() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("blocked"), "file");
        // Both candidate folders lie under a plain file, so neither can be made. folder() comes
        // back empty, load finds nothing and save returns a non-empty message.
        const searchhistory::Store store(dir.filePath("blocked/data"),
                                         dir.filePath("blocked/user"));
        QVERIFY(store.folder().isEmpty());
        QVERIFY(!store.load(searchhistory::kSearchFile));
        QVERIFY(!store.save(searchhistory::kSearchFile, {"x"}).isEmpty());
    }
};

// Runs the tests without an application object; the moc include after it is needed because this
// file declares a Q_OBJECT class.
QTEST_APPLESS_MAIN(TestSearchHistory)
#include "tst_searchhistory.moc"
