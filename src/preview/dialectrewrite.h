#pragma once

#include <QString>
#include <QStringList>

// Rewrites the game client's dialog dialect into ordinary browser HTML, line by line:
// buttons become inputs, client texture names become PNG files of the program's img
// folder, LEVEL becomes yellow, the client's line breaks become browser ones, links
// carry their action in a link-data address, and the page style sheet goes after
// <head> (or <html>). It is text substitution, not parsing: unbalanced markup passes
// through as it is.
namespace dialect {

// The style sheet that gives the page the client's colours and fonts.
const QString &previewStyleSheet();

// Marker that starts every link-data address; a click on such a link shows its action.
inline constexpr QStringView kLinkDataMarker = u"$$disp_info";

// Rewrites one line. `styleSheetPlaced` is set once a line has received the style
// sheet after its <head>; later lines are then no longer tested for <head>.
QString rewriteLine(QStringView line, QStringView imageBasePath, bool *styleSheetPlaced);

// Rewrites a whole document and joins the lines, each followed by CR LF.
QString rewriteDocument(const QStringList &lines, QStringView imageBasePath);

// The image base path for a program folder: trailing slash, backslashes made slashes.
QString imageBasePath(const QString &programFolder);

} // namespace dialect
