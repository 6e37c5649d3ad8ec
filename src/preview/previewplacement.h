#pragma once

#include <QPoint>
#include <QSize>

// Size and place of the preview window for each of its pages: it takes the size of
// the client window it imitates and parks its bottom-right corner 64 px from the
// right and bottom edges of the screen.
namespace previewplacement {

enum class Page { Chat = 0, Community = 1 };

inline constexpr int kTabBarHeight = 31;
inline constexpr int kCornerDistance = 64;

// The client areas the pages are laid out for.
inline constexpr QSize kChatClient{356, 481};
inline constexpr QSize kCommunityClient{826, 645};
// What a window frame usually adds (caption and borders); used while the real frame
// is unknown, e.g. before the window is first shown or without a window manager.
inline constexpr QSize kNominalFrame{6, 28};

struct Placement {
    QSize clientSize;
    QPoint framePosition; // top-left corner of the outer frame
};

QSize clientSize(Page page);

// `frameExtra` is what the frame adds to the client size; an empty size stands for
// "unknown" and the nominal frame is used.
Placement place(Page page, QSize screenSize, QSize frameExtra);

} // namespace previewplacement
