#pragma once

#include <QString>

namespace documentname {

// The name a document carries until it is first saved.
inline const QString kUnnamed = QStringLiteral("unnamed.htm");

// Only the exact name, letter case included, counts as never saved.
inline bool isNeverSaved(const QString &fileName) { return fileName == kUnnamed; }

// The main window's caption for a document.
inline QString windowTitle(const QString &fileName, bool modified) {
    return QStringLiteral("Brannoch - Scrollwright - [") + fileName +
           (modified ? QStringLiteral("*]") : QStringLiteral("]"));
}

} // namespace documentname
