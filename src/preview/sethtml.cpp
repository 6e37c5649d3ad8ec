#include "sethtml.h"

#include <QUrl>
#include <QWebEngineView>

void SetHtml(QWebEngineView *view, const QString &html) {
    // Image paths in the page are absolute file paths without a scheme.
    view->setHtml(html, QUrl(QStringLiteral("file:///")));
}
