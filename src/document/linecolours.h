#pragma once

#include <QColor>

// The colours a whole line is painted in over the highlighting.
struct LineColours {
    QColor text;
    QColor background;
    bool operator==(const LineColours &) const = default;
};
