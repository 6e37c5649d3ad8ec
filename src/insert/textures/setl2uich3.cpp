// The package of the classic interface: the gold decorations that head dialog pages
// and the bronze buttons.
#include "texturepaint.h"
#include "texturesets.h"

#include <QPainterPath>

namespace textures::sets {
namespace {

using namespace texturepaint;

// Builds the relative path inside the L2UI_CH3 folder; for example, "bigbutton" becomes
// "L2UI_CH3/bigbutton.png".
QString ch3(const char *name) {
    return QStringLiteral("L2UI_CH3/%1.png").arg(QLatin1String(name));
}

// A small tower with battlements, a spire and a dark door, standing on `base`.
void tower(QPainter &p, const QPointF &base, qreal height) {
    // u is one sixteenth of the height, so the outline is laid out on a 16-unit grid whose spire
    // tip lands exactly `height` above the base. With height 19, u is 1.1875 and the base is 10u ≈
    // 11.9 px wide.
    const qreal u = height / 16;
    const qreal x = base.x();
    const qreal y = base.y();
    QPainterPath body;
    // The outline climbs the left side through the battlement notches to the spire, then mirrors
    // the same offsets down the right side. The result is symmetric about base.x().
    body.moveTo(x - 5 * u, y);
    body.lineTo(x - 3.5 * u, y - 9 * u);
    body.lineTo(x - 4.5 * u, y - 9 * u);
    body.lineTo(x - 4.5 * u, y - 11 * u);
    body.lineTo(x - 3 * u, y - 11 * u);
    body.lineTo(x - 3 * u, y - 10 * u);
    body.lineTo(x - 1.5 * u, y - 10 * u);
    body.lineTo(x - 1.5 * u, y - 11 * u);
    body.lineTo(x, y - 16 * u); // the spire
    body.lineTo(x + 1.5 * u, y - 11 * u);
    body.lineTo(x + 1.5 * u, y - 10 * u);
    body.lineTo(x + 3 * u, y - 10 * u);
    body.lineTo(x + 3 * u, y - 11 * u);
    body.lineTo(x + 4.5 * u, y - 11 * u);
    body.lineTo(x + 4.5 * u, y - 9 * u);
    body.lineTo(x + 3.5 * u, y - 9 * u);
    body.lineTo(x + 5 * u, y);
    body.closeSubpath();
    // The gradient runs horizontally across the body's 10u width, so shading changes from left to
    // right only.
    QLinearGradient g(x - 5 * u, 0, x + 5 * u, 0);
    g.setColorAt(0, kGoldDark);
    g.setColorAt(0.4, kGoldLight);
    g.setColorAt(1, kGold.darker(130));
    p.setPen(QPen(QColor(0x20, 0x14, 0x06), 1));
    p.setBrush(g);
    p.drawPath(body);
    QPainterPath door;
    // The door is 2.4u wide and 3.5u tall and sits on the base line. It is filled without an
    // outline.
    door.addRoundedRect(QRectF(x - 1.2 * u, y - 3.5 * u, 2.4 * u, 3.5 * u), u, u);
    p.fillPath(door, QColor(0x1a, 0x10, 0x04));
}

// Every position is relative to the centre of r. The thin rules and the outermost lozenges reach
// cx±90, which fits inside the 256-wide texture this is registered with.
void heroTowerDeco(QPainter &p, const QRectF &r) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal cx = r.center().x();
    const qreal cy = r.center().y();
    goldRule(p, cy, r.left() + 2, r.right() - 2, 2);
    goldRule(p, cy - 5, cx - 90, cx + 90, 1);
    goldRule(p, cy + 5, cx - 90, cx + 90, 1);
    // The loop draws each ornament twice, with side -1 and +1, mirroring the curl direction and
    // the x offsets. The lozenges shrink as they move outward: at 58, 76 and 90 px from the
    // centre, their half-widths are 5, 3 and 2.
    for (int side : {-1, 1}) {
        goldCurl(p, QPointF(cx + side * 16, cy - 1), 34, side);
        goldLozenge(p, QPointF(cx + side * 58, cy), 5, 4);
        goldLozenge(p, QPointF(cx + side * 76, cy), 3, 2.5);
        goldLozenge(p, QPointF(cx + side * 90, cy), 2, 1.6);
    }
    // The medallion with the tower.
    const QRectF ring(cx - 14, cy - 14, 28, 28);
    // The medallion is drawn after the rules and curls, so it covers their inner ends. It gets a
    // thick dark outline first, then a thin gold ring inset 1.5 px.
    QRadialGradient inside(ring.center(), 14);
    inside.setColorAt(0, QColor(0x3a, 0x2c, 0x18));
    inside.setColorAt(1, QColor(0x10, 0x0c, 0x06));
    p.setPen(QPen(QColor(0x18, 0x10, 0x04), 3));
    p.setBrush(inside);
    p.drawEllipse(ring.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(kGold, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring.adjusted(1.5, 1.5, -1.5, -1.5));
    // With its base at cy+9 and height 19, the spire tip reaches cy-10. That keeps the whole tower
    // inside the ring's 14-px radius.
    tower(p, QPointF(cx, cy + 9), 19);
}

// One half of the bar that heads on-screen messages: a chain of lozenges between two
// gold lines, fading in towards the middle of the bar; `mirrored` gives the right half.
void messagePattern(QPainter &p, const QRectF &r, bool mirrored) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The translate and mirror map x to (left+right)−x, so the same drawing code produces the
    // right half. For r from 0 to 256, x=0 lands at 256 and x=256 lands at 0.
    if (mirrored) {
        p.translate(r.right() + r.left(), 0);
        p.scale(-1, 1);
    }
    // The band lies between the two gold lines (from 7 to 25 px down) and goes from fully clear at
    // the left edge to alpha 200 at the right edge.
    QLinearGradient band(r.topLeft(), r.topRight());
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(1, QColor(0x28, 0x1e, 0x10, 200));
    p.fillRect(QRectF(r.left(), r.top() + 7, r.width(), 18), band);
    QLinearGradient line(r.topLeft(), r.topRight());
    QColor clear = kGold;
    clear.setAlpha(0);
    line.setColorAt(0, clear);
    line.setColorAt(0.6, kGold);
    line.setColorAt(1, kGoldLight);
    p.fillRect(QRectF(r.left(), r.top() + 7, r.width(), 1), line);
    p.fillRect(QRectF(r.left(), r.top() + 24, r.width(), 1), line);
    // There are 16 large lozenges, 16 px apart, centred from left+8 to left+248, with a small one
    // 8 px after each. Large ones start at opacity 0.1 and reach full from i=9 (0.1+0.9). Small
    // ones start at 0 and reach full at i=12.
    for (int i = 0; i < 16; ++i) {
        const qreal x = r.left() + 8 + i * 16;
        p.setOpacity(std::min(1.0, 0.1 + i / 10.0));
        goldLozenge(p, QPointF(x, r.center().y()), 4, 5);
        p.setOpacity(std::min(1.0, i / 12.0));
        goldLozenge(p, QPointF(x + 8, r.center().y()), 1.5, 1.5);
    }
    // Opacity is reset so it does not fade anything drawn afterwards with this painter.
    p.setOpacity(1);
}

// The fields are, in order, top, bottom, border, light and radius. Only kSlate uses a corner
// radius of 3 instead of 2.
const ButtonLook kBronze{QColor(0x74, 0x60, 0x40), QColor(0x2c, 0x22, 0x16),
                         QColor(0x0c, 0x08, 0x04), QColor(0xc4, 0xa8, 0x70), 2};
const ButtonLook kSlate{QColor(0x56, 0x5c, 0x66), QColor(0x1e, 0x22, 0x28),
                        QColor(0x8a, 0x70, 0x3a), QColor(0xa8, 0xb0, 0xbc), 3};
const ButtonLook kDarkStone{QColor(0x4a, 0x46, 0x40), QColor(0x1a, 0x18, 0x16),
                            QColor(0x06, 0x06, 0x05), QColor(0x90, 0x88, 0x7a), 2};
const ButtonLook kLitStone{QColor(0x8c, 0x74, 0x46), QColor(0x3a, 0x2c, 0x14),
                           QColor(0x06, 0x06, 0x05), QColor(0xf0, 0xd8, 0x98), 2};

// The look and state are captured by value, so each texture keeps its own copy of the colours.
void addButton(std::vector<Texture> &out, const char *name, QSize size, ButtonLook look,
               ButtonState state) {
    out.push_back({ch3(name), size,
                   [look, state](QPainter &p, const QRectF &r) { button(p, r, look, state); }});
}

// A round page-turning button with a gold arrow (`direction` -1 back, +1 forward).
void pageArrow(QPainter &p, const QRectF &r, int direction, bool down) {
    // The arrow appears in both states; only the face gradient stops, the arrow fill and the
    // offset differ.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(disc.topLeft(), disc.bottomLeft());
    face.setColorAt(0, down ? QColor(0x1c, 0x18, 0x12) : QColor(0x5a, 0x4c, 0x34));
    face.setColorAt(1, down ? QColor(0x40, 0x34, 0x22) : QColor(0x1c, 0x16, 0x0e));
    p.setPen(QPen(QColor(0x08, 0x06, 0x02), 1));
    p.setBrush(face);
    p.drawEllipse(disc);
    // The pressed form moves the arrow 0.8 px right and down, so it appears pushed in.
    const qreal shift = down ? 0.8 : 0;
    const QPointF c = r.center() + QPointF(shift, shift);
    QPainterPath arrow;
    // The tip is 3.5 px from the centre on the `direction` side, and the 8-px-tall base is 2.5 px
    // on the other side. With direction -1, the tip is at cx-3.5 and the base at cx+2.5.
    arrow.moveTo(c.x() + direction * 3.5, c.y());
    arrow.lineTo(c.x() - direction * 2.5, c.y() - 4);
    arrow.lineTo(c.x() - direction * 2.5, c.y() + 4);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x20, 0x14, 0x04), 0.8));
    p.setBrush(down ? kGold : kGoldLight);
    p.drawPath(arrow);
}

} // namespace

// The _down and _over suffixes pick the button state. Btn1_normalOn instead uses the separate
// kLitStone look in the Normal state.
void addL2uiCh3(std::vector<Texture> &out) {
    out.push_back({ch3("herotower_deco"), QSize(256, 32), heroTowerDeco});
    out.push_back({ch3("onscrmsg_pattern01_1"), QSize(256, 32),
                   [](QPainter &p, const QRectF &r) { messagePattern(p, r, false); }});
    out.push_back({ch3("onscrmsg_pattern01_2"), QSize(256, 32),
                   [](QPainter &p, const QRectF &r) { messagePattern(p, r, true); }});
    addButton(out, "smallbutton2", QSize(64, 16), kBronze, ButtonState::Normal);
    addButton(out, "smallbutton2_down", QSize(64, 16), kBronze, ButtonState::Down);
    addButton(out, "smallbutton2_over", QSize(64, 16), kBronze, ButtonState::Over);
    addButton(out, "bigbutton", QSize(128, 32), kBronze, ButtonState::Normal);
    addButton(out, "bigbutton_down", QSize(128, 32), kBronze, ButtonState::Down);
    addButton(out, "bigbutton3", QSize(128, 32), kSlate, ButtonState::Normal);
    addButton(out, "bigbutton3_down", QSize(128, 32), kSlate, ButtonState::Down);
    addButton(out, "Btn1_normal", QSize(64, 32), kDarkStone, ButtonState::Normal);
    addButton(out, "Btn1_normalOn", QSize(64, 32), kLitStone, ButtonState::Normal);
    out.push_back({ch3("shortcut_prev"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { pageArrow(p, r, -1, false); }});
    out.push_back({ch3("shortcut_prev_down"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { pageArrow(p, r, -1, true); }});
    out.push_back({ch3("shortcut_next"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { pageArrow(p, r, 1, false); }});
    out.push_back({ch3("shortcut_next_down"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { pageArrow(p, r, 1, true); }});
}

} // namespace textures::sets
