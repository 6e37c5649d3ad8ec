// The preview rewrite takes any text; lines without markup characters pass unchanged.
#include "preview/dialectrewrite.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');
    const QString page = dialect::rewriteDocument(lines, u"/opt/sw/");
    // The page must split on CR LF into exactly one more piece than there were input lines.
    const QStringList out = page.split(QStringLiteral("\r\n"));
    if (out.size() != lines.size() + 1)
        std::abort();
    // Only lines with neither '<' nor '"' must come back unchanged, at the same index. Other lines
    // may be rewritten.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(u'<') && !lines[i].contains(u'"') &&
            out[i] != lines[i])
            std::abort();
    }
    return 0;
}
