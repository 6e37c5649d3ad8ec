// The community board's buttons and the pictures of the two packages whose names stay
// in the file name and lie directly in img.
#include "texturepaint.h"
#include "texturesets.h"

#include <QFont>
#include <QPainterPath>

namespace textures::sets {
namespace {

using namespace texturepaint;

// This look uses radius 1, the squarest corners of the button looks.
const ButtonLook kBoard{QColor(0x44, 0x4c, 0x5a), QColor(0x1a, 0x1e, 0x26),
                        QColor(0x02, 0x03, 0x05), QColor(0x88, 0x94, 0xa8), 1};

// The coordinates are absolute, so they fit a 16×16 texture drawn from the origin. A glow over the
// whole rect comes first, then a four-point gem with points at (8,2), (14,7), (8,14) and (2,7).
void primeSymbol(QPainter &p, const QRectF &r) {
    p.setRenderHint(QPainter::Antialiasing, true);
    glow(p, r, QColor(0xff, 0xd8, 0x60, 140));
    QPainterPath gem;
    gem.moveTo(8, 2);
    gem.lineTo(14, 7);
    gem.lineTo(8, 14);
    gem.lineTo(2, 7);
    gem.closeSubpath();
    QLinearGradient g(QPointF(2, 2), QPointF(14, 14));
    g.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    g.setColorAt(0.5, QColor(0xf0, 0xb0, 0x20));
    g.setColorAt(1, QColor(0x90, 0x50, 0x08));
    p.setPen(QPen(QColor(0x40, 0x20, 0x04), 0.8));
    p.setBrush(g);
    p.drawPath(gem);
    // Semi-transparent white lines mark the gem's widest line and two facets running down from its
    // top point.
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
    p.drawLine(QPointF(2, 7), QPointF(14, 7));
    p.drawLine(QPointF(8, 2), QPointF(6, 7));
    p.drawLine(QPointF(8, 2), QPointF(10, 7));
}

void freeServerMark(QPainter &p, const QRectF &r) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The badge is inset 1.5 px vertically and 0.5 px horizontally, so on a 32×16 texture it is
    // 31×13 with 3-px rounded corners.
    const QRectF badge = r.adjusted(0.5, 1.5, -0.5, -1.5);
    QLinearGradient g(badge.topLeft(), badge.bottomLeft());
    g.setColorAt(0, QColor(0x70, 0xd0, 0x60));
    g.setColorAt(1, QColor(0x1c, 0x70, 0x20));
    p.setPen(QPen(QColor(0x08, 0x28, 0x08), 1));
    p.setBrush(g);
    p.drawRoundedRect(badge, 3, 3);
    // A bold font at pixel size 9 keeps the text a fixed pixel height, whatever the screen
    // resolution. The text is centred in the badge.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("FREE"));
}

// The icon tile fills the 32×32 texture first. Then come the box, the lid (a wider 4-px band
// overlapping the box top) and a 3-px ribbon centred at x=16. The bow's two loops and its knot are
// drawn last, so they lie on top.
void giftBox(QPainter &p, const QRectF &r) {
    iconTile(p, r, QColor(0xb0, 0x40, 0x80));
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box(6.5, 13.5, 19, 14);
    QLinearGradient paper(box.topLeft(), box.bottomRight());
    paper.setColorAt(0, QColor(0xe0, 0x50, 0x90));
    paper.setColorAt(1, QColor(0x80, 0x10, 0x40));
    p.setPen(QPen(QColor(0x30, 0x04, 0x14), 1));
    p.setBrush(paper);
    p.drawRect(box);
    p.drawRect(QRectF(5.5, 10.5, 21, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(14.5, 10.5, 3, 17));
    // The bow on top.
    p.setPen(QPen(QColor(0x50, 0x38, 0x08), 0.8));
    p.setBrush(kGoldLight);
    p.drawEllipse(QRectF(9, 5, 7, 5.5));
    p.drawEllipse(QRectF(16, 5, 7, 5.5));
    p.setBrush(kGold);
    p.drawEllipse(QRectF(14, 7.5, 4, 3.5));
}

} // namespace

// These file names keep their dotted package prefix and sit directly in img, not in a package
// folder. cbui92 is the normal form of the board button and cbui94 the pressed form.
void addSekAndRoot(std::vector<Texture> &out) {
    out.push_back(
        {QStringLiteral("sek/cbui92.png"), QSize(64, 16),
         [](QPainter &p, const QRectF &r) { button(p, r, kBoard, ButtonState::Normal); }});
    out.push_back({QStringLiteral("sek/cbui94.png"), QSize(64, 16),
                   [](QPainter &p, const QRectF &r) { button(p, r, kBoard, ButtonState::Down); }});
    out.push_back({QStringLiteral("branchsys.primeitem_symbol.png"), QSize(16, 16), primeSymbol});
    out.push_back(
        {QStringLiteral("branchsys.br_freeserver_mark.png"), QSize(32, 16), freeServerMark});
    out.push_back(
        {QStringLiteral("br_cashtex.item.br_cash_gift_box_i00.png"), QSize(32, 32), giftBox});
}

} // namespace textures::sets
