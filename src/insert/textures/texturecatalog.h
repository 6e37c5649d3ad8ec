#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// Our own pictures of commonly used client textures, drawn with QPainter. Each is
// named as the client names it and has the size of the client's texture, laid out as
// the img folder wants: one folder per texture package, and the two packages that
// keep their name in the file name directly in img.
namespace textures {

struct Texture {
    QString path; // relative to img, e.g. "L2UI_CH3/herotower_deco.png"
    QSize size;
    std::function<void(QPainter &, const QRectF &)> paint;
};

const std::vector<Texture> &catalogue();

// The picture on a transparent background. Text needs a QGuiApplication.
QImage render(const Texture &texture);

// Writes every picture below `imgFolder`; false with `error` set when one cannot be
// written.
bool writeAll(const QString &imgFolder, QString *error);

} // namespace textures
