/*
 * Builds the text the gallery inserts: an img tag whose src joins the category prefix and the file
 * name without ".png", optionally wrapped in center tags and followed by the line-end tag and a
 * CR.
 */
#include "imagetag.h"

namespace imagetag {

QString packagePrefix(const QString &category) {
    return category == kRootCategory ? QString() : category + u'.';
}

QString textureName(const QString &fileName) {
    QString name = fileName;
    const qsizetype at = name.indexOf(u".png", 0, Qt::CaseSensitive);
    if (at >= 0)
        name.remove(at, 4);
    return name;
}

QString compose(const Request &request) {
    QString text;
    if (request.centre)
        text += u"<center>";
    text += QStringLiteral("<img src=\"") + packagePrefix(request.category) +
            textureName(request.fileName) + QStringLiteral("\" width=") + request.width +
            QStringLiteral(" height=") + request.height + u'>';
    if (request.centre)
        text += u"</center>";
    if (request.lineEnd)
        text += request.lineEndTag;
    if (request.caretReturn)
        text += u'\r';
    return text;
}

} // namespace imagetag
