#include "todoicons.h"

#include <QPainter>

namespace {

constexpr QSize kCommandIconSize{16, 16};

template <typename Draw> QPixmap drawn(QSize size, Draw draw) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

template <typename Draw> QIcon commandIcon(Draw draw) {
    return QIcon(drawn(kCommandIconSize, draw));
}

} // namespace

namespace todoicons {

QPixmap lowPriority() {
    return drawn(kPriorityIconSize, [](QPainter &p) {
        const QColor blue(0x1E, 0x5A, 0xD2);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        // Half-pixel coordinates put edges on pixel centres. The shaft spans x 3.5 to 7.5 and the
        // head x 0.5 to 10.5, both centred on 5.5 within the 11-pixel width.
        p.drawRect(QRectF(3.5, 1, 4, 6));
        const QPointF head[] = {{0.5, 6.5}, {10.5, 6.5}, {5.5, 13}};
        p.drawPolygon(head, 3);
    });
}

QPixmap highPriority() {
    return drawn(kPriorityIconSize, [](QPainter &p) {
        const QColor red(0xE0, 0x10, 0x10);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        const QPointF stroke[] = {{3.5, 1}, {7.5, 1}, {6.5, 9}, {4.5, 9}};
        p.drawPolygon(stroke, 4);
        p.drawEllipse(QRectF(3.5, 10, 4, 4));
    });
}

QIcon add() {
    return commandIcon([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x9B, 0x3A));
        p.drawRect(QRectF(6.5, 2, 3, 12));
        p.drawRect(QRectF(2, 6.5, 12, 3));
    });
}

QIcon edit() {
    return commandIcon([](QPainter &p) {
        // A 3-pixel pen with flat caps draws the pencil's body, and the dark triangle at the lower
        // left is its tip.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x1E), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4, 12), QPointF(13, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        const QPointF tip[] = {{2, 14}, {2.6, 10.6}, {5.4, 13.4}};
        p.drawPolygon(tip, 3);
    });
}

QIcon remove() {
    return commandIcon([](QPainter &p) {
        p.setPen(QPen(QColor(0xC8, 0x1E, 0x1E), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon refresh() {
    return commandIcon([](QPainter &p) {
        const QColor green(0x1E, 0x7A, 0x3C);
        p.setPen(QPen(green, 2));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree. The arc starts at 60 degrees and sweeps 280 to
        // 340, leaving an 80-degree gap on the upper right where the arrow head is drawn.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        const QPointF head[] = {{9, 0.5}, {13.5, 3.5}, {9, 6.5}};
        p.drawPolygon(head, 3);
    });
}

QIcon gotoLine() {
    return commandIcon([](QPainter &p) {
        const QColor blue(0x1E, 0x5A, 0xD2);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawRect(QRectF(2, 6.5, 7, 3));
        const QPointF head[] = {{8, 2.5}, {14, 8}, {8, 13.5}};
        p.drawPolygon(head, 3);
    });
}

} // namespace todoicons
