#pragma once

#include <QPixmap>

// The client-window pictures beside the executable. Without them the frame is left
// white, but the inner area still has the page colour.
namespace windowpictures {

QPixmap chatWindow();
QPixmap communityBoard();

} // namespace windowpictures
