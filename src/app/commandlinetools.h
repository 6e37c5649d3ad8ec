#pragma once

#include <QString>

#include <cstdio>

// Modes of the program that run without a window.
namespace commandlinetools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

// Prints the page the preview browsers would receive for `file` (UTF-8).
int previewHtml(const QString &file, const QString &imageBasePath, FILE *out, FILE *err);

} // namespace commandlinetools
