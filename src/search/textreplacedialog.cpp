/*
 * Extends the search dialog with a second history row for the replacement text. The delegating
 * base constructor builds the shared controls, and this constructor adds row 1 of the grid and
 * runs FormCreate. Closing saves both lists to the replace dialog's own files after the base class
 * has saved its search list.
 */
#include "textreplacedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TextReplaceDialog::TextReplaceDialog(QWidget *parent, searchhistory::Store history)
    : TextSearchDialog(parent, std::move(history), Kind::Replace) {
    setWindowTitle(QStringLiteral("Replace text"));
    Label2 = new QLabel(QStringLiteral("&Replace with:"), this);
    cbReplaceText = createHistoryCombo(this);
    Label2->setBuddy(cbReplaceText);
    m_textRows->addWidget(Label2, 1, 0);
    m_textRows->addWidget(cbReplaceText, 1, 1);
    setTabOrder(cbSearchText, cbReplaceText);
    setTabOrder(cbReplaceText, cbSearchCaseSensitive);
    setDesignedSize(QSize(332, 210));
    FormCreate();
}

void TextReplaceDialog::FormCreate() {
    TextSearchDialog::FormCreate();
    // The replace dialog's own lists, when its search list can be read at all.
    const std::optional<QStringList> searches = m_history.load(searchhistory::kReplaceSearchFile);
    // When the replace dialog's search list cannot be read, the list loaded by the base FormCreate
    // stays and the replacement list is not loaded either.
    if (!searches)
        return;
    setEntries(cbSearchText, *searches);
    if (const std::optional<QStringList> replacements =
            m_history.load(searchhistory::kReplaceTextFile))
        setEntries(cbReplaceText, *replacements);
}

void TextReplaceDialog::FormCloseQuery(bool confirmed) {
    TextSearchDialog::FormCloseQuery(confirmed);
    // On every close, the search list lands in the search dialog's file through the base call and
    // again in this dialog's file.
    if (confirmed)
        rememberText(cbReplaceText);
    saveHistory(searchhistory::kReplaceSearchFile, cbSearchText);
    saveHistory(searchhistory::kReplaceTextFile, cbReplaceText);
}

QString TextReplaceDialog::replaceText() const {
    return cbReplaceText->currentText();
}
void TextReplaceDialog::setReplaceText(const QString &text) {
    cbReplaceText->setEditText(text);
}

SearchDialogValues TextReplaceDialog::values() const {
    SearchDialogValues v = TextSearchDialog::values();
    v.replaceText = replaceText();
    return v;
}

void TextReplaceDialog::setValues(const SearchDialogValues &v) {
    TextSearchDialog::setValues(v);
    setReplaceText(v.replaceText);
}
