#pragma once

#include "document/sourceeditor.h"

// Holds back the editor's modification notifications for its lifetime. Each one costs
// time in proportion to its position in the text, so edits made by the thousand (a
// replace-all, or undoing one) run under a pause; when the text was edited meanwhile
// (`markEdited`), the editor's listeners catch up once at its end.
class NotificationPause {
public:
    explicit NotificationPause(SourceEditor *editor)
        : m_editor(editor), m_mask(editor->SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK)) {
        m_editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, 0UL);
    }
    ~NotificationPause() {
        m_editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK,
                                static_cast<unsigned long>(m_mask));
        if (m_edited)
            m_editor->announceBulkChange();
    }
    void markEdited() { m_edited = true; }
    NotificationPause(const NotificationPause &) = delete;
    NotificationPause &operator=(const NotificationPause &) = delete;

private:
    SourceEditor *m_editor;
    long m_mask;
    bool m_edited = false;
};
