#pragma once

#include <QStringList>

class QSettings;

// The recent-files list: at most 20 names, newest first, each name once whatever
// its letter case.
class RecentFiles {
public:
    static constexpr int kCapacity = 20;

    const QStringList &names() const { return m_names; }
    bool isEmpty() const { return m_names.isEmpty(); }

    // Puts the name at the top, dropping an equal name further down and the oldest
    // entry when the list is full.
    void add(const QString &name);
    void clear() { m_names.clear(); }

    // The menu caption of entry `index`: its accelerator (1..9, then A, B, ...), a
    // space and the name.
    static QString caption(int index, const QString &name);

    // Stored under "TMainForm.JvMRUManager1" of the given section as Item_0 (newest)
    // upwards. Writing replaces the whole sub-section, so dropped entries vanish.
    void read(QSettings &section);
    void write(QSettings &section) const;

private:
    QStringList m_names;
};
