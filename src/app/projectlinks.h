#pragma once

#include <QUrl>

// The project's own pages, opened from the About window.
namespace projectlinks {
inline const QUrl kHomePage(QStringLiteral("https://scrollwright.example.org/"));
inline const QUrl kDownloadsPage(QStringLiteral("https://scrollwright.example.org/downloads/"));
} // namespace projectlinks
