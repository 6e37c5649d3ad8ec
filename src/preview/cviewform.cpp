/*
 * PrevCForm shows a tab bar above a stacked widget with two pages, each holding a window picture
 * with a PreviewBrowser placed over its page area. RefreshView is the common step: it asks
 * previewplacement::place for the client size and frame position of the active page, using the
 * injected screen-size source and the current frame extra, then syncs the tab. Tab clicks,
 * F11/F12, the main window's toggles and non-spontaneous show events all end in RefreshView. The
 * main window injects three callbacks: the transparency option read on deactivation, the focus
 * return run when a page finishes loading, and the screen size.
 */
#include "cviewform.h"

#include "previewbrowser.h"
#include "sethtml.h"
#include "windowpictures.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using previewplacement::Page;

namespace {

// The label is exactly the pixmap's size at topLeft; the negative offsets the pages pass shift the
// picture up and left, so its top and left edges are clipped by the page.
QLabel *picture(const QPixmap &pixmap, QPoint topLeft, QWidget *page) {
    auto *label = new QLabel(page);
    label->setPixmap(pixmap);
    label->setGeometry(QRect(topLeft, pixmap.size()));
    return label;
}

} // namespace

PrevCForm::PrevCForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("PrevCForm"));
    setWindowTitle(QStringLiteral("Document preview"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Tabs and pages are added in the same order, and activePage reads index 0 as the chat page.
    // toggle, pageWidget and RefreshView turn a Page into an index with int(page), so the tab
    // order, the page order and the enum must stay aligned.
    JvTabBar1 = new QTabBar(this);
    JvTabBar1->setObjectName(QStringLiteral("JvTabBar1"));
    JvTabBar1->setFixedHeight(previewplacement::kTabBarHeight);
    JvTabBar1->setExpanding(false);
    JvTabBar1->setDrawBase(true);
    JvTabBar1->addTab(QStringLiteral("NPC Chat (F11)"));
    JvTabBar1->addTab(QStringLiteral("Community Board (F12)"));
    JvPageList1 = new QStackedWidget(this);
    JvPageList1->addWidget(createChatPage());
    JvPageList1->addWidget(createCommunityPage());
    layout->addWidget(JvTabBar1);
    layout->addWidget(JvPageList1, 1);
    // Only a user's or RefreshView's tab change arrives here; switching the stacked widget
    // directly does not move the tab.
    connect(JvTabBar1, &QTabBar::currentChanged, this, &PrevCForm::JvTabBar1TabSelected);

    // The page keys also work while this window is the active one.
    auto *chatKey = new QAction(this);
    chatKey->setShortcut(Qt::Key_F11);
    // These actions are added to the window itself, so with the default shortcut context they fire
    // only while this window is active.
    connect(chatKey, &QAction::triggered, this, &PrevCForm::Button2Click);
    auto *communityKey = new QAction(this);
    communityKey->setShortcut(Qt::Key_F12);
    connect(communityKey, &QAction::triggered, this, &PrevCForm::PreviewCommunity1Click);
    addActions({chatKey, communityKey});

    // The default reads the primary screen, or gives an empty size when there is none. It must be
    // set before FormCreate, because RefreshView calls it.
    m_screenSize = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize();
    };
    FormCreate();
}

PrevCForm::~PrevCForm() = default;

QWidget *PrevCForm::createChatPage() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("JvStandardPage1"));
    Image1 = picture(windowpictures::chatWindow(), QPoint(-13, -5), page);
    WebBrowser1 = new PreviewBrowser(page);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // This fixed geometry places the browser over the page area of the chat picture.
    WebBrowser1->setGeometry(27, 58, 298, 362);
    connect(WebBrowser1, &PreviewBrowser::documentComplete, this,
            &PrevCForm::WebBrowser1DocumentComplete);
    return page;
}

QWidget *PrevCForm::createCommunityPage() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("JvStandardPage2"));
    Image2 = picture(windowpictures::communityBoard(), QPoint(-29, -24), page);
    WebBrowser2 = new PreviewBrowser(page);
    WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    WebBrowser2->setGeometry(24, 77, 775, 516);
    // Both browsers report to the same handler, so a finished load on either page runs the focus
    // return.
    connect(WebBrowser2, &PreviewBrowser::documentComplete, this,
            &PrevCForm::WebBrowser1DocumentComplete);
    return page;
}

void PrevCForm::FormCreate() {
    // The blank pages load and the window is sized before it is ever shown; at that point
    // currentFrameExtra is still empty.
    WebBrowser1->setUrl(QUrl(QStringLiteral("about:blank")));
    WebBrowser2->setUrl(QUrl(QStringLiteral("about:blank")));
    RefreshView();
}

void PrevCForm::showPages(const QString &chatHtml, const QString &communityHtml) {
    SetHtml(WebBrowser1, chatHtml);
    SetHtml(WebBrowser2, communityHtml);
}

Page PrevCForm::activePage() const {
    return JvPageList1->currentIndex() == 0 ? Page::Chat : Page::Community;
}

QWidget *PrevCForm::pageWidget(Page page) const {
    return JvPageList1->widget(int(page));
}

QSize PrevCForm::currentFrameExtra() const {
    // The frame size is only known once the window is visible; when hidden, an empty size goes to
    // place. For example, an 810×630 frame around an 800×600 client gives 10×30.
    if (!isVisible())
        return {};
    return frameGeometry().size() - geometry().size();
}

void PrevCForm::RefreshView() {
    const Page page = activePage();
    const auto placement = previewplacement::place(page, m_screenSize(), currentFrameExtra());
    // setFixedSize sets the client area, while move on a top-level window positions its frame,
    // matching the two values place returns.
    setFixedSize(placement.clientSize);
    move(placement.framePosition);
    // Selecting another tab reports the selection, which runs this once more with
    // the same result.
    JvTabBar1->setCurrentIndex(int(page));
}

void PrevCForm::FormShow() {
    RefreshView();
}

void PrevCForm::JvTabBar1TabSelected(int index) {
    // currentChanged reports -1 when the bar has no current tab, which has no page to show.
    if (index < 0)
        return;
    JvPageList1->setCurrentIndex(index);
    RefreshView();
}

void PrevCForm::FormActivate() {
    setWindowOpacity(1.0);
}

void PrevCForm::FormDeactivate() {
    // If no source is set, the window stays opaque when it loses focus.
    if (m_transparentWhileInactive && m_transparentWhileInactive())
        setWindowOpacity(kInactiveOpacity);
}

void PrevCForm::Inactivepreviewtransparent1Click(bool transparentWhileInactive) {
    // The new opacity is applied at once, whether or not the window is active.
    setWindowOpacity(transparentWhileInactive ? kInactiveOpacity : 1.0);
}

void PrevCForm::WebBrowser1DocumentComplete() {
    if (m_returnFocus)
        m_returnFocus();
}

void PrevCForm::toggle(Page page) {
    // Pressing the key of the page already shown closes the window; any other case switches to
    // that page and brings the window forward.
    if (isVisible() && activePage() == page) {
        close();
        return;
    }
    JvPageList1->setCurrentIndex(int(page));
    // A visible window gets no new show event, so it must be resized here; a hidden one is resized
    // through showEvent when show runs.
    if (isVisible())
        RefreshView();
    show(); // runs FormShow when the window was hidden
    raise();
    activateWindow();
}

void PrevCForm::Button2Click() {
    toggle(Page::Chat);
}

void PrevCForm::PreviewCommunity1Click() {
    toggle(Page::Community);
}

void PrevCForm::setInactiveTransparencySource(std::function<bool()> isTransparentWhileInactive) {
    m_transparentWhileInactive = std::move(isTransparentWhileInactive);
}

void PrevCForm::setReturnFocus(std::function<void()> returnFocusToEditor) {
    m_returnFocus = std::move(returnFocusToEditor);
}

void PrevCForm::setScreenSizeSource(std::function<QSize()> screenSize) {
    m_screenSize = std::move(screenSize);
}

void PrevCForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring from minimised, and
    // must not move the window; only show() calls lead to FormShow.
    if (!event->spontaneous())
        FormShow();
}

void PrevCForm::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Becoming active makes the window opaque; losing activation makes it translucent only when
    // the option says so.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
}
