#include "commandlinetools.h"

#include "document/textfile.h"
#include "preview/dialectrewrite.h"

#include <QFileInfo>

namespace commandlinetools {

namespace {
void printError(FILE *err, const QString &message) {
    const QByteArray bytes = (QStringLiteral("scrollwright: ") + message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), err);
}
} // namespace

int previewHtml(const QString &file, const QString &imageBasePath, FILE *out, FILE *err) {
    if (QFileInfo(file).isDir()) {
        printError(err, QStringLiteral("cannot read \"%1\": it is a folder").arg(file));
        return kExitBadInput;
    }
    const textfile::ReadResult read = textfile::read(file);
    if (!read.ok) {
        printError(err, QStringLiteral("cannot read \"%1\": %2").arg(file, read.error));
        return kExitBadInput;
    }
    const QByteArray page = dialect::rewriteDocument(read.content.lines, imageBasePath).toUtf8();
    std::fwrite(page.constData(), 1, page.size(), out);
    std::fflush(out);
    return kExitOk;
}

} // namespace commandlinetools
