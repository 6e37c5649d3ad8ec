/*
 * Drives a real, shown preview browser through whole pages to check styling, scroll bars, link
 * clicks, blocked page scripts, the absent context menu, the cutting of huge pages and the
 * image-folder limit. Each test builds its own browser with newBrowser. It loads HTML with show,
 * runs script with evaluate and sends mouse clicks with click. Results come from script answers,
 * from grabbed pixels, or from the prompts recorded by a ScriptedPrompts created before the
 * browser. The image test changes process-wide folder and lookup settings and clears both at its
 * end.
 */
#include "preview/dialectrewrite.h"
#include "preview/previewbrowser.h"
#include "preview/previewengine.h"
#include "support/browsertesting.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

using namespace browsertesting;

namespace {

// Reads back what the document styling should have set.
const QString kStyleProbe = QStringLiteral(R"js((function () {
  var body = document.body, root = document.documentElement;
  var sheet = document.getElementById('scrollwright-scroll-bars');
  return [getComputedStyle(body).backgroundColor, getComputedStyle(root).overflowX,
          getComputedStyle(body).overflowX, body.style.borderStyle, body.style.zoom,
          sheet ? sheet.textContent.indexOf('::-webkit-scrollbar-thumb') >= 0 : false];
})())js");

// Expected answers of kStyleProbe, in order: a #1C1B17 background, hidden horizontal overflow on
// the root but visible on the body, and the inline border and zoom reset to none and 1. The last
// entry requires the scroll-bar sheet to be present.
const QVariantList kStyled = {QStringLiteral("rgb(28, 27, 23)"),
                              QStringLiteral("hidden"),
                              QStringLiteral("visible"),
                              QStringLiteral("none"),
                              QStringLiteral("1"),
                              true};

// Creates the parent folders first because saving does not make them. The result is false if
// either step fails.
bool writePng(const QString &path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

} // namespace

class TestPreviewBrowser : public QObject {
    Q_OBJECT

    // Every test gets a fresh, shown browser of the chat page's size.
    std::unique_ptr<PreviewBrowser> newBrowser() {
        auto view = std::make_unique<PreviewBrowser>();
        view->resize(298, 362);
        view->show();
        return view;
    }

private slots:
    void blankPageIsStyled() {
        auto view = newBrowser();
        // The spy is connected before setUrl, so an early completion signal is still counted.
        QSignalSpy complete(view.get(), &PreviewBrowser::documentComplete);
        view->setUrl(QUrl(QStringLiteral("about:blank")));
        QVERIFY(complete.wait(15000));
        QCOMPARE(evaluate(view.get(), kStyleProbe).toList(), kStyled);
    }

    void loadedPageIsStyledOverItsOwnColours() {
        auto view = newBrowser();
        // The page sets a white background, a red border and zoom 2. The probe must still read the
        // styled values, so the preview's styling overrides the page's own.
        QVERIFY(show(view.get(),
                     QStringLiteral("<html><body bgcolor=\"#FFFFFF\" style=\"border: 3px solid "
                                    "red; zoom: 2\">Text</body></html>")));
        QCOMPARE(evaluate(view.get(), kStyleProbe).toList(), kStyled);
    }

    void scrollBarsAreDarkAndThereIsNoHorizontalOne() {
        auto view = newBrowser();
        QString page =
            QStringLiteral("<html><body><table width=2000><tr><td>wide</td></tr></table>");
        // Two hundred lines and a 2000-wide table make the page overflow both ways, as checked
        // next. That makes the missing horizontal bar meaningful.
        for (int i = 0; i < 200; ++i)
            page += QStringLiteral("line %1<br>\r\n").arg(i);
        QVERIFY(show(view.get(), page + QStringLiteral("</body></html>")));
        QVERIFY(
            evaluate(view.get(), "document.documentElement.scrollHeight > innerHeight").toBool());
        QVERIFY(evaluate(view.get(), "document.documentElement.scrollWidth > innerWidth").toBool());

        // The browser paints asynchronously; wait for a scroll bar in the page colours.
        const auto rightColumnIsDark = [&] {
            const QImage shot = view->grab().toImage();
            bool face = false;
            for (int y = 0; y < shot.height(); ++y) {
                // Samples a column 8 pixels in from the right edge, where the vertical bar is
                // drawn. Any channel above 0x90 fails this attempt and the try loop grabs again;
                // success needs at least one #303030 pixel.
                const QColor c = shot.pixelColor(shot.width() - 8, y);
                if (c.red() > 0x90 || c.green() > 0x90 || c.blue() > 0x90)
                    return false; // arrows are #909090, nothing lighter
                face = face || c == QColor(0x30, 0x30, 0x30);
            }
            return face;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rightColumnIsDark(), 10000);
        // No horizontal bar: the bottom rows show the page colour.
        const QImage shot = view->grab().toImage();
        // This point lies where a horizontal bar would be drawn, so finding the page colour there
        // shows there is none.
        QCOMPARE(shot.pixelColor(150, shot.height() - 4), QColor(0x1C, 0x1B, 0x17));
    }

    void linkClickShowsTheActionAsWritten_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        // The first two rows go through rewriteDocument, so the rewriter builds the href. The last
        // two write the href directly. The message keeps the action exactly as written, including
        // double spaces and percent signs. An inner marker comes out as its contents in quotes.
        const QString base = dialect::imageBasePath(QStringLiteral("/opt/sw/"));
        const auto rewritten = [&](const char *line) {
            return dialect::rewriteDocument({QString::fromUtf8(line)}, base);
        };
        QTest::newRow("bypass")
            << rewritten(R"(<a action="bypass -h npc_%objectId%_Chat 1">Teleport</a>)")
            << QStringLiteral("Selected link data:\n\r\n\r[ Action=\"bypass "
                              "-h npc_%objectId%_Chat 1\" ]");
        QTest::newRow("spaces, percent signs and quotes")
            << rewritten(R"(<a action="bypass -h npc_%objectId%_say 'Hi  there' 100% %20">Say</a>)")
            << QStringLiteral("Selected link data:\n\r\n\r[ Action=\"bypass -h "
                              "npc_%objectId%_say 'Hi  there' 100% %20\" ]");
        QTest::newRow("empty action")
            << QStringLiteral("<a id=\"l\" href=\"$$disp_info:%%[]%%\">Nothing</a>")
            << QStringLiteral("Selected link data:\n\r\n\r[ Action=\"\" ]");
        QTest::newRow("marker in the action")
            << QStringLiteral(
                   "<a id=\"l\" href=\"$$disp_info:%%[link $$disp_info:%%[x]%%]%%\">M</a>")
            << QStringLiteral("Selected link data:\n\r\n\r[ Action=\"link \"x\"\" ]");
    }

    void linkClickShowsTheActionAsWritten() {
        QFETCH(QString, source);
        QFETCH(QString, message);
        ScriptedPrompts prompts;
        auto view = newBrowser();
        QVERIFY(show(view.get(), source));
        const QUrl page = view->page()->url();
        click(view.get(), QStringLiteral("a"));
        // Exactly one prompt is expected, with a caption, icon, button and text that are all
        // fixed.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.messages.size(), 1, 10000);
        const ScriptedPrompts::Message shown = prompts.messages.first();
        QCOMPARE(shown.caption, QStringLiteral("Action clicked"));
        QCOMPARE(shown.icon, UserPrompts::Icon::Information);
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.text, message);
        // The page stays.
        QTest::qWait(300);
        QCOMPARE(view->page()->url(), page);
        QVERIFY(view->isPageComplete());
    }

    void otherLinksAreFollowed() {
        // The marker is case-sensitive: this is an ordinary (relative) address.
        ScriptedPrompts prompts;
        auto view = newBrowser();
        QVERIFY(
            show(view.get(), QStringLiteral("<a id=\"l\" href=\"$$DISP_INFO:%%[x]%%\">Up</a>")));
        click(view.get(), QStringLiteral("#l"));
        // The browser navigates to an address containing the upper-case text, and no prompt
        // appears.
        QTRY_VERIFY_WITH_TIMEOUT(view->page()->url().toString().contains("$$DISP_INFO"), 10000);
        QTest::qWait(300);
        QCOMPARE(prompts.messages.size(), 0);
    }

    void pageScriptsDoNotRun() {
        ScriptedPrompts prompts;
        auto view = newBrowser();
        // Each of the inline script, onload, onerror, javascript: link and onclick would change
        // the title or data-ran. All of them must stay unset, and no prompt may appear.
        QVERIFY(show(
            view.get(),
            QStringLiteral("<html><head><script>document.title = 'ran';</script></head>"
                           "<body onload=\"document.body.setAttribute('data-ran', 'onload')\">"
                           "<img src=\"/nothing.png\" "
                           "onerror=\"document.body.setAttribute('data-ran', 'img')\">"
                           "<a id=\"l\" href=\"javascript:document.body.setAttribute('data-ran', "
                           "'link')\">x</a>"
                           "<a id=\"m\" href=\"#\" "
                           "onclick=\"document.body.setAttribute('data-ran', 'click')\">y</a>"
                           "</body></html>")));
        click(view.get(), QStringLiteral("#l"));
        click(view.get(), QStringLiteral("#m"));
        QTest::qWait(500);
        QCOMPARE(evaluate(view.get(), "document.title").toString(), QString());
        // String() turns the null of a missing attribute into the text "null", so a missing
        // attribute is told apart from an empty one.
        QCOMPARE(evaluate(view.get(), "String(document.body.getAttribute('data-ran'))").toString(),
                 QStringLiteral("null"));
        QCOMPARE(prompts.messages.size(), 0);
    }

    void rightClickOpensNoContextMenu() {
        auto view = newBrowser();
        QVERIFY(show(view.get(), QStringLiteral("<p id=\"p\">Some text to click on</p>")));
        // Checks both for an application-wide popup and for any menu owned by the view.
        click(view.get(), QStringLiteral("#p"), Qt::RightButton);
        QTest::qWait(500);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(view->findChildren<QMenu *>().isEmpty());
    }

    void largePageLoadsInPartWithANotice() {
        auto view = newBrowser();
        QString page = QStringLiteral("<html><body><p id=\"first\">First line</p>\r\n");
        const QString line =
            QStringLiteral("<table width=280><tr><td>row of a very large page</td>"
                           "<td><font color=\"ffff00\">yellow</font></td></tr></table>\r\n");
        // Grows the page past 2,500,000 characters, large enough that the test expects its end to
        // be cut off. The longer 60-second timeout covers the load.
        while (page.size() < 2'500'000)
            page += line;
        page += QStringLiteral("<p id=\"last\">Last line</p></body></html>\r\n");
        QVERIFY(show(view.get(), page, 60000));
        QCOMPARE(evaluate(view.get(), "!!document.getElementById('first')").toBool(), true);
        QCOMPARE(evaluate(view.get(), "!!document.getElementById('last')").toBool(), false);
        const QString notice =
            evaluate(view.get(), "document.getElementById('scrollwright-notice').textContent")
                .toString();
        QVERIFY2(notice.contains(QStringLiteral("too large")), qPrintable(notice));
        // The notice must give the full length as formatted by the C locale.
        QVERIFY(notice.contains(QLocale::c().toString(page.size())));

        // The next, small page shows whole and without the notice.
        QVERIFY(show(view.get(), QStringLiteral("<p id=\"small\">small</p>")));
        QCOMPARE(evaluate(view.get(), "!!document.getElementById('scrollwright-notice')").toBool(),
                 false);
    }

    void picturesComeFromTheImageFolderOnly() {
        // A program folder with a space in its name, as on many machines.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/sw preview XXXXXX"));
        const QString img = dir.filePath("img");
        // The allowed picture is 7 wide and the outside one 9, so naturalWidth shows which file
        // loaded; 0 means none did.
        QVERIFY(writePng(img + "/l2ui/SquareWhite.png", QSize(7, 3), Qt::white));
        QVERIFY(writePng(dir.filePath("outside.png"), QSize(9, 9), Qt::red));
        QFile secret(dir.filePath("secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("the user's secret");
        secret.close();
        // The folder setting is shared by the whole process; it is set before the view and cleared
        // at the end of the test.
        previewengine::setImageFolder(img);

        const QString page =
            QStringLiteral("<img id=\"a\" src=\"%1/img/l2ui/SquareWhite.png\">"
                           "<img id=\"m\" src=\"%1/img/L2UI/squarewhite.png\">"
                           "<img id=\"b\" src=\"%1/outside.png\">"
                           "<img id=\"c\" src=\"%1/img/../outside.png\">"
                           "<img id=\"d\" src=\"file://%1/outside.png\">"
                           "<iframe id=\"f\" src=\"%1/secret.txt\"></iframe>"
                           "<iframe id=\"g\" src=\"file://%1/secret.txt\"></iframe>"
                           "<a id=\"l\" href=\"file://%1/secret.txt\">secret</a>")
                .arg(dir.path());
        auto view = newBrowser();
        QVERIFY(show(view.get(), page));
        const auto width = [&](const char *id) {
            return evaluate(view.get(), QStringLiteral("document.getElementById('%1').naturalWidth")
                                            .arg(QLatin1String(id)))
                .toInt();
        };
        // Image a is inside the folder, and m differs only in letter case. Image b is outside, c
        // climbs out through "..", and d uses a file address.
        QCOMPARE(width("a"), 7);
        QCOMPARE(width("m"), 7); // the client ignores letter case in texture names
        QCOMPARE(width("b"), 0);
        QCOMPARE(width("c"), 0);
        QCOMPARE(width("d"), 0);
        // Reads each frame's text and ignores the errors thrown for frames it may not access; the
        // secret must not appear in either.
        const QString frames =
            evaluate(
                view.get(),
                QStringLiteral("(function () { var text = '';"
                               " ['f', 'g'].forEach(function (id) { try {"
                               "   var d = document.getElementById(id).contentDocument;"
                               "   text += d && d.body ? d.body.innerText : ''; } catch (e) {} });"
                               " return text; })()"))
                .toString();
        QVERIFY2(!frames.contains(QStringLiteral("secret")), qPrintable(frames));

        const QUrl address = view->page()->url();
        // Clicking the file link must leave the page address unchanged.
        click(view.get(), QStringLiteral("#l"));
        QTest::qWait(500);
        QCOMPARE(view->page()->url(), address);

        // A lookup plugged in later maps names; its answers are held to the folder too.
        previewengine::setImageLookup([&](const QString &requested) {
            return requested.endsWith(QStringLiteral("escape.png"))
                       ? dir.filePath("outside.png")
                       : QString(requested).replace("squarewhite", "SquareWhite");
        });
        QVERIFY(show(view.get(), QStringLiteral("<img id=\"a\" src=\"%1/img/l2ui/squarewhite.png\">"
                                                "<img id=\"b\" src=\"%1/img/escape.png\">")
                                     .arg(dir.path())));
        QCOMPARE(width("a"), 7);
        QCOMPARE(width("b"), 0);
        // Both settings are cleared so later tests start without them.
        previewengine::setImageLookup({});
        previewengine::setImageFolder({});
    }
};

SW_GUI_TEST_MAIN(TestPreviewBrowser)
#include "tst_previewbrowser.moc"
