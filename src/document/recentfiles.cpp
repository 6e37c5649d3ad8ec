/*
 * Keeps the recent-file names in a QStringList and maps them to and from numbered keys in one
 * QSettings group. add enforces the list's rules. read feeds every stored value through add, from
 * the oldest key to the newest, so a stored list gets the same de-duplication and capacity limit
 * as new entries.
 */
#include "recentfiles.h"

#include <QSettings>

namespace {
const QString kGroup = QStringLiteral("TMainForm.JvMRUManager1");

QString itemKey(int index) { return QStringLiteral("Item_%1").arg(index); }
} // namespace

void RecentFiles::add(const QString &name) {
    if (name.isEmpty())
        return;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_names.removeAt(i);
            break;
        }
    }
    m_names.prepend(name);
    while (m_names.size() > kCapacity)
        m_names.removeLast();
}

QString RecentFiles::caption(int index, const QString &name) {
    // Index 0 gives "&1", index 8 gives "&9", index 9 gives "&A" and index 19 gives "&J";
    // ampersands in the name are doubled so they show literally.
    const QChar key = index < 9 ? QChar(u'1' + index) : QChar(u'A' + (index - 9));
    return u'&' + QString(key) + u' ' + QString(name).replace(u'&', QStringLiteral("&&"));
}

void RecentFiles::read(QSettings &section) {
    section.beginGroup(kGroup);
    m_names.clear();
    // Reading from Item_19 down to Item_0, with each add prepending, leaves Item_0 at the top.
    for (int i = kCapacity - 1; i >= 0; --i) {
        const QVariant value = section.value(itemKey(i));
        if (value.isValid() && value.canConvert<QString>())
            add(value.toString());
    }
    section.endGroup();
}

void RecentFiles::write(QSettings &section) const {
    section.remove(kGroup);
    section.beginGroup(kGroup);
    for (int i = 0; i < m_names.size(); ++i)
        section.setValue(itemKey(i), m_names[i]);
    section.endGroup();
}
