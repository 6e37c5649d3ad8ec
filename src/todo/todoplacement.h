#pragma once

#include <QPoint>
#include <QSize>

class QSettings;

// Where the ToDo window stands and how large it is, kept between runs as four numbers
// directly in the settings root. A left or top edge of 0 counts as missing, so a
// window left at the screen's edge comes back slightly inside it.
namespace todoplacement {

inline constexpr int kDefaultEdge = 32;

struct Placement {
    QPoint position{kDefaultEdge, kDefaultEdge};
    // 0: keep the window's designed width or height.
    int width = 0;
    int height = 0;
};

// Missing or unreadable values count as 0. The values are 32-bit: a negative
// coordinate stored in its unsigned two's-complement form reads back as itself.
Placement read(const QSettings &settings);

// Throws UserError when the settings cannot be written.
void write(QSettings &settings, QPoint position, QSize size);

} // namespace todoplacement
