/*
 * Checks the markup rewriting that turns dialog source lines into HTML for the preview browser.
 * rewritesLines passes each data row through rewriteLine on its own, with a fixed image base, and
 * compares the result with the exact expected text. The other tests call rewriteDocument on whole
 * lists of lines. They check which line receives the style sheet, that a second head gets nothing,
 * and that every line ends in CR LF. Separate tests pin the style sheet's text and check that
 * imageBasePath turns backslashes into slashes.
 */
#include "preview/dialectrewrite.h"

#include <QTest>

using dialect::rewriteDocument;
using dialect::rewriteLine;

namespace {
// Ends in a slash because the expected outputs append "img/..." straight after it;
// imageBasePathUsesSlashes shows the helper producing this form from a backslash path.
const QString kBase = QStringLiteral("C:/Tools/Dlg/");

// The flag always starts false here, so each row is rewritten on its own and the head row still
// receives the sheet.
QString rewriteOne(const QString &line) {
    bool placed = false;
    return rewriteLine(line, kBase, &placed);
}
} // namespace

class TestDialectRewrite : public QObject {
    Q_OBJECT
private slots:
    // Texture rule by example: "l2ui.SquareWhite" becomes base + "img/l2ui/SquareWhite.png", with
    // the dot turned into a slash. For "br_cashtex" and "branchsys" the dot stays in the file
    // name. Values with an unknown prefix or without quotes are left as they are.
    void rewritesLines_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Decodes the literals as UTF-8, so the non-ASCII row compares real characters.
        const auto row = [](const char *name, const char *source, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(source) << QString::fromUtf8(expected);
        };
        row("texture with width", R"(<img src="l2ui.SquareWhite" width=275 height=1>)",
            R"(<img src="C:/Tools/Dlg/img/l2ui/SquareWhite.png" width=275 height=1>)");
        row("upper-case package", R"(<img src="L2UI_CH3.herotower_deco" width=256 height=32>)",
            R"(<img src="C:/Tools/Dlg/img/l2ui_ch3/herotower_deco.png" width=256 height=32>)");
        row("package kept in file name", R"(<img src="br_cashtex.sample" width=32 height=32>)",
            R"(<img src="C:/Tools/Dlg/img/br_cashtex.sample.png" width=32 height=32>)");
        row("branchsys", R"(<img src="branchsys.x" width=1 height=1>)",
            R"(<img src="C:/Tools/Dlg/img/branchsys.x.png" width=1 height=1>)");
        row("l2ui_ct1", R"(<img src="l2ui_ct1.Tab" width=1 height=1>)",
            R"(<img src="C:/Tools/Dlg/img/l2ui_ct1/Tab.png" width=1 height=1>)");
        // The image's own closing quote gets the extension, wherever width stands.
        row("texture without width", R"(<img src="icon.sample" height=32>)",
            R"(<img src="C:/Tools/Dlg/img/icon/sample.png" height=32>)");
        row("two textures",
            R"(<img src="l2ui.SquareWhite" width=275 height=1><img src="icon.sample" width=32 height=32>)",
            R"(<img src="C:/Tools/Dlg/img/l2ui/SquareWhite.png" width=275 height=1><img src="C:/Tools/Dlg/img/icon/sample.png" width=32 height=32>)");
        row("other attributes untouched",
            R"(<table bgcolor="000000" width=280><tr><td><img src="l2ui.SquareWhite" width=275 height=1></td></tr></table>)",
            R"(<table bgcolor="000000" width=280><tr><td><img src="C:/Tools/Dlg/img/l2ui/SquareWhite.png" width=275 height=1></td></tr></table>)");
        // The tag becomes an input of type button, and both the back and fore values are rewritten
        // like image sources.
        row("button textures",
            R"(<button value="Go" back="l2ui_ch3.smallbutton2_down" fore="l2ui_ch3.smallbutton2">)",
            R"(<input type="button" value="Go" back="C:/Tools/Dlg/img/l2ui_ch3/smallbutton2_down.png" fore="C:/Tools/Dlg/img/l2ui_ch3/smallbutton2.png">)");
        // With no closing quote there is nothing to put the extension on, so only the prefix is
        // replaced and no ".png" appears.
        row("unclosed texture value", R"(<img src="l2ui.Square)",
            R"(<img src="C:/Tools/Dlg/img/l2ui/Square)");
        row("unquoted value untouched", R"(<img src=l2ui.SquareWhite width=1>)",
            R"(<img src=l2ui.SquareWhite width=1>)");
        row("unknown package", R"(<img src="sek.sample" width=32 height=32>)",
            R"(<img src="sek.sample" width=32 height=32>)");
        row("level colour", R"(<font color="LEVEL">Quest</font>)",
            R"(<font color="ffff00">Quest</font>)");
        row("level colour any case", R"(<font COLOR="Level">Quest</font>)",
            R"(<font color="ffff00">Quest</font>)");
        // "<br1>" becomes a plain break and "<BR>" an empty paragraph; the self-closing forms in
        // the next row are not matched and pass through unchanged.
        row("line breaks", "Hello<br1>World<BR>", "Hello<br>World<p></p>");
        row("unrecognised breaks", "a<br/>b<br />c<br1/>", "a<br/>b<br />c<br1/>");
        row("button",
            R"(<button value="Back" action="bypass -h npc_%objectId%_Chat 0" width=80 height=21>)",
            R"(<input type="button" value="Back" action="bypass -h npc_%objectId%_Chat 0" width=80 height=21>)");
        // The href is the marker with the action text between "%%[" and "]%%". It is inserted
        // before the action attribute, which stays in place.
        row("link", R"(Gatekeeper: <a action="bypass -h npc_%objectId%_Chat 1">Teleport</a>)",
            R"(Gatekeeper: <a href="$$disp_info:%%[bypass -h npc_%objectId%_Chat 1]%%" action="bypass -h npc_%objectId%_Chat 1">Teleport</a>)");
        // The opening tag and the action attribute come out in lower case, while the closing
        // "</A>" keeps its case.
        row("upper-case link", R"(<A ACTION="bypass -h npc_%objectId%_Quest">Quest</A>)",
            R"(<a href="$$disp_info:%%[bypass -h npc_%objectId%_Quest]%%" action="bypass -h npc_%objectId%_Quest">Quest</A>)");
        row("two links",
            R"(<a action="bypass -h npc_%objectId%_Chat 1">One</a> <a action="bypass -h npc_%objectId%_Chat 2">Two</a>)",
            R"(<a href="$$disp_info:%%[bypass -h npc_%objectId%_Chat 1]%%" action="bypass -h npc_%objectId%_Chat 1">One</a> <a href="$$disp_info:%%[bypass -h npc_%objectId%_Chat 2]%%" action="bypass -h npc_%objectId%_Chat 2">Two</a>)");
        // The bracketed part runs from the action's value up to the tag's closing ">", less the
        // final quote, so the msg attribute ends up inside the brackets as well.
        row("link with further attribute",
            R"(<a action="bypass -h npc_%objectId%_Chat 1" msg="811;Giran Castle Town">Go</a>)",
            R"(<a href="$$disp_info:%%[bypass -h npc_%objectId%_Chat 1" msg="811;Giran Castle Town]%%" action="bypass -h npc_%objectId%_Chat 1" msg="811;Giran Castle Town">Go</a>)");
        // With no ">" on the line the brackets stay empty; the next row shows an empty action
        // gives the same result.
        row("link continued on next line", R"(<a action="bypass -h npc_%objectId%_Chat 1")",
            R"(<a href="$$disp_info:%%[]%%" action="bypass -h npc_%objectId%_Chat 1")");
        row("action starting with >", R"(<a action="">x</a>)",
            R"(<a href="$$disp_info:%%[]%%" action="">x</a>)");
        // Built without the row helper because the expected text contains previewStyleSheet(). The
        // sheet goes straight after the head tag, which keeps its upper case.
        QTest::newRow("head gets the style sheet")
            << QStringLiteral("<html><HEAD><title>x</title></head>")
            << QStringLiteral("<html><HEAD>") + dialect::previewStyleSheet() +
                   QStringLiteral("<title>x</title></head>");
        row("plain text", "Just words, no markup.", "Just words, no markup.");
        row("empty line", "", "");
        row("non-ASCII kept", R"(<font color="LEVEL">Żółw</font>)",
            R"(<font color="ffff00">Żółw</font>)");
    }
    void rewritesLines() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(rewriteOne(source), expected);
    }

    void styleSheetIsTheClientLook() {
        const QString &sheet = dialect::previewStyleSheet();
        // The exact length and tab count pin the sheet's text, so any edit to it fails here. The
        // other checks confirm its start, the dark background colour and its end.
        QCOMPARE(sheet.size(), 382);
        QCOMPARE(sheet.count(u'\t'), 4);
        QVERIFY(sheet.startsWith(u"<style type=\"text/css\">"));
        QVERIFY(sheet.contains(u"background-color: #1C1B17;"));
        QVERIFY(sheet.endsWith(u"--></style>"));
    }

    // A head later in the page wins over an earlier html tag. A head with attributes or a trailing
    // space is not matched, so in the attribute row the html tag on the same line takes the sheet
    // instead.
    void placesStyleSheet_data() {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<int>("line");   // line that receives the sheet, -1 for none
        QTest::addColumn<QString>("after"); // the text the sheet follows
        QTest::newRow("head") << QStringList{"<html>", "x", "<head><title>t</title>"} << 2
                              << "<head>";
        QTest::newRow("html only") << QStringList{"<body>", "<HTML><body>"} << 1 << "<HTML>";
        QTest::newRow("neither") << QStringList{"<body>", "text"} << -1 << "";
        QTest::newRow("head with attribute") << QStringList{"<html><head id=\"a\">"} << 0
                                             << "<html>";
        QTest::newRow("head with space") << QStringList{"<head >"} << -1 << "";
    }
    void placesStyleSheet() {
        QFETCH(QStringList, source);
        QFETCH(int, line);
        QFETCH(QString, after);
        // Splitting the CR LF-terminated text gives one more entry than there are source lines, so
        // indexing by source line stays in range.
        const QStringList page = rewriteDocument(source, kBase).split(QStringLiteral("\r\n"));
        const QString &sheet = dialect::previewStyleSheet();
        for (int i = 0; i < source.size(); ++i) {
            if (i == line)
                QVERIFY2(page[i].contains(after + sheet), qPrintable(page[i]));
            else
                QVERIFY(!page[i].contains(sheet));
        }
    }

    void secondHeadGetsNothing() {
        // Only the first of two matching heads receives the sheet.
        const QString page = rewriteDocument({"<head>", "<head>"}, kBase);
        QCOMPARE(page.count(dialect::previewStyleSheet()), 1);
        QVERIFY(page.startsWith(QStringLiteral("<head>") + dialect::previewStyleSheet()));
    }

    void joinsEveryLineWithCrLf() {
        // An empty list gives an empty string, and every line, including the last, gets its own CR
        // LF: three lines give three terminators.
        QCOMPARE(rewriteDocument({}, kBase), QString());
        QCOMPARE(rewriteDocument({"a", "", "b"}, kBase), QStringLiteral("a\r\n\r\nb\r\n"));
    }

    void imageBasePathUsesSlashes() {
        // Backslashes become slashes, and a trailing slash is added only when it is missing.
        QCOMPARE(dialect::imageBasePath(QStringLiteral("C:\\Tools\\Dlg\\")), kBase);
        QCOMPARE(dialect::imageBasePath(QStringLiteral("/opt/sw")), QStringLiteral("/opt/sw/"));
    }

    void survivesOddInput() {
        // Deeply nested and unclosed markup passes through without a crash.
        QString nested = QStringLiteral("<table><tr><td>").repeated(5000) + QStringLiteral("<a action=\"x");
        QVERIFY(!rewriteOne(nested).isEmpty());
        // A thousand unclosed quotes in a row must still yield at least one rewritten texture
        // path.
        QString quotes = QStringLiteral("\"l2ui.").repeated(1000);
        QVERIFY(rewriteOne(quotes).contains(u"img/l2ui/"));
    }
};

QTEST_APPLESS_MAIN(TestDialectRewrite)
#include "tst_dialectrewrite.moc"
