#pragma once

#include "app/userprompts.h"
#include "document/editoroptions.h"

#include <functional>
#include "search/confirmreplacedialog.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Answers the program's questions from a script and records what was asked.
// A question nobody scripted an answer for is answered with Cancel (or an empty
// choice) and recorded, so a test sees it instead of hanging on a dialog.
class ScriptedPrompts : public UserPrompts {
public:
    struct Message {
        Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    ScriptedPrompts() : m_previous(UserPrompts::installed()) { UserPrompts::install(this); }
    ~ScriptedPrompts() override { UserPrompts::install(m_previous); }

    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<int> choiceAnswers; // button indices for choose()
    QQueue<QString> fileAnswers; // empty string: the user cancelled
    QQueue<std::optional<QString>> textAnswers;
    QQueue<std::optional<QColor>> colourAnswers;
    // Changes the options as a user would in the dialog; none: the user cancels.
    QQueue<std::function<void(EditorOptions &)>> editorSettingsAnswers;
    QQueue<ReplaceAction> replaceAnswers; // none left: Cancel

    QList<Message> messages;
    QStringList fileDialogCaptions;
    QList<QStringList> choiceCaptions;
    QStringList inputTitles;
    struct ReplaceQuestion {
        QString text;
        QPoint position;
    };
    QList<ReplaceQuestion> replaceQuestions;
    std::function<void()> whileAskingReplace; // looks at the program while a question stands

    UserPrompts *m_previous;

    QMessageBox::StandardButton message(QWidget *, Icon icon, const QString &caption,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton) override {
        messages.append({icon, caption, text, buttons});
        if (!buttonAnswers.isEmpty())
            return buttonAnswers.dequeue();
        if (buttons.testFlag(QMessageBox::Cancel))
            return QMessageBox::Cancel;
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
    }
    int choose(QWidget *, Icon icon, const QString &caption, const QString &text,
               const QStringList &buttons) override {
        messages.append({icon, caption, text, QMessageBox::NoButton});
        choiceCaptions.append(buttons);
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.dequeue();
    }
    QString openFileName(QWidget *, const FileDialog &dialog) override {
        fileDialogCaptions.append(dialog.caption);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString saveFileName(QWidget *, const FileDialog &dialog) override {
        fileDialogCaptions.append(dialog.caption);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    std::optional<QString> inputText(QWidget *, const QString &title, const QString &,
                                     const QString &, int) override {
        inputTitles.append(title);
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.dequeue();
    }
    std::optional<QColor> colour(QWidget *, const QColor &) override {
        return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.dequeue();
    }
    bool editorSettings(QWidget *, EditorOptions &options) override {
        if (editorSettingsAnswers.isEmpty())
            return false;
        editorSettingsAnswers.dequeue()(options);
        return true;
    }
    ReplaceAction confirmReplace(ConfirmReplaceDialog &dialog) override {
        replaceQuestions.append({dialog.question(), dialog.pos()});
        if (whileAskingReplace)
            whileAskingReplace();
        return replaceAnswers.isEmpty() ? raCancel : replaceAnswers.dequeue();
    }
};
