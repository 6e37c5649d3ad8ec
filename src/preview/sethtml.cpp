/*
 * Forwards to PreviewBrowser::showHtml, which stores the page and loads it.
 */
#include "sethtml.h"

#include "previewbrowser.h"

void SetHtml(PreviewBrowser *view, const QString &html) {
    view->showHtml(html);
}
