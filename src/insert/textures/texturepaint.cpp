/*
 * Drawing helpers that the package files combine into textures. Every helper that takes a painter
 * saves its state at the start and restores it at the end, so the caller's pen, brush, hints and
 * transform are unchanged afterwards. button() derives the hover and pressed colours from a single
 * ButtonLook, and iconTile() uses glow() for its backlight. metal() touches no painter and only
 * builds a gradient.
 */
#include "texturepaint.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace texturepaint {

void button(QPainter &p, const QRectF &rect, const ButtonLook &look, ButtonState state) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor top = look.top;
    QColor bottom = look.bottom;
    QColor light = look.light;
    // Hover lightens the face by 25% and the highlight by 15%. Pressed swaps the top and bottom
    // colours, then darkens the new top by 30% and the bottom by 15%.
    if (state == ButtonState::Over) {
        top = top.lighter(125);
        bottom = bottom.lighter(125);
        light = light.lighter(115);
    } else if (state == ButtonState::Down) {
        std::swap(top, bottom);
        top = top.darker(130);
        bottom = bottom.darker(115);
    }
    const QRectF outer = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(outer.topLeft(), outer.bottomLeft());
    face.setColorAt(0, top);
    // The stops at 0.48 and 0.52 make the two halves meet in a sharp step across the middle
    // instead of a smooth blend.
    face.setColorAt(0.48, top.darker(108));
    face.setColorAt(0.52, bottom.lighter(108));
    face.setColorAt(1, bottom);
    p.setPen(QPen(look.border, 1));
    p.setBrush(face);
    p.drawRoundedRect(outer, look.radius, look.radius);

    // The bevel: light on the lit edge, shade on the other; pressed buttons turn it round.
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    const QColor shade = QColor(0, 0, 0, 110);
    // The lit colour goes on the top and left inner lines and the unlit colour on the bottom and
    // right. Pressed swaps them, with the highlight colour at alpha 90, and each line stops 1 px
    // short of the corners.
    const QColor lit = state == ButtonState::Down ? shade : light;
    const QColor unlit =
        state == ButtonState::Down ? QColor(light.red(), light.green(), light.blue(), 90) : shade;
    p.setPen(QPen(lit, 1));
    p.drawLine(QPointF(inner.left() + 1, inner.top()), QPointF(inner.right() - 1, inner.top()));
    p.drawLine(QPointF(inner.left(), inner.top() + 1), QPointF(inner.left(), inner.bottom() - 1));
    p.setPen(QPen(unlit, 1));
    p.drawLine(QPointF(inner.left() + 1, inner.bottom()),
               QPointF(inner.right() - 1, inner.bottom()));
    p.drawLine(QPointF(inner.right(), inner.top() + 1), QPointF(inner.right(), inner.bottom() - 1));
    p.restore();
}

void glow(QPainter &p, const QRectF &rect, const QColor &colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The radius is half the larger side, so in a 16×16 rect the colour fades to fully clear 8 px
    // from the centre, at the edge of the drawn ellipse.
    QRadialGradient g(rect.center(), std::max(rect.width(), rect.height()) / 2);
    QColor inner = colour;
    QColor outer = colour;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(rect);
    p.restore();
}

void iconTile(QPainter &p, const QRectF &rect, const QColor &glowColour) {
    p.save();
    QLinearGradient back(rect.topLeft(), rect.bottomRight());
    back.setColorAt(0, QColor(0x2e, 0x2a, 0x24));
    back.setColorAt(1, QColor(0x0c, 0x0b, 0x09));
    p.fillRect(rect, back);
    QColor g = glowColour;
    g.setAlpha(150);
    // The glow rect is 4 px larger on each side, so its fade ends beyond the tile. For a 32×32
    // tile the radius is 20, and about a fifth of the alpha is still left at the tile's edges.
    glow(p, rect.adjusted(-4, -4, 4, 4), g);
    // Antialiasing is turned off so the two 1-px frames are crisp. The -1 and -2 adjustments keep
    // both frames inside rect.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x05, 0x05, 0x04));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0x6a, 0x5c, 0x44, 160));
    p.drawRect(rect.adjusted(1, 1, -2, -2));
    p.restore();
}

void goldRule(QPainter &p, qreal y, qreal x0, qreal x1, qreal thickness) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient along(QPointF(x0, y), QPointF(x1, y));
    QColor clear = kGold;
    clear.setAlpha(0);
    along.setColorAt(0, clear);
    along.setColorAt(0.15, kGold);
    along.setColorAt(0.5, kGoldLight);
    along.setColorAt(0.85, kGold);
    along.setColorAt(1, clear);
    // With thickness 2 at y=16, the gold bar spans 15 to 17 and the dark edge behind it spans 14
    // to 18. The edge is not faded, so it shows along the whole length, even where the gold is
    // clear.
    const QRectF bar(x0, y - thickness / 2, x1 - x0, thickness);
    QColor edge = QColor(0x20, 0x16, 0x08, 200);
    p.fillRect(bar.adjusted(0, -1, 0, 1), edge);
    p.fillRect(bar, along);
    p.restore();
}

void goldLozenge(QPainter &p, const QPointF &centre, qreal halfWidth, qreal halfHeight) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // The four points lie at the centre plus or minus halfWidth on x and halfHeight on y. The
    // vertical gradient puts the light colour at the top point and the dark colour at the bottom.
    path.moveTo(centre.x() - halfWidth, centre.y());
    path.lineTo(centre.x(), centre.y() - halfHeight);
    path.lineTo(centre.x() + halfWidth, centre.y());
    path.lineTo(centre.x(), centre.y() + halfHeight);
    path.closeSubpath();
    QLinearGradient g(centre.x(), centre.y() - halfHeight, centre.x(), centre.y() + halfHeight);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, kGoldDark);
    p.setPen(QPen(QColor(0x2a, 0x1c, 0x08), 1));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void goldCurl(QPainter &p, const QPointF &start, qreal length, int direction) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // direction only flips the x offsets. The first cubic arcs up and out to 0.8·length level with
    // the start, and the second hooks back down and in. With length 34 and direction +1, it ends
    // at x+21.08, y+1.36.
    const qreal d = direction;
    QPainterPath path(start);
    const qreal x = start.x();
    const qreal y = start.y();
    path.cubicTo(x + d * length * 0.35, y - length * 0.28, x + d * length * 0.75, y - length * 0.22,
                 x + d * length * 0.8, y);
    path.cubicTo(x + d * length * 0.82, y + length * 0.12, x + d * length * 0.66, y + length * 0.14,
                 x + d * length * 0.62, y + length * 0.04);
    p.setBrush(Qt::NoBrush);
    // The path is stroked twice, first wide and dark, then narrow in gold, which gives the curl a
    // dark outline.
    p.setPen(QPen(QColor(0x20, 0x16, 0x08, 220), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(kGold, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

QLinearGradient metal(const QPointF &from, const QPointF &to, const QColor &base) {
    // The bright stop at 0.45 sits just before the plain colour at 0.55, which gives a narrow
    // highlight between darker ends.
    QLinearGradient g(from, to);
    g.setColorAt(0, base.darker(160));
    g.setColorAt(0.45, base.lighter(150));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(200));
    return g;
}

} // namespace texturepaint
