#pragma once

#include "search/searchhistory.h"
#include "search/searchoptions.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Search Text": the search text with its history and the search options. Made for
// one command and destroyed after it; it places itself near the bottom-right corner
// of its parent window. Its history is written back whenever it closes, and a text
// confirmed with OK moves to the top of it.
class TextSearchDialog : public QDialog {
    Q_OBJECT
public:
    TextSearchDialog(QWidget *parent, searchhistory::Store history);

    QString searchText() const;
    void setSearchText(const QString &text);
    bool searchBackwards() const;
    void setSearchBackwards(bool backwards);
    bool searchCaseSensitive() const;
    void setSearchCaseSensitive(bool value);
    bool searchFromCursor() const;
    void setSearchFromCursor(bool value);
    bool searchInSelectionOnly() const;
    void setSearchInSelectionOnly(bool value);
    bool searchWholeWords() const;
    void setSearchWholeWords(bool value);
    bool searchRegularExpression() const;
    void setSearchRegularExpression(bool value);

    // All of the above at once; the replace dialog adds its replacement text.
    virtual SearchDialogValues values() const;
    virtual void setValues(const SearchDialogValues &values);

    // Why a history file could not be written when the dialog closed, if it could not.
    const QString &historyError() const { return m_historyError; }

    // The controls, for the tests that drive the dialog.
    QLabel *Label1 = nullptr;
    QComboBox *cbSearchText = nullptr;
    QGroupBox *gbSearchOptions = nullptr;
    QCheckBox *cbSearchCaseSensitive = nullptr;
    QCheckBox *cbSearchWholeWords = nullptr;
    QCheckBox *cbSearchFromCursor = nullptr;
    QCheckBox *cbSearchSelectedOnly = nullptr;
    QCheckBox *cbRegularExpression = nullptr;
    QGroupBox *rgSearchDirection = nullptr;
    QRadioButton *rbForward = nullptr;
    QRadioButton *rbBackward = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    enum class Kind { Search, Replace };
    // Builds the controls only; the caller finishes with setDesignedSize and FormCreate.
    TextSearchDialog(QWidget *parent, searchhistory::Store history, Kind kind);

    void done(int result) override;
    void FormCreate();
    virtual void FormCloseQuery(bool confirmed);

    static QComboBox *createHistoryCombo(QWidget *parent);
    // Moves a confirmed, non-empty text to the top of the combo's list.
    static void rememberText(QComboBox *combo);
    static QStringList entries(const QComboBox *combo);
    static void setEntries(QComboBox *combo, const QStringList &entries);
    void saveHistory(const QString &fileName, const QComboBox *combo);
    void setDesignedSize(QSize clientSize);

    QGridLayout *m_textRows = nullptr; // label and combo of each text, one row each
    searchhistory::Store m_history;

private:
    QButtonGroup *m_direction = nullptr;
    QString m_historyError;
};
