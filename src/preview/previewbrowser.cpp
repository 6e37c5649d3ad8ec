#include "previewbrowser.h"

#include "app/userprompts.h"
#include "largepage.h"
#include "linkdata.h"
#include "previewengine.h"
#include "previewscripts.h"

#include <QApplication>
#include <QFontInfo>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

const QColor kPageColour(0x1C, 0x1B, 0x17);

class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

signals:
    void linkDataNavigation(const QUrl &target);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override {
        if (linkdata::isLinkDataAddress(url.toString())) {
            emit linkDataNavigation(url);
            return false;
        }
        // A dialog page must not open local files in the preview.
        return !url.isLocalFile();
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                  const QString &) override {}
};

QWebEngineScript isolatedScript(const QString &name, const QString &source,
                                QWebEngineScript::InjectionPoint when) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(when);
    script.setRunsOnSubFrames(false);
    return script;
}

} // namespace

PreviewBrowser::PreviewBrowser(QWidget *parent) : QWebEngineView(parent) {
    auto *page = new PreviewPage(previewengine::profile(), this);
    QWebEngineSettings *settings = page->settings();
    // The client runs no scripts, and a page from elsewhere must not run code here.
    // Scripts of the isolated world still run.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    // The client writes in Tahoma; where it is missing, a sans-serif face stands in
    // rather than the engine's serif default.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setStyleHint(QFont::SansSerif);
    settings->setFontFamily(QWebEngineSettings::StandardFont, QFontInfo(tahoma).family());
    page->setBackgroundColor(kPageColour);
    page->scripts().insert(isolatedScript(QStringLiteral("scrollwright-record-clicks"),
                                          previewscripts::recordClickedLink(),
                                          QWebEngineScript::DocumentCreation));
    // Styled once when the document is parsed, so it does not flash light while its
    // pictures load, and again when it is complete (see styleDocument).
    page->scripts().insert(isolatedScript(QStringLiteral("scrollwright-style"),
                                          previewscripts::styleDocument(),
                                          QWebEngineScript::DocumentReady));
    setPage(page);
    setContextMenuPolicy(Qt::NoContextMenu);

    connect(page, &QWebEnginePage::loadFinished, this, &PreviewBrowser::styleDocument);
    connect(page, &PreviewPage::linkDataNavigation, this, &PreviewBrowser::showLinkAction,
            Qt::QueuedConnection);
}

PreviewBrowser::~PreviewBrowser() {
    *m_alive = false;
    previewengine::releasePage(m_pageAddress);
}

void PreviewBrowser::showHtml(const QString &html) {
    const largepage::Preview preview = largepage::forPreview(html);
    const QUrl previous = m_pageAddress;
    m_pageAddress = previewengine::storePage(preview.text.toUtf8());
    m_pageNotice = preview.cut ? largepage::notice(preview) : QString();
    m_pageComplete = false;
    setUrl(m_pageAddress);
    previewengine::releasePage(previous);
}

void PreviewBrowser::styleDocument() {
    const bool isPage = page()->url() == m_pageAddress;
    const QString script = previewscripts::styleDocument(isPage ? m_pageNotice : QString());
    page()->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [this, alive = m_alive](const QVariant &) {
            if (!*alive)
                return;
            m_pageComplete = !m_pageAddress.isEmpty() && page()->url() == m_pageAddress;
            emit documentComplete();
        });
}

void PreviewBrowser::showLinkAction(const QUrl &target) {
    // The address the browser reports is percent-encoded and cannot be decoded back
    // reliably; the href of the clicked link is the text as written in the source.
    page()->runJavaScript(previewscripts::takeClickedLink(), QWebEngineScript::ApplicationWorld,
                          [this, alive = m_alive, target](const QVariant &clicked) {
                              if (*alive)
                                  showLinkMessage(target, clicked.toList());
                          });
}

void PreviewBrowser::showLinkMessage(const QUrl &target, const QVariantList &clickedLink) {
    // The recorded click counts only when it led to this very navigation.
    QString address = target.toString();
    if (clickedLink.size() == 2 && QUrl(clickedLink.at(1).toString()) == target)
        address = clickedLink.at(0).toString();
    // Out of the browser's callback before the message box runs its own event loop.
    QTimer::singleShot(0, this, [address] {
        UserPrompts::instance().message(QApplication::activeWindow(),
                                        UserPrompts::Icon::Information, linkdata::kMessageCaption,
                                        linkdata::message(address), QMessageBox::Ok);
    });
}

#include "previewbrowser.moc"
