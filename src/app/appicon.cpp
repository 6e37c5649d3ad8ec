#include "appicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace appicon {

QIcon applicationIcon() {
    // Rendered here rather than handed to QIcon as a file: that would need Qt's SVG icon
    // engine plug-in, which nothing in the package's library dependencies brings along.
    QSvgRenderer renderer(QStringLiteral(":/icons/scrollwright.svg"));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace appicon
