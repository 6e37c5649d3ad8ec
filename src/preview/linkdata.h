#pragma once

#include <QString>
#include <QStringView>

// The link-data address the rewrite gives every dialog link ("$$disp_info:%%[" +
// action + "]%%") and the message a click on such a link shows instead of leaving
// the page.
namespace linkdata {

// Whether a navigation target is a dialog link; letter case matters.
bool isLinkDataAddress(QStringView address);

// The action in double quotes: everything before the marker is dropped (the browser
// may have put the page's own address in front), the opening and closing parts of
// the address become quotes. Nothing is decoded.
QString quotedAction(const QString &address);

inline const QString kMessageCaption = QStringLiteral("Action clicked");

// "Selected link data:\n\r\n\r[ Action=\"...\" ]"
QString message(const QString &address);

} // namespace linkdata
