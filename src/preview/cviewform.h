#pragma once

#include "previewplacement.h"

#include <QWidget>

#include <functional>

class PreviewBrowser;
class QLabel;
class QStackedWidget;
class QTabBar;

// The preview window: the dialog inside copies of the client's windows, the NPC chat
// window on one page and the community board on the other. It parks in the screen's
// bottom-right corner at the size of the page it shows and turns translucent while
// the user works elsewhere. Closing it only hides it; its browsers keep receiving
// every rebuild.
class PrevCForm : public QWidget {
    Q_OBJECT
public:
    using Page = previewplacement::Page;

    explicit PrevCForm(QWidget *parent = nullptr);
    ~PrevCForm() override;

    PreviewBrowser *WebBrowser1 = nullptr; // chat page
    PreviewBrowser *WebBrowser2 = nullptr; // community page

    // Feeds both pages with a rebuilt dialog.
    void showPages(const QString &chatHtml, const QString &communityHtml);

    // Sizes and places the window for its active page and selects the matching tab.
    void RefreshView();

    // The toggles of the main window's commands: the same page's key closes the
    // window, the other page's key switches pages.
    void Button2Click();
    void PreviewCommunity1Click();

    // The option "Inactive preview / gallery window transparent" has changed.
    void Inactivepreviewtransparent1Click(bool transparentWhileInactive);

    Page activePage() const;
    QWidget *pageWidget(Page page) const;
    static constexpr qreal kInactiveOpacity = 220.0 / 255.0;

    // What the window asks of the main window (set by it) and of the screen.
    void setInactiveTransparencySource(std::function<bool()> isTransparentWhileInactive);
    void setReturnFocus(std::function<void()> returnFocusToEditor);
    void setScreenSizeSource(std::function<QSize()> screenSize);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *createChatPage();
    QWidget *createCommunityPage();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void JvTabBar1TabSelected(int index);
    void WebBrowser1DocumentComplete();
    void toggle(Page page);
    QSize currentFrameExtra() const;

    QTabBar *JvTabBar1 = nullptr;
    QStackedWidget *JvPageList1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    std::function<bool()> m_transparentWhileInactive;
    std::function<void()> m_returnFocus;
    std::function<QSize()> m_screenSize;
};
