/*
 * Loads the two client-window pictures from the artwork folder beside the program. A picture that
 * is missing or not of the expected size is replaced by a white canvas of that size with its inner
 * area in the page colour.
 */
#include "windowpictures.h"

#include "app/programfolder.h"
#include "windowartwork.h"

#include <QPainter>

namespace windowpictures {
namespace {

QPixmap load(const QString &file, QSize size, const QRect &inner) {
    QPixmap picture(programFolder() + windowartwork::kFolder + file);
    // A failed load gives a null pixmap whose size cannot match, so it takes the fallback too.
    if (picture.size() == size)
        return picture;
    QPixmap plain(size);
    plain.fill(Qt::white);
    // The temporary painter finishes at the end of this statement, before the pixmap is returned.
    QPainter(&plain).fillRect(inner, QColor::fromRgb(windowartwork::kInnerColour));
    return plain;
}

} // namespace

QPixmap chatWindow() {
    return load(windowartwork::kChatFile, windowartwork::kChatSize, windowartwork::kChatInner);
}

QPixmap communityBoard() {
    return load(windowartwork::kCommunityFile, windowartwork::kCommunitySize,
                windowartwork::kCommunityInner);
}

} // namespace windowpictures
