/*
 * Builds the search dialog's controls, keeps each text combo's list in step with the history
 * store, and maps the controls to and from SearchDialogValues. The public constructor delegates to
 * the Kind constructor, which only lays out the widgets, then fixes the size and calls FormCreate.
 * FormCreate places the dialog by its parent window and loads the search history. Every close goes
 * through done, which runs FormCloseQuery before QDialog closes: a confirmed text moves to the top
 * of its list, each list is saved, and the first save failure is kept for historyError.
 */
#include "textsearchdialog.h"

#include "search/dialogplacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TextSearchDialog::TextSearchDialog(QWidget *parent, searchhistory::Store history)
    : TextSearchDialog(parent, std::move(history), Kind::Search) {
    // The size is fixed before FormCreate because the placement there reads
    // frameGeometry().size(), which must already be final.
    setDesignedSize(QSize(332, 180));
    FormCreate();
}

TextSearchDialog::TextSearchDialog(QWidget *parent, searchhistory::Store history, Kind kind)
    : QDialog(parent), m_history(std::move(history)) {
    // The object name follows Kind, so a replace dialog carries its own name even while only the
    // base part is being built.
    setObjectName(kind == Kind::Search ? QStringLiteral("TextSearchDialog")
                                       : QStringLiteral("TextReplaceDialog"));
    setWindowTitle(QStringLiteral("Search Text"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto *layout = new QVBoxLayout(this);
    m_textRows = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("&Search for:"), this);
    cbSearchText = createHistoryCombo(this);
    Label1->setBuddy(cbSearchText);
    m_textRows->addWidget(Label1, 0, 0);
    m_textRows->addWidget(cbSearchText, 0, 1);
    // Column 1 takes all spare width, so the combos stretch while the labels keep their size; the
    // replace dialog adds its row 1 to this same grid.
    m_textRows->setColumnStretch(1, 1);
    layout->addLayout(m_textRows);

    auto *groups = new QHBoxLayout;
    gbSearchOptions = new QGroupBox(QStringLiteral("Options"), this);
    auto *options = new QVBoxLayout(gbSearchOptions);
    options->setSpacing(1);
    cbSearchCaseSensitive = new QCheckBox(QStringLiteral("C&ase sensitivity"), gbSearchOptions);
    cbSearchWholeWords = new QCheckBox(QStringLiteral("&Whole words only"), gbSearchOptions);
    cbSearchFromCursor = new QCheckBox(QStringLiteral("Search from &caret"), gbSearchOptions);
    cbSearchSelectedOnly = new QCheckBox(QStringLiteral("&Selected text only"), gbSearchOptions);
    cbRegularExpression = new QCheckBox(QStringLiteral("&Regular expression"), gbSearchOptions);
    for (QCheckBox *box : {cbSearchCaseSensitive, cbSearchWholeWords, cbSearchFromCursor,
                           cbSearchSelectedOnly, cbRegularExpression})
        options->addWidget(box);
    // Options and Direction share the row's width in the ratio 3:2.
    groups->addWidget(gbSearchOptions, 3);

    rgSearchDirection = new QGroupBox(QStringLiteral("Direction"), this);
    auto *direction = new QVBoxLayout(rgSearchDirection);
    rbForward = new QRadioButton(QStringLiteral("&Forward"), rgSearchDirection);
    rbBackward = new QRadioButton(QStringLiteral("&Backward"), rgSearchDirection);
    m_direction = new QButtonGroup(this);
    // The ids 0 and 1 are what searchBackwards reads: id 1 means backward.
    m_direction->addButton(rbForward, 0);
    m_direction->addButton(rbBackward, 1);
    // Forward is the default until setSearchBackwards or setValues change it.
    rbForward->setChecked(true);
    direction->addWidget(rbForward);
    direction->addWidget(rbBackward);
    direction->addStretch(1);
    groups->addWidget(rgSearchDirection, 2);
    layout->addLayout(groups);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Both buttons end in accept or reject, which call done, so the close rule in done runs for
    // OK, Cancel and Esc alike.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject); // Esc does the same

    setTabOrder(cbSearchText, cbSearchCaseSensitive);
    setTabOrder(cbSearchCaseSensitive, cbSearchWholeWords);
    setTabOrder(cbSearchWholeWords, cbSearchFromCursor);
    setTabOrder(cbSearchFromCursor, cbSearchSelectedOnly);
    setTabOrder(cbSearchSelectedOnly, cbRegularExpression);
    setTabOrder(cbRegularExpression, rbForward);
    setTabOrder(rbForward, rbBackward);
    setTabOrder(rbBackward, btnOK);
    setTabOrder(btnOK, btnCancel);
}

QComboBox *TextSearchDialog::createHistoryCombo(QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // the history is kept by the close rule
    // The list drops down as soon as the user types, without taking the keys away.
    auto *completer = new QCompleter(combo->model(), combo);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    combo->setCompleter(completer);
    return combo;
}

void TextSearchDialog::setDesignedSize(QSize clientSize) {
    // Fixed border; the designed size, unless this platform's fonts need more room.
    setFixedSize(clientSize.expandedTo(sizeHint()));
}

void TextSearchDialog::FormCreate() {
    // Only a dialog with a parent is moved; the top-left comes from the frame of the parent's
    // top-level window and this dialog's own frame size.
    if (QWidget *owner = parentWidget())
        move(dialogplacement::searchDialogTopLeft(owner->window()->frameGeometry(),
                                                  frameGeometry().size()));
    // A history that cannot be read leaves the list empty and is not reported.
    if (const std::optional<QStringList> list = m_history.load(searchhistory::kSearchFile))
        setEntries(cbSearchText, *list);
}

void TextSearchDialog::done(int result) {
    // FormCloseQuery runs before QDialog::done while the combos still hold the user's entries;
    // only Accepted counts as confirmed.
    FormCloseQuery(result == QDialog::Accepted);
    QDialog::done(result);
}

void TextSearchDialog::FormCloseQuery(bool confirmed) {
    if (confirmed)
        rememberText(cbSearchText);
    saveHistory(searchhistory::kSearchFile, cbSearchText);
}

void TextSearchDialog::rememberText(QComboBox *combo) {
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    // searchhistory::remember takes the current items and the text and returns the new order;
    // setEntries refills the list and keeps the typed text.
    setEntries(combo, searchhistory::remember(entries(combo), text));
    combo->setEditText(text);
}

QStringList TextSearchDialog::entries(const QComboBox *combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list.append(combo->itemText(i));
    return list;
}

void TextSearchDialog::setEntries(QComboBox *combo, const QStringList &list) {
    // The edit text is kept first because clear() empties it, and adding items to an empty combo
    // would otherwise show the first item.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(list);
    combo->setEditText(text);
}

void TextSearchDialog::saveHistory(const QString &fileName, const QComboBox *combo) {
    const QString error = m_history.save(fileName, entries(combo));
    // Only the first failure is kept, so when two lists are saved on close the message names the
    // earlier file, and later successes never clear it.
    if (!error.isEmpty() && m_historyError.isEmpty())
        m_historyError = error;
}

QString TextSearchDialog::searchText() const {
    return cbSearchText->currentText();
}
void TextSearchDialog::setSearchText(const QString &text) {
    cbSearchText->setEditText(text);
}
bool TextSearchDialog::searchBackwards() const {
    // With no button checked, checkedId is -1, which reads as forward.
    return m_direction->checkedId() == 1;
}
void TextSearchDialog::setSearchBackwards(bool backwards) {
    (backwards ? rbBackward : rbForward)->setChecked(true);
}
bool TextSearchDialog::searchCaseSensitive() const {
    return cbSearchCaseSensitive->isChecked();
}
void TextSearchDialog::setSearchCaseSensitive(bool value) {
    cbSearchCaseSensitive->setChecked(value);
}
bool TextSearchDialog::searchFromCursor() const {
    return cbSearchFromCursor->isChecked();
}
void TextSearchDialog::setSearchFromCursor(bool value) {
    cbSearchFromCursor->setChecked(value);
}
bool TextSearchDialog::searchInSelectionOnly() const {
    return cbSearchSelectedOnly->isChecked();
}
void TextSearchDialog::setSearchInSelectionOnly(bool value) {
    cbSearchSelectedOnly->setChecked(value);
}
bool TextSearchDialog::searchWholeWords() const {
    return cbSearchWholeWords->isChecked();
}
void TextSearchDialog::setSearchWholeWords(bool value) {
    cbSearchWholeWords->setChecked(value);
}
bool TextSearchDialog::searchRegularExpression() const {
    return cbRegularExpression->isChecked();
}
void TextSearchDialog::setSearchRegularExpression(bool value) {
    cbRegularExpression->setChecked(value);
}

SearchDialogValues TextSearchDialog::values() const {
    SearchDialogValues v;
    v.backwards = searchBackwards();
    v.caseSensitive = searchCaseSensitive();
    v.fromCaret = searchFromCursor();
    v.selectionOnly = searchInSelectionOnly();
    v.wholeWords = searchWholeWords();
    v.regularExpression = searchRegularExpression();
    v.searchText = searchText();
    return v;
}

void TextSearchDialog::setValues(const SearchDialogValues &v) {
    setSearchBackwards(v.backwards);
    setSearchCaseSensitive(v.caseSensitive);
    setSearchFromCursor(v.fromCaret);
    setSearchInSelectionOnly(v.selectionOnly);
    setSearchText(v.searchText);
    setSearchWholeWords(v.wholeWords);
    setSearchRegularExpression(v.regularExpression);
}
