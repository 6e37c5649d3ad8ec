/*
 * Checks imagetag::compose, which turns a Request of category, file name, size strings and options
 * into the text of one img tag, and textureName, which gives the texture word from a file name.
 * The composed src is the category, a dot and the texture name, except for the (root) category,
 * which adds no prefix; the options wrap or follow the tag.
 */
#include "insert/imagetag.h"

#include <QTest>

using imagetag::Request;
// Lets Request be used as a QTest data column, which needs a registered meta-type.
Q_DECLARE_METATYPE(imagetag::Request)

namespace {
// Fills only the four text fields; the options keep the Request defaults, which the first row
// shows add nothing to the tag.
Request makeRequest(const char *category, const char *fileName, const char *width,
                    const char *height) {
    Request r;
    r.category = QString::fromUtf8(category);
    r.fileName = QString::fromUtf8(fileName);
    r.width = QString::fromUtf8(width);
    r.height = QString::fromUtf8(height);
    return r;
}
} // namespace

class TestImageTag : public QObject {
    Q_OBJECT
private slots:
    void composesTheTag_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("expected");
        const Request deco = makeRequest("L2UI_CH3", "herotower_deco.png", "256", "32");

        QTest::newRow("no options")
            << deco << R"(<img src="L2UI_CH3.herotower_deco" width=256 height=32>)";

        Request centred = deco;
        centred.centre = true;
        centred.lineEnd = true;
        centred.lineEndTag = QStringLiteral("<br1>");
        centred.caretReturn = true;
        // <center> wraps only the img tag, the line-end tag follows </center>, and caret return
        // adds a final \r.
        QTest::newRow("centre, <br1>, caret return")
            << centred
            << "<center><img src=\"L2UI_CH3.herotower_deco\" width=256 height=32></center><br1>\r";

        Request custom = deco;
        custom.width = QStringLiteral("128");
        custom.height = QStringLiteral("16");
        custom.lineEnd = true;
        custom.lineEndTag = QStringLiteral("<br>");
        QTest::newRow("custom size, <br>")
            << custom << R"(<img src="L2UI_CH3.herotower_deco" width=128 height=16><br>)";

        const Request root = makeRequest("(root)", "frame.png", "16", "16");
        QTest::newRow("root picture has no prefix")
            << root << R"(<img src="frame" width=16 height=16>)";

        const Request upper = makeRequest("icon", "ICON.PNG", "32", "32");
        // Only a lower-case .png is dropped, so ICON.PNG stays whole in the src.
        QTest::newRow("upper-case extension stays")
            << upper << R"(<img src="icon.ICON.PNG" width=32 height=32>)";

        Request unticked = deco;
        unticked.lineEndTag = QStringLiteral("<br>");
        // A line-end tag set without lineEnd leaves the output unchanged.
        QTest::newRow("line-end tag ignored unless asked for")
            << unticked << R"(<img src="L2UI_CH3.herotower_deco" width=256 height=32>)";

        const Request rootPackage = makeRequest("(root)", "br_cashtex.item.gift.png", "32", "32");
        // A root file keeps every dot-separated word except .png, so br_cashtex.item.gift.png
        // gives br_cashtex.item.gift.
        QTest::newRow("root file keeps its package word")
            << rootPackage << R"(<img src="br_cashtex.item.gift" width=32 height=32>)";
    }
    void composesTheTag() {
        QFETCH(Request, request);
        QFETCH(QString, expected);
        QCOMPARE(imagetag::compose(request), expected);
    }

    void textureNameDropsOnlyTheFirstLowerCasePng_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "SquareWhite.png"
                               << "SquareWhite";
        QTest::newRow("upper case") << "ICON.PNG"
                                    << "ICON.PNG";
        QTest::newRow("mixed case") << "Deco.Png"
                                    << "Deco.Png";
        // Only one of the two .png endings is removed.
        QTest::newRow("first of two") << "a.png.png"
                                      << "a.png";
        QTest::newRow("no extension") << "plain"
                                      << "plain";
    }
    void textureNameDropsOnlyTheFirstLowerCasePng() {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        QCOMPARE(imagetag::textureName(fileName), expected);
    }
};

QTEST_APPLESS_MAIN(TestImageTag)
#include "tst_imagetag.moc"
