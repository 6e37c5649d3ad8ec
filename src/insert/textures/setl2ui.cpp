// The basic package: plain fills used for lines and spacers, check boxes, the
// community board's folder.
#include "texturepaint.h"
#include "texturesets.h"

#include <QPainterPath>

namespace textures::sets {
namespace {

using namespace texturepaint;

// Appends a 16×16 texture in the L2UI folder whose painter fills its whole rectangle with one
// colour. The colour is captured by value, so the stored lambda does not depend on this call's
// arguments. For example, "SquareGray" becomes "L2UI/SquareGray.png".
void fill(std::vector<Texture> &out, const char *name, QColor colour) {
    out.push_back({QStringLiteral("L2UI/%1.png").arg(QLatin1String(name)), QSize(16, 16),
                   [colour](QPainter &p, const QRectF &r) { p.fillRect(r, colour); }});
}

// The box is inset 1.5 px on each side, so its 1-px outline falls on pixel centres. On a 16×16
// rect it runs from 1.5 to 14.5. The unticked form stops once the box is drawn.
void checkBox(QPainter &p, const QRectF &r, bool ticked) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient inside(box.topLeft(), box.bottomLeft());
    inside.setColorAt(0, QColor(0x08, 0x08, 0x07));
    inside.setColorAt(1, QColor(0x2a, 0x27, 0x21));
    p.setPen(QPen(QColor(0x9a, 0x8c, 0x70), 1));
    p.setBrush(inside);
    p.drawRect(box);
    if (!ticked)
        return;
    // The two-segment tick is stroked twice with the same path: first with a wide dark pen, then
    // with a narrower light one. The 3.2 and 1.8 widths leave about 0.7 px of dark outline on each
    // side of the light stroke.
    QPainterPath tick;
    tick.moveTo(r.left() + 3.5, r.top() + 8);
    tick.lineTo(r.left() + 6.5, r.top() + 11.5);
    tick.lineTo(r.left() + 12.5, r.top() + 3.5);
    // The brush is cleared so the open tick path is only stroked, not filled with the box gradient
    // that is still set.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x0c, 0x04), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(kGoldLight, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

// The coordinates are fixed offsets from r's edges, sized for a 16×16 texture. The back panel,
// with its raised tab on the upper left, is drawn first so the front panel can overlap it.
void folder(QPainter &p, const QRectF &r) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath back;
    back.moveTo(r.left() + 1.5, r.top() + 3.5);
    back.lineTo(r.left() + 6, r.top() + 3.5);
    back.lineTo(r.left() + 7.5, r.top() + 5);
    back.lineTo(r.right() - 1.5, r.top() + 5);
    back.lineTo(r.right() - 1.5, r.bottom() - 2.5);
    back.lineTo(r.left() + 1.5, r.bottom() - 2.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(0x5a, 0x40, 0x10), 1));
    p.setBrush(QColor(0xc8, 0x98, 0x38));
    p.drawPath(back);
    // The front panel shares the back panel's bottom edge and slants out to a top edge 7.5 px
    // down. It keeps the pen set for the back panel, so both are outlined alike.
    QPainterPath front;
    front.moveTo(r.left() + 1.5, r.bottom() - 2.5);
    front.lineTo(r.left() + 3.5, r.top() + 7.5);
    front.lineTo(r.right() - 0.5, r.top() + 7.5);
    front.lineTo(r.right() - 1.5, r.bottom() - 2.5);
    front.closeSubpath();
    // The gradient starts 7 px down, which is about where the front panel's top edge lies. The
    // full colour range therefore spans the front panel, not the whole rect.
    QLinearGradient g(r.topLeft() + QPointF(0, 7), r.bottomLeft());
    g.setColorAt(0, QColor(0xf8, 0xdc, 0x78));
    g.setColorAt(1, QColor(0xd8, 0xa8, 0x40));
    p.setBrush(g);
    p.drawPath(front);
}

} // namespace

// The order of the calls here sets the order of these textures in the catalogue. "SquareBlank"
// fills with transparent, which leaves the transparent image prepared by render() unchanged.
void addL2ui(std::vector<Texture> &out) {
    fill(out, "SquareWhite", Qt::white);
    fill(out, "SquareGray", QColor(0x80, 0x80, 0x80));
    fill(out, "SquareBlack", Qt::black);
    fill(out, "SquareBlank", Qt::transparent);
    out.push_back({QStringLiteral("L2UI/CheckBox.png"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { checkBox(p, r, false); }});
    out.push_back({QStringLiteral("L2UI/CheckBox_checked.png"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { checkBox(p, r, true); }});
    out.push_back({QStringLiteral("L2UI/bbs_folder.png"), QSize(16, 16), folder});
}

} // namespace textures::sets
