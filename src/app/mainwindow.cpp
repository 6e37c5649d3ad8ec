#include "mainwindow.h"

#include "app/errorreport.h"
#include "app/programfolder.h"
#include "app/timerhold.h"
#include "document/documentname.h"
#include "document/sourceeditor.h"
#include "preview/dialectrewrite.h"
#include "preview/previewrebuilder.h"
#include "preview/sethtml.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QWebEngineView>

namespace {

const QStringList kNewDocumentTemplate = {
    QStringLiteral("<html><head>"),
    QStringLiteral("  <title>Your dialog title...</title>"),
    QStringLiteral("<body>"),
    QStringLiteral("<center>Your message here...</center>"),
    QStringLiteral("</body></html>"),
};

constexpr int kChatPanelWidth = 381;

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Brannoch - Scrollwright"));
    setCentralWidget(createSourceEditorPage());
    createMenus();
    resize(917, 653);
    FormCreate();
}

MainWindow::~MainWindow() = default;

QTimer &MainWindow::previewTimer() { return m_preview->timer(); }

QWidget *MainWindow::createSourceEditorPage() {
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    SynEdit1 = new SourceEditor(page);
    layout->addWidget(SynEdit1, 1);

    JvBevel2 = new QFrame(page);
    JvBevel2->setFrameShape(QFrame::VLine);
    JvBevel2->setFrameShadow(QFrame::Sunken);
    JvBevel2->setFixedWidth(2);
    layout->addWidget(JvBevel2);

    Panel1 = new QWidget(page);
    Panel1->setFixedWidth(kChatPanelWidth);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("background: white;"));
    WebBrowser1 = new QWebEngineView(Panel1);
    WebBrowser1->setGeometry(43, 61, 298, 362);
    layout->addWidget(Panel1);

    Panel1->hide();
    JvBevel2->hide();
    return page;
}

void MainWindow::createMenus() {
    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    ShowNPCChatpreviewinSourceEditor1 = view->addAction(QStringLiteral("Chat preview in Source Editor"));
    ShowNPCChatpreviewinSourceEditor1->setCheckable(true);
    connect(ShowNPCChatpreviewinSourceEditor1, &QAction::triggered, this,
            errorreport::guarded([this] { ShowNPCChatpreviewinSourceEditor1Click(); }));
}

void MainWindow::FormCreate() {
    WebBrowser1->setUrl(QUrl(QStringLiteral("about:blank")));

    PreviewRebuilder::Host host;
    host.sourceLines = [this] { return SynEdit1->allLines(); };
    host.rebuildTitle = [this] { rebuildTitle(); };
    host.editorIsActiveControl = [this] {
        QWidget *focus = focusWidget();
        return focus == SynEdit1 || (focus && SynEdit1->isAncestorOf(focus));
    };
    host.returnFocusToEditor = [this] {
        if (!isVisible())
            return;
        raise();
        activateWindow();
        SynEdit1->setFocus();
    };
    host.imageBasePath = [] { return dialect::imageBasePath(programFolder()); };
    host.showInMainBrowser = [this](const QString &page) { SetHtml(WebBrowser1, page); };
    m_preview = new PreviewRebuilder(std::move(host), this);

    connect(SynEdit1, &SourceEditor::changed, this,
            errorreport::guarded([this] { SynEdit1Change(); }));

    New1Click();
    m_preview->setDirty();
    m_preview->PreviewRefreshTimer();
}

void MainWindow::rebuildTitle() {
    setWindowTitle(documentname::windowTitle(m_currentFileName, SynEdit1->modified()));
}

void MainWindow::SynEdit1Change() {
    QTimer &timer = previewTimer();
    if (!timer.isActive())
        return;
    timer.stop();
    rebuildTitle();
    timer.start();
    m_preview->setDirty();
}

void MainWindow::New1Click() {
    {
        TimerHold hold(previewTimer());
        SynEdit1->clearAll();
        for (int n = 0; n < 10; ++n)
            SynEdit1->clearBookMark(n);
        SynEdit1->addLines(kNewDocumentTemplate);
        SynEdit1->setModified(false);
        m_currentFileName = documentname::kUnnamed;
    }
    m_preview->setDirty();
}

void MainWindow::ShowNPCChatpreviewinSourceEditor1Click() {
    const bool shown = ShowNPCChatpreviewinSourceEditor1->isChecked();
    Panel1->setVisible(shown);
    JvBevel2->setVisible(shown);
}
