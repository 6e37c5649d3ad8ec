#include "commandlinetools.h"

#include "app/usererror.h"
#include "document/textfile.h"
#include "preview/dialectrewrite.h"
#include "todo/meratodo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace commandlinetools {

namespace {

void print(FILE *out, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), out);
}

// The dialog files a list of paths stands for, each once, in the spelling first met.
QStringList dialogFiles(const QStringList &paths, FILE *err, bool *allFound) {
    QStringList files;
    QSet<QString> seen;
    const auto add = [&](const QString &file) {
        // Files are keyed by absolute path, so "a.htm" and "./a.htm" count once, and the spelling
        // met first is the one kept and printed.
        const QString key = QFileInfo(file).absoluteFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            files.append(file);
        }
    };
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            // Folders are searched recursively for *.htm. A path that is not a folder is taken as
            // named, whatever its extension.
            QDirIterator it(path, {QStringLiteral("*.htm")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                add(it.next());
        } else if (info.exists()) {
            add(path);
        } else {
            // A missing path is reported and sets the flag, but the remaining paths are still
            // gathered.
            printError(err, QStringLiteral("no such file or folder \"%1\"").arg(path));
            *allFound = false;
        }
    }
    return files;
}

QStringView priorityWord(int priority) {
    // 0 prints as low and 2 as high. Any other value, such as 5, prints as normal.
    return priority == 0 ? u"low" : priority == 2 ? u"high" : u"normal";
}

} // namespace

void printError(FILE *err, const QString &message) {
    const QByteArray bytes = (QStringLiteral("scrollwright: ") + message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), err);
    std::fflush(err);
}

std::optional<QStringList> readDialog(const QString &file, FILE *err) {
    // Checked first so that a folder gets its own message rather than a read error.
    if (QFileInfo(file).isDir()) {
        printError(err, QStringLiteral("cannot read \"%1\": it is a folder").arg(file));
        return std::nullopt;
    }
    const textfile::ReadResult read = textfile::read(file);
    if (!read.ok) {
        printError(err, QStringLiteral("cannot read \"%1\": %2").arg(file, read.error));
        return std::nullopt;
    }
    return read.content.lines;
}

int previewHtml(const QString &file, const QString &imageBasePath, FILE *out, FILE *err) {
    const std::optional<QStringList> lines = readDialog(file, err);
    if (!lines)
        return kExitBadInput;
    const QByteArray page = dialect::rewriteDocument(*lines, imageBasePath).toUtf8();
    std::fwrite(page.constData(), 1, page.size(), out);
    std::fflush(out);
    return kExitOk;
}

int listTodos(const QStringList &paths, FILE *out, FILE *err) {
    if (paths.isEmpty()) {
        printError(err, QStringLiteral("--todos needs at least one file or folder"));
        return kExitBadInput;
    }
    bool allRead = true;
    struct Entry {
        QString file;
        TodoItem item;
    };
    QList<Entry> entries;
    for (const QString &file : dialogFiles(paths, err, &allRead)) {
        const QString companion = file + QStringLiteral(".todo");
        if (!QFileInfo(companion).isFile())
            continue;
        // A UserError from one companion is reported and changes the exit code to 2, but the
        // listing goes on.
        try {
            const MERAToDo store(companion);
            // Native separators, so on Windows the name shows with backslashes. The sort below
            // compares this shown form.
            const QString shown = QDir::toNativeSeparators(file);
            for (int i = 0; i < store.Count(); ++i)
                entries.append({shown, store.item(i)});
        } catch (const UserError &error) {
            printError(err, error.message());
            allRead = false;
        }
    }
    // Sorted by file, then by line. stable_sort keeps items on the same line in their companion
    // order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int byFile = QString::compare(a.file, b.file);
        return byFile != 0 ? byFile < 0 : a.item.line < b.item.line;
    });
    QString listing; // appended, not arg(): a file name or description may hold "%1"
    for (const Entry &entry : std::as_const(entries)) {
        listing += entry.file;
        listing += u':';
        listing += QString::number(entry.item.line);
        listing += u": [";
        listing += priorityWord(entry.item.priority);
        listing += u"] [";
        listing += entry.item.done ? u"done" : u"open";
        listing += u"] ";
        listing += entry.item.desc;
        listing += u'\n';
    }
    print(out, listing);
    std::fflush(out);
    return allRead ? kExitOk : kExitBadInput;
}

} // namespace commandlinetools
