#pragma once

#include <QColor>
#include <QFont>

class SourceEditor;

// The editor's adjustable settings, copied out of the editor for the settings dialog
// and back after the user confirms. They last for the current run only.
struct EditorOptions {
    QFont font;
    int tabWidth = 8;
    bool lineNumbers = true;
    bool bookmarkMargin = true;
    bool autoIndent = true;
    bool tabsInsertTabs = true;
    bool highlightCurrentLine = true;
    QColor currentLineColour;
    bool showWhitespace = false;
    bool showLineEnds = false;
    bool indentationGuides = false;
    bool braceMatching = false;
    int caretWidth = 1;

    void Assign(const SourceEditor &editor);
    void AssignTo(SourceEditor &editor) const;
};
