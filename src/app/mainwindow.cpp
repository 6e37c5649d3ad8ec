#include "mainwindow.h"

#include "app/errorreport.h"
#include "app/programfolder.h"
#include "app/timerhold.h"
#include "document/documentname.h"
#include "document/fontcolourbutton.h"
#include "document/markupcommands.h"
#include "document/sourceeditor.h"
#include "preview/dialectrewrite.h"
#include "preview/previewrebuilder.h"
#include "preview/sethtml.h"
#include "search/searchcommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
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
constexpr int kSourceEditorPage = 1;

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Brannoch - Scrollwright"));
    QFont font(QStringLiteral("Tahoma"), 8);
    setFont(font);
    m_actions = MainActions::create(this);
    setCentralWidget(createCentralArea());
    statusBar()->setSizeGripEnabled(true);
    setMinimumSize(933 - 16, 686 - 33); // the outer minimum, less a typical frame
    resize(917, 653);
    wireCommands();
    FormCreate();
}

MainWindow::~MainWindow() = default;

QTimer &MainWindow::previewTimer() { return m_preview->timer(); }

void MainWindow::bind(std::initializer_list<QAction *> triggers, std::function<void()> handler) {
    for (QAction *action : triggers)
        connect(action, &QAction::triggered, this, errorreport::guarded(handler));
}

QWidget *MainWindow::createCentralArea() {
    auto *area = new QSplitter(Qt::Horizontal, this);
    area->setChildrenCollapsible(false);
    area->addWidget(createNavigationPane());

    auto *centre = new QWidget(area);
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pageTabs = new QTabBar(centre);
    m_pageTabs->addTab(QStringLiteral("Welcome Page"));
    m_pageTabs->addTab(QStringLiteral("Source Editor"));
    m_pages = new QStackedWidget(centre);
    m_pages->addWidget(createWelcomePage());
    m_pages->addWidget(createSourceEditorPage());
    connect(m_pageTabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    layout->addWidget(m_pageTabs);
    layout->addWidget(m_pages, 1);
    area->addWidget(centre);
    area->setStretchFactor(1, 1);
    return area;
}

QWidget *MainWindow::createNavigationPane() {
    // Folded to its tabs; the pages are placeholders without behaviour.
    auto *pane = new QTabWidget(this);
    pane->setTabPosition(QTabWidget::West);
    for (const char *page : {"Recent", "Favourities", "Project", "Local Disks"})
        pane->addTab(new QWidget(pane), QString::fromLatin1(page));
    pane->setFixedWidth(26);
    return pane;
}

QWidget *MainWindow::createWelcomePage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *heading = new QLabel(QStringLiteral("Welcome to Scrollwright"), page);
    heading->setFont(QFont(QStringLiteral("Arial"), 18));
    layout->addWidget(heading);

    auto *group = new QGroupBox(QStringLiteral(" Quick Start - Guides and main functions "), page);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(new QLabel(QStringLiteral("Select an option to quick start..."), group));
    auto *proceed = new QPushButton(QStringLiteral("Continue to Source Editor"), group);
    connect(proceed, &QPushButton::clicked, this, errorreport::guarded([this] { Button177Click(); }));
    groupLayout->addWidget(proceed, 0, Qt::AlignLeft);
    auto *skip = new QCheckBox(QStringLiteral("Skip Welcome Page"), group);
    skip->setChecked(true);
    skip->setEnabled(false);
    groupLayout->addWidget(skip);
    layout->addWidget(group);
    layout->addStretch(1);

    auto *version = new QLabel(QStringLiteral("Version 1.011 / Prerelease"), page);
    layout->addWidget(version, 0, Qt::AlignRight | Qt::AlignBottom);
    return page;
}

QWidget *MainWindow::createTemplateSelector() {
    // Shown as designed, not yet in use: every control is disabled.
    auto *panel = new QWidget(this);
    panel->setFixedHeight(96);
    auto *layout = new QHBoxLayout(panel);
    auto *lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("Template category"), panel));
    auto *category = new QComboBox(panel);
    category->addItems({"Bypass", "Link", "Design", "Function", "Special", "Other"});
    lists->addWidget(category);
    lists->addWidget(new QLabel(QStringLiteral("Subcategory"), panel));
    auto *sub = new QHBoxLayout;
    sub->addWidget(new QComboBox(panel));
    sub->addWidget(new QComboBox(panel));
    lists->addLayout(sub);
    layout->addLayout(lists);
    auto *description = new QGroupBox(QStringLiteral(" Short Description "), panel);
    auto *descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->addWidget(new QLabel(QStringLiteral("(nothing selected)"), description));
    layout->addWidget(description, 1);
    layout->addWidget(new QPushButton(QStringLiteral("Insert"), panel));
    for (QWidget *child : panel->findChildren<QWidget *>())
        child->setEnabled(false);
    return panel;
}

QWidget *MainWindow::createSourceEditorPage() {
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(createTemplateSelector());

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    SynEdit1 = new SourceEditor(page);
    row->addWidget(SynEdit1, 1);

    JvBevel2 = new QFrame(page);
    JvBevel2->setFrameShape(QFrame::VLine);
    JvBevel2->setFrameShadow(QFrame::Sunken);
    JvBevel2->setFixedWidth(2);
    row->addWidget(JvBevel2);

    Panel1 = new QWidget(page);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(kChatPanelWidth);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background: white; }"));
    WebBrowser1 = new QWebEngineView(Panel1);
    WebBrowser1->setGeometry(43, 61, 298, 362);
    row->addWidget(Panel1);
    Panel1->hide();
    JvBevel2->hide();
    column->addLayout(row, 1);
    return page;
}

void MainWindow::wireCommands() {
    MainActions &a = m_actions;
    bind({a.New1, a.tbNew, a.popNew}, [this] { New1Click(); });
    bind({a.ShowNPCChatpreviewinSourceEditor1}, [this] { ShowNPCChatpreviewinSourceEditor1Click(); });
    bind({a.Exit1}, [this] { close(); });
    bind({a.Nextlinereturn1}, [this] { Nextlinereturn1Click(); });
    bind({a.Nextlinebr11}, [this] { Nextlinebr11Click(); });
    bind({a.Nextlinebr1}, [this] { Nextlinebr1Click(); });
    // The keypad's Enter works like the main one.
    a.Nextlinereturn1->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    a.Nextlinebr11->setShortcuts({Qt::SHIFT | Qt::Key_Return, Qt::SHIFT | Qt::Key_Enter});
    a.Nextlinebr1->setShortcuts({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    wireEditingCommands();

    // The keys of the window's commands reach them before the editor sees them.
    QList<QKeySequence> reserved;
    for (QAction *action : findChildren<QAction *>()) {
        if (action->shortcutContext() != Qt::WidgetShortcut)
            reserved += action->shortcuts();
    }
    SynEdit1->setReservedShortcuts(reserved);

    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        m_actions.editorPopup->popup(SynEdit1->mapToGlobal(pos));
    });
}

void MainWindow::FormCreate() {
    WebBrowser1->setUrl(QUrl(QStringLiteral("about:blank")));

    PreviewRebuilder::Host host;
    host.sourceLines = [this] { return SynEdit1->allLines(); };
    host.rebuildTitle = [this] { rebuildTitle(); };
    host.editorIsActiveControl = [this] { return focusWidget() == SynEdit1; };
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

void MainWindow::Button177Click() {
    m_pages->setCurrentIndex(kSourceEditorPage);
    m_pageTabs->setCurrentIndex(kSourceEditorPage);
}

bool MainWindow::isSourceEditorPageShown() const {
    return m_pages->currentIndex() == kSourceEditorPage;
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

void MainWindow::Nextlinereturn1Click() { SynEdit1->setSelText(QStringLiteral("\r")); }
void MainWindow::Nextlinebr11Click() { SynEdit1->setSelText(QStringLiteral("<br1>")); }
void MainWindow::Nextlinebr1Click() { SynEdit1->setSelText(QStringLiteral("<br>")); }

void MainWindow::ShowNPCChatpreviewinSourceEditor1Click() {
    const bool shown = m_actions.ShowNPCChatpreviewinSourceEditor1->isChecked();
    Panel1->setVisible(shown);
    JvBevel2->setVisible(shown);
}

MarkupCommands &MainWindow::markup() {
    // Made on first use: it needs the preview, which is made after the commands are wired.
    if (!m_markup)
        m_markup =
            std::make_unique<MarkupCommands>(SynEdit1, m_preview, [this] { textChangedInBulk(); });
    return *m_markup;
}

void MainWindow::textChangedInBulk() {
    // Edits made with the editor's notifications held back (replace-all, undo): every
    // listener of the editor's change signal catches up once.
    emit SynEdit1->changed();
}

void MainWindow::wireEditingCommands() {
    MainActions &a = m_actions;
    bind({a.Undo1, a.popUndo}, [this] { markup().Undo1Click(); });
    bind({a.Redo1}, [this] { markup().Redo1Click(); });
    bind({a.Cut1, a.tbCut, a.popCut}, [this] { markup().Cut1Click(); });
    bind({a.Copy1, a.tbCopy, a.popCopy}, [this] { markup().Copy1Click(); });
    bind({a.Paste1, a.tbPaste, a.popPaste}, [this] { markup().Paste1Click(); });
    bind({a.Delete1, a.popDelete}, [this] { markup().Delete1Click(); });
    bind({a.Selectall1, a.tbSelectAll, a.popSelectAll}, [this] { markup().Selectall1Click(); });
    bind({a.Wordwrap1}, [this] { markup().Wordwrap1Click(m_actions.Wordwrap1->isChecked()); });
    bind({a.Center3}, [this] { markup().Center3Click(); });

    JvOfficeColorButton1 = new FontColourButton(a.toolBar);
    a.toolBar->addWidget(JvOfficeColorButton1);
    connect(JvOfficeColorButton1, &QToolButton::clicked, this, errorreport::guarded([this] {
                markup().JvOfficeColorButton1Click(JvOfficeColorButton1->selectedColour());
            }));

    m_search = std::make_unique<SearchCommands>(this, SynEdit1, [this] { textChangedInBulk(); });
    bind({a.actSearch, a.tbFind}, [this] { m_search->actSearchExecute(); });
    bind({a.actSearchNext, a.tbFindNext}, [this] { m_search->actSearchNextExecute(); });
    bind({a.actSearchPrev, a.tbFindPrev}, [this] { m_search->actSearchPrevExecute(); });
    bind({a.actSearchReplace, a.tbReplace}, [this] { m_search->actSearchReplaceExecute(); });
}
