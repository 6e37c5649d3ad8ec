#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// Finds the picture of a client texture in the img folder whatever the letter case of
// each part of its path. Dialog authors write texture names in any case, the preview
// writes lower-case package folders ("l2ui_ch3/") and the gallery upper-case ones
// ("L2UI_CH3"), while the client itself ignores case; on a case-sensitive file system
// all of them must still reach the same file.
//
// Meant to be asked once per image request: an exact match costs one file-system
// query, anything else is resolved through folder listings that are kept between
// calls and read again only when a folder has changed since it was listed.
// Not thread-safe; use one object per thread.
class TextureLookup {
public:
    // `root`: the img folder.
    explicit TextureLookup(QString root);

    const QString &root() const { return m_root; }

    // The existing file for a path relative to the root ("l2ui_ch3/HeroTower_Deco.png",
    // "br_cashtex.x.png"; slashes or backslashes), or an empty string. Paths that
    // leave the root ("..", absolute paths) find nothing.
    QString findFile(QStringView relativePath);

    // The same for an absolute path below the root, as a preview page asks for it
    // ("<program folder>/img/l2ui_ch3/HeroTower_Deco.png"); a path that does not start
    // with the root finds nothing.
    QString findAbsolute(QStringView path);

    // The same for a folder; an empty relative path is the root itself.
    QString findFolder(QStringView relativePath);

    // Forgets every listing (they are also refreshed on their own when folders change).
    void clear() { m_listings.clear(); }

private:
    struct Listing {
        QDateTime modified;
        // Case-folded name -> the names on disk that fold to it, exact ones first found.
        QHash<QString, QStringList> files;
        QHash<QString, QStringList> folders;
    };
    enum class Kind { File, Folder };

    QString find(QStringView relativePath, Kind kind);
    QString resolve(const QStringList &parts, Kind kind, bool refresh);
    const Listing &listing(const QString &folder, bool refresh);

    QString m_root;
    QHash<QString, Listing> m_listings; // by the folder's real path
};
