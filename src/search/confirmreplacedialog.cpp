/*
 * Asks whether to replace one match, offering Yes, No, Cancel and Yes to all. PrepareShow has to
 * come before ask: it sets the question text and moves the dialog beside the match, with the frame
 * size used for placement. ask then runs the dialog modally and maps its result code to a
 * ReplaceAction. Cancel, closing the window and Escape all reject, which actionFor turns into
 * raCancel.
 */
#include "confirmreplacedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ConfirmReplaceDialog::ConfirmReplaceDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ConfirmReplaceDialog"));
    setWindowTitle(QStringLiteral("Confirm replace"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setFixedSize(32, 32);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    top->addWidget(Image1, 0, Qt::AlignTop);
    lblConfirmation = new QLabel(this);
    // A fixed 261×44 text area: long quoted text wraps inside it and does not make the dialog
    // grow.
    lblConfirmation->setFixedSize(261, 44);
    lblConfirmation->setWordWrap(true);
    lblConfirmation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text quoted is source markup: show it as it is, never render it.
    lblConfirmation->setTextFormat(Qt::PlainText);
    top->addWidget(lblConfirmation, 1);
    layout->addLayout(top);

    auto *buttons = new QHBoxLayout;
    btnReplace = new QPushButton(QStringLiteral("&Yes"), this);
    btnSkip = new QPushButton(QStringLiteral("&No"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnReplaceAll = new QPushButton(QStringLiteral("Yes to &all"), this);
    // Yes is the default button, so Enter replaces.
    btnReplace->setDefault(true);
    for (QPushButton *button : {btnReplace, btnSkip, btnCancel, btnReplaceAll})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // Yes, No and Yes to all end the dialog with their own result codes; Cancel uses reject().
    connect(btnReplace, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(btnSkip, &QPushButton::clicked, this, [this] { done(No); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { done(YesToAll); });

    // Never smaller than 328×98 but widened or heightened to the size hint where that needs more,
    // e.g. a hint of 340×90 gives 340×98.
    setFixedSize(QSize(328, 98).expandedTo(sizeHint()));
}

void ConfirmReplaceDialog::PrepareShow(const dialogplacement::Edges &area, int x, int y1, int y2,
                                       const QString &replaceText) {
    lblConfirmation->setText(QStringLiteral("Replace this occurence of \"%1\"?").arg(replaceText));
    // frameGeometry includes caption and borders, so the placement uses the whole outer window;
    // area, x, y1 and y2 pass through unchanged.
    move(dialogplacement::confirmReplaceTopLeft(area, frameGeometry().size(), x, y1, y2));
}

QString ConfirmReplaceDialog::question() const {
    return lblConfirmation->text();
}

ReplaceAction ConfirmReplaceDialog::ask() {
    return actionFor(exec());
}

// Any code other than the three, QDialog::Rejected included, means raCancel.
ReplaceAction ConfirmReplaceDialog::actionFor(int result) {
    switch (result) {
    case Yes:
        return raReplace;
    case No:
        return raSkip;
    case YesToAll:
        return raReplaceAll;
    default:
        return raCancel;
    }
}
