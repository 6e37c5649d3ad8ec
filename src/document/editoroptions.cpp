/*
 * Copies the settings between this struct and a SourceEditor: Assign reads each one from the
 * editor and AssignTo writes it back. A margin counts as shown when its width is above zero.
 * Settings with no QScintilla getter are read through raw Scintilla messages.
 */
#include "editoroptions.h"

#include "document/sourceeditor.h"

void EditorOptions::Assign(const SourceEditor &editor) {
    font = editor.editorFont();
    tabWidth = editor.tabWidth();
    lineNumbers = editor.marginWidth(0) > 0;
    bookmarkMargin = editor.marginWidth(1) > 0;
    autoIndent = editor.autoIndent();
    tabsInsertTabs = editor.indentationsUseTabs();
    highlightCurrentLine = editor.SendScintilla(QsciScintilla::SCI_GETCARETLINEVISIBLE) != 0;
    currentLineColour = editor.caretLineColour();
    showWhitespace = editor.whitespaceVisibility() != QsciScintilla::WsInvisible;
    showLineEnds = editor.eolVisibility();
    indentationGuides = editor.indentationGuides();
    braceMatching = editor.braceMatching() != QsciScintilla::NoBraceMatch;
    caretWidth = int(editor.SendScintilla(QsciScintilla::SCI_GETCARETWIDTH));
}

void EditorOptions::AssignTo(SourceEditor &editor) const {
    editor.setEditorFont(font);
    editor.setTabWidth(tabWidth);
    // Margin 0 is sized to fit six digits; the explicit zero below hides it when line numbers are
    // off.
    editor.setMarginWidth(0, lineNumbers ? QStringLiteral("000000") : QString());
    if (!lineNumbers)
        editor.setMarginWidth(0, 0);
    // The bookmark margin is 12 pixels when shown; any other non-zero width also reads back as
    // shown in Assign.
    editor.setMarginWidth(1, bookmarkMargin ? 12 : 0);
    editor.setAutoIndent(autoIndent);
    editor.setIndentationsUseTabs(tabsInsertTabs);
    editor.setCaretLineVisible(highlightCurrentLine);
    editor.setCaretLineColour(currentLineColour);
    editor.setWhitespaceVisibility(showWhitespace ? QsciScintilla::WsVisible
                                                  : QsciScintilla::WsInvisible);
    editor.setEolVisibility(showLineEnds);
    editor.setIndentationGuides(indentationGuides);
    // Turning matching on always picks sloppy matching, whatever mode the editor had before.
    editor.setBraceMatching(braceMatching ? QsciScintilla::SloppyBraceMatch
                                          : QsciScintilla::NoBraceMatch);
    editor.setCaretWidth(caretWidth);
}
