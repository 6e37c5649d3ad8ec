#pragma once

#include "document/changedlines.h"
#include "document/linecolours.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QKeySequence>
#include <QStringList>

#include <optional>
#include <vector>

// The source editor: QScintilla set up for dialog pages, offering the program the
// line-oriented contract it works with. Lines are 0-based as a list; caret
// coordinates are 1-based. Positions from callers are checked here, because the
// component aborts the process on a position outside the text.
class SourceEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit SourceEditor(QWidget *parent = nullptr);

    // The text as lines without line ends. An empty text has no lines.
    int lineCount() const;
    QString lineText(int index) const;
    QStringList allLines() const;
    void addLine(const QString &line);
    void addLines(const QStringList &lines);
    void clearAll();
    // After a document is loaded: nothing before it can be undone.
    void forgetUndo() { SendScintilla(SCI_EMPTYUNDOBUFFER); }

    // The selection; setting it replaces the selection (or inserts at the caret) as
    // one undoable step, a CR breaks the line and the caret ends behind the text.
    QString selText() const;
    void setSelText(const QString &text);
    int selLength() const;
    bool selAvail() const { return selLength() > 0; }

    bool modified() const { return isModified(); }
    bool canPaste() const;

    // Bookmarks 0 to 9, each on at most one line.
    void setBookMark(int number, int line);
    int bookMarkLine(int number) const; // -1 when not set
    void clearBookMark(int number);

    int caretY() const; // 1-based line
    int caretX() const; // 1-based column
    void setCaretXY(int x, int y);

    // Lines painted in their own colours over the highlighting (1-based line
    // numbers). Lines not in the map get the editor's own colours again. Only lines
    // whose colours differ from the last call, or whose text changed since, are
    // touched; passing the very map of the last call again costs next to nothing.
    void setLineColours(const QHash<int, LineColours> &colours);
    const QHash<int, LineColours> &lineColours() const { return m_lineColours; }
    // The colours the component actually paints line `line1` (1-based) in, read back
    // from it; nothing for a line in the editor's own colours.
    std::optional<LineColours> paintedColours(int line1) const;

    // The text font: every highlighting style takes its family and size, keeping its
    // own weight, slant and underline.
    QFont editorFont() const;
    void setEditorFont(const QFont &font);
    QColor caretLineColour() const { return m_caretLineColour; }
    void setCaretLineColour(const QColor &colour);

    // After edits made with the component's notifications held back: every line may
    // have changed, and the listeners hear it once.
    void announceBulkChange();

    // Keys that belong to the window's commands even while the editor has the focus
    // (Enter runs "Next line (return)" rather than the editor's own line break).
    void setReservedShortcuts(const QList<QKeySequence> &keys) { m_reservedKeys = keys; }

protected:
    bool event(QEvent *event) override;

signals:
    // Before `changed`, for every change of the text: lines `first` to `last`
    // (0-based, of the text as it is now) may differ from before; the component now
    // counts `lineCount` lines (1 for an empty text).
    void linesReplaced(int first, int last, int lineCount);
    // After every change of the text, typed or programmatic.
    void changed();

private:
    void applyEditorSettings();
    void onModified(int position, int type, const char *text, int length, int linesAdded);
    int backgroundMarker(const QColor &colour);
    void paintLine(int line1, const LineColours &colours);
    void unpaintLine(int line);
    void catchUpPaintedLines(int *firstChanged, int *endChanged);
    long positionOfLine(int line) const;
    int componentLineCount() const;

    QList<QKeySequence> m_reservedKeys;
    QColor m_caretLineColour;
    struct PaintedLine {
        int line1;
        LineColours colours;
    };
    QHash<int, LineColours> m_lineColours; // as last asked for
    std::vector<PaintedLine> m_painted;    // by line, as the text was at the last call
    int m_paintedLineCount = 1;            // component lines at the last call
    ChangedLines m_changedSincePainting;
    QList<QColor> m_backgroundMarkers; // marker kFirstColourMarker + i has colour i
};
