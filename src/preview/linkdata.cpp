/*
 * Recognises dialog-link addresses by the dialect's marker and turns one into the message a click
 * shows: the address is cut to start at "$$dis", its opening and closing parts become quotes, and
 * the result is wrapped in the message text.
 */
#include "linkdata.h"

#include "dialectrewrite.h"

namespace linkdata {

bool isLinkDataAddress(QStringView address) {
    return address.contains(dialect::kLinkDataMarker, Qt::CaseSensitive);
}

QString quotedAction(const QString &address) {
    QString text = address;
    // Example: "x$$disp_info:%%[go]%%" becomes "\"go\""; when "$$dis" is missing (-1) or already
    // at 0, nothing is cut.
    const qsizetype start = text.indexOf(u"$$dis", 0, Qt::CaseSensitive);
    if (start > 0)
        text.remove(0, start);
    text.replace(QStringLiteral("$$disp_info:%%["), QStringLiteral("\""), Qt::CaseSensitive);
    text.replace(QStringLiteral("]%%"), QStringLiteral("\""), Qt::CaseSensitive);
    return text;
}

QString message(const QString &address) {
    return QStringLiteral("Selected link data:\n\r\n\r[ Action=") + quotedAction(address) +
           QStringLiteral(" ]");
}

} // namespace linkdata
