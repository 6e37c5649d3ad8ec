#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The two pictures of the client's windows that frame the preview pages. They are
// drawn at build time into the folder "artwork" beside the executable.
namespace windowartwork {

inline const QString kFolder = QStringLiteral("artwork/");
inline const QString kChatFile = QStringLiteral("chatwindow.bmp");
inline const QString kCommunityFile = QStringLiteral("communityboard.bmp");

inline constexpr QSize kChatSize{381, 469};
inline constexpr QSize kCommunitySize{890, 670};

// The inner areas, filled with the page colour so the browser blends into the frame.
inline constexpr QRect kChatInner{QPoint(39, 62), QPoint(338, 425)};
inline constexpr QRect kCommunityInner{QPoint(52, 100), QPoint(829, 617)};

inline constexpr unsigned kInnerColour = 0x1C1B17;

} // namespace windowartwork
