#pragma once

#include <QStyledItemDelegate>

// Draws a gallery cell: a very light frame around the cell, the thumbnail centred
// in it, and a highlight for the selected picture. Cells carry no caption; the file
// name is the tooltip.
class ThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kCell = 96;
    static constexpr int kMargin = 20;
    static constexpr int kThumbnail = kCell - 2 * kMargin;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
