#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Drawing pieces shared by the pictures of the client textures: bevelled buttons, the
// dark icon tile, gold ornament and glows, in the client's dark bronze-and-gold look.
namespace texturepaint {

inline const QColor kGold{0xd8, 0xb8, 0x6a};
inline const QColor kGoldLight{0xf4, 0xe2, 0xa4};
inline const QColor kGoldDark{0x7c, 0x5c, 0x24};
inline const QColor kWindowBack{0x1c, 0x1b, 0x17};

enum class ButtonState { Normal, Down, Over };

struct ButtonLook {
    QColor top;    // face colour at the top edge
    QColor bottom; // face colour at the bottom edge
    QColor border; // outer outline
    QColor light;  // inner highlight along the top
    qreal radius = 2;
};

// A button face filling `rect`; pressed faces are darker with the light at the bottom,
// hovered ones lighter.
void button(QPainter &p, const QRectF &rect, const ButtonLook &look, ButtonState state);

// The dark square behind every item and skill icon, with its thin frame.
void iconTile(QPainter &p, const QRectF &rect, const QColor &glow);

// A soft round glow centred in `rect`.
void glow(QPainter &p, const QRectF &rect, const QColor &colour);

// A gold bar with a dark edge and a light middle line, fading out at both ends.
void goldRule(QPainter &p, qreal y, qreal x0, qreal x1, qreal thickness);

// A small gold lozenge centred on `centre`.
void goldLozenge(QPainter &p, const QPointF &centre, qreal halfWidth, qreal halfHeight);

// A gold scroll curl starting at `start`, rolling towards `direction` (+1 right, -1 left).
void goldCurl(QPainter &p, const QPointF &start, qreal length, int direction);

// A vertical metal gradient for blades and armour.
QLinearGradient metal(const QPointF &from, const QPointF &to, const QColor &base);

} // namespace texturepaint
