/*
 * Computes screen positions for the search dialogs from plain rectangles and sizes, with no widget
 * calls.
 */
#include "dialogplacement.h"

#include <cmath>

QPoint dialogplacement::confirmReplaceTopLeft(const Edges &area, QSize dialog, int x, int y1,
                                              int y2) {
    const int w = dialog.width();
    const int h = dialog.height();
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;

    int left = 0;
    // Example: an area from 0 to 1000 and a dialog 300 wide at x = 800 would end at 1100, so left
    // becomes 1000 - 300 = 700.
    if (areaWidth <= w)
        left = area.left - (w - areaWidth) / 2; // overhangs the area on both sides
    else if (x + w > area.right)
        left = area.right - w;
    else
        left = x;

    // Example: an area with top 0 and bottom 900 gives lowerThird 600; a line ending at y2 = 700
    // puts the dialog above it, at y1 - h - 4.
    const int lowerThird = area.top + static_cast<int>(std::lround(areaHeight * 2.0 / 3.0));
    const int top = y2 > lowerThird ? y1 - h - 4 : y2 + 4;
    return {left, top};
}

QPoint dialogplacement::searchDialogTopLeft(const QRect &mainWindowFrame, QSize dialog) {
    return {mainWindowFrame.left() + mainWindowFrame.width() - dialog.width() - 32,
            mainWindowFrame.top() + mainWindowFrame.height() - dialog.height() - 48};
}
