/*
 * Checks the two bitmaps the build writes into windowartwork::kFolder beside the executable. For
 * each one it checks the raw BMP header (24 bits per pixel, uncompressed), the picture size, and
 * an inner area filled exactly with kInnerColour and ringed by other colours. It also checks white
 * near the top corners and a mid-grey shadow below and right of the inner area. The data rows take
 * each file's expected size and inner rectangle from windowartwork.
 */
#include "preview/windowartwork.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

// The pictures the build draws beside the executable.
class TestWindowArtwork : public QObject {
    Q_OBJECT
    const QString m_folder = QStringLiteral(SW_BIN_DIR "/") + windowartwork::kFolder;

private slots:
    void picturesAsDesigned_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("inner");
        QTest::newRow("chat") << windowartwork::kChatFile << windowartwork::kChatSize
                              << windowartwork::kChatInner;
        QTest::newRow("community") << windowartwork::kCommunityFile << windowartwork::kCommunitySize
                                   << windowartwork::kCommunityInner;
    }

    void picturesAsDesigned() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QRect, inner);

        QFile bitmap(m_folder + file);
        QVERIFY2(bitmap.open(QIODevice::ReadOnly), qPrintable(bitmap.fileName()));
        // 54 bytes are the 14-byte BMP file header plus the 40-byte info header; the bit count
        // sits at offset 28 and the compression at offset 30, both little-endian.
        const QByteArray header = bitmap.read(54);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24)); // bits
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), quint32(0)); // no compression

        const QImage picture(bitmap.fileName());
        QCOMPARE(picture.size(), size);
        // kInnerColour carries no alpha; QImage::pixel returns ARGB, so an opaque alpha byte is
        // added before comparing.
        const QRgb page = 0xFF000000u | windowartwork::kInnerColour;
        // The inner area is the page colour exactly where it is meant to be, and the
        // frame around it is not.
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                if (picture.pixel(x, y) != page)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2) is not the page colour").arg(x).arg(y)));
            }
        }
        // A one-pixel ring just outside the inner area: every pixel on it must differ from the
        // page colour, so the inner rectangle is exact and does not spill over.
        const QRect ring = inner.adjusted(-1, -1, 1, 1);
        for (int x = ring.left(); x <= ring.right(); ++x) {
            QVERIFY(picture.pixel(x, ring.top()) != page);
            QVERIFY(picture.pixel(x, ring.bottom()) != page);
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            QVERIFY(picture.pixel(ring.left(), y) != page);
            QVERIFY(picture.pixel(ring.right(), y) != page);
        }
        // The frame stands on white, with a soft shadow at its bottom-right.
        QCOMPARE(picture.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(picture.pixel(size.width() - 2, 1), qRgb(255, 255, 255));
        // Sampled 14 px right of and 15 px below the inner area's bottom-right pixel. A lightness
        // between 100 and 250 means neither white background nor a dark frame line.
        const QColor shadow = picture.pixelColor(inner.right() + 14, inner.bottom() + 15);
        QVERIFY2(shadow.lightness() < 250 && shadow.lightness() > 100, qPrintable(shadow.name()));
    }
};

// QImage and file reading need no GUI application, so the guiless test main is enough.
QTEST_GUILESS_MAIN(TestWindowArtwork)
#include "tst_windowartwork.moc"
