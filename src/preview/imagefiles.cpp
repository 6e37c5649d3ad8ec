/*
 * resolve asks the given lookup, or exactLookup when none is set, for a file. It returns that
 * file's cleaned absolute path only if the file is an existing regular file under the cleaned
 * image folder, and an empty text otherwise.
 */
#include "imagefiles.h"

#include <QDir>
#include <QFileInfo>

namespace imagefiles {

QString exactLookup(const QString &requestedPath) {
    return requestedPath;
}

bool isInside(const QString &path, const QString &folder) {
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The trailing slash stops "/a/img2/x" from counting as inside "/a/img".
    return cleanPath.startsWith(cleanFolder + u'/');
}

QString resolve(const QString &requestedPath, const QString &imageFolder, const Lookup &lookup) {
    const QString found = lookup ? lookup(requestedPath) : exactLookup(requestedPath);
    if (!isInside(found, imageFolder) || !QFileInfo(found).isFile())
        return {};
    return QDir::cleanPath(QFileInfo(found).absoluteFilePath());
}

} // namespace imagefiles
