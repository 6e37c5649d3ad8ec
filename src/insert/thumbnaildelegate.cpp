/*
 * Paints each cell of an item view as a framed box with the item's thumbnail centred in it, and
 * gives every cell the same square size. Selected cells get a faint fill in the palette's
 * highlight colour and a frame in the full highlight colour; other cells get a fixed frame colour.
 */
#include "thumbnaildelegate.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QColor kFrame(0xf7, 0xf7, 0xf7);
} // namespace

void ThumbnailDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    painter->save();
    // The cell is shrunk 1 px at the top and left and 2 px at the bottom and right, which leaves a
    // gap between neighbouring frames.
    const QRect cell = option.rect.adjusted(1, 1, -2, -2);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        QColor fill = option.palette.color(QPalette::Highlight);
        fill.setAlpha(40);
        painter->fillRect(cell, fill);
        painter->setPen(option.palette.color(QPalette::Highlight));
    } else {
        painter->setPen(kFrame);
    }
    painter->drawRect(cell);
    const QPixmap thumbnail = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!thumbnail.isNull()) {
        // The pixmap is placed at its device-independent size without scaling, so high-DPI pixmaps
        // take their logical size and are centred on the whole cell.
        const QSize size = thumbnail.deviceIndependentSize().toSize();
        QRect place(QPoint(0, 0), size);
        place.moveCenter(option.rect.center());
        painter->drawPixmap(place, thumbnail);
    }
    painter->restore();
}

// The size ignores both option and index, so every item gets the same kCell × kCell cell.
QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return {kCell, kCell};
}
