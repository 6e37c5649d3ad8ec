#pragma once

#include "search/textsearchdialog.h"

// "Replace text": the search dialog with a replacement text and its own history. Its
// search list is written to both the search dialog's history and its own.
class TextReplaceDialog : public TextSearchDialog {
    Q_OBJECT
public:
    TextReplaceDialog(QWidget *parent, searchhistory::Store history);

    QString replaceText() const;
    void setReplaceText(const QString &text);

    SearchDialogValues values() const override;
    void setValues(const SearchDialogValues &values) override;

    QLabel *Label2 = nullptr;
    QComboBox *cbReplaceText = nullptr;

protected:
    void FormCreate();
    void FormCloseQuery(bool confirmed) override;
};
