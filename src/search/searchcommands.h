#pragma once

#include "search/editorsearch.h"
#include "search/searchhistory.h"
#include "search/searchoptions.h"

#include <functional>
#include <memory>

class ConfirmReplaceDialog;
class QWidget;
class SourceEditor;

// Find, Find next, Find previous and Replace on the main window's editor. The options
// confirmed in a dialog are kept for the rest of the run, so Find next and Find
// previous repeat the last search without a dialog.
class SearchCommands {
public:
    SearchCommands(QWidget *window, SourceEditor *editor);
    ~SearchCommands();

    void actSearchExecute() { OpenSearchDialog(false); }
    void actSearchNextExecute() { RunSearch(false, false); }
    void actSearchPrevExecute() { RunSearch(false, true); }
    void actSearchReplaceExecute() { OpenSearchDialog(true); }

    // Shows the search or the replace dialog and runs the search it confirms.
    void OpenSearchDialog(bool replaceMode);
    // One pass over the editor with the stored options.
    void RunSearch(bool replaceMode, bool backwards);
    // Asks about one occurrence (1-based line and column) of a replacement run.
    ReplaceAction SynEdit1ReplaceText(const QString &ASearch, const QString &AReplace, int Line,
                                      int Column);

    SearchSession &session() { return m_session; }
    const EditorSearch &editorSearch() const { return m_search; }
    // The confirmation dialog of the run in progress, if it has asked yet.
    ConfirmReplaceDialog *confirmReplaceDialog() const { return m_confirm.get(); }

    const searchhistory::Store &historyStore() const { return m_history; }
    void setHistoryStore(searchhistory::Store store) { m_history = std::move(store); }

private:
    void reportHistoryError(const QString &error);

    QWidget *m_window;
    SourceEditor *m_editor;
    EditorSearch m_search;
    SearchSession m_session;
    searchhistory::Store m_history;
    std::unique_ptr<ConfirmReplaceDialog> m_confirm;
    bool m_historyErrorShown = false;
};
