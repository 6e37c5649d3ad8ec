#pragma once

#include "search/searchoptions.h"

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

class ConfirmReplaceDialog;
class QWidget;
struct EditorOptions;

// Every question the program asks the user goes through here, so that tests can
// answer without a screen (see ScriptedPrompts in the tests).
class UserPrompts {
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~UserPrompts() = default;

    virtual QMessageBox::StandardButton
    message(QWidget *parent, Icon icon, const QString &caption, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;

    // A question with buttons of its own; the index of the chosen button, or -1 when
    // the box was closed without a choice.
    virtual int choose(QWidget *parent, Icon icon, const QString &caption, const QString &text,
                       const QStringList &buttons) = 0;

    struct FileDialog {
        QString caption;
        QString filter; // Qt form: "HTML documents (*.htm);;All files (*)"
        QString defaultSuffix;
        QString directory;
    };
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialog &dialog) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialog &dialog) = 0;

    virtual std::optional<QString> inputText(QWidget *parent, const QString &title,
                                             const QString &prompt, const QString &text,
                                             int maxLength) = 0;
    virtual std::optional<QColor> colour(QWidget *parent, const QColor &initial) = 0;
    // The editor settings dialog; true (and `options` changed) when confirmed.
    virtual bool editorSettings(QWidget *parent, EditorOptions &options) = 0;
    // The replacement question, set up and placed by the caller.
    virtual ReplaceAction confirmReplace(ConfirmReplaceDialog &dialog) = 0;

    // The process-wide instance; tests install their own.
    static UserPrompts &instance();
    static void install(UserPrompts *prompts); // nullptr restores the real dialogs
    static UserPrompts *installed();           // nullptr while the real dialogs answer
};

// The real dialogs.
class WidgetPrompts : public UserPrompts {
public:
    QMessageBox::StandardButton message(QWidget *parent, Icon icon, const QString &caption,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    int choose(QWidget *parent, Icon icon, const QString &caption, const QString &text,
               const QStringList &buttons) override;
    QString openFileName(QWidget *parent, const FileDialog &dialog) override;
    QString saveFileName(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QString> inputText(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &text, int maxLength) override;
    std::optional<QColor> colour(QWidget *parent, const QColor &initial) override;
    bool editorSettings(QWidget *parent, EditorOptions &options) override;
    ReplaceAction confirmReplace(ConfirmReplaceDialog &dialog) override;
};
