#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The drop-down histories of the search and replace dialogs, one text file each,
// newest entry first.
namespace searchhistory {

inline const QString kSearchFile = QStringLiteral("search.history");
inline const QString kReplaceSearchFile = QStringLiteral("rsearch.history");
inline const QString kReplaceTextFile = QStringLiteral("rtext.history");

// A confirmed text goes to the top; an entry equal to it ignoring letter case goes
// away, so a re-entered text moves up in the letter case just typed. An empty text
// changes nothing.
QStringList remember(QStringList entries, const QString &text);

// Where the files live: the `data` folder of the program folder, or the per-user data
// folder when that one cannot be created or written (an installed program's folder
// usually cannot).
class Store {
public:
    Store(QString programDataFolder, QString userDataFolder);
    static Store standard();

    // The folder read from and written to now, created when missing; empty when
    // neither can be created.
    QString folder() const;

    // Nothing when the file is missing or cannot be read.
    std::optional<QStringList> load(const QString &fileName) const;

    // Rewrites the file whole. Returns an empty string or the reason it failed.
    QString save(const QString &fileName, const QStringList &entries) const;

private:
    QString m_programDataFolder;
    QString m_userDataFolder;
};

} // namespace searchhistory
