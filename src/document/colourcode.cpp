/*
 * Turns a colour into a six-digit hex code and decides whether the tool bar inserts that bare code
 * or wraps the selection in a font tag.
 */
#include "colourcode.h"

namespace {

// Characters as the user sees them: a surrogate pair is one character.
qsizetype characterCount(const QString &text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high one finishes the same character, so a letter plus one
        // surrogate pair (three units) counts 2.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    }
    return count;
}

} // namespace

QString colourcode::code(const QColor &colour) {
    if (!colour.isValid())
        return QStringLiteral("000000");
    const QColor rgb = colour.toRgb();
    // Each channel is zero-padded to two digits before upper-casing: red 255, green 8, blue 0
    // gives "ff0800", then "FF0800".
    return QStringLiteral("%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString colourcode::insertion(const QString &selection, const QColor &colour) {
    const QString hex = code(colour);
    if (selection.isEmpty() || characterCount(selection) == 6)
        return hex;
    return QStringLiteral("<font color=\"") + hex + QStringLiteral("\">") + selection +
           QStringLiteral("</font>");
}
