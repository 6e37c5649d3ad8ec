// The program's own icon, built into the executable and drawn at the sizes the desktop
// asks for.
#include "app/appicon.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

class TestAppIcon : public QObject {
    Q_OBJECT
private slots:
    void isDrawnFromTheBuiltInPicture_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("48") << 48;
        QTest::newRow("256") << 256;
    }

    void isDrawnFromTheBuiltInPicture() {
        QFETCH(int, size);
        const QIcon icon = appicon::applicationIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The rounded tile leaves the corners clear; its dark face shows inside them.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        const QColor face = image.pixelColor(size / 16, size / 2);
        QCOMPARE(face.alpha(), 255);
        QVERIFY2(face.lightness() < 64, qPrintable(face.name()));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
