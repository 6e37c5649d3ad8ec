/*
 * forPreview returns a page of at most limit characters whole. Longer pages are cut after the last
 * '\n' before index limit. notice reports the kept and full lengths with C-locale digits.
 */
#include "largepage.h"

#include <QLocale>

namespace largepage {

Preview forPreview(const QString &page, qsizetype limit) {
    Preview preview;
    preview.fullLength = page.size();
    if (page.size() <= limit) {
        preview.text = page;
        return preview;
    }
    preview.cut = true;
    // With no break, lastIndexOf gives -1 and end is 0, so the hard cut applies. For example, with
    // limit 10 and a break at 4, end is 5.
    qsizetype end = page.lastIndexOf(u'\n', limit - 1) + 1;
    if (end <= 0) {
        end = limit;
        if (page.at(end - 1).isHighSurrogate())
            --end;
    }
    preview.text = page.left(end);
    return preview;
}

QString notice(const Preview &preview) {
    const QLocale c = QLocale::c();
    return QStringLiteral("This page is too large to preview in full: only its first %1 of %2 "
                          "characters are shown.")
        .arg(c.toString(preview.text.size()), c.toString(preview.fullLength));
}

} // namespace largepage
