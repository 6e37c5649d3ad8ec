#pragma once

#include "search/dialogplacement.h"
#include "search/searchoptions.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "Confirm replace": asks about one occurrence during a replacement run and stands
// next to it. One dialog serves all the questions of a run.
class ConfirmReplaceDialog : public QDialog {
    Q_OBJECT
public:
    enum Result { Yes = 2, No = 3, YesToAll = 4 }; // Cancel is QDialog::Rejected

    explicit ConfirmReplaceDialog(QWidget *parent = nullptr);

    // Sets the question about `replaceText` and places the dialog against `area` next
    // to the occurrence whose cell starts at (x, y1) on a line ending at y2 (screen
    // coordinates).
    void PrepareShow(const dialogplacement::Edges &area, int x, int y1, int y2,
                     const QString &replaceText);

    QString question() const;

    // Shows the dialog modally and turns the button pressed into the editor's action;
    // Cancel, Esc and closing the window cancel.
    ReplaceAction ask();
    static ReplaceAction actionFor(int result);

    QLabel *Image1 = nullptr;
    QLabel *lblConfirmation = nullptr;
    QPushButton *btnReplace = nullptr;
    QPushButton *btnSkip = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnReplaceAll = nullptr;
};
