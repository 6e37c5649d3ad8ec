/*
 * rewriteDocument runs rewriteLine on each line in order, sharing one flag so the style sheet goes
 * after the first <head> only, or after the first <html> when no line has <head>. rewriteLine
 * applies fixed rules one after another through replaceAll, which matches against an ASCII-lowered
 * copy for caseless search; the copy is rebuilt after each change. Texture-package rules record
 * where each inserted path ends, so appendPngExtensions can add ".png" before each value's closing
 * quote. Link openers are expanded by rewriteLinks.
 */
#include "dialectrewrite.h"

#include <vector>

namespace dialect {
namespace {

// Only A..Z change, so positions found in the lowered copy are valid in the line.
QString asciiLower(QStringView text) {
    // Every slot is written in the loop below. Adding 32 maps A..Z to a..z; all other characters,
    // non-ASCII included, are copied unchanged, so both strings have equal length.
    QString lowered(text.size(), Qt::Uninitialized);
    QChar *out = lowered.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = (u >= u'A' && u <= u'Z') ? QChar(u + 32) : c;
    }
    return lowered;
}

// Replaces every caseless occurrence of `needle` (given in lower case), left to
// right, never rescanning inserted text. Returns whether anything was replaced.
// `marks` are positions in the line that move with the text around them;
// each replacement may add a mark at the end of its inserted text.
bool replaceAll(QString &line, const QString &lowered, QStringView needle,
                QStringView replacement, std::vector<qsizetype> *marks = nullptr,
                bool markEnds = false) {
    // lowered must match the current line, and needle must be lower case, or the positions found
    // here would not index line correctly.
    qsizetype at = lowered.indexOf(needle);
    if (at < 0)
        return false;
    QString out;
    out.reserve(line.size() + replacement.size() * 2);
    qsizetype from = 0;
    std::vector<qsizetype> moved;
    size_t nextMark = 0;
    // Carries each remaining mark at or before limit into output coordinates: its offset from
    // `from`, plus what has been written so far. For example, with from = 10 and out.size() = 14,
    // a mark at 12 moves to 16. Marks must be in ascending order, since nextMark only moves
    // forward.
    auto carryMarksBefore = [&](qsizetype limit) {
        if (!marks)
            return;
        while (nextMark < marks->size() && (*marks)[nextMark] <= limit) {
            moved.push_back((*marks)[nextMark] - from + out.size());
            ++nextMark;
        }
    };
    while (at >= 0) {
        carryMarksBefore(at);
        out += QStringView(line).sliced(from, at - from);
        out += replacement;
        // The end of the inserted text is where the original text resumes, for a texture rule the
        // start of the texture name.
        if (markEnds)
            moved.push_back(out.size());
        from = at + needle.size();
        // Marks inside the replaced text keep to its end.
        if (marks) {
            // A mark exactly at the match start was already carried before the replacement; only
            // marks strictly inside the old match collapse to its end.
            while (nextMark < marks->size() && (*marks)[nextMark] < from) {
                moved.push_back(out.size());
                ++nextMark;
            }
        }
        // Searching the old lowered text from the end of the match gives no overlapping matches
        // and never looks at inserted text. The moved marks stay in ascending order, so they can
        // be passed straight to the next rule.
        at = lowered.indexOf(needle, from);
    }
    carryMarksBefore(line.size());
    out += QStringView(line).sliced(from);
    line = std::move(out);
    if (marks)
        *marks = std::move(moved);
    return true;
}

// Some targets turn the package dot into a folder slash, others keep the dot as part of a file
// name. For example, "\"icon.x" becomes "\"<base>img/icon/x" and "\"br_cashtex.x" becomes
// "\"<base>img/br_cashtex.x".
struct Package {
    QStringView word;   // after the opening quote, lower case
    QStringView target; // after the image base path
};
constexpr Package kPackages[] = {
    {u"\"br_cashtex.", u"img/br_cashtex."}, {u"\"branchsys.", u"img/branchsys."},
    {u"\"l2ui_ch3.", u"img/l2ui_ch3/"},     {u"\"icon.", u"img/icon/"},
    {u"\"l2ui.", u"img/l2ui/"},             {u"\"l2ui_ct1.", u"img/l2ui_ct1/"},
};

// Every texture value rewritten above gets ".png" right before its own closing
// quote; a value whose quote does not close on the line gets none.
void appendPngExtensions(QString &line, const std::vector<qsizetype> &valueStarts) {
    std::vector<qsizetype> closers;
    for (qsizetype start : valueStarts) {
        // Each mark finds the first quote after it; since marks ascend, two marks that find the
        // same quote are adjacent and add it once.
        const qsizetype quote = line.indexOf(u'"', start);
        if (quote >= 0 && (closers.empty() || closers.back() != quote))
            closers.push_back(quote);
    }
    // Inserting from the last position back means each insertion shifts only text after it, so the
    // earlier positions stay valid.
    for (auto it = closers.rbegin(); it != closers.rend(); ++it)
        line.insert(*it, u".png");
}

// Each "<a action=\"X\">" becomes "<a href=\"$$disp_info:%%[X]%%\" action=\"X\">". Only the opener
// is replaced; the original action text stays in place after the new href.
void rewriteLinks(QString &line, const QString &lowered) {
    constexpr QStringView open = u"<a action=\"";
    qsizetype at = lowered.indexOf(open);
    if (at < 0)
        return;
    QString out;
    out.reserve(line.size() * 2);
    qsizetype from = 0;
    while (at >= 0) {
        // The opener ends with the quote, so this is its index. close equals quote only for "<a
        // action=\">", and a missing "\">" leaves the action empty, giving "%%[]%%".
        const qsizetype quote = at + open.size() - 1;
        const qsizetype close = line.indexOf(u"\">", quote);
        QStringView action;
        if (close > quote)
            action = QStringView(line).sliced(quote + 1, close - quote - 1);
        out += QStringView(line).sliced(from, at - from);
        out += u"<a href=\"$$disp_info:%%[";
        out += action;
        out += u"]%%\" action=\"";
        from = at + open.size();
        at = lowered.indexOf(open, from);
    }
    out += QStringView(line).sliced(from);
    line = std::move(out);
}

// The characters every rule's pattern holds at least one of.
bool mayHoldMarkup(QStringView line) {
    for (QChar c : line) {
        if (c == u'<' || c == u'"')
            return true;
    }
    return false;
}

} // namespace

const QString &previewStyleSheet() {
    // The parts are joined with tabs into one line and built once on first use.
    static const QString sheet =
        QStringList{
            QStringLiteral("<style type=\"text/css\"><!-- body,td,th { color: #FFFFFF; "
                           "font-family: Tahoma;"),
            QStringLiteral("font-size: 9pt; line-height: 13px; } body {"),
            QStringLiteral("background-color: #1C1B17; font-family: Tahoma;"),
            QStringLiteral("font-size: 9pt; margin-top: 0px; margin-right: 3px; margin-bottom: "
                           "3px; margin-left: 3px; line-height: 13px; } a { font-family: Tahoma;"),
            QStringLiteral("font-size: 9pt; text-decoration: underline; line-height: 13px; } "
                           "--></style>"),
        }
            .join(u'\t');
    return sheet;
}

QString imageBasePath(const QString &programFolder) {
    QString path = programFolder;
    // For example, "C:\\prog" becomes "C:/prog/"; an empty folder gives "/".
    path.replace(u'\\', u'/');
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString rewriteLine(QStringView source, QStringView imageBase, bool *styleSheetPlaced) {
    QString line = source.toString();
    if (!mayHoldMarkup(line))
        return line;
    QString lowered = asciiLower(line);

    // Each rule tests the line as the rules before it left it.
    auto apply = [&](QStringView needle, QStringView replacement,
                     std::vector<qsizetype> *marks = nullptr, bool markEnds = false) {
        if (replaceAll(line, lowered, needle, replacement, marks, markEnds)) {
            lowered = asciiLower(line);
            return true;
        }
        return false;
    };

    // This runs first, so the later rules test the rewritten inputs.
    apply(u"<button", u"<input type=\"button\"");

    std::vector<qsizetype> textureStarts;
    for (const Package &package : kPackages) {
        if (!lowered.contains(package.word))
            continue;
        // The needle consumed the opening quote, so the replacement puts it back before the base
        // path.
        const QString replacement = u'"' + imageBase.toString() + package.target.toString();
        apply(package.word, replacement, &textureStarts, true);
    }
    if (!textureStarts.empty()) {
        // This happens after all packages, once textureStarts marks each rewritten value; the
        // lowered copy is rebuilt because the insertions lengthened the line.
        appendPngExtensions(line, textureStarts);
        lowered = asciiLower(line);
    }

    apply(u"color=\"level\"", u"color=\"ffff00\"");
    // <br> must become <p></p> before <br1> becomes <br>; in the other order the new <br> tags
    // would be turned into paragraphs too. The <br> needle does not match "<br1>", whose fourth
    // character is '1'.
    apply(u"<br>", u"<p></p>");
    apply(u"<br1>", u"<br>");
    if (lowered.contains(u"<a action=\"")) {
        rewriteLinks(line, lowered);
        lowered = asciiLower(line);
    }
    if (styleSheetPlaced && !*styleSheetPlaced) {
        const qsizetype head = lowered.indexOf(u"<head>");
        if (head >= 0) {
            // The offset 6 is the length of "<head>".
            line.insert(head + 6, previewStyleSheet());
            *styleSheetPlaced = true;
        }
    }
    return line;
}

QString rewriteDocument(const QStringList &lines, QStringView imageBase) {
    QStringList working;
    working.reserve(lines.size());
    bool headPlaced = false;
    for (const QString &line : lines)
        working.append(rewriteLine(line, imageBase, &headPlaced));

    // The fallback is used only when no line had <head>, and then only for the first line
    // containing <html>.
    if (!headPlaced) {
        for (QString &line : working) {
            const qsizetype html = asciiLower(line).indexOf(u"<html>");
            if (html >= 0) {
                line.insert(html + 6, previewStyleSheet());
                break;
            }
        }
    }

    // Each line is counted with 2 extra characters for its CR LF, so the page is allocated once.
    qsizetype total = 0;
    for (const QString &line : working)
        total += line.size() + 2;
    QString page;
    page.reserve(total);
    for (const QString &line : working) {
        page += line;
        page += u"\r\n";
    }
    return page;
}

} // namespace dialect
