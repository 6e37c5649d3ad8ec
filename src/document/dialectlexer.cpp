/*
 * Sets up the HTML lexer's colours and fonts, and widens its tag and attribute keyword set with
 * the client's extra names so those names are styled as known markup.
 */
#include "dialectlexer.h"

namespace {

// Tags and attributes the client's dialect adds to standard HTML.
constexpr const char *kClientNames =
    " br1 button edit combobox multiedit listbox action back fore var list value"
    " fixwidth fixheight msg radio checkbox highlight length type width height"
    " cellpadding cellspacing bgcolor background align valign border img src font"
    " color center table tr td a href title head body html";

} // namespace

DialectLexer::DialectLexer(const QFont &font, QObject *parent) : QsciLexerHTML(parent) {
    // The leading space in kClientNames keeps the last standard name and the first client name
    // apart once the two lists are joined.
    m_knownNames = QByteArray(QsciLexerHTML::keywords(1)) + kClientNames;

    const QColor white(Qt::white);
    setDefaultPaper(white);
    setDefaultFont(font);
    setDefaultColor(Qt::black);
    // Style -1 applies to every style at once; the per-style calls below come after it, so they
    // override these defaults.
    setPaper(white, -1);
    setFont(font, -1);
    setColor(Qt::black, -1);

    QFont tagFont = font;
    tagFont.setBold(true);
    tagFont.setUnderline(true);
    setColor(QColor(0xBA, 0x4E, 0x4E), Tag);
    setFont(tagFont, Tag);

    setColor(QColor(0xFF, 0x80, 0x40), UnknownTag);
    setPaper(QColor(0xFF, 0xFF, 0xD7), UnknownTag);

    setColor(QColor(0x73, 0xB7, 0x76), Attribute);
    setColor(QColor(0x73, 0xB7, 0x76), UnknownAttribute);

    for (int style : {HTMLValue, HTMLNumber, HTMLDoubleQuotedString, HTMLSingleQuotedString})
        setColor(QColor(0x65, 0xAB, 0xD6), style);

    QFont entityFont = font;
    entityFont.setItalic(true);
    setColor(QColor(0xC0, 0xC0, 0xC0), Entity);
    setFont(entityFont, Entity);

    setColor(QColor(0xA6, 0xCA, 0xF0), HTMLComment);
    setColor(QColor(0x80, 0x80, 0x80), OtherInTag);
}

const char *DialectLexer::keywords(int set) const {
    // Returning the member's buffer keeps the pointer valid for as long as the lexer lives.
    if (set == 1)
        return m_knownNames.constData();
    return QsciLexerHTML::keywords(set);
}
