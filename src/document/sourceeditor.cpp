#include "sourceeditor.h"

#include "dialectlexer.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace {

constexpr int kFirstBookmarkMarker = 0; // markers 0..9 are bookmarks 0..9
constexpr int kFirstColourMarker = 10;  // background markers up to 24; 25.. are folding
constexpr int kLastColourMarker = 24;
constexpr int kTextColourIndicator = 9; // container indicators start at 8
constexpr int kBookmarkCount = 10;

QString toEditorBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

long colourValue(const QColor &c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

SourceEditor::SourceEditor(QWidget *parent) : QsciScintilla(parent) {
    applyEditorSettings();
    connect(this, &QsciScintilla::textChanged, this, &SourceEditor::changed);
}

void SourceEditor::applyEditorSettings() {
    setUtf8(true);
    setEolMode(EolUnix);
    setFrameShape(QFrame::NoFrame);

    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::Monospace);
    auto *lexer = new DialectLexer(font, this);
    setLexer(lexer);

    setCaretLineVisible(true);
    setCaretLineColour(QColor(0xF1, 0xF5, 0xF5));
    SendScintilla(SCI_SETEXTRADESCENT, 1);
    setSelectionForegroundColor(QColor(0xA6, 0xCA, 0xF0)); // sky blue on blue
    setSelectionBackgroundColor(QColor(0x00, 0x00, 0xFF));

    QFont gutterFont(QStringLiteral("Tahoma"), 7);
    setMarginsFont(gutterFont);
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(0, QStringLiteral("000000"));
    setMarginWidth(1, 12);
    setMarginMarkerMask(1, (1 << kBookmarkCount) - 1);
    for (int n = 0; n < kBookmarkCount; ++n)
        SendScintilla(SCI_MARKERDEFINE, kFirstBookmarkMarker + n, SC_MARK_CHARACTER + '0' + n);
    setMarginMarkerMask(0, 0);

    setAutoIndent(true);
    setIndentationsUseTabs(true);
    setTabIndents(true);
    setBackspaceUnindents(false);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    SendScintilla(SCI_SETENDATLASTLINE, 0);

    SendScintilla(SCI_INDICSETSTYLE, kTextColourIndicator, INDIC_TEXTFORE);
    SendScintilla(SCI_INDICSETFLAGS, kTextColourIndicator, SC_INDICFLAG_VALUEBEFORE);
}

bool SourceEditor::event(QEvent *event) {
    // The component claims every key it has a binding for; leave reserved keys to the
    // window so that its shortcut runs instead.
    if (event->type() == QEvent::ShortcutOverride && !m_reservedKeys.isEmpty()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (m_reservedKeys.contains(pressed)) {
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

QFont SourceEditor::editorFont() const { return lexer()->font(QsciLexerHTML::Default); }

void SourceEditor::setEditorFont(const QFont &font) {
    QsciLexer *styles = lexer();
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        if (styles->description(style).isEmpty())
            continue;
        QFont styled = styles->font(style);
        styled.setFamily(font.family());
        styled.setPointSizeF(font.pointSizeF());
        styles->setFont(styled, style);
    }
    styles->setDefaultFont(font);
}

void SourceEditor::setCaretLineColour(const QColor &colour) {
    m_caretLineColour = colour;
    setCaretLineBackgroundColor(colour);
}

int SourceEditor::lineCount() const {
    if (SendScintilla(SCI_GETLENGTH) == 0)
        return 0;
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

long SourceEditor::positionOfLine(int line) const {
    return SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

QString SourceEditor::lineText(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    const long start = positionOfLine(index);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(index));
    const char *bytes = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QString::fromUtf8(bytes, end - start);
}

QStringList SourceEditor::allLines() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length == 0)
        return {};
    const char *bytes = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const QString text = QString::fromUtf8(bytes, length);
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

void SourceEditor::addLine(const QString &line) { addLines({line}); }

void SourceEditor::addLines(const QStringList &lines) {
    if (lines.isEmpty())
        return;
    QString text = (lineCount() > 0 ? QStringLiteral("\n") : QString()) + lines.join(u'\n');
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void SourceEditor::clearAll() { SendScintilla(SCI_CLEARALL); }

QString SourceEditor::selText() const {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const char *bytes = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QString::fromUtf8(bytes, end - start);
}

void SourceEditor::setSelText(const QString &text) {
    const QByteArray bytes = toEditorBreaks(text).toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_TARGETFROMSELECTION);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    const long end = SendScintilla(SCI_GETTARGETEND);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(end));
    SendScintilla(SCI_ENDUNDOACTION);
}

int SourceEditor::selLength() const {
    return static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS,
                                          SendScintilla(SCI_GETSELECTIONSTART),
                                          SendScintilla(SCI_GETSELECTIONEND)));
}

bool SourceEditor::canPaste() const {
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    return !isReadOnly() && mime && mime->hasText();
}

void SourceEditor::setBookMark(int number, int line) {
    if (number < 0 || number >= kBookmarkCount || line < 0 || line >= lineCount())
        return;
    clearBookMark(number);
    SendScintilla(SCI_MARKERADD, static_cast<unsigned long>(line), long(kFirstBookmarkMarker + number));
}

int SourceEditor::bookMarkLine(int number) const {
    if (number < 0 || number >= kBookmarkCount)
        return -1;
    const long line =
        SendScintilla(SCI_MARKERNEXT, 0UL, long(1L << (kFirstBookmarkMarker + number)));
    return static_cast<int>(line);
}

void SourceEditor::clearBookMark(int number) {
    if (number < 0 || number >= kBookmarkCount)
        return;
    SendScintilla(SCI_MARKERDELETEALL, static_cast<unsigned long>(kFirstBookmarkMarker + number));
}

int SourceEditor::caretY() const {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return line + 1;
}

int SourceEditor::caretX() const {
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return index + 1;
}

void SourceEditor::setCaretXY(int x, int y) {
    const int lines = std::max(1, lineCount());
    const int line = std::clamp(y, 1, lines) - 1;
    const int length = lineText(line).size();
    setCursorPosition(line, std::clamp(x, 1, length + 1) - 1);
    ensureLineVisible(line);
}

int SourceEditor::backgroundMarker(const QColor &colour) {
    int i = static_cast<int>(m_backgroundMarkers.indexOf(colour));
    if (i < 0) {
        if (kFirstColourMarker + m_backgroundMarkers.size() > kLastColourMarker)
            return -1; // more distinct backgrounds than markers: text colour only
        i = static_cast<int>(m_backgroundMarkers.size());
        m_backgroundMarkers.append(colour);
        SendScintilla(SCI_MARKERDEFINE, kFirstColourMarker + i, SC_MARK_BACKGROUND);
        SendScintilla(SCI_MARKERSETBACK, kFirstColourMarker + i, colourValue(colour));
    }
    return kFirstColourMarker + i;
}

void SourceEditor::paintLine(int line1, const LineColours &colours) {
    const int line = line1 - 1;
    const int marker = backgroundMarker(colours.background);
    if (marker >= 0)
        SendScintilla(SCI_MARKERADD, static_cast<unsigned long>(line), long(marker));
    const long start = positionOfLine(line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    SendScintilla(SCI_SETINDICATORCURRENT, kTextColourIndicator);
    SendScintilla(SCI_SETINDICATORVALUE, SC_INDICVALUEBIT | colourValue(colours.text));
    if (end > start)
        SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
}

void SourceEditor::setLineColours(const QHash<int, LineColours> &colours) {
    // Markers travel with their lines as text moves, so every line painted before is
    // cleared rather than trusted to still sit where it was painted.
    for (int i = 0; i < m_backgroundMarkers.size(); ++i)
        SendScintilla(SCI_MARKERDELETEALL, static_cast<unsigned long>(kFirstColourMarker + i));
    SendScintilla(SCI_SETINDICATORCURRENT, kTextColourIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    const int lines = lineCount();
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (it.key() >= 1 && it.key() <= lines)
            paintLine(it.key(), it.value());
    }
    m_lineColours = colours;
}
