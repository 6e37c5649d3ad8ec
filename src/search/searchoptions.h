#pragma once

#include <QFlags>
#include <QString>

// The options of one search-and-replace call on the editor, one bit each.
enum SearchOption : quint8 {
    ssoMatchCase = 0x01,
    ssoWholeWord = 0x02,
    ssoBackwards = 0x04,
    ssoEntireScope = 0x08, // without it the search starts at the caret
    ssoSelectedOnly = 0x10,
    ssoReplace = 0x20,
    ssoReplaceAll = 0x40,
    ssoPrompt = 0x80,
};
Q_DECLARE_FLAGS(SearchOptions, SearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(SearchOptions)

// What to do with one occurrence while a prompting replacement runs.
enum ReplaceAction { raCancel, raSkip, raReplace, raReplaceAll };

// The options last confirmed in a search or replace dialog. Kept for the whole run so
// that Find next and Find previous repeat the last search without a dialog.
struct SearchOptionState {
    bool LastSearchBackwards = false;
    bool LastSearchCaseSensitive = false;
    bool LastSearchFromCaret = false;
    bool LastSearchSelectionOnly = false;
    bool LastSearchWholeWords = false;
    bool LastSearchRegularExpression = false;
    QString LastSearchText;
    QString LastReplaceText;
};

// What a search or replace dialog shows and what the user confirmed in it.
struct SearchDialogValues {
    bool backwards = false;
    bool caseSensitive = false;
    bool fromCaret = false;
    bool selectionOnly = false;
    bool wholeWords = false;
    bool regularExpression = false;
    QString searchText;
    QString replaceText; // only the replace dialog has it
};

// The search state of the program: the options and whether the next run starts at
// the caret. The first run after a dialog follows the dialog's "from caret" box;
// every Find next or Find previous after it starts at the caret.
struct SearchSession {
    SearchOptionState state;
    bool fSearchFromCaret = false;

    // The values a dialog opens with.
    SearchDialogValues seed() const;

    // Takes over a confirmed dialog. The search dialog leaves the replacement alone.
    // Returns whether there is anything to search for.
    bool confirm(const SearchDialogValues &values, bool replaceMode);

    // After the run a dialog started: later runs continue from the caret.
    void dialogRunFinished() { fSearchFromCaret = true; }

    // The editor options of one run. The direction is the caller's: Find next always
    // searches forward and Find previous backward, whatever the dialog showed last.
    SearchOptions runOptions(bool replaceMode, bool backwards) const;
};
