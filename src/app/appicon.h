#pragma once

#include <QIcon>

namespace appicon {

// The program's own icon, drawn from the scalable picture built into the program at the
// sizes window managers and task bars ask for. Null when the picture cannot be read.
QIcon applicationIcon();

} // namespace appicon
