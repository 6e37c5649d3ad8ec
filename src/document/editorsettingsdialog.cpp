/*
 * Shows a form in three groups, filled from a copy of the given options, and builds a new
 * EditorOptions from the widgets whenever options() is called. The current-line colour is the one
 * setting with no widget holding its value. It lives in the stored copy, is changed through
 * UserPrompts, and shows as a stripe on its button. options() starts from that copy and overwrites
 * every other field, which is how the colour reaches the caller.
 */
#include "editorsettingsdialog.h"

#include "app/userprompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QCheckBox *box(const QString &caption, bool checked, QWidget *parent) {
    // Parented to its group box, so the dialog's widget tree owns and deletes it.
    auto *check = new QCheckBox(caption, parent);
    check->setChecked(checked);
    return check;
}
} // namespace

EditorSettingsDialog::EditorSettingsDialog(const EditorOptions &options, QWidget *parent)
    : QDialog(parent), m_options(options) {
    setWindowTitle(QStringLiteral("Editor settings"));
    auto *layout = new QVBoxLayout(this);

    auto *text = new QGroupBox(QStringLiteral("Text"), this);
    auto *textForm = new QFormLayout(text);
    m_family = new QFontComboBox(text);
    m_family->setCurrentFont(options.font);
    textForm->addRow(QStringLiteral("&Font:"), m_family);
    m_size = new QSpinBox(text);
    m_size->setRange(4, 72);
    // The font size is rounded to whole points and clamped by the spin box: 10.5 shows as 11, and
    // a pixel-sized font, whose point size reads -1, shows as 4.
    m_size->setValue(qRound(options.font.pointSizeF()));
    textForm->addRow(QStringLiteral("&Size:"), m_size);
    m_tabWidth = new QSpinBox(text);
    // Values outside the spin boxes' ranges are clamped on display, so a tab width of 20 comes
    // back from options() as 16.
    m_tabWidth->setRange(1, 16);
    m_tabWidth->setValue(options.tabWidth);
    textForm->addRow(QStringLiteral("&Tab width:"), m_tabWidth);
    m_caretWidth = new QSpinBox(text);
    m_caretWidth->setRange(1, 3);
    m_caretWidth->setValue(options.caretWidth);
    textForm->addRow(QStringLiteral("&Caret width:"), m_caretWidth);
    layout->addWidget(text);

    auto *display = new QGroupBox(QStringLiteral("Display"), this);
    auto *displayLayout = new QVBoxLayout(display);
    m_lineNumbers = box(QStringLiteral("Line &numbers in the gutter"), options.lineNumbers, display);
    m_bookmarkMargin = box(QStringLiteral("&Bookmark margin"), options.bookmarkMargin, display);
    m_currentLine = box(QStringLiteral("&Highlight the current line"), options.highlightCurrentLine, display);
    m_currentLineColour = new QPushButton(QStringLiteral("Current line colour..."), display);
    connect(m_currentLineColour, &QPushButton::clicked, this,
            &EditorSettingsDialog::chooseCurrentLineColour);
    m_whitespace = box(QStringLiteral("Show &white space"), options.showWhitespace, display);
    m_lineEnds = box(QStringLiteral("Show line &ends"), options.showLineEnds, display);
    m_guides = box(QStringLiteral("Indentation &guides"), options.indentationGuides, display);
    m_braces = box(QStringLiteral("&Match brackets"), options.braceMatching, display);
    // The order of this list is the order of the boxes, top to bottom, in the group.
    for (QWidget *w : std::initializer_list<QWidget *>{m_lineNumbers, m_bookmarkMargin, m_currentLine,
                                                       m_currentLineColour, m_whitespace,
                                                       m_lineEnds, m_guides, m_braces})
        displayLayout->addWidget(w);
    layout->addWidget(display);

    auto *typing = new QGroupBox(QStringLiteral("Typing"), this);
    auto *typingLayout = new QVBoxLayout(typing);
    m_autoIndent = box(QStringLiteral("&Auto indent"), options.autoIndent, typing);
    m_tabs = box(QStringLiteral("Tab key inserts a ta&b character"), options.tabsInsertTabs, typing);
    typingLayout->addWidget(m_autoIndent);
    typingLayout->addWidget(m_tabs);
    layout->addWidget(typing);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Called once here, so the button shows the starting colour before any choice is made.
    showCurrentLineColour();
}

void EditorSettingsDialog::chooseCurrentLineColour() {
    // A cancelled colour dialog gives no value and leaves the colour as it was.
    if (auto chosen = UserPrompts::instance().colour(this, m_options.currentLineColour)) {
        m_options.currentLineColour = *chosen;
        showCurrentLineColour();
    }
}

void EditorSettingsDialog::showCurrentLineColour() {
    // name() gives "#rrggbb", drawn as a 16-pixel stripe at the button's left edge.
    m_currentLineColour->setStyleSheet(
        QStringLiteral("QPushButton { border-left: 16px solid %1; }")
            .arg(m_options.currentLineColour.name()));
}

EditorOptions EditorSettingsDialog::options() const {
    EditorOptions result = m_options;
    result.font = m_family->currentFont();
    // The size is set after the family is taken, so the spin box value replaces the combo font's
    // own size; a fractional original size comes back as whole points.
    result.font.setPointSize(m_size->value());
    result.tabWidth = m_tabWidth->value();
    result.caretWidth = m_caretWidth->value();
    result.lineNumbers = m_lineNumbers->isChecked();
    result.bookmarkMargin = m_bookmarkMargin->isChecked();
    result.highlightCurrentLine = m_currentLine->isChecked();
    result.showWhitespace = m_whitespace->isChecked();
    result.showLineEnds = m_lineEnds->isChecked();
    result.indentationGuides = m_guides->isChecked();
    result.braceMatching = m_braces->isChecked();
    result.autoIndent = m_autoIndent->isChecked();
    result.tabsInsertTabs = m_tabs->isChecked();
    return result;
}
