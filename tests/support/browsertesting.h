#pragma once

#include "preview/previewbrowser.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>

// Reads a preview page back through a script of the isolated world (the page's own
// scripts are off).
namespace browsertesting {

inline QVariant evaluate(QWebEngineView *view, const QString &script) {
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                [&](const QVariant &value) {
                                    result = value;
                                    done = true;
                                });
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        return QStringLiteral("<no answer>");
    return result;
}

// Gives `html` to the browser and waits until it has loaded and been styled.
inline bool show(PreviewBrowser *view, const QString &html, int timeoutMs = 30000) {
    view->showHtml(html);
    return QTest::qWaitFor([&] { return view->isPageComplete(); }, timeoutMs);
}

// The centre of the first element `selector` matches, in the view's coordinates.
inline QPoint centreOf(QWebEngineView *view, const QString &selector) {
    const QVariantList xy =
        evaluate(view, QStringLiteral("(function () { var r = document.querySelector('%1')"
                                      ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                      " r.top + r.height / 2]; })()")
                           .arg(selector))
            .toList();
    return xy.size() == 2 ? QPoint(int(xy[0].toDouble()), int(xy[1].toDouble())) : QPoint(-1, -1);
}

// Mouse input reaches the page through the view's focus proxy.
inline QWidget *inputTarget(QWebEngineView *view) {
    return view->focusProxy() ? view->focusProxy() : view;
}

inline void click(QWebEngineView *view, const QString &selector,
                  Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(inputTarget(view), button, {}, centreOf(view, selector));
}

} // namespace browsertesting
