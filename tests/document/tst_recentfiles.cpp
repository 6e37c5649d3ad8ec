/*
 * Checks RecentFiles without a window: newest-first order capped at 20 with case-insensitive
 * duplicates, accelerator captions, and storage through QSettings.
 */
#include "document/recentfiles.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    // 21 adds drop f0; re-adding f7 in upper case moves it to the front under the new spelling and
    // keeps 20 entries.
    void newestFirstOnceEachAtMostTwenty() {
        RecentFiles recent;
        for (int i = 0; i < 21; ++i)
            recent.add(QStringLiteral("/p/f%1.htm").arg(i));
        QCOMPARE(recent.names().size(), 20);
        QCOMPARE(recent.names().first(), QStringLiteral("/p/f20.htm"));
        QCOMPARE(recent.names().last(), QStringLiteral("/p/f1.htm"));
        recent.add(QStringLiteral("/P/F7.HTM"));
        QCOMPARE(recent.names().first(), QStringLiteral("/P/F7.HTM"));
        QCOMPARE(recent.names().size(), 20);
        QVERIFY(!recent.names().contains(QStringLiteral("/p/f7.htm")));
    }

    void captionsCarryAccelerators() {
        QCOMPARE(RecentFiles::caption(0, "/a.htm"), QStringLiteral("&1 /a.htm"));
        QCOMPARE(RecentFiles::caption(8, "/a.htm"), QStringLiteral("&9 /a.htm"));
        QCOMPARE(RecentFiles::caption(9, "/a.htm"), QStringLiteral("&A /a.htm"));
        // Index 19 takes K, and an ampersand in the path is doubled so it shows literally.
        QCOMPARE(RecentFiles::caption(19, "/R&D.htm"), QStringLiteral("&K /R&&D.htm"));
    }

    // Entries go to Item_N keys, newest at Item_0; a shorter write removes stale higher keys, and
    // read restores the stored order.
    void storedOrderSurvivesAndDroppedEntriesVanish() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("s.ini"), QSettings::IniFormat);
        RecentFiles recent;
        for (int i = 0; i < 3; ++i)
            recent.add(QStringLiteral("/f%1").arg(i));
        recent.write(settings);
        QCOMPARE(settings.value("TMainForm.JvMRUManager1/Item_0").toString(), QStringLiteral("/f2"));

        RecentFiles shorter;
        shorter.add("/only");
        shorter.write(settings);
        QVERIFY(!settings.contains("TMainForm.JvMRUManager1/Item_1"));

        recent.write(settings);
        RecentFiles reread;
        reread.read(settings);
        QCOMPARE(reread.names(), recent.names());
    }
};

QTEST_APPLESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
