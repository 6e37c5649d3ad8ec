#pragma once

#include <QString>

#include <cstdio>

// `scrollwright --render-png FILE.htm OUT.png [--page chat|community]`: draws a dialog
// page inside its client window, as the preview window shows it, into a PNG file
// without showing a window. Needs a QApplication (the offscreen platform will do).
namespace renderpng {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;   // the picture could not be made or written
inline constexpr int kExitBadInput = 2; // missing or unreadable page, unknown page name

int run(const QString &file, const QString &out, const QString &pageName, FILE *err);

} // namespace renderpng
