/*
 * Tests how a saved window position and size are read from and written to an INI settings file.
 * Each readBack row stores raw values under the Wnd keys and flushes them. A fresh QSettings then
 * reads them back, so parsing of the file text is exercised. read gives a position that falls back
 * to kDefaultEdge for each coordinate, and a width and height that are 0 when not usable. Further
 * tests check that written values round-trip as signed numbers, and that a write which cannot
 * reach disk throws UserError.
 */
#include "app/usererror.h"
#include "todo/todoplacement.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using todoplacement::Placement;

namespace {

constexpr int kEdge = todoplacement::kDefaultEdge;

} // namespace

class TestTodoPlacement : public QObject {
    Q_OBJECT
private slots:
    void readBack_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // With nothing stored, both coordinates take the default edge and the size reads as 0.
        QTest::newRow("first run") << QVariantMap{} << QPoint(kEdge, kEdge) << 0 << 0;
        QTest::newRow("zeros read as missing")
            << QVariantMap{{"WndLeft", 0}, {"WndTop", 0}, {"WndWidth", 0}, {"WndHeight", 0}}
            << QPoint(kEdge, kEdge) << 0 << 0;
        // Each coordinate falls back on its own: a left of 0 is replaced, while a top of 75 is
        // kept.
        QTest::newRow("left at 0 only")
            << QVariantMap{{"WndLeft", 0}, {"WndTop", 75}} << QPoint(kEdge, 75) << 0 << 0;
        QTest::newRow("negative coordinates") << QVariantMap{{"WndLeft", -1280},
                                                             {"WndTop", -8},
                                                             {"WndWidth", 640},
                                                             {"WndHeight", 200}}
                                              << QPoint(-1280, -8) << 640 << 200;
        // 4294966016 is 2^32 - 1280 and 4294967288 is 2^32 - 8, so these unsigned 32-bit forms
        // read back as -1280 and -8.
        QTest::newRow("two's complement form")
            << QVariantMap{{"WndLeft", QStringLiteral("4294966016")},
                           {"WndTop", QStringLiteral("4294967288")}}
            << QPoint(-1280, -8) << 0 << 0;
        // 99999999999 exceeds 32 bits, and a word, an empty string and a fraction are not
        // integers, so all four values fall back.
        QTest::newRow("unreadable values count as missing")
            << QVariantMap{{"WndLeft", QStringLiteral("left")},
                           {"WndTop", QStringLiteral("99999999999")},
                           {"WndWidth", QStringLiteral("")},
                           {"WndHeight", QStringLiteral("1.5")}}
            << QPoint(kEdge, kEdge) << 0 << 0;
    }
    void readBack() {
        QFETCH(QVariantMap, stored);
        QFETCH(QPoint, position);
        QFETCH(int, width);
        QFETCH(int, height);
        QTemporaryDir dir;
        QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        // A second QSettings on the same file reads what sync put on disk, not the first object's
        // in-memory values.
        QSettings reread(dir.filePath("settings.ini"), QSettings::IniFormat);
        const Placement placement = todoplacement::read(reread);
        QCOMPARE(placement.position, position);
        QCOMPARE(placement.width, width);
        QCOMPARE(placement.height, height);
    }

    void writtenValuesReadBack() {
        QTemporaryDir dir;
        {
            QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
            todoplacement::write(settings, QPoint(-300, -12), QSize(700, 250));
        }
        // The writing QSettings was destroyed at the closing brace, so its values are already in
        // the file this object opens.
        QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value("WndLeft").toInt(), -300);
        QCOMPARE(settings.value("WndTop").toInt(), -12);
        const Placement placement = todoplacement::read(settings);
        QCOMPARE(placement.position, QPoint(-300, -12));
        QCOMPARE(placement.width, 700);
        QCOMPARE(placement.height, 250);
    }

    void unwritableSettingsAreReported() {
        QTemporaryDir dir;
        // A folder where the settings file should be: nothing can be written there.
        QVERIFY(QDir(dir.path()).mkpath("settings.ini"));
        QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
        // write is expected to throw UserError when the file cannot be written.
        QVERIFY_THROWS_EXCEPTION(UserError,
                                 todoplacement::write(settings, QPoint(1, 2), QSize(600, 180)));
    }
};

// Creates a QCoreApplication but no GUI application.
QTEST_GUILESS_MAIN(TestTodoPlacement)
#include "tst_todoplacement.moc"
