// Item and skill icons, 32 by 32: coins, swords, a potion, three skills and the
// letters of the alphabet event.
#include "texturepaint.h"
#include "texturesets.h"

#include <QFont>
#include <QPainterPath>

namespace textures::sets {
namespace {

using namespace texturepaint;

// Builds the relative picture path of an icon: "etc_adena_i00" gives "icon/etc_adena_i00.png".
QString icon(const QString &name) {
    return QStringLiteral("icon/%1.png").arg(name);
}

// Draws one coin as a flat ellipse: a darker copy 1.6 pixels lower as the rim, then the face with
// a diagonal light-to-dark gradient, then a ring inset by 30% of each radius (radii 7 and 3.5 give
// a ring of 4.9 by 2.45).
void coin(QPainter &p, const QPointF &centre, qreal rx, qreal ry, QColor metalColour) {
    const QRectF face(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    // The rim below the face gives the coin its thickness.
    p.setPen(QPen(metalColour.darker(300), 0.8));
    p.setBrush(metalColour.darker(170));
    p.drawEllipse(face.translated(0, 1.6));
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, metalColour.lighter(150));
    g.setColorAt(0.5, metalColour);
    g.setColorAt(1, metalColour.darker(140));
    p.setBrush(g);
    p.drawEllipse(face);
    p.setPen(QPen(metalColour.darker(160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face.adjusted(rx * 0.3, ry * 0.3, -rx * 0.3, -ry * 0.3));
}

void adena(QPainter &p, const QRectF &r) {
    // Most drawers here place their shapes at fixed coordinates of a 32 by 32 picture starting at
    // 0,0 and pass r only to iconTile.
    iconTile(p, r, QColor(0x80, 0x60, 0x10));
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor gold(0xe8, 0xb8, 0x30);
    // Coins are drawn from the bottom of the pile up, so each later one covers part of those
    // before; the larger last coin lies on top.
    coin(p, QPointF(11, 23), 7, 3.5, gold);
    coin(p, QPointF(21, 24), 7, 3.5, gold);
    coin(p, QPointF(16, 20), 7, 3.5, gold);
    coin(p, QPointF(13, 16.5), 7, 3.5, gold);
    coin(p, QPointF(20, 14), 7, 3.5, gold);
    coin(p, QPointF(16, 10), 8, 4, gold);
}

void ancientAdena(QPainter &p, const QRectF &r) {
    iconTile(p, r, QColor(0x30, 0x60, 0x50));
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF face(6, 6, 20, 20);
    QRadialGradient g(QPointF(12, 12), 16);
    g.setColorAt(0, QColor(0xc8, 0xd8, 0xb0));
    g.setColorAt(0.6, QColor(0x7c, 0x98, 0x70));
    g.setColorAt(1, QColor(0x3a, 0x4c, 0x36));
    p.setPen(QPen(QColor(0x1a, 0x22, 0x18), 1));
    p.setBrush(g);
    p.drawEllipse(face);
    p.setPen(QPen(QColor(0x2c, 0x3a, 0x28), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face.adjusted(3, 3, -3, -3));
    // The square hole of an old coin.
    p.setBrush(QColor(0x0c, 0x0b, 0x09));
    p.drawRect(QRectF(13.5, 13.5, 5, 5));
}

// A sword from the lower left to the upper right; `bladeLength` in pixels.
void sword(QPainter &p, const QRectF &r, qreal bladeLength, QColor glowColour) {
    // Drawn in a frame moved to the centre and turned 45 degrees clockwise, so the blade, built
    // pointing up the negative y axis, points to the upper right.
    iconTile(p, r, glowColour);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(16, 16);
    p.rotate(45);
    // The guard sits 6 pixels below the centre and the tip at 6 minus bladeLength: 22 puts the tip
    // 16 pixels out along the diagonal, 14 puts it 8 out.
    const qreal hiltY = 16 - 10; // blade points up in the rotated frame
    QPainterPath blade;
    blade.moveTo(-2.2, hiltY);
    blade.lineTo(-2.2, hiltY - bladeLength + 4);
    blade.lineTo(0, hiltY - bladeLength);
    blade.lineTo(2.2, hiltY - bladeLength + 4);
    blade.lineTo(2.2, hiltY);
    blade.closeSubpath();
    p.setPen(QPen(QColor(0x20, 0x22, 0x26), 0.8));
    p.setBrush(metal(QPointF(-2.2, 0), QPointF(2.2, 0), QColor(0xb8, 0xc0, 0xcc)));
    p.drawPath(blade);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
    // A light line down the middle of the blade, from a pixel above the guard to a pixel into the
    // tapered point.
    p.drawLine(QPointF(0, hiltY - 1), QPointF(0, hiltY - bladeLength + 3));
    // Guard, grip and pommel.
    p.setPen(QPen(QColor(0x2a, 0x1c, 0x08), 0.8));
    p.setBrush(metal(QPointF(0, hiltY), QPointF(0, hiltY + 2.4), kGold));
    p.drawRoundedRect(QRectF(-6, hiltY, 12, 2.4), 1, 1);
    p.setBrush(QColor(0x5a, 0x34, 0x18));
    p.drawRect(QRectF(-1.4, hiltY + 2.4, 2.8, 6));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0, hiltY + 9.6), 2, 2);
    // Drops the translation and rotation, together with any transform the painter had before the
    // call, so later drawing is not turned.
    p.resetTransform();
}

void redPotion(QPainter &p, const QRectF &r) {
    iconTile(p, r, QColor(0x90, 0x18, 0x10));
    p.setRenderHint(QPainter::Antialiasing, true);
    // The flask outline is used three times: as a faint glass fill, as the clip for the liquid and
    // as the outline drawn last.
    QPainterPath flask;
    flask.moveTo(13.5, 5);
    flask.lineTo(18.5, 5);
    flask.lineTo(18.5, 11);
    flask.cubicTo(25, 13, 27, 18, 26, 22);
    flask.cubicTo(25, 27, 20, 28.5, 16, 28.5);
    flask.cubicTo(12, 28.5, 7, 27, 6, 22);
    flask.cubicTo(5, 18, 7, 13, 13.5, 11);
    flask.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0xd0, 0xd8, 60));
    p.drawPath(flask);
    // The liquid fills the belly of the flask.
    p.save();
    p.setClipPath(flask);
    QRadialGradient liquid(QPointF(13, 19), 12);
    liquid.setColorAt(0, QColor(0xff, 0x60, 0x50));
    liquid.setColorAt(0.7, QColor(0xc0, 0x10, 0x0c));
    liquid.setColorAt(1, QColor(0x60, 0x04, 0x04));
    p.fillRect(QRectF(0, 15, 32, 17), liquid);
    p.restore();
    p.setPen(QPen(QColor(0xd8, 0xe4, 0xec, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: the highlight arc runs from 110 to 170 degrees, on the
    // upper left of a 10-pixel circle.
    p.drawArc(QRectF(9, 15, 10, 10), 110 * 16, 60 * 16);
    // The cork.
    p.setPen(QPen(QColor(0x30, 0x1c, 0x0a), 0.8));
    p.setBrush(QColor(0xa8, 0x78, 0x40));
    p.drawRoundedRect(QRectF(12.5, 2.5, 7, 4), 1, 1);
}

// Wind Walk: swift green gusts.
void windWalk(QPainter &p, const QRectF &r) {
    iconTile(p, r, QColor(0x30, 0xa0, 0x60));
    p.setRenderHint(QPainter::Antialiasing, true);
    glow(p, QRectF(4, 4, 24, 24), QColor(0xa0, 0xff, 0xc0, 120));
    // Each gust lies 7 pixels lower and 2 pixels shorter at both ends than the one before, and is
    // stroked wide and dark, then thin and light on top.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 9 + i * 7;
        QPainterPath gust;
        gust.moveTo(4 + i * 2, y);
        gust.cubicTo(12, y - 4, 20, y + 4, 27 - i * 2, y - 1);
        gust.cubicTo(30 - i * 2, y - 3, 26 - i * 2, y - 6, 23 - i * 2, y - 3);
        p.setPen(QPen(QColor(0x08, 0x30, 0x18), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(gust);
        p.setPen(QPen(QColor(0xc8, 0xff, 0xd8), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(gust);
    }
}

// A guarding skill: a silver shield with a cross on a blue glow.
void shield(QPainter &p, const QRectF &r) {
    iconTile(p, r, QColor(0x30, 0x60, 0xc0));
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath s;
    // The outline is symmetric about x 16, from the top point at y 4 to the bottom point at y 28;
    // the metal brush spans its widest part, x 6 to 26.
    s.moveTo(16, 4);
    s.cubicTo(20, 6, 24, 6.5, 26, 6.5);
    s.cubicTo(26.5, 17, 22, 24, 16, 28);
    s.cubicTo(10, 24, 5.5, 17, 6, 6.5);
    s.cubicTo(8, 6.5, 12, 6, 16, 4);
    p.setPen(QPen(QColor(0x10, 0x14, 0x20), 1));
    p.setBrush(metal(QPointF(6, 0), QPointF(26, 0), QColor(0xa8, 0xb4, 0xc8)));
    p.drawPath(s);
    p.setPen(QPen(kGold, 2.2));
    p.drawLine(QPointF(16, 8), QPointF(16, 24));
    p.drawLine(QPointF(10, 13), QPointF(22, 13));
}

// Might: a flaming blade pointing up on a red glow.
void might(QPainter &p, const QRectF &r) {
    iconTile(p, r, QColor(0xc0, 0x30, 0x10));
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath flame;
    flame.moveTo(16, 2);
    flame.cubicTo(24, 10, 26, 18, 22, 26);
    flame.cubicTo(20, 30, 12, 30, 10, 26);
    flame.cubicTo(6, 18, 8, 10, 16, 2);
    // The gradient centre lies low in the flame, so it is brightest near the hilt and darkens and
    // turns partly transparent towards its edge.
    QRadialGradient g(QPointF(16, 22), 14);
    g.setColorAt(0, QColor(0xff, 0xf0, 0x90));
    g.setColorAt(0.5, QColor(0xff, 0x90, 0x20));
    g.setColorAt(1, QColor(0xc0, 0x20, 0x08, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(flame);
    QPainterPath blade;
    blade.moveTo(14.5, 24);
    blade.lineTo(14.5, 9);
    blade.lineTo(16, 5);
    blade.lineTo(17.5, 9);
    blade.lineTo(17.5, 24);
    blade.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x10, 0x04), 0.8));
    p.setBrush(metal(QPointF(14.5, 0), QPointF(17.5, 0), QColor(0xe0, 0xe0, 0xe8)));
    p.drawPath(blade);
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(11, 24, 10, 2.2), 1, 1);
    p.setBrush(QColor(0x5a, 0x30, 0x10));
    p.drawRect(QRectF(15, 26.2, 2, 3.5));
}

// A letter of the alphabet event on a parchment tile.
void letter(QPainter &p, const QRectF &r, QChar glyph) {
    iconTile(p, r, QColor(0x80, 0x68, 0x30));
    p.setRenderHint(QPainter::Antialiasing, true);
    // On a 32-pixel picture, insetting by 4.5 on each side leaves a 23-pixel parchment square.
    const QRectF tile = r.adjusted(4.5, 4.5, -4.5, -4.5);
    QLinearGradient parchment(tile.topLeft(), tile.bottomRight());
    parchment.setColorAt(0, QColor(0xf4, 0xe6, 0xc0));
    parchment.setColorAt(1, QColor(0xc8, 0xa8, 0x70));
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(parchment);
    p.drawRoundedRect(tile, 2, 2);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(QColor(0x5a, 0x1c, 0x0c));
    // The glyph is upper-cased, so 'a' is drawn as A, and is set half a pixel low.
    p.drawText(tile.translated(0, 0.5), Qt::AlignCenter, QString(glyph.toUpper()));
}

} // namespace

// Appends 14 textures in order, each a path, its 32 by 32 size and the function that draws it:
// eight single icons, then six letters.
void addIcons(std::vector<Texture> &out) {
    const QSize size(32, 32);
    out.push_back({icon(QStringLiteral("etc_adena_i00")), size, adena});
    out.push_back({icon(QStringLiteral("etc_ancient_adena_i00")), size, ancientAdena});
    // The lambdas adapt sword's extra length and colour to the two-argument drawer; the long sword
    // gets a 22-pixel blade, the small one 14.
    out.push_back(
        {icon(QStringLiteral("weapon_long_sword_i00")), size,
         [](QPainter &p, const QRectF &r) { sword(p, r, 22, QColor(0x60, 0x70, 0x90)); }});
    out.push_back(
        {icon(QStringLiteral("weapon_small_sword_i00")), size,
         [](QPainter &p, const QRectF &r) { sword(p, r, 14, QColor(0x50, 0x60, 0x70)); }});
    out.push_back({icon(QStringLiteral("etc_lesser_potion_red_i00")), size, redPotion});
    out.push_back({icon(QStringLiteral("skill1204")), size, windWalk});
    out.push_back({icon(QStringLiteral("skill1040")), size, shield});
    out.push_back({icon(QStringLiteral("skill1068")), size, might});
    // Each letter lambda captures c by value, so every entry keeps its own letter after the loop;
    // 'a' gives "icon/etc_alphabet_a_i00.png" drawn as A.
    for (const char c : {'a', 'e', 'g', 'i', 'l', 'n'}) {
        out.push_back({icon(QStringLiteral("etc_alphabet_%1_i00").arg(QLatin1Char(c))), size,
                       [c](QPainter &p, const QRectF &r) { letter(p, r, QLatin1Char(c)); }});
    }
}

} // namespace textures::sets
