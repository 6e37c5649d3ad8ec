/*
 * Connects the menu commands to the search dialogs, the stored SearchSession and EditorSearch. A
 * dialog opens with the session's values and confirms back into it. RunSearch turns the session
 * into options for one pass and reports when nothing was found. During a replacement, the handler
 * places a confirmation dialog beside each occurrence. That dialog is created at its first
 * question and destroyed when the run ends, and a history error is reported at most once for the
 * lifetime of this object.
 */
#include "searchcommands.h"

#include "app/userprompts.h"
#include "document/sourceeditor.h"
#include "search/confirmreplacedialog.h"
#include "search/textreplacedialog.h"

#include <QApplication>

SearchCommands::SearchCommands(QWidget *window, SourceEditor *editor)
    : m_window(window), m_editor(editor), m_search(editor),
      m_history(searchhistory::Store::standard()) {
    // The handler captures this; m_search is a member, so it cannot outlive the object it calls
    // into.
    m_search.setOnReplaceText(
        [this](const QString &search, const QString &replace, int line, int column) {
            return SynEdit1ReplaceText(search, replace, line, column);
        });
}

SearchCommands::~SearchCommands() = default;

void SearchCommands::OpenSearchDialog(bool replaceMode) {
    std::unique_ptr<TextSearchDialog> dialog;
    if (replaceMode)
        dialog = std::make_unique<TextReplaceDialog>(m_window, m_history);
    else
        dialog = std::make_unique<TextSearchDialog>(m_window, m_history);
    // The history error is reported even when the dialog was cancelled. The search runs only when
    // the confirmed search text is not empty.
    dialog->setValues(m_session.seed());
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    reportHistoryError(dialog->historyError());
    if (!confirmed)
        return;
    if (m_session.confirm(dialog->values(), replaceMode)) {
        // The session's direction is read only after confirm has stored the dialog's value.
        RunSearch(replaceMode, m_session.state.LastSearchBackwards);
        // This is reached only when RunSearch returns normally. After that, later Find next and
        // Find previous start at the caret.
        m_session.dialogRunFinished();
    }
}

void SearchCommands::RunSearch(bool replaceMode, bool backwards) {
    const SearchOptions options = m_session.runOptions(replaceMode, backwards);
    m_search.setEngine(m_session.state.LastSearchRegularExpression
                           ? EditorSearch::Engine::RegularExpression
                           : EditorSearch::Engine::Plain);
    // The confirmation dialog lives for one run, however the run ends.
    struct EndOfRun {
        std::unique_ptr<ConfirmReplaceDialog> &dialog;
        ~EndOfRun() { dialog.reset(); }
    } endOfRun{m_confirm};

    const int found = m_search.searchReplace(m_session.state.LastSearchText,
                                             m_session.state.LastReplaceText, options);
    if (found != 0)
        return;
    QApplication::beep();
    UserPrompts::instance().message(m_window, UserPrompts::Icon::Information,
                                    QStringLiteral("Scrollwright"),
                                    QStringLiteral("Finished searching through document."));
    // When nothing was found, any selection collapses to the end of the search direction: its
    // start backwards, its end forwards.
    const long start = m_editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long end = m_editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    const long caret = options.testFlag(ssoBackwards) ? start : end;
    m_editor->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION,
                            static_cast<unsigned long>(caret));
}

ReplaceAction SearchCommands::SynEdit1ReplaceText(const QString &ASearch, const QString &AReplace,
                                                  int Line, int Column) {
    // Identical search and replace texts are skipped without asking. Because runOptions always
    // adds ssoReplaceAll in replace mode, the run goes on to the next occurrence and counts each
    // one, but replaces none.
    if (ASearch == AReplace)
        return raSkip;

    const auto line = static_cast<unsigned long>(Line - 1);
    const long lineStart = m_editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    // The column counts characters, so SCI_POSITIONRELATIVE steps Column - 1 characters from the
    // line start to get back the byte position.
    const long position =
        m_editor->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE,
                                static_cast<unsigned long>(lineStart), long(Column - 1));
    const QPoint cell(
        int(m_editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, position)),
        int(m_editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, position)));
    const QPoint topLeft = m_editor->viewport()->mapToGlobal(cell);
    // y2 is the bottom of the occurrence's line: the cell's top plus the height of that line.
    const int y2 = topLeft.y() + int(m_editor->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, line));

    const QPoint areaTopLeft = m_window->mapToGlobal(QPoint(0, 0));
    const QPoint areaBottomRight =
        m_window->mapToGlobal(QPoint(m_window->width(), m_window->height()));
    const dialogplacement::Edges area{areaTopLeft.x(), areaTopLeft.y(), areaBottomRight.x(),
                                      areaBottomRight.y()};

    // Created at the first question of a run and reused for the rest of it.
    if (!m_confirm)
        m_confirm = std::make_unique<ConfirmReplaceDialog>(m_window);
    m_confirm->PrepareShow(area, topLeft.x(), topLeft.y(), y2, ASearch);
    return UserPrompts::instance().confirmReplace(*m_confirm);
}

void SearchCommands::reportHistoryError(const QString &error) {
    // Once a run is enough: the dialogs work on without their history.
    if (error.isEmpty() || m_historyErrorShown)
        return;
    m_historyErrorShown = true;
    UserPrompts::instance().message(
        m_window, UserPrompts::Icon::Warning, QStringLiteral("Scrollwright"),
        QStringLiteral("The search history could not be saved: %1").arg(error));
}
