/*
 * Builds the fixed-size About dialog: a painted emblem, the title and build line, a freeware note,
 * two link labels and a Close button that accepts the dialog. Each link label opens its project
 * page through the desktop's URL handler. Every widget is parented to the dialog, so it is deleted
 * along with the dialog.
 */
#include "aboutform.h"

#include "app/projectlinks.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPixmap emblem() {
    // A scroll drawn in the client's colours.
    QPixmap picture(96, 96);
    // Filled transparent first, because a new QPixmap's contents are undefined.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6B, 0x55, 0x2E), 3));
    p.setBrush(QColor(0xE8, 0xD9, 0xB0));
    // This is the body of the scroll. The two ellipses below are its rolled ends at the top and
    // bottom, drawn over it with the darker brush.
    p.drawRoundedRect(QRectF(18, 14, 60, 68), 6, 6);
    p.setBrush(QColor(0xC9, 0xB0, 0x78));
    p.drawEllipse(QRectF(10, 8, 76, 14));
    p.drawEllipse(QRectF(10, 74, 76, 14));
    p.setPen(QPen(QColor(0x1C, 0x1B, 0x17), 2));
    // Five ruled lines, at y 32, 40, 48, 56 and 64.
    for (int y = 32; y <= 64; y += 8)
        p.drawLine(28, y, 68, y);
    return picture;
}

QLabel *linkLabel(const QString &text, QWidget *parent) {
    // The text is HTML-escaped, so characters such as < or & show as written. The "#" target is
    // never followed, because each caller connects linkActivated to a handler that opens its own
    // address.
    auto *label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#0000FF;\">%1</a>")
                                 .arg(text.toHtmlEscaped()),
                             parent);
    label->setCursor(Qt::PointingHandCursor);
    // Links respond to the mouse only, and the text cannot be selected.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

} // namespace

AboutForm::AboutForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFixedSize(525, 379);

    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(emblem());
    layout->addWidget(picture, 0, Qt::AlignHCenter);

    auto *title = new QLabel(QStringLiteral("Brannoch - Scrollwright v1.011 / 7 [Build 519 BETA 7]"), this);
    title->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("This program is freeware."), this), 0,
                      Qt::AlignHCenter);

    QLabel *home = linkLabel(
        QStringLiteral("Orvanth Lineage II Network - Free Lineage II servers homepage"), this);
    connect(home, &QLabel::linkActivated, this, [this] { Label3Click(); });
    layout->addWidget(home, 0, Qt::AlignHCenter);
    QLabel *downloads = linkLabel(
        QStringLiteral("Other Orvanth Dev stuff and downloads (Scrollwright updates)"), this);
    connect(downloads, &QLabel::linkActivated, this, [this] { Label5Click(); });
    layout->addWidget(downloads, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

void AboutForm::Label3Click() { QDesktopServices::openUrl(projectlinks::kHomePage); }
void AboutForm::Label5Click() { QDesktopServices::openUrl(projectlinks::kDownloadsPage); }
