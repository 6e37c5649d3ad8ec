#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <QStringList>

#include <cstdio>

// Modes of the program that run without a window.
namespace commandlinetools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

// Writes "scrollwright: MESSAGE" as one line.
void printError(FILE *err, const QString &message);

// The lines of a dialog file named on the command line, or nothing after a one-line
// error on `err` (a folder, a missing or unreadable file).
std::optional<QStringList> readDialog(const QString &file, FILE *err);

// Prints the page the preview browsers would receive for `file` (UTF-8).
int previewHtml(const QString &file, const QString &imageBasePath, FILE *out, FILE *err);

// Lists the ToDo items of the dialog files named (a folder stands for every *.htm
// below it), one line each, sorted by file and then line:
//   FILE:LINE: [low|normal|high] [done|open] DESCRIPTION
// Files without a companion list nothing. Paths that do not exist and companions that
// cannot be read are reported on `err` (exit 2) after the items that could be listed.
int listTodos(const QStringList &paths, FILE *out, FILE *err);

} // namespace commandlinetools
