#pragma once

#include "search/searchoptions.h"

#include <QString>

#include <functional>

class SourceEditor;

// The editor's search-and-replace operation: finds the search text in the source
// editor with the given options and, in replace mode, replaces occurrences, asking
// about each one through the replace-text handler until the user says "Yes to all".
//
// Scope: the selection with ssoSelectedOnly (ignored when nothing is selected),
// otherwise the whole text; without ssoEntireScope a forward search runs from the
// caret to the end of the scope and a backward one from its start to the caret (from
// the end and the start of the selection when there is one).
//
// A replacement run is one undo step. The editor's change notifications are held back
// while it edits (each one costs time in proportion to its position in the text),
// and the text-changed handler runs once afterwards instead.
class EditorSearch {
public:
    enum class Engine { Plain, RegularExpression };

    using ReplaceTextHandler = std::function<ReplaceAction(
        const QString &search, const QString &replace, int line, int column)>;

    explicit EditorSearch(SourceEditor *editor) : m_editor(editor) {}

    Engine engine() const { return m_engine; }
    void setEngine(Engine engine) { m_engine = engine; }

    // Asked with the occurrence selected and scrolled into view; `line` and `column`
    // are 1-based. Without a handler every occurrence is replaced.
    void setOnReplaceText(ReplaceTextHandler handler) { m_onReplaceText = std::move(handler); }

    // Returns the number of occurrences found: skipped ones count, and after a cancel
    // the count includes the cancelled occurrence. An empty search text finds nothing.
    // Throws UserError for an invalid regular expression.
    int searchReplace(const QString &search, const QString &replace, SearchOptions options);

private:
    SourceEditor *m_editor;
    Engine m_engine = Engine::Plain;
    ReplaceTextHandler m_onReplaceText;
};
