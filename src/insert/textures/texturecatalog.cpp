/*
 * Assembles every texture once by calling each package's add function in turn, paints any one of
 * them into a transparent image of its own size, and writes them all as PNG files below a folder.
 * catalogue() owns the only list. writeAll() walks it in order, calling render() for each entry,
 * and stops at the first folder or file that fails.
 */
#include "texturecatalog.h"

#include "texturesets.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace textures {

const std::vector<Texture> &catalogue() {
    // The function-local static is built on the first call, and later calls return the same list.
    // The order of the calls below is the order in which writeAll() writes.
    static const std::vector<Texture> all = [] {
        std::vector<Texture> list;
        sets::addL2ui(list);
        sets::addL2uiCh3(list);
        sets::addL2uiCt1(list);
        sets::addIcons(list);
        sets::addSekAndRoot(list);
        return list;
    }();
    return all;
}

QImage render(const Texture &texture) {
    QImage image(texture.size, QImage::Format_ARGB32_Premultiplied);
    // The image is filled with transparent first, so any pixel the texture's painter leaves
    // untouched stays transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    texture.paint(p, QRectF(QPointF(0, 0), QSizeF(texture.size)));
    // The painter is ended before the image is returned, so all drawing is finished on it.
    p.end();
    return image;
}

bool writeAll(const QString &imgFolder, QString *error) {
    for (const Texture &texture : catalogue()) {
        const QString path = imgFolder + u'/' + texture.path;
        // mkpath creates every missing parent folder, such as L2UI_CH3 for
        // "L2UI_CH3/bigbutton.png".
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            *error = QStringLiteral("Cannot create the folder of %1").arg(path);
            return false;
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // failed save does not leave a partial PNG at the path. `error` is written on each
        // failure, so callers must pass a valid pointer.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !render(texture).save(&file, "PNG") ||
            !file.commit()) {
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace textures
