/*
 * Stores a recovery copy as a text file: a marker line, then the document name, then the text
 * lines. read rejects any file that does not start with that marker. orphans scans a folder for
 * "*.recovery" files whose lock can be taken, reads each one, and sorts the results by the file's
 * modification time.
 */
#include "recoveryfile.h"

#include "document/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

namespace recoveryfile {

namespace {
const QString kMagic = QStringLiteral("Scrollwright recovery copy 1");
const QString kSuffix = QStringLiteral(".recovery");
} // namespace

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

QString lockPathFor(const QString &copyPath) { return copyPath + QStringLiteral(".lock"); }

QString write(const QString &path, const QString &documentName, const QStringList &lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList content{kMagic, documentName};
    content += lines;
    // UTF-8 holds every character the editor can; lone surrogates cannot occur there.
    return textfile::write(path, content, textfile::Encoding::System);
}

std::optional<Copy> read(const QString &path) {
    const textfile::ReadResult result = textfile::read(path);
    // A file with fewer than two lines, or with a different first line, is not a copy; a copy
    // holding only the two header lines has an empty line list.
    if (!result.ok || result.content.lines.size() < 2 || result.content.lines[0] != kMagic)
        return std::nullopt;
    Copy copy;
    copy.path = path;
    copy.documentName = result.content.lines[1];
    copy.lines = result.content.lines.mid(2);
    copy.written = QFileInfo(path).lastModified();
    return copy;
}

QList<Copy> orphans(const QString &copies) {
    QList<Copy> found;
    const QFileInfoList files =
        QDir(copies).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files);
    for (const QFileInfo &file : files) {
        // The lock is taken with no wait only to test it and is released at once, so scanning
        // claims no copy.
        QLockFile lock(lockPathFor(file.absoluteFilePath()));
        lock.setStaleLockTime(0); // only a lock whose owner is gone counts as free
        if (!lock.tryLock(0))
            continue; // its instance is still running
        lock.unlock();
        if (auto copy = read(file.absoluteFilePath()))
            found.append(*copy);
    }
    // Newest first, by the file's last-modified time.
    std::sort(found.begin(), found.end(),
              [](const Copy &a, const Copy &b) { return a.written > b.written; });
    return found;
}

} // namespace recoveryfile
