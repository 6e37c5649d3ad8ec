/*
 * Keeps the drop-down history lists in text files. remember moves a confirmed text to the front of
 * a list. Store chooses a folder each time it reads or writes, trying the program data folder
 * before the user data folder and creating whichever it picks.
 */
#include "searchhistory.h"

#include "app/programfolder.h"
#include "document/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

bool usableFolder(const QString &folder) {
    // mkpath also succeeds for a folder that already exists. An empty path is rejected before any
    // file system call.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QStringList searchhistory::remember(QStringList entries, const QString &text) {
    if (text.isEmpty())
        return entries;
    // Only the first entry that is equal ignoring case is removed. Example: ["Foo", "bar"] with
    // "foo" becomes ["foo", "bar"].
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const QString &entry) {
        return entry.compare(text, Qt::CaseInsensitive) == 0;
    });
    if (found != entries.end())
        entries.erase(found);
    entries.prepend(text);
    return entries;
}

searchhistory::Store::Store(QString programDataFolder, QString userDataFolder)
    : m_programDataFolder(std::move(programDataFolder)),
      m_userDataFolder(std::move(userDataFolder)) {}

searchhistory::Store searchhistory::Store::standard() {
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An installed program keeps its histories with the user, even in a prefix the
    // user could write to.
    if (isInstalledLayout(programFolder()))
        return Store(userFolder, userFolder);
    return Store(programFolder() + QStringLiteral("data"), userFolder);
}

QString searchhistory::Store::folder() const {
    // Checked on every load and save, so a folder that becomes unusable later is passed over then.
    if (usableFolder(m_programDataFolder))
        return m_programDataFolder;
    if (usableFolder(m_userDataFolder))
        return m_userDataFolder;
    return {};
}

std::optional<QStringList> searchhistory::Store::load(const QString &fileName) const {
    const QString where = folder();
    if (where.isEmpty())
        return std::nullopt;
    const textfile::ReadResult result = textfile::read(QDir(where).filePath(fileName));
    if (!result.ok)
        return std::nullopt;
    return result.content.lines;
}

QString searchhistory::Store::save(const QString &fileName, const QStringList &entries) const {
    const QString where = folder();
    if (where.isEmpty())
        return QStringLiteral("Neither %1 nor %2 can be written.")
            .arg(QDir::toNativeSeparators(m_programDataFolder),
                 QDir::toNativeSeparators(m_userDataFolder));
    QString error =
        textfile::write(QDir(where).filePath(fileName), entries, textfile::Encoding::System);
    // The folder may accept files but not this one (a read-only file in it).
    if (!error.isEmpty() && where == m_programDataFolder && usableFolder(m_userDataFolder))
        error = textfile::write(QDir(m_userDataFolder).filePath(fileName), entries,
                                textfile::Encoding::System);
    return error;
}
