#pragma once

#include <QString>

#include <functional>

// The preview serves the pictures of a page only from the program's img folder: a
// dialog page from elsewhere must not make the preview read any other local file.
namespace imagefiles {

// Maps the path a page asks for to the file that stands for it, or an empty text when
// there is none. The default takes the path as it is.
using Lookup = std::function<QString(const QString &requestedPath)>;

QString exactLookup(const QString &requestedPath);

// Whether `path` lies inside `folder` once "." and ".." are resolved.
bool isInside(const QString &path, const QString &folder);

// The file to serve for `requestedPath`: the lookup's answer if it is an existing
// file inside `imageFolder`, otherwise an empty text.
QString resolve(const QString &requestedPath, const QString &imageFolder, const Lookup &lookup);

} // namespace imagefiles
