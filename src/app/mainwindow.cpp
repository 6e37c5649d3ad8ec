#include "mainwindow.h"

#include "app/errorreport.h"
#include "app/programfolder.h"
#include "app/timerhold.h"
#include "document/documentname.h"
#include "document/sourceeditor.h"
#include "preview/dialectrewrite.h"
#include "preview/previewrebuilder.h"
#include "preview/sethtml.h"
#include "todo/todotracking.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QScopeGuard>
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
    wireCommands();
    resize(917, 653);
    FormCreate();
}

MainWindow::~MainWindow() {
    // The editor outlives the members its handlers use (it goes with the widgets).
    disconnect(SynEdit1, nullptr, this, nullptr);
}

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
    oDo1 = view->addAction(QStringLiteral("ToDo Tool"));
    oDo1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));

    QMenu *settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    Inactivepreviewtransparent1 =
        settings->addAction(QStringLiteral("Inactive preview / gallery window transparent"));
    Inactivepreviewtransparent1->setCheckable(true);
    Inactivepreviewtransparent1->setChecked(true);

    QToolBar *tools = addToolBar(QStringLiteral("Tools"));
    tbToDo = tools->addAction(QStringLiteral("ToDo"));
}

void MainWindow::bind(std::initializer_list<QAction *> triggers, std::function<void()> handler) {
    for (QAction *action : triggers)
        connect(action, &QAction::triggered, this, errorreport::guarded(handler));
}

void MainWindow::wireCommands() {
    bind({oDo1, tbToDo}, [this] { oDo1Click(); });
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

    connect(SynEdit1, &SourceEditor::linesReplaced, this,
            [this](int first, int last, int count) { OrgSource.noteChange(first, last, count); });
    connect(SynEdit1, &SourceEditor::changed, this,
            errorreport::guarded([this] { SynEdit1Change(); }));
    // Edits made while the handler stays out (paste, New, Open) move the coloured
    // lines inside the editor too; the colours keep following the store's numbers.
    connect(SynEdit1, &SourceEditor::changed, this, [this] { RefreshLineColours(); });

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
    // The timer is also the switch for this handler: it must run again even when the
    // tracking cannot write the companion file and the error goes up to the report.
    const auto rearm = qScopeGuard([&] {
        timer.start();
        m_preview->setDirty();
    });
    UpdateTodos();
}

void MainWindow::UpdateTodos() {
    const auto repaint = qScopeGuard([this] { RefreshLineColours(); });
    todotracking::UpdateTodos(ToDo, OrgSource, SynEdit1->lineCount(),
                              [this](int index) { return SynEdit1->lineText(index); });
}

void MainWindow::renewSnapshot() { OrgSource.renew(SynEdit1->allLines()); }

void MainWindow::RefreshLineColours() { SynEdit1->setLineColours(m_todoColours.of(ToDo)); }

void MainWindow::New1Click() {
    {
        TimerHold hold(previewTimer());
        SynEdit1->clearAll();
        for (int n = 0; n < 10; ++n)
            SynEdit1->clearBookMark(n);
        ToDo.Clear();
        SynEdit1->addLines(kNewDocumentTemplate);
        SynEdit1->setModified(false);
        m_currentFileName = documentname::kUnnamed;
        renewSnapshot();
        UpdateTodos();
    }
    m_preview->setDirty();
}

void MainWindow::ShowNPCChatpreviewinSourceEditor1Click() {
    const bool shown = ShowNPCChatpreviewinSourceEditor1->isChecked();
    Panel1->setVisible(shown);
    JvBevel2->setVisible(shown);
}

void MainWindow::oDo1Click() {
    if (!m_todoForm)
        return;
    m_todoForm->show();
    m_todoForm->raise();
    m_todoForm->activateWindow();
}
