/*
 * Builds the isolated-world scripts that the preview browser injects or runs. The style script is
 * a fixed template whose %1 becomes a compact JSON array of [scroll-bar CSS, notice], so both
 * strings reach JavaScript quoted and escaped. Running it again changes nothing more, because the
 * style element and the notice bar are added only while their ids are absent. recordClickedLink
 * keeps the last clicked link in a window property, and takeClickedLink reads and clears that same
 * property, so each recorded click is handed out once.
 */
#include "previewscripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace previewscripts {
namespace {

// Chromium's counterparts of the client's scroll bar colours: face #303030, 3-D light
// and arrows #909090, highlight #252525, shadow #151515, dark shadow #101010, track
// #1C1B17.
const char kScrollBarCss[] = R"css(
::-webkit-scrollbar { width: 16px; height: 16px; background-color: #1C1B17; }
::-webkit-scrollbar-track { background-color: #1C1B17; }
::-webkit-scrollbar-corner { background-color: #1C1B17; }
::-webkit-scrollbar-thumb,
::-webkit-scrollbar-button:vertical:start:decrement,
::-webkit-scrollbar-button:vertical:end:increment,
::-webkit-scrollbar-button:horizontal:start:decrement,
::-webkit-scrollbar-button:horizontal:end:increment {
  background-color: #303030;
  border: 1px solid; border-color: #909090 #101010 #101010 #909090;
  box-shadow: inset 1px 1px 0 #252525, inset -1px -1px 0 #151515;
  background-repeat: no-repeat; background-position: center;
}
::-webkit-scrollbar-button:vertical:start:decrement,
::-webkit-scrollbar-button:vertical:end:increment { height: 16px; }
::-webkit-scrollbar-button:horizontal:start:decrement,
::-webkit-scrollbar-button:horizontal:end:increment { width: 16px; }
::-webkit-scrollbar-button:vertical:start:decrement { background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='7' height='4'><path d='M0 4 3.5 0 7 4z' fill='%23909090'/></svg>"); }
::-webkit-scrollbar-button:vertical:end:increment { background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='7' height='4'><path d='M0 0 7 0 3.5 4z' fill='%23909090'/></svg>"); }
::-webkit-scrollbar-button:horizontal:start:decrement { background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='4' height='7'><path d='M4 0 0 3.5 4 7z' fill='%23909090'/></svg>"); }
::-webkit-scrollbar-button:horizontal:end:increment { background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='4' height='7'><path d='M0 0 4 3.5 0 7z' fill='%23909090'/></svg>"); }
)css";

// Returns false while there is no root element yet and true once styled; %1 appears twice, and
// both copies get the same array.
const char kStyleScript[] = R"js(
(function (css, notice) {
  var d = document, root = d.documentElement, body = d.body;
  if (!root) return false;
  if (body) {
    d.bgColor = '#1C1B17';
    body.style.borderStyle = 'none';
    body.style.zoom = '1';
  }
  // On the root only: on the body as well it would give the page a second
  // vertical scroll bar.
  root.style.overflowX = 'hidden';
  if (!d.getElementById('scrollwright-scroll-bars')) {
    var style = d.createElement('style');
    style.id = 'scrollwright-scroll-bars';
    style.textContent = css;
    (d.head || root).appendChild(style);
  }
  if (notice && !d.getElementById('scrollwright-notice')) {
    var bar = d.createElement('div');
    bar.id = 'scrollwright-notice';
    bar.textContent = notice;
    bar.setAttribute('style', 'position: fixed; left: 0; right: 0; bottom: 0; z-index: 2147483647;'
      + ' margin: 0; padding: 3px 5px; background: #5A2A1E; color: #FFFFFF;'
      + ' border-top: 1px solid #909090; font: 9pt Tahoma, sans-serif; line-height: 13px;');
    root.appendChild(bar);
  }
  return true;
})(%1[0], %1[1])
)js";

// JSON escapes quotes, backslashes and line breaks, so the CSS and notice arrive in the script as
// written.
QString jsonArray(const QStringList &values) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

} // namespace

const QString &recordClickedLink() {
    // Capture phase runs this before the click reaches its target; closest() also finds the link
    // when an image or text inside it is clicked, and a click outside any link stores null.
    static const QString script = QStringLiteral(R"js(
document.addEventListener('click', function (event) {
  var target = event.target;
  var link = target && target.closest ? target.closest('a[href], area[href]') : null;
  window.scrollwrightClickedLink = link ? [link.getAttribute('href'), link.href] : null;
}, true);
)js");
    return script;
}

const QString &takeClickedLink() {
    static const QString script =
        QStringLiteral("(function () { var link = window.scrollwrightClickedLink || null;"
                       " window.scrollwrightClickedLink = null; return link; })()");
    return script;
}

QString styleDocument(const QString &notice) {
    // Without a notice the array is [css, ""], and the empty notice adds no bar.
    return QString::fromLatin1(kStyleScript)
        .arg(jsonArray({QString::fromUtf8(kScrollBarCss), notice}));
}

} // namespace previewscripts
