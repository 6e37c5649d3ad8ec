#pragma once

#include <QImage>

// The backdrop of the gallery's preview panel, 381 by 469: a dark client window, so
// that a picture is seen on the colours it will be shown on.
QImage previewBackdrop();
