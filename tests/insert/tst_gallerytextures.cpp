// The pictures drawn at build time into the img folder beside the executable, and the
// way the preview reaches them from texture names in any letter case.
#include "insert/texturelookup.h"
#include "preview/dialectrewrite.h"
#include "texturecatalog.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Root of the pictures: the img folder under SW_BIN_DIR, the same directory the preview test
// passes to imageBasePath.
const QString kImg = QStringLiteral(SW_BIN_DIR "/img");

// Converts to ARGB32 first so qAlpha reads a real alpha channel whatever format the file loaded
// in; returns at the first pixel with alpha above zero, and false for a fully transparent or empty
// image.
bool hasVisiblePixels(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestGalleryTextures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsDrawnAtItsSize() {
        const auto &all = textures::catalogue();
        QVERIFY(all.size() >= 40);
        QSet<QString> paths;
        for (const textures::Texture &texture : all) {
            // Paths must differ even when case is ignored, since the preview finds files in any
            // letter case and two names differing only in case would be ambiguous.
            QVERIFY2(!paths.contains(texture.path.toLower()), qPrintable(texture.path));
            paths.insert(texture.path.toLower());
            const QImage image(kImg + u'/' + texture.path);
            QVERIFY2(!image.isNull(), qPrintable(texture.path));
            QCOMPARE(image.size(), texture.size);
            const bool blank = texture.path.endsWith(u"SquareBlank.png");
            // SquareBlank.png must have no visible pixel and every other picture at least one;
            // comparing with != checks both cases in one line.
            QVERIFY2(hasVisiblePixels(image) != blank, qPrintable(texture.path));
        }
    }

    void everyCategoryHasPictures() {
        const QDir img(kImg);
        QVERIFY(!img.entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty()); // (root)
        // Besides the root, each of these five category folders must hold at least one png.
        for (const char *category : {"icon", "L2UI", "L2UI_CH3", "L2UI_CT1", "sek"}) {
            QDir folder(img.filePath(QLatin1String(category)));
            QVERIFY2(!folder.entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty(), category);
        }
    }

    void previewFindsMixedCaseTextureNames_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("upper-case package")
            << R"(<img src="L2UI_CH3.herotower_deco" width=256 height=32>)" << QSize(256, 32);
        QTest::newRow("mixed-case texture")
            << R"(<img src="l2ui_ch3.HeroTower_Deco" width=256 height=32>)" << QSize(256, 32);
        // The tag size and the file size can differ: squarewhite is asked for at 275 by 1, but the
        // file checked is 16 by 16.
        QTest::newRow("lower-case texture")
            << R"(<img src="l2ui.squarewhite" width=275 height=1>)" << QSize(16, 16);
        QTest::newRow("upper-case texture")
            << R"(<img src="L2UI_CT1.BUTTON_DF_DOWN" width=64 height=32>)" << QSize(64, 32);
        QTest::newRow("icon") << R"(<img src="Icon.Etc_Adena_i00" width=32 height=32>)"
                              << QSize(32, 32);
        QTest::newRow("root file")
            << R"(<img src="BranchSys.PrimeItem_Symbol" width=16 height=16>)" << QSize(16, 16);
    }
    void previewFindsMixedCaseTextureNames() {
        QFETCH(QString, source);
        QFETCH(QSize, size);
        const QString base = dialect::imageBasePath(QStringLiteral(SW_BIN_DIR));
        bool placed = false;
        const QString page = dialect::rewriteLine(source, base, &placed);
        const QRegularExpressionMatch src =
            QRegularExpression(QStringLiteral("src=\"([^\"]*)\"")).match(page);
        QVERIFY(src.hasMatch());
        const QString requested = src.captured(1);
        QVERIFY(requested.startsWith(base + QStringLiteral("img/")));
        TextureLookup lookup(kImg);
        // Skips the base and the four characters of img/ to get the path relative to the img
        // folder, which is what findFile takes.
        const QString file = lookup.findFile(requested.mid(base.size() + 4));
        QVERIFY2(!file.isEmpty(), qPrintable(requested));
        // The size compared is the file's own, so the row's size column describes the picture, not
        // the tag's width and height.
        QCOMPARE(QImage(file).size(), size);
    }
};

QTEST_APPLESS_MAIN(TestGalleryTextures)
#include "tst_gallerytextures.moc"
