/*
 * Checks TextureLookup, which maps a path below an img root, written in any letter case and with
 * either slash, to the file or folder as it is named on disk, and gives an empty string when
 * nothing matches. One temporary tree built in initTestCase serves every row: a package with a
 * lower-case file, a root file with a dot in its name, an upper-case extension and two files
 * differing only in case. Rows cover exact and case-folded matches, paths that step outside the
 * root or through .., absolute paths, folders, and listings that must follow later changes on
 * disk.
 */
#include "insert/texturelookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes three bytes so the file exists; no test here reads the content, so real image data is not
// needed.
void touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("png");
}

} // namespace

class TestTextureLookup : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_img;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_img = m_dir.filePath(QStringLiteral("img"));
        // Twin.png and twin.png can exist side by side only on a file system that tells case
        // apart.
        for (const char *file :
             {"L2UI_CH3/herotower_deco.png", "L2UI/SquareWhite.png", "br_cashtex.Sample.png",
              "icon/ICON.PNG", "sek/Twin.png", "sek/twin.png"})
            touch(m_img + u'/' + QLatin1String(file));
    }

    void findsFilesWhateverTheCase_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("found"); // relative to img, empty for nothing
        QTest::newRow("exact") << "L2UI_CH3/herotower_deco.png"
                               << "L2UI_CH3/herotower_deco.png";
        QTest::newRow("lower-case package from the preview") << "l2ui_ch3/herotower_deco.png"
                                                             << "L2UI_CH3/herotower_deco.png";
        QTest::newRow("mixed-case texture name") << "l2ui_ch3/HeroTower_Deco.png"
                                                 << "L2UI_CH3/herotower_deco.png";
        QTest::newRow("lower-case everything") << "l2ui/squarewhite.png"
                                               << "L2UI/SquareWhite.png";
        // The package word before the first dot of a root file is matched ignoring case too.
        QTest::newRow("root file with package word") << "BR_CASHTEX.sample.png"
                                                     << "br_cashtex.Sample.png";
        QTest::newRow("extension case") << "icon/icon.png"
                                        << "icon/ICON.PNG";
        // Backslashes are taken as separators.
        QTest::newRow("backslashes") << "l2ui\\SQUAREWHITE.png"
                                     << "L2UI/SquareWhite.png";
        // An exact match beats a case-insensitive one, whichever twin is asked for.
        QTest::newRow("exact twin wins") << "sek/twin.png"
                                         << "sek/twin.png";
        QTest::newRow("other twin wins exactly") << "sek/Twin.png"
                                                 << "sek/Twin.png";
        // With no exact twin the name that sorts first wins: Twin.png, since T comes before t when
        // upper case sorts first.
        QTest::newRow("twins in name order") << "sek/TWIN.png"
                                             << "sek/Twin.png";
        QTest::newRow("missing texture") << "l2ui_ch3/nothing.png"
                                         << "";
        QTest::newRow("missing package") << "l2ui_ct1/herotower_deco.png"
                                         << "";
        // A folder name asked for as a file gives nothing, and so does a path that continues below
        // a file.
        QTest::newRow("a folder is no file") << "l2ui"
                                             << "";
        QTest::newRow("below a file") << "l2ui/squarewhite.png/x"
                                      << "";
        // .. is refused even when the path would land back inside the root, as in L2UI/../L2UI.
        QTest::newRow("leaving the root") << "../img/L2UI/SquareWhite.png"
                                          << "";
        QTest::newRow("up and back in") << "L2UI/../L2UI/SquareWhite.png"
                                        << "";
        QTest::newRow("absolute path") << "/etc/hostname"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findsFilesWhateverTheCase() {
        QFETCH(QString, request);
        QFETCH(QString, found);
        TextureLookup lookup(m_img);
        // found is relative to img; the lookup returns the full path joined with a forward slash.
        const QString expected = found.isEmpty() ? QString() : m_img + u'/' + found;
        QCOMPARE(lookup.findFile(request), expected);
        // The second call is answered from the listings kept by the first and must agree with it.
        QCOMPARE(lookup.findFile(request), expected); // from the kept listings
    }

    void findsAbsolutePathsBelowTheRoot() {
        TextureLookup lookup(m_img);
        QCOMPARE(lookup.findAbsolute(m_img + QStringLiteral("/l2ui_ch3/HeroTower_Deco.png")),
                 m_img + QStringLiteral("/L2UI_CH3/herotower_deco.png"));
        QCOMPARE(lookup.findAbsolute(m_img + QStringLiteral("/../img/L2UI/SquareWhite.png")),
                 QString());
        // m_img followed by x is a sibling folder that shares the root's text as a prefix, so it
        // is refused; a relative path is refused as well.
        QCOMPARE(lookup.findAbsolute(m_img + QStringLiteral("x/L2UI/SquareWhite.png")), QString());
        QCOMPARE(lookup.findAbsolute(u"/elsewhere/img/L2UI/SquareWhite.png"), QString());
        QCOMPARE(lookup.findAbsolute(u"L2UI/SquareWhite.png"), QString());
    }

    void findsFolders() {
        TextureLookup lookup(m_img + u'/'); // a trailing slash changes nothing
        QCOMPARE(lookup.findFolder(u"l2ui_ch3"), m_img + QStringLiteral("/L2UI_CH3"));
        QCOMPARE(lookup.findFolder(u"ICON"), m_img + QStringLiteral("/icon"));
        // An empty name gives the root itself, but only if the root exists.
        QCOMPARE(lookup.findFolder(u""), m_img);
        QCOMPARE(lookup.findFolder(u"nothing"), QString());
        // A file is not a folder, whatever its case.
        QCOMPARE(lookup.findFolder(u"icon/icon.png"), QString());
        QCOMPARE(TextureLookup(m_img + QStringLiteral("/absent")).findFolder(u""), QString());
    }

    void followsChangesOnDisk() {
        QTemporaryDir dir;
        const QString img = dir.filePath(QStringLiteral("img"));
        touch(img + QStringLiteral("/L2UI/SquareGray.png"));
        TextureLookup lookup(img);
        QCOMPARE(lookup.findFile(u"l2ui/squaregray.png"),
                 img + QStringLiteral("/L2UI/SquareGray.png"));
        QCOMPARE(lookup.findFile(u"l2ui/squareblank.png"), QString());

        // Files added or removed after the folder was listed.
        touch(img + QStringLiteral("/L2UI/SquareBlank.png"));
        // A file added after its folder was listed is found, and a removed one is no longer
        // returned.
        QCOMPARE(lookup.findFile(u"l2ui/squareblank.png"),
                 img + QStringLiteral("/L2UI/SquareBlank.png"));
        QVERIFY(QFile::remove(img + QStringLiteral("/L2UI/SquareGray.png")));
        QCOMPARE(lookup.findFile(u"l2ui/squaregray.png"), QString());

        // A package folder renamed to another case.
        QVERIFY(QDir(img).rename(QStringLiteral("L2UI"), QStringLiteral("l2ui")));
        // After the package folder is renamed to lower case, the lookup returns the new name.
        QCOMPARE(lookup.findFile(u"L2UI/SQUAREBLANK.png"),
                 img + QStringLiteral("/l2ui/SquareBlank.png"));
    }
};

QTEST_APPLESS_MAIN(TestTextureLookup)
#include "tst_texturelookup.moc"
