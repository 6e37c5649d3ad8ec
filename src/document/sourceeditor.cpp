/*
 * Wraps the QScintilla component with the text, selection, caret, bookmark and line-colour
 * operations the rest of the program uses, mostly through raw Scintilla messages on UTF-8 bytes.
 * Every insertion or deletion reaches onModified, which records the touched line range in
 * m_changedSincePainting and emits linesReplaced and changed; announceBulkChange does the same for
 * the whole text. Line colours are painted as background markers plus a text-colour indicator.
 * m_painted lists the painted lines by 1-based number in ascending order. setLineColours first
 * calls catchUpPaintedLines to bring that list in line with the edits made since the last
 * painting, and only then paints the difference.
 */
#include "sourceeditor.h"

#include "dialectlexer.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// Bookmark n also shows the digit n as its margin symbol.
constexpr int kFirstBookmarkMarker = 0; // markers 0..9 are bookmarks 0..9
constexpr int kFirstColourMarker = 10;  // background markers up to 24; 25.. are folding
constexpr int kLastColourMarker = 24;
constexpr int kTextColourIndicator = 9; // container indicators start at 8
constexpr int kBookmarkCount = 10;

// Turns CR LF and lone CR into LF, matching the Unix line ends the editor is set to; CR LF must be
// replaced first or it would become two breaks.
QString toEditorBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Packs a colour the way Scintilla expects, red in the low byte and blue in the third; for example
// red 0x12, green 0x34, blue 0x56 gives 0x563412.
long colourValue(const QColor &c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

SourceEditor::SourceEditor(QWidget *parent) : QsciScintilla(parent) {
    applyEditorSettings();
    // Not textChanged: the changed lines must be known to every listener before the
    // change handlers run, and textChanged is raised before any slot of ours could
    // note them.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &SourceEditor::onModified);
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
    // Margin 0 is as wide as six digits in the gutter font and shows no markers; margin 1 shows
    // only the ten bookmark markers (mask 0x3FF).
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

    // The text colour of each filled range comes from the indicator value that paintLine sets.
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
            // Ignoring the override and returning false keeps the component from taking the key.
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

// The lexer's Default style font stands for the editor font.
QFont SourceEditor::editorFont() const { return lexer()->font(QsciLexerHTML::Default); }

// Changes only the family and size of each style the lexer describes, keeping each style's weight
// and slant; styles with no description are skipped.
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

// Only insertions and deletions count; other modification notifications, such as style changes,
// return at once.
void SourceEditor::onModified(int position, int type, const char *, int, int linesAdded) {
    if (!(type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)))
        return;
    const int first =
        static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    // Inserted text spans its first line and every line it added; deleted text leaves
    // only the line it was cut out of.
    const int last = (type & SC_MOD_INSERTTEXT) ? first + std::max(0, linesAdded) : first;
    const int count = componentLineCount();
    m_changedSincePainting.note(first, last, count);
    emit linesReplaced(first, last, count);
    emit changed();
}

// Reports every line, 0 to count - 1, as replaced; it runs when a NotificationPause ends after
// edits were made with the per-edit notifications off.
void SourceEditor::announceBulkChange() {
    const int count = componentLineCount();
    m_changedSincePainting.note(0, count - 1, count);
    emit linesReplaced(0, count - 1, count);
    emit changed();
}

// The component counts one line even in an empty text, whereas lineCount reports 0 for it.
int SourceEditor::componentLineCount() const {
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

int SourceEditor::lineCount() const {
    if (SendScintilla(SCI_GETLENGTH) == 0)
        return 0;
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

long SourceEditor::positionOfLine(int line) const {
    return SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

// Decodes the line's UTF-8 bytes without its line end; an index out of range gives an empty
// string.
QString SourceEditor::lineText(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    const long start = positionOfLine(index);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(index));
    const char *bytes = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QString::fromUtf8(bytes, end - start);
}

// For example, "a\r\nb\rc\n" gives "a", "b", "c" and a final empty line, while an empty text gives
// no lines at all.
QStringList SourceEditor::allLines() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length == 0)
        return {};
    const char *bytes = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const QString text = QString::fromUtf8(bytes, length);
    // The component ends a line at CR LF, a lone CR and a lone LF alike; so do the
    // lines counted here, and a break at the very end leaves an empty last line.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start));
    return lines;
}

void SourceEditor::addLine(const QString &line) { addLines({line}); }

void SourceEditor::addLines(const QStringList &lines) {
    if (lines.isEmpty())
        return;
    // A newline goes in front only when the text is not empty, so the first added line fills the
    // empty first line instead of following a blank one.
    QString text = (lineCount() > 0 ? QStringLiteral("\n") : QString()) + lines.join(u'\n');
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void SourceEditor::clearAll() { SendScintilla(SCI_CLEARALL); }

QString SourceEditor::selText() const {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    // An empty selection returns at once, without reading a zero-length range.
    if (end <= start)
        return {};
    const char *bytes = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QString::fromUtf8(bytes, end - start);
}

// Replaces the selection as a single undo step and leaves the caret after the inserted text; with
// no selection, the text is inserted at the caret.
void SourceEditor::setSelText(const QString &text) {
    const QByteArray bytes = toEditorBreaks(text).toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_TARGETFROMSELECTION);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    const long end = SendScintilla(SCI_GETTARGETEND);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(end));
    SendScintilla(SCI_ENDUNDOACTION);
}

// Counts characters, not bytes, between the two ends of the selection.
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
    // Out-of-range numbers and lines are ignored, and any line already holding this bookmark is
    // cleared first, so each number marks one line.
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

// caretY and caretX are 1-based, converted from the component's 0-based line and index.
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

// Each distinct background colour gets its own marker, defined on first use and reused afterwards;
// markers 10 to 24 allow 15 colours, and a sixteenth colour returns -1.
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

// Takes a 1-based line. The background marker is added only when one is available, and the text
// colour covers the line's text but not its break, so an empty line gets no indicator.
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

// Removes whatever colours the component holds for the 0-based line, including
// markers that joined it from deleted lines.
void SourceEditor::unpaintLine(int line) {
    if (line < 0 || line >= componentLineCount())
        return;
    const auto at = static_cast<unsigned long>(line);
    for (int i = 0; i < m_backgroundMarkers.size(); ++i) {
        const int marker = kFirstColourMarker + i;
        // The loop repeats because a line can carry the same marker several times after lines
        // merged, and each delete removes only one.
        while (SendScintilla(SCI_MARKERGET, at) & (1L << marker))
            SendScintilla(SCI_MARKERDELETE, at, long(marker));
    }
    const long start = positionOfLine(line);
    // Clearing runs to the start of the next line, so it covers the line break too; the last line
    // clears to the end of the text.
    const long end =
        line + 1 < componentLineCount() ? positionOfLine(line + 1) : SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_SETINDICATORCURRENT, kTextColourIndicator);
    if (end > start)
        SendScintilla(SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(start), end - start);
}

// Markers travel with their lines inside the component, and the lines an edit
// touched may carry colours that merged or split. Painted lines before and after the
// edited stretch are renumbered as the component moved them; the stretch itself is
// cleared and reported as [*firstChanged, *endChanged) (0-based), to be painted anew.
void SourceEditor::catchUpPaintedLines(int *firstChanged, int *endChanged) {
    *firstChanged = *endChanged = 0;
    if (!m_changedSincePainting.any())
        return;
    const int count = componentLineCount();
    const ChangedLines::Region region = m_changedSincePainting.region(m_paintedLineCount, count);
    const int shift = region.newEnd - region.oldEnd;
    m_changedSincePainting.reset();
    m_paintedLineCount = count;

    // The stretch is at least the line the edit happened in, even in an empty text.
    const int end = std::min(std::max(region.newEnd, region.head + 1), count);
    // m_painted holds 1-based lines, hence the + 1 on each 0-based bound used for searching.
    const auto byLine = [](const PaintedLine &painted, int line1) { return painted.line1 < line1; };
    const auto first =
        std::lower_bound(m_painted.begin(), m_painted.end(), region.head + 1, byLine);
    const auto after = std::lower_bound(first, m_painted.end(), region.oldEnd + 1, byLine);
    for (auto it = after; it != m_painted.end(); ++it)
        it->line1 += shift;
    // Renumbered lines start at newEnd + 1; anything in [head, end) is cleared below.
    const auto kept = std::lower_bound(after, m_painted.end(), end + 1, byLine);
    m_painted.erase(first, kept);
    for (int line = region.head; line < end; ++line)
        unpaintLine(line);
    *firstChanged = region.head;
    *endChanged = end;
}

void SourceEditor::setLineColours(const QHash<int, LineColours> &colours) {
    // A hash shared with the stored one is the same map handed in again, so the wanted colours did
    // not change.
    const bool sameMap = colours.isSharedWith(m_lineColours);
    if (sameMap && !m_changedSincePainting.any())
        return;
    // Measured before catchUpPaintedLines, because that call updates m_paintedLineCount.
    const int lineShift = componentLineCount() - m_paintedLineCount;
    int firstChanged = 0, endChanged = 0;
    catchUpPaintedLines(&firstChanged, &endChanged);
    const int lines = lineCount();

    if (sameMap && lineShift == 0) {
        // Nothing moved and nothing new was asked for: only the edited lines need
        // their colours back.
        const auto at = std::lower_bound(
            m_painted.begin(), m_painted.end(), firstChanged + 1,
            [](const PaintedLine &painted, int line1) { return painted.line1 < line1; });
        std::vector<PaintedLine> repainted;
        for (int line = firstChanged; line < endChanged && line < lines; ++line) {
            const auto wanted = colours.constFind(line + 1);
            if (wanted != colours.cend()) {
                paintLine(line + 1, *wanted);
                repainted.push_back({line + 1, *wanted});
            }
        }
        // Inserting at the place where the catch-up erased the stretch keeps m_painted sorted.
        m_painted.insert(at, repainted.begin(), repainted.end());
    } else {
        // Otherwise the whole wanted map is compared with what is painted; keys outside 1..lines
        // are ignored.
        std::vector<PaintedLine> wanted;
        wanted.reserve(colours.size());
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            if (it.key() >= 1 && it.key() <= lines)
                wanted.push_back({it.key(), it.value()});
        }
        std::sort(wanted.begin(), wanted.end(),
                  [](const PaintedLine &a, const PaintedLine &b) { return a.line1 < b.line1; });
        // Walk both lists in line order: clear what is no longer wanted as painted,
        // paint what is new or different.
        auto had = m_painted.cbegin();
        for (const PaintedLine &want : wanted) {
            // Painted lines passed over here are no longer wanted and are cleared.
            for (; had != m_painted.cend() && had->line1 < want.line1; ++had)
                unpaintLine(had->line1 - 1);
            const bool same = had != m_painted.cend() && had->line1 == want.line1;
            if (same && had->colours == want.colours) {
                ++had;
                continue;
            }
            if (same) {
                unpaintLine(had->line1 - 1);
                ++had;
            }
            paintLine(want.line1, want.colours);
        }
        for (; had != m_painted.cend(); ++had)
            unpaintLine(had->line1 - 1);
        // m_painted now lists exactly the wanted lines, in ascending order.
        m_painted = std::move(wanted);
    }
    // Keeping the map lets the next call recognise it through isSharedWith.
    m_lineColours = colours;
}

// Reads back what the component shows on a 1-based line. It returns nullopt when the line carries
// no colour and an empty LineColours when its colouring is mixed; otherwise it returns the text
// and background found, each left invalid if absent.
std::optional<LineColours> SourceEditor::paintedColours(int line1) const {
    const int line = line1 - 1;
    if (line < 0 || line >= lineCount())
        return std::nullopt;
    const long markers = SendScintilla(SCI_MARKERGET, static_cast<unsigned long>(line));
    std::optional<QColor> background;
    for (int i = 0; i < m_backgroundMarkers.size(); ++i) {
        if (markers & (1L << (kFirstColourMarker + i))) {
            if (background) // two colour markers on one line: not a state we paint
                return LineColours{};
            background = m_backgroundMarkers[i];
        }
    }
    const long start = positionOfLine(line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    std::optional<QColor> text;
    if (end > start) {
        const auto at = static_cast<unsigned long>(start);
        const long value = SendScintilla(SCI_INDICATORVALUEAT, kTextColourIndicator, at);
        // covered is the end of the indicator run that contains the line's start; a run that ends
        // inside the line means the colour stops partway through it.
        const long covered = SendScintilla(SCI_INDICATOREND, kTextColourIndicator, at);
        // (The component answers 0 when the indicator is nowhere in the text.)
        if (covered > start && covered < end) // only part of the line in the text colour
            return LineColours{};
        // Unpacks the value in the byte order colourValue used; a zero value means the line's
        // start has no text colour.
        if (value != 0)
            text = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    if (!background && !text)
        return std::nullopt;
    return LineColours{text.value_or(QColor()), background.value_or(QColor())};
}
