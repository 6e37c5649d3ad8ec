#include "texturelookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <optional>

namespace {

// The parts of a relative path, or nothing when the path would leave the root.
std::optional<QStringList> splitRelative(QStringView relativePath) {
    QString path = relativePath.toString();
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/') || (path.size() >= 2 && path.at(1) == u':'))
        return std::nullopt;
    QStringList parts;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return std::nullopt;
        if (part != u".")
            parts << part;
    }
    return parts;
}

QString nameOnDisk(const QHash<QString, QStringList> &table, const QString &wanted) {
    const auto it = table.constFind(wanted.toCaseFolded());
    if (it == table.cend())
        return {};
    // Two names that differ only in case: the one written exactly wins, otherwise the
    // first in name order, so the answer does not change from call to call.
    return it->contains(wanted) ? wanted : it->constFirst();
}

bool isKind(const QString &path, bool wantFolder) {
    const QFileInfo info(path);
    return wantFolder ? info.isDir() : info.isFile();
}

} // namespace

TextureLookup::TextureLookup(QString root) : m_root(std::move(root)) {
    while (m_root.size() > 1 && (m_root.endsWith(u'/') || m_root.endsWith(u'\\')))
        m_root.chop(1);
}

QString TextureLookup::findFile(QStringView relativePath) {
    return find(relativePath, Kind::File);
}

QString TextureLookup::findAbsolute(QStringView path) {
    QString normal = path.toString();
    normal.replace(u'\\', u'/');
    const QString prefix = m_root + u'/';
    if (!normal.startsWith(prefix))
        return {};
    return findFile(QStringView(normal).sliced(prefix.size()));
}

QString TextureLookup::findFolder(QStringView relativePath) {
    return find(relativePath, Kind::Folder);
}

QString TextureLookup::find(QStringView relativePath, Kind kind) {
    const std::optional<QStringList> parts = splitRelative(relativePath);
    if (!parts)
        return {};
    const bool wantFolder = kind == Kind::Folder;
    if (parts->isEmpty())
        return wantFolder && isKind(m_root, true) ? m_root : QString();

    // Most requests name the file as it is on disk.
    const QString exact = m_root + u'/' + parts->join(u'/');
    if (isKind(exact, wantFolder))
        return exact;

    for (const bool refresh : {false, true}) {
        const QString found = resolve(*parts, kind, refresh);
        if (!found.isEmpty() && isKind(found, wantFolder))
            return found;
    }
    return {};
}

QString TextureLookup::resolve(const QStringList &parts, Kind kind, bool refresh) {
    QString path = m_root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Listing &folder = listing(path, refresh);
        const bool last = i == parts.size() - 1;
        const QString name =
            nameOnDisk(last && kind == Kind::File ? folder.files : folder.folders, parts.at(i));
        if (name.isEmpty())
            return {};
        path += u'/' + name;
    }
    return path;
}

const TextureLookup::Listing &TextureLookup::listing(const QString &folder, bool refresh) {
    auto it = m_listings.find(folder);
    if (it != m_listings.end() && !refresh)
        return *it;
    const QDateTime modified = QFileInfo(folder).lastModified();
    if (it != m_listings.end() && it->modified == modified)
        return *it;

    Listing fresh;
    fresh.modified = modified;
    // One pass; the entry types come with the listing, without asking for each file.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        auto &table = entry.isDir() ? fresh.folders : fresh.files;
        table[entry.fileName().toCaseFolded()] << entry.fileName();
    }
    // Names that differ only in case are kept in name order, so that the answer does not
    // depend on the order the file system lists them in.
    for (auto *table : {&fresh.files, &fresh.folders}) {
        for (QStringList &names : *table) {
            if (names.size() > 1)
                names.sort();
        }
    }
    return *m_listings.insert(folder, std::move(fresh));
}
