#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// A copy of unsaved text kept in the user's data folder while a document has
// unsaved changes, so that a crash or a kill loses nothing. Each running instance
// owns one copy, guarded by a lock file; a copy whose lock is free belongs to an
// instance that ended without cleaning up.
namespace recoveryfile {

struct Copy {
    QString path;         // the copy itself
    QString documentName; // the name the document had ("unnamed.htm" if never saved)
    QStringList lines;
    QDateTime written;
};

// The folder of the copies, in the user's data location.
QString folder();

// Writes a copy atomically; returns an error text or an empty string.
QString write(const QString &path, const QString &documentName, const QStringList &lines);
std::optional<Copy> read(const QString &path);

// Copies left behind by instances that are no longer running, newest first.
QList<Copy> orphans(const QString &folder);

// The lock file that marks a copy as owned by a running instance.
QString lockPathFor(const QString &copyPath);

} // namespace recoveryfile
