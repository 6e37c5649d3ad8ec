/*
 * Routes dialogs and message boxes through UserPrompts: instance returns the object set by
 * install, or else a WidgetPrompts kept for the program's life, so another implementation can
 * stand in for the real dialogs. WidgetPrompts builds each Qt dialog on the stack and runs it
 * modally with exec. It turns a cancel into an empty string, nullopt or false.
 */
#include "userprompts.h"

#include "document/editorsettingsdialog.h"

#include <QAbstractButton>
#include <QPushButton>
#include "search/confirmreplacedialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {
// Set by install and not owned here; null makes instance fall back to the built-in WidgetPrompts.
UserPrompts *g_installed = nullptr;

// None, and any value not listed, gives NoIcon.
QMessageBox::Icon toQt(UserPrompts::Icon icon) {
    switch (icon) {
    case UserPrompts::Icon::Information:
        return QMessageBox::Information;
    case UserPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case UserPrompts::Icon::Critical:
        return QMessageBox::Critical;
    case UserPrompts::Icon::Question:
        return QMessageBox::Question;
    case UserPrompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The filter and default suffix are always set; the start directory is set only when one is given,
// otherwise Qt's default stays.
void configure(QFileDialog &fileDialog, const UserPrompts::FileDialog &dialog) {
    fileDialog.setNameFilter(dialog.filter);
    fileDialog.setDefaultSuffix(dialog.defaultSuffix);
    if (!dialog.directory.isEmpty())
        fileDialog.setDirectory(dialog.directory);
}
} // namespace

UserPrompts &UserPrompts::instance() {
    // Built on the first call to instance, even when another object is installed, and kept until
    // the program ends.
    static WidgetPrompts real;
    return g_installed ? *g_installed : real;
}

// Passing nullptr brings back the widget prompts; the caller must keep the installed object alive
// while it stays installed.
void UserPrompts::install(UserPrompts *prompts) { g_installed = prompts; }

UserPrompts *UserPrompts::installed() { return g_installed; }

QMessageBox::StandardButton WidgetPrompts::message(QWidget *parent, Icon icon,
                                                   const QString &caption, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton) {
    // Texts use CR for line breaks in places; the label breaks only at LF.
    QString shown = text;
    // CRLF is replaced first, so a CRLF pair becomes one LF rather than two; lone CRs then become
    // LF, e.g. "a\r\nb\rc" becomes "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(toQt(icon), caption, shown, buttons, parent);
    // Messages quote source markup (search patterns, link actions): never render it.
    box.setTextFormat(Qt::PlainText);
    // With NoButton, Qt picks the default button.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // With standard buttons, exec returns the value of the button that was clicked, so the cast
    // hands that button back to the caller.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int WidgetPrompts::choose(QWidget *parent, Icon icon, const QString &caption,
                          const QString &text, const QStringList &buttons) {
    // Only custom buttons are used: each label is added with AcceptRole, and the result is its
    // position in `buttons`.
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (const QString &button : buttons)
        added.append(static_cast<QAbstractButton *>(box.addButton(button, QMessageBox::AcceptRole)));
    box.exec();
    // indexOf gives -1 when none of the added buttons was clicked; buttons are compared as
    // objects, so duplicate labels still map to their own positions.
    return int(added.indexOf(box.clickedButton()));
}

QString WidgetPrompts::openFileName(QWidget *parent, const FileDialog &dialog) {
    QFileDialog fileDialog(parent, dialog.caption);
    configure(fileDialog, dialog);
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    // Both a cancel and an empty selection give an empty string; ExistingFile allows only one file
    // that already exists.
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return {};
    return fileDialog.selectedFiles().constFirst();
}

QString WidgetPrompts::saveFileName(QWidget *parent, const FileDialog &dialog) {
    QFileDialog fileDialog(parent, dialog.caption);
    configure(fileDialog, dialog);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet; Qt appends the default suffix when the typed
    // name has none.
    fileDialog.setFileMode(QFileDialog::AnyFile);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return {};
    return fileDialog.selectedFiles().constFirst();
}

std::optional<QString> WidgetPrompts::inputText(QWidget *parent, const QString &title,
                                                const QString &prompt, const QString &text,
                                                int maxLength) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // The length cap is set on the line edit found among the dialog's children; if no line edit is
    // found, no cap is applied.
    if (auto *edit = dialog.findChild<QLineEdit *>())
        edit->setMaxLength(maxLength);
    // A cancel gives nullopt, which keeps it apart from accepted empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QColor> WidgetPrompts::colour(QWidget *parent, const QColor &initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // getColor returns an invalid colour when cancelled; that becomes nullopt.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

// `options` is replaced only when the dialog is accepted; a cancel leaves it untouched and returns
// false.
bool WidgetPrompts::editorSettings(QWidget *parent, EditorOptions &options) {
    EditorSettingsDialog dialog(options, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = dialog.options();
    return true;
}

ReplaceAction WidgetPrompts::confirmReplace(ConfirmReplaceDialog &dialog) {
    return dialog.ask();
}
