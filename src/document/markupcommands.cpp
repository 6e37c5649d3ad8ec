/*
 * Implements each command as a direct call on the SourceEditor. Where a command changes the text,
 * or may change it, PreviewRebuilder::setDirty follows the call; Center3Click, Selectall1Click and
 * Wordwrap1Click leave the preview alone.
 */
#include "markupcommands.h"

#include "app/timerhold.h"
#include "document/colourcode.h"
#include "document/notificationpause.h"
#include "document/sourceeditor.h"
#include "preview/previewrebuilder.h"

// The timer reference comes from the preview rebuilder once, here, so that timer must outlive
// these commands.
MarkupCommands::MarkupCommands(SourceEditor *editor, PreviewRebuilder *preview)
    : m_editor(editor), m_preview(preview), m_timer(preview->timer()) {}

// Wraps the selection in center tags; with no selection, the empty pair is inserted at the caret.
void MarkupCommands::Center3Click() {
    m_editor->setSelText(QStringLiteral("<center>") + m_editor->selText() +
                         QStringLiteral("</center>"));
}

// The inserted markup comes from colourcode::insertion, which is given the selected text and the
// colour.
void MarkupCommands::JvOfficeColorButton1Click(const QColor &colour) {
    m_editor->setSelText(colourcode::insertion(m_editor->selText(), colour));
    m_preview->setDirty();
}

void MarkupCommands::Undo1Click() {
    if (m_editor->isUndoAvailable()) {
        // When the pause goes out of scope after the undo, it restores the event mask and
        // announces one bulk change for the whole text.
        NotificationPause pause(m_editor);
        m_editor->undo();
        pause.markEdited();
    }
    m_preview->setDirty();
}

void MarkupCommands::Redo1Click() {
    if (m_editor->isRedoAvailable()) {
        NotificationPause pause(m_editor);
        m_editor->redo();
        pause.markEdited();
    }
    m_preview->setDirty();
}

void MarkupCommands::Cut1Click() {
    m_editor->cut();
    m_preview->setDirty();
}

void MarkupCommands::Copy1Click() {
    m_editor->copy();
    m_preview->setDirty();
}

void MarkupCommands::Paste1Click() {
    // With the timer off the change handler stays out: the title and the tracking
    // follow at the next change or rebuild.
    TimerHold hold(m_timer);
    m_editor->paste();
    m_preview->setDirty();
}

void MarkupCommands::Delete1Click() {
    // Only a non-empty selection is deleted; with nothing selected, the character at the caret
    // stays.
    if (m_editor->selAvail())
        m_editor->setSelText(QString());
    m_preview->setDirty();
}

void MarkupCommands::Selectall1Click() {
    m_editor->selectAll();
}

void MarkupCommands::Wordwrap1Click(bool checked) {
    m_editor->setWrapMode(checked ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}
