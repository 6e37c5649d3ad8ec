#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the ToDo window, drawn here so that they need no image files.
namespace todoicons {

// The row icons, 11 x 14 pixels: a blue arrow pointing down for low priority and a
// red exclamation mark for high priority. Normal priority has none.
inline constexpr QSize kPriorityIconSize{11, 14};
QPixmap lowPriority();
QPixmap highPriority();

// The commands.
QIcon add();
QIcon edit();
QIcon remove();
QIcon refresh();
QIcon gotoLine();

} // namespace todoicons
