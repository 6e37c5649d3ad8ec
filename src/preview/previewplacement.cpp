/*
 * Chooses the client size for a page and places the frame so its outer bottom-right corner sits
 * kCornerDistance from the screen's corner.
 */
#include "previewplacement.h"

namespace previewplacement {

QSize clientSize(Page page) {
    return page == Page::Chat ? kChatClient : kCommunityClient;
}

Placement place(Page page, QSize screenSize, QSize frameExtra) {
    // Example: chat on 1920×1080 with the nominal frame gives outer 362×509 and position (1494,
    // 507).
    if (frameExtra.width() <= 0 && frameExtra.height() <= 0)
        frameExtra = kNominalFrame;
    const QSize client = clientSize(page);
    const QSize outer = client + frameExtra;
    return {client, QPoint(screenSize.width() - outer.width() - kCornerDistance,
                           screenSize.height() - outer.height() - kCornerDistance)};
}

} // namespace previewplacement
