/*
 * Unit checks for the preview's non-GUI helpers: cutting large pages and the notice text, placing
 * the preview window in a screen corner, reading clicked link addresses, and resolving picture
 * requests against the image folder. Each test calls one helper with fixed input and compares
 * exact results.
 */
#include "preview/imagefiles.h"
#include "preview/largepage.h"
#include "preview/linkdata.h"
#include "preview/previewplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPreviewCore : public QObject {
    Q_OBJECT
private slots:
    void smallPagesAreShownWhole() {
        const QString page = QStringLiteral("<html>\r\n<body>x</body></html>\r\n");
        // A page within the limit of 100 comes back uncut and identical.
        const largepage::Preview preview = largepage::forPreview(page, 100);
        QVERIFY(!preview.cut);
        QCOMPARE(preview.text, page);
    }

    void largePagesEndAtTheLastLineBreakWithinTheLimit() {
        // The page is 18 characters long. A limit of 14 falls inside "cccc", so the cut ends after
        // the second CR LF at 12 characters, and the notice reports "12 of 18".
        const QString page = QStringLiteral("aaaa\r\nbbbb\r\ncccc\r\n");
        const largepage::Preview preview = largepage::forPreview(page, 14);
        QVERIFY(preview.cut);
        QCOMPARE(preview.text, QStringLiteral("aaaa\r\nbbbb\r\n"));
        QCOMPARE(preview.fullLength, page.size());
        const QString notice = largepage::notice(preview);
        QVERIFY(notice.contains(QStringLiteral("12 of 18")));
    }

    void aSingleHugeLineIsCutAtTheLimitButNotInsideACharacter() {
        // U+1F600 takes two UTF-16 units; the limit falls between them.
        const QString page =
            QStringLiteral("abc") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("def");
        // The page has no line break, so the cut falls at the limit. A limit of 4 would split the
        // surrogate pair at positions 3 and 4, so the text backs off to 3. With a limit of 5 the
        // whole pair fits.
        const largepage::Preview preview = largepage::forPreview(page, 4);
        QVERIFY(preview.cut);
        QCOMPARE(preview.text, QStringLiteral("abc"));
        QCOMPARE(largepage::forPreview(page, 5).text, page.left(5));
    }

    void previewWindowParksInTheCorner_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("position");
        // Worked numbers on a 1920 x 1080 screen with a 64-pixel margin: chat gives 1920 − 362 −
        // 64 = 1494 and 1080 − 509 − 64 = 507. Community gives 1024 and 343. With an unknown frame
        // the client is 6 x 28 smaller than the outer size. The thick frame adds 10 x 40 instead,
        // giving an outer size of 366 x 521.
        const int chat = int(previewplacement::Page::Chat);
        const int community = int(previewplacement::Page::Community);
        // Outer sizes 362 x 509 and 832 x 673 with the usual frame.
        QTest::newRow("chat, frame unknown")
            << chat << QSize() << QSize(356, 481) << QPoint(1494, 507);
        QTest::newRow("community, frame unknown")
            << community << QSize() << QSize(826, 645) << QPoint(1024, 343);
        QTest::newRow("chat, thick frame")
            << chat << QSize(10, 40) << QSize(356, 481) << QPoint(1920 - 366 - 64, 1080 - 521 - 64);
    }

    void previewWindowParksInTheCorner() {
        QFETCH(int, page);
        QFETCH(QSize, frame);
        QFETCH(QSize, client);
        QFETCH(QPoint, position);
        const auto placement =
            previewplacement::place(previewplacement::Page(page), QSize(1920, 1080), frame);
        QCOMPARE(placement.clientSize, client);
        QCOMPARE(placement.framePosition, position);
    }

    void linkMessageShowsTheAddressFromTheMarkerOn() {
        // When the browser reports a whole address, the page's own part is dropped.
        QCOMPARE(linkdata::message(QStringLiteral("scrollwright://preview/$$disp_info:%%[a b]%%")),
                 QStringLiteral("Selected link data:\n\r\n\r[ Action=\"a b\" ]"));
        // Marker detection is case-sensitive: the upper-case form is not recognised.
        QVERIFY(linkdata::isLinkDataAddress(u"x/$$disp_info:%%[]%%"));
        QVERIFY(!linkdata::isLinkDataAddress(u"x/$$DISP_INFO:%%[]%%"));
    }

    void picturesAreServedFromTheImageFolderOnly() {
        QTemporaryDir dir;
        const QString img = dir.filePath("img");
        QVERIFY(QDir().mkpath(img + "/l2ui"));
        auto touch = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };
        QVERIFY(touch(img + "/l2ui/SquareWhite.png"));
        QVERIFY(touch(dir.filePath("secret.png")));
        QVERIFY(touch(dir.filePath("img-other.png"))); // shares the folder's name as prefix

        using imagefiles::resolve;
        const imagefiles::Lookup exact = imagefiles::exactLookup;
        QCOMPARE(resolve(img + "/l2ui/SquareWhite.png", img, exact), img + "/l2ui/SquareWhite.png");
        QCOMPARE(resolve(img + "/l2ui/Missing.png", img, exact), QString());
        QCOMPARE(resolve(dir.filePath("secret.png"), img, exact), QString());
        QCOMPARE(resolve(img + "/../secret.png", img, exact), QString());
        // A sibling whose name starts with the folder's name must still be refused.
        QCOMPARE(resolve(dir.filePath("img-other.png"), img, exact), QString());
        QCOMPARE(resolve(img + "/l2ui", img, exact), QString()); // a folder is no picture
        QCOMPARE(resolve("/etc/hostname", img, exact), QString());

        // Whatever a lookup answers is held to the same folder.
        const imagefiles::Lookup escaping = [&](const QString &) {
            return dir.filePath("secret.png");
        };
        QCOMPARE(resolve(img + "/l2ui/SquareWhite.png", img, escaping), QString());
        const imagefiles::Lookup caseless = [&](const QString &requested) {
            return QString(requested).replace("squarewhite", "SquareWhite");
        };
        QCOMPARE(resolve(img + "/l2ui/squarewhite.png", img, caseless),
                 img + "/l2ui/SquareWhite.png");
    }
};

QTEST_GUILESS_MAIN(TestPreviewCore)
#include "tst_previewcore.moc"
