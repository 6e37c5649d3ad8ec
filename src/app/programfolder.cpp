/*
 * Finds the executable's folder, ending in a slash, and recognises the installed layout.
 */
#include "programfolder.h"

#include <QCoreApplication>

QString programFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

bool isInstalledLayout(const QString &folder) {
    QString path = folder;
    // Strips every trailing slash, so "a/lib/scrollwright//" still matches.
    while (path.endsWith(u'/'))
        path.chop(1);
    return path.endsWith(QStringLiteral("/lib/scrollwright"));
}
