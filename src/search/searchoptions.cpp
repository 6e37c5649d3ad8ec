/*
 * Copies the option set between the session and a dialog's values, and turns the session into
 * editor flags for one run.
 */
#include "searchoptions.h"

SearchDialogValues SearchSession::seed() const {
    SearchDialogValues v;
    v.backwards = state.LastSearchBackwards;
    v.caseSensitive = state.LastSearchCaseSensitive;
    v.fromCaret = state.LastSearchFromCaret;
    v.selectionOnly = state.LastSearchSelectionOnly;
    v.wholeWords = state.LastSearchWholeWords;
    v.regularExpression = state.LastSearchRegularExpression;
    v.searchText = state.LastSearchText;
    v.replaceText = state.LastReplaceText;
    return v;
}

bool SearchSession::confirm(const SearchDialogValues &values, bool replaceMode) {
    state.LastSearchBackwards = values.backwards;
    state.LastSearchCaseSensitive = values.caseSensitive;
    state.LastSearchFromCaret = values.fromCaret;
    state.LastSearchSelectionOnly = values.selectionOnly;
    state.LastSearchWholeWords = values.wholeWords;
    state.LastSearchRegularExpression = values.regularExpression;
    state.LastSearchText = values.searchText;
    if (replaceMode)
        state.LastReplaceText = values.replaceText;
    // The next run follows the dialog's "from caret" box again, even after earlier runs have set
    // fSearchFromCaret.
    fSearchFromCaret = state.LastSearchFromCaret;
    // The search text is stored even when empty; only the return value keeps the caller from
    // running with it.
    return !state.LastSearchText.isEmpty();
}

SearchOptions SearchSession::runOptions(bool replaceMode, bool backwards) const {
    SearchOptions options;
    // A replacement always walks through all occurrences in scope and prompts, so each occurrence
    // is asked about until the user answers "Yes to all".
    if (replaceMode)
        options |= ssoReplace | ssoReplaceAll | ssoPrompt;
    if (backwards)
        options |= ssoBackwards;
    if (state.LastSearchCaseSensitive)
        options |= ssoMatchCase;
    // The regular-expression choice is not a flag here; RunSearch passes it to the editor search
    // as its engine.
    if (!fSearchFromCaret)
        options |= ssoEntireScope;
    if (state.LastSearchSelectionOnly)
        options |= ssoSelectedOnly;
    if (state.LastSearchWholeWords)
        options |= ssoWholeWord;
    return options;
}
