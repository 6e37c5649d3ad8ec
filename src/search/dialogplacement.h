#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the search dialogs stand. Pure arithmetic, so it is tested without a screen.
namespace dialogplacement {

// Edges of an area in screen coordinates; right and bottom lie just outside it
// (right - left is the width).
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The confirmation dialog of a replacement, `dialog` its outer size: next to the
// occurrence whose cell starts at (x, y1) on a line ending at y2. It stands 4 pixels
// below the line, or above it when the line ends in the lower third of `area`; its
// left edge is the occurrence's, pulled in so its right edge stays inside `area`,
// and it is centred on an area narrower than itself.
QPoint confirmReplaceTopLeft(const Edges &area, QSize dialog, int x, int y1, int y2);

// The search and replace dialogs: near the bottom-right corner of the main window,
// both given by their outer frames.
QPoint searchDialogTopLeft(const QRect &mainWindowFrame, QSize dialog);

} // namespace dialogplacement
