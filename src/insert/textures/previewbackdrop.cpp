/*
 * Paints the backdrop once onto a premultiplied ARGB image: a diagonal bronze gradient over the
 * whole area with a dark outline, a graded title bar with a gold rule below it, then the page area
 * in kWindowBack under a faint lattice, and a lozenge at each end of the title bar.
 */
#include "previewbackdrop.h"

#include "texturepaint.h"

#include <QPainter>

QImage previewBackdrop() {
    using namespace texturepaint;
    QImage image(381, 469, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x0e, 0x0d, 0x0b));
    QPainter p(&image);
    const QRectF all(0, 0, 381, 469);

    // Frame: a dark bronze border with a thin gold edge inside.
    QLinearGradient frame(all.topLeft(), all.bottomRight());
    frame.setColorAt(0, QColor(0x4a, 0x40, 0x30));
    frame.setColorAt(1, QColor(0x22, 0x1c, 0x14));
    p.fillRect(all, frame);
    p.setPen(QColor(0x05, 0x04, 0x03));
    p.drawRect(all.adjusted(0, 0, -1, -1));

    // Title bar.
    const QRectF title(6, 6, 369, 20);
    QLinearGradient bar(title.topLeft(), title.bottomLeft());
    bar.setColorAt(0, QColor(0x3c, 0x34, 0x28));
    bar.setColorAt(1, QColor(0x16, 0x13, 0x0e));
    p.fillRect(title, bar);
    goldRule(p, title.bottom() + 1, title.left(), title.right(), 1);

    // The page area in the colour the dialog pages are drawn on, with a faint lattice.
    const QRectF page(8, 30, 365, 431);
    p.fillRect(page, kWindowBack);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0xff, 0xf0, 0xc8, 9), 1));
    // Offsets start at minus the page height so that every 45-degree line crossing the page is
    // drawn; each step draws one falling and one rising line, 24 pixels apart, for d from -431 up
    // to 364.
    for (qreal d = -page.height(); d < page.width(); d += 24) {
        p.drawLine(QPointF(page.left() + d, page.top()),
                   QPointF(page.left() + d + page.height(), page.bottom()));
        p.drawLine(QPointF(page.left() + d, page.bottom()),
                   QPointF(page.left() + d + page.height(), page.top()));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x6a, 0x5a, 0x3c));
    p.drawRect(page.adjusted(-1, -1, 0, 0));
    for (int side : {0, 1}) {
        const qreal x = side ? all.right() - 9 : 9;
        goldLozenge(p, QPointF(x, 16), 3, 4);
    }
    p.end();
    return image;
}
