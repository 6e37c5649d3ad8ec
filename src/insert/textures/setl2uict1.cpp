// The package of the later interface: grey buttons, round map buttons, attribute
// gauges, the item slot and the tabs.
#include "texturepaint.h"
#include "texturesets.h"

#include <QPainterPath>

namespace textures::sets {
namespace {

using namespace texturepaint;

// Builds the relative path inside the L2UI_CT1 folder, in the same way as the other packages.
QString ct1(const char *name) {
    return QStringLiteral("L2UI_CT1/%1.png").arg(QLatin1String(name));
}

// Unlike the bronze look, this grey look rounds its corners with radius 3.
const ButtonLook kGrey{QColor(0x5c, 0x5e, 0x64), QColor(0x22, 0x23, 0x27), QColor(0x04, 0x04, 0x05),
                       QColor(0x9c, 0xa0, 0xaa), 3};

// Every button in this package shares kGrey, so only the state is captured.
void addButton(std::vector<Texture> &out, const char *name, QSize size, ButtonState state) {
    out.push_back(
        {ct1(name), size, [state](QPainter &p, const QRectF &r) { button(p, r, kGrey, state); }});
}

// A round red button with a white plus or minus.
void roundRed(QPainter &p, const QRectF &r, bool plus) {
    // The radial gradient is centred 2 px left of and 3 px above the disc centre, with a radius of
    // 0.75 of the disc width. On a 16×16 texture, the 15-px disc gets a radius of 11.25, which
    // puts the brightest stop toward the top left.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient face(disc.center() - QPointF(2, 3), disc.width() * 0.75);
    face.setColorAt(0, QColor(0xf0, 0x6a, 0x50));
    face.setColorAt(0.6, QColor(0xa8, 0x1c, 0x12));
    face.setColorAt(1, QColor(0x50, 0x08, 0x04));
    p.setPen(QPen(QColor(0x20, 0x04, 0x02), 1));
    p.setBrush(face);
    p.drawEllipse(disc);
    const QPointF c = r.center();
    // A flat cap makes each 8-px bar end exactly at ±4 from the centre. The plus form adds a
    // vertical bar of the same length over the horizontal one.
    p.setPen(QPen(QColor(0xff, 0xf4, 0xe8), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - 4, c.y()), QPointF(c.x() + 4, c.y()));
    if (plus)
        p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
}

// A gauge bar in the colour of an element, with a light streak along its top.
void gauge(QPainter &p, const QRectF &r, QColor colour) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The bar is inset 2.5 px top and bottom, so on a 128×16 texture it is 11 px tall (from 2.5 to
    // 13.5). The coloured fill sits 1 px inside its dark rounded outline.
    const QRectF bar = r.adjusted(0.5, 2.5, -0.5, -2.5);
    p.setPen(QPen(QColor(0x06, 0x05, 0x04), 1));
    p.setBrush(QColor(0x14, 0x12, 0x10));
    p.drawRoundedRect(bar, 2, 2);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    // All four stops come from the one element colour: lightest at the top, the plain colour at
    // 0.6, and darkened at the bottom.
    fill.setColorAt(0, colour.lighter(170));
    fill.setColorAt(0.35, colour.lighter(115));
    fill.setColorAt(0.6, colour);
    fill.setColorAt(1, colour.darker(190));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(bar.adjusted(1, 1, -1, -1), 1.5, 1.5);
    // The streak is white at alpha 70, 2 px below the bar's top and 3 px in from each end.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(bar.left() + 3, bar.top() + 2), QPointF(bar.right() - 3, bar.top() + 2));
}

// The sunken frame an item icon sits in.
void slotBox(QPainter &p, const QRectF &r) {
    // The frame is built up in layers: a dark base, an outer 1-px frame kept inside the rect by
    // the -1 adjustment, shadow lines along the top and left, an inner frame at 2 px, and a
    // gradient fill from 3 px in. The shadow lines use fixed coordinates from (1,1), so they meet
    // the frame only when r starts at the origin, as it does in render().
    p.fillRect(r, QColor(0x0a, 0x0a, 0x09));
    p.setPen(QColor(0x5e, 0x58, 0x4c));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0x02, 0x02, 0x02));
    p.drawLine(QPointF(1, 1), QPointF(r.width() - 2, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, r.height() - 2));
    p.setPen(QColor(0x34, 0x31, 0x2b));
    p.drawRect(r.adjusted(2, 2, -3, -3));
    QLinearGradient inside(r.topLeft(), r.bottomRight());
    inside.setColorAt(0, QColor(0x1a, 0x19, 0x16));
    inside.setColorAt(1, QColor(0x0e, 0x0d, 0x0c));
    p.fillRect(r.adjusted(3, 3, -3, -3), inside);
}

// A tab with rounded top corners; the selected one is lighter and edged in gold.
void tab(QPainter &p, const QRectF &r, bool selected) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The shape is extended by 0.5 px at the bottom and left open there (no closeSubpath). The
    // stroke then outlines only the sides and the rounded top, while the fill closes the shape
    // implicitly.
    const QRectF shape = r.adjusted(0.5, 0.5, -0.5, 0.5);
    QPainterPath path;
    path.moveTo(shape.bottomLeft());
    path.lineTo(shape.left(), shape.top() + 5);
    // Each quadratic uses the corner itself as its control point, which turns a 5-px corner into a
    // smooth curve.
    path.quadTo(shape.topLeft(), QPointF(shape.left() + 5, shape.top()));
    path.lineTo(shape.right() - 5, shape.top());
    path.quadTo(shape.topRight(), QPointF(shape.right(), shape.top() + 5));
    path.lineTo(shape.bottomRight());
    QLinearGradient face(shape.topLeft(), shape.bottomLeft());
    face.setColorAt(0, selected ? QColor(0x6a, 0x64, 0x58) : QColor(0x36, 0x34, 0x30));
    face.setColorAt(1, selected ? QColor(0x2a, 0x27, 0x22) : QColor(0x16, 0x15, 0x13));
    p.setPen(QPen(selected ? kGold : QColor(0x50, 0x4c, 0x44), 1));
    p.setBrush(face);
    p.drawPath(path);
    if (selected) {
        p.setPen(QPen(kGoldLight, 1));
        p.drawLine(QPointF(shape.left() + 5, shape.top() + 1.5),
                   QPointF(shape.right() - 5, shape.top() + 1.5));
    }
}

} // namespace

void addL2uiCt1(std::vector<Texture> &out) {
    addButton(out, "Button_DF", QSize(64, 32), ButtonState::Normal);
    addButton(out, "Button_DF_Down", QSize(64, 32), ButtonState::Down);
    addButton(out, "Button_DF_Over", QSize(64, 32), ButtonState::Over);
    addButton(out, "Button_DF_Small", QSize(64, 16), ButtonState::Normal);
    addButton(out, "Button_DF_Small_Down", QSize(64, 16), ButtonState::Down);
    out.push_back({ct1("MiniMap_DF_PlusBtn_Red"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { roundRed(p, r, true); }});
    out.push_back({ct1("MiniMap_DF_MinusBtn_Red"), QSize(16, 16),
                   [](QPainter &p, const QRectF &r) { roundRed(p, r, false); }});
    // Each entry pairs a texture name with the element colour that gauge() derives its whole fill
    // from.
    const std::pair<const char *, QColor> elements[] = {
        {"Gauge_DF_Attribute_Fire", QColor(0xd8, 0x38, 0x10)},
        {"Gauge_DF_Attribute_Water", QColor(0x20, 0x68, 0xd8)},
        {"Gauge_DF_Attribute_Wind", QColor(0x38, 0xb0, 0x50)},
        {"Gauge_DF_Attribute_Earth", QColor(0xa0, 0x78, 0x30)},
    };
    // Each pass adds one 128×16 gauge, capturing its colour by value.
    for (const auto &[name, colour] : elements) {
        out.push_back({ct1(name), QSize(128, 16),
                       [colour](QPainter &p, const QRectF &r) { gauge(p, r, colour); }});
    }
    out.push_back({ct1("ItemWindow_DF_SlotBox_Default"), QSize(36, 36), slotBox});
    out.push_back({ct1("Tab_DF_Tab_Selected"), QSize(64, 24),
                   [](QPainter &p, const QRectF &r) { tab(p, r, true); }});
    out.push_back({ct1("Tab_DF_Tab_Unselected"), QSize(64, 24),
                   [](QPainter &p, const QRectF &r) { tab(p, r, false); }});
}

} // namespace textures::sets
