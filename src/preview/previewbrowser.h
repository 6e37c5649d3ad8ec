#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QWebEngineView>

#include <memory>

// A browser that shows dialog pages the way the client does: pages come from memory,
// every document gets the client window's look, page scripts do not run, there is no
// context menu, and a click on a dialog link shows the link's action instead of
// leaving the page. Ordinary links are followed.
class PreviewBrowser : public QWebEngineView {
    Q_OBJECT
public:
    explicit PreviewBrowser(QWidget *parent = nullptr);
    ~PreviewBrowser() override;

    // Replaces the document with `html`. Pages above the preview limit are shown in
    // part, with a notice.
    void showHtml(const QString &html);

    // Whether the page last given to showHtml has loaded and been styled.
    bool isPageComplete() const { return m_pageComplete; }
    const QUrl &pageAddress() const { return m_pageAddress; }

signals:
    // A document (the page, "about:blank", an error page, a followed link) has loaded
    // and been styled.
    void documentComplete();

private:
    void styleDocument();
    void showLinkAction(const QUrl &target);
    void showLinkMessage(const QUrl &target, const QVariantList &clickedLink);

    // Cleared first thing on destruction: the browser's callbacks may still arrive
    // while the page is torn down.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QUrl m_pageAddress;
    QString m_pageNotice;
    bool m_pageComplete = false;
};
