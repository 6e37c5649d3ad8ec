/*
 * Builds the editor's main window: the command objects, a splitter with a folded navigation pane
 * and tabbed welcome and source-editor pages, and a side panel that can show the chat preview
 * beside the editor. FormCreate must run before wireCommands, because it creates the preview
 * rebuilder, the document lifecycle and crash recovery that the commands capture. Three timers
 * poll state: word wrap against the window width, the edit items' enabled states, and a one-shot
 * that opens the command-line file after the first show. Settings are restored once at the first
 * show and saved at close, or at destruction if close did not save them.
 */
#include "mainwindow.h"

#include "app/aboutform.h"
#include "app/errorreport.h"
#include "app/formstorage.h"
#include "app/settingsstore.h"
#include "app/programfolder.h"
#include "app/timerhold.h"
#include "app/userprompts.h"
#include "document/crashrecovery.h"
#include "document/documentlifecycle.h"
#include "document/documentname.h"
#include "document/fontcolourbutton.h"
#include "document/markupcommands.h"
#include "document/sourceeditor.h"
#include "preview/cviewform.h"
#include "preview/dialectrewrite.h"
#include "preview/previewbrowser.h"
#include "preview/previewrebuilder.h"
#include "preview/sethtml.h"
#include "preview/windowpictures.h"
#include "todo/todotracking.h"
#include "search/searchcommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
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
#include <QMenuBar>
#include <QScopeGuard>
#include <QWebEngineView>

namespace {

// Fixed width of the side panel that holds the chat picture and its browser.
constexpr int kChatPanelWidth = 381;
// Index of the Source Editor in both the tab bar and the page stack, which add their entries in
// the same order.
constexpr int kSourceEditorPage = 1;

} // namespace

MainWindow::MainWindow(PrevCForm *previewWindow, QWidget *parent)
    : QMainWindow(parent), m_previewWindow(previewWindow) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Brannoch - Scrollwright"));
    QFont font(QStringLiteral("Tahoma"), 8);
    setFont(font);
    // The actions exist before FormCreate, whose callbacks read their check marks.
    m_actions = MainActions::create(this);
    setCentralWidget(createCentralArea());
    statusBar()->setSizeGripEnabled(true);
    setMinimumSize(933 - 16, 686 - 33); // the outer minimum, less a typical frame
    resize(917, 653);
    // FormCreate creates m_document and m_preview, which wireCommands reads and captures, so it
    // must come first.
    FormCreate();
    wireCommands();
    startTimers();
    // Created last and shown modally by the About command.
    m_about = new AboutForm(this);
}

MainWindow::~MainWindow() {
    // Saves only if closeEvent has not already done so; each step runs through the report, so an
    // error in one still lets the next run.
    if (!m_settingsSaved)
        errorreport::run([this] { saveSettings(); });
    errorreport::run([this] { FormDestroy(); });
    // The editor outlives the members its handlers use (it goes with the widgets).
    disconnect(SynEdit1, nullptr, this, nullptr);
}

const QString &MainWindow::currentFileName() const { return m_document->currentFileName(); }

QTimer &MainWindow::previewTimer() { return m_preview->timer(); }

void MainWindow::bind(std::initializer_list<QAction *> triggers, std::function<void()> handler) {
    // Each action gets its own guarded copy of the handler, so an exception from one trigger is
    // reported and the window carries on.
    for (QAction *action : triggers)
        connect(action, &QAction::triggered, this, errorreport::guarded(handler));
}

QWidget *MainWindow::createCentralArea() {
    auto *area = new QSplitter(Qt::Horizontal, this);
    // Neither side can be dragged down to zero width.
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
    // Only the tab bar drives the stack; code that changes the page must set both, as
    // Button177Click does.
    connect(m_pageTabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    layout->addWidget(m_pageTabs);
    layout->addWidget(m_pages, 1);
    area->addWidget(centre);
    // Extra width goes to the centre column at index 1.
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
    // The button switches to the Source Editor page.
    connect(proceed, &QPushButton::clicked, this, errorreport::guarded([this] { Button177Click(); }));
    groupLayout->addWidget(proceed, 0, Qt::AlignLeft);
    auto *skip = new QCheckBox(QStringLiteral("Skip Welcome Page"), group);
    // Checked and disabled, because FormShow always skips the welcome page.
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
    // findChildren searches recursively, so the label inside the group box is disabled too.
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
    // The editor takes all the stretch in the row; the panel beside it has a fixed width.
    SynEdit1 = new SourceEditor(page);
    row->addWidget(SynEdit1, 1);

    JvBevel2 = new QFrame(page);
    JvBevel2->setObjectName(QStringLiteral("JvBevel2"));
    JvBevel2->setFrameShape(QFrame::VLine);
    JvBevel2->setFrameShadow(QFrame::Sunken);
    JvBevel2->setFixedWidth(2);
    row->addWidget(JvBevel2);

    Panel1 = new QWidget(page);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(kChatPanelWidth);
    Panel1->setAutoFillBackground(true);
    // The selector matches only the object named Panel1, so the white background does not spread
    // to the label and browser inside it.
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background: white; }"));
    auto *Image1 = new QLabel(Panel1);
    Image1->setPixmap(windowpictures::chatWindow());
    // The picture is placed at its own size with its corner at (2, -2); the browser, created after
    // it, stacks above it at a fixed spot inside the picture.
    Image1->setGeometry(QRect(QPoint(2, -2), Image1->pixmap().size()));
    WebBrowser1 = new PreviewBrowser(Panel1);
    WebBrowser1->setGeometry(43, 61, 298, 362);
    row->addWidget(Panel1);
    // Panel and divider stay hidden until ShowNPCChatpreviewinSourceEditor1Click applies the check
    // mark.
    Panel1->hide();
    JvBevel2->hide();
    column->addLayout(row, 1);
    return page;
}

void MainWindow::wireCommands() {
    MainActions &a = m_actions;
    // m_document must already exist; the lambdas copy this pointer at wiring time.
    DocumentLifecycle *doc = m_document;
    bind({a.New1, a.tbNew, a.popNew}, [this] { New1Click(); });
    bind({a.Newinneweditor1, a.tbNewEditor, a.popNewEditor}, [doc] { doc->Newinneweditor1Click(); });
    bind({a.Open1, a.popOpen}, [doc] { doc->Open1Click(); });
    bind({a.Openinnewwindow1, a.tbOpen, a.popOpenInNewEditor}, [doc] { doc->Openinnewwindow1Click(); });
    bind({a.Save1, a.tbSave, a.popSave}, [doc] { doc->Save1Click(); });
    bind({a.Saveas1, a.tbSaveAs, a.popSaveAs}, [doc] { doc->Saveas1Click(); });
    // Without a preview window the preview commands are left unbound, and choosing them does
    // nothing.
    if (PrevCForm *preview = m_previewWindow) {
        bind({a.Documentpreview1, a.ToolButton20}, [preview] { preview->Button2Click(); });
        bind({a.PreviewCommunity1, a.ToolButton21},
             [preview] { preview->PreviewCommunity1Click(); });
        // Passes the check mark as it stands after the toggle.
        bind({a.Inactivepreviewtransparent1}, [this, preview] {
            preview->Inactivepreviewtransparent1Click(
                m_actions.Inactivepreviewtransparent1->isChecked());
        });
    }
    bind({a.Exit1}, [this] { close(); });
    bind({a.Nextlinereturn1}, [this] { Nextlinereturn1Click(); });
    bind({a.Nextlinebr11}, [this] { Nextlinebr11Click(); });
    bind({a.Nextlinebr1}, [this] { Nextlinebr1Click(); });
    bind({a.ShowNPCChatpreviewinSourceEditor1}, [this] { ShowNPCChatpreviewinSourceEditor1Click(); });
    bind({a.Enableplugins1}, [this] { Enableplugins1Click(); });
    bind({a.ScrollwrightAbout1}, [this] { ScrollwrightAbout1Click(); });
    bind({a.Openpreferences1}, [this] { Openpreferences1Click(); });
    connect(doc, &DocumentLifecycle::recentFilesChanged, this, &MainWindow::rebuildRecentMenu);
    // The window is activated only when the editor lacks the focus, so a request made while typing
    // changes nothing.
    connect(doc, &DocumentLifecycle::focusEditorRequested, this, [this] {
        if (!SynEdit1->hasFocus()) {
            activateWindow();
            SynEdit1->setFocus();
        }
    });
    bind({a.Insertimage1, a.tbImage}, [this] { Insertimage1Click(); });
    bind({a.oDo1, a.tbToDo}, [this] { oDo1Click(); });
    // The keypad's Enter works like the main one.
    a.Nextlinereturn1->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    a.Nextlinebr11->setShortcuts({Qt::SHIFT | Qt::Key_Return, Qt::SHIFT | Qt::Key_Enter});
    a.Nextlinebr1->setShortcuts({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    wireEditingCommands();
    // Must come after the keypad shortcuts above, or those keys would not be reserved.
    reserveCommandKeys();

    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The position arrives in editor coordinates and is mapped to the screen for popup.
        m_actions.editorPopup->popup(SynEdit1->mapToGlobal(pos));
    });
}

void MainWindow::reserveCommandKeys() {
    // The keys of the window's commands reach them before the editor sees them.
    QList<QKeySequence> reserved;
    // The recursive search finds the menu items under the menu bar. The pop-up's items use
    // WidgetShortcut and are skipped, and the tool buttons have no keys.
    for (QAction *action : findChildren<QAction *>()) {
        if (action->shortcutContext() != Qt::WidgetShortcut)
            reserved += action->shortcuts();
    }
    SynEdit1->setReservedShortcuts(reserved);
}

void MainWindow::startTimers() {
    // Every 250 ms the word-wrap state is checked against the window width.
    Timer1.setInterval(250);
    connect(&Timer1, &QTimer::timeout, this, errorreport::guarded([this] { Timer1Timer(); }));
    Timer1.start();
    // Every 200 ms the enabled states of the edit items are refreshed.
    MenuTimer.setInterval(200);
    connect(&MenuTimer, &QTimer::timeout, this, errorreport::guarded([this] { MenuTimerTimer(); }));
    MenuTimer.start();
    ParamTimer.setInterval(50);
    // Single-shot and not started here; FormShow starts it only when a command-line file was
    // given.
    ParamTimer.setSingleShot(true);
    connect(&ParamTimer, &QTimer::timeout, this, errorreport::guarded([this] { ParamTimerTimer(); }));
}

void MainWindow::FormCreate() {
    // The main browser starts on an empty page.
    WebBrowser1->setUrl(QUrl(QStringLiteral("about:blank")));

    // The rebuilder reaches this window only through these callbacks.
    PreviewRebuilder::Host host;
    host.sourceLines = [this] { return SynEdit1->allLines(); };
    host.rebuildTitle = [this] { rebuildTitle(); };
    host.editorIsActiveControl = [this] { return focusWidget() == SynEdit1; };
    host.returnFocusToEditor = [this] {
        // A hidden window is neither raised nor given the focus.
        if (!isVisible())
            return;
        raise();
        activateWindow();
        SynEdit1->setFocus();
    };
    host.imageBasePath = [] { return dialect::imageBasePath(programFolder()); };
    host.showInMainBrowser = [this](const QString &page) { SetHtml(WebBrowser1, page); };
    if (m_previewWindow) {
        host.showInPreviewWindow = [this](const QString &chat, const QString &community) {
            m_previewWindow->showPages(chat, community);
        };
        // The preview window reads the check mark through a callback, so it sees the state at each
        // call.
        m_previewWindow->setInactiveTransparencySource(
            [this] { return m_actions.Inactivepreviewtransparent1->isChecked(); });
        // After each page the preview window loads, unless this window itself holds
        // the focus.
        m_previewWindow->setReturnFocus([this] {
            if (!isVisible() || QApplication::focusWidget() == this)
                return;
            raise();
            activateWindow();
            SynEdit1->setFocus();
        });
    }
    // Parented to this window, which deletes it.
    m_preview = new PreviewRebuilder(std::move(host), this);

    connect(SynEdit1, &SourceEditor::linesReplaced, this,
            [this](int first, int last, int count) { OrgSource.noteChange(first, last, count); });
    connect(SynEdit1, &SourceEditor::changed, this,
            errorreport::guarded([this] { SynEdit1Change(); }));
    // Edits made while the handler stays out (paste, New, Open) move the coloured
    // lines inside the editor too; the colours keep following the store's numbers.
    // When the handler ran, its tracking pass has brought them up to date already.
    connect(SynEdit1, &SourceEditor::changed, this, [this] {
        if (!previewTimer().isActive())
            RefreshLineColours();
    });

    // The lifecycle needs both the editor and the rebuilder, so it is created after them.
    m_document = new DocumentLifecycle(*SynEdit1, *m_preview, this, this);
    m_document->setTodoLink({
        [this] { ToDo.Clear(); },
        [this](const QString &companion) { ToDo.OpenTodo(companion); },
        [this](const QString &companion) { ToDo.SaveTodo(companion); },
        [this] { UpdateTodos(); },
        [this] { renewSnapshot(); },
    });
    m_recovery = new CrashRecovery(
        *SynEdit1, [this] { return m_document->currentFileName(); }, this);
    connect(SynEdit1, &SourceEditor::changed, m_recovery, &CrashRecovery::textChanged);
    // Once the lifecycle reports the text secured, the recovery copy is dropped.
    connect(m_document, &DocumentLifecycle::textSecured, m_recovery, &CrashRecovery::discard);
    // Starts with an empty document, then forces a first preview build at once instead of waiting
    // for the timer.
    New1Click();
    m_preview->setDirty();
    m_preview->PreviewRefreshTimer();
}

void MainWindow::Button177Click() {
    // The stack is set directly and the tab bar is set to match, since the tab bar's signal only
    // moves the stack.
    m_pages->setCurrentIndex(kSourceEditorPage);
    m_pageTabs->setCurrentIndex(kSourceEditorPage);
}

bool MainWindow::isSourceEditorPageShown() const {
    return m_pages->currentIndex() == kSourceEditorPage;
}

void MainWindow::rebuildTitle() {
    // The title is built from the current file name and the editor's modified flag.
    setWindowTitle(documentname::windowTitle(currentFileName(), SynEdit1->modified()));
}

void MainWindow::SynEdit1Change() {
    QTimer &timer = previewTimer();
    if (!timer.isActive())
        return;
    // Stopped while the tracking runs, so a changed signal raised in the meantime returns at once
    // instead of nesting.
    timer.stop();
    rebuildTitle();
    // The timer is also the switch for this handler: it must run again even when the
    // tracking cannot write the companion file and the error goes up to the report.
    const auto rearm = qScopeGuard([&] {
        timer.start();
        m_preview->setDirty();
    });
    // If the tracking throws, the guard still restarts the timer and marks the preview dirty
    // before the error reaches the report.
    UpdateTodos();
}

void MainWindow::UpdateTodos() {
    // The colours are repainted even when the tracking throws.
    const auto repaint = qScopeGuard([this] { RefreshLineColours(); });
    todotracking::UpdateTodos(ToDo, OrgSource, SynEdit1->lineCount(),
                              [this](int index) { return SynEdit1->lineText(index); });
}

// Replaces OrgSource's stored lines with the editor's current ones.
void MainWindow::renewSnapshot() { OrgSource.renew(SynEdit1->allLines()); }

void MainWindow::RefreshLineColours() { SynEdit1->setLineColours(m_todoColours.of(ToDo)); }

void MainWindow::New1Click() { m_document->New1Click(); }

// Each of these inserts its text at the selection through setSelText; Return inserts a bare
// carriage return.
void MainWindow::Nextlinereturn1Click() { SynEdit1->setSelText(QStringLiteral("\r")); }
void MainWindow::Nextlinebr11Click() { SynEdit1->setSelText(QStringLiteral("<br1>")); }
void MainWindow::Nextlinebr1Click() { SynEdit1->setSelText(QStringLiteral("<br>")); }

void MainWindow::showPreviewAtStartupIfSet() {
    // Opens the preview as the Chat command does, but only when a preview window exists and the
    // setting is checked.
    if (m_previewWindow && m_actions.Showprewiewwindowatstartup1->isChecked())
        m_previewWindow->Button2Click();
}

void MainWindow::ShowNPCChatpreviewinSourceEditor1Click() {
    // Shows or hides the side panel and its divider together, following the check mark.
    const bool shown = m_actions.ShowNPCChatpreviewinSourceEditor1->isChecked();
    Panel1->setVisible(shown);
    JvBevel2->setVisible(shown);
}

void MainWindow::Enableplugins1Click() {
    // No plug-in is ever loaded; the switch is only kept between runs.
    m_pluginAutoLoading = m_actions.Enableplugins1->isChecked();
}

void MainWindow::ScrollwrightAbout1Click() { m_about->exec(); }

void MainWindow::rebuildRecentMenu() {
    QMenu *menu = m_actions.Openrecent1;
    // clear deletes the old entries owned by the menu, and their connections go with them.
    menu->clear();
    const QStringList names = m_document->recentFiles().names();
    for (int i = 0; i < names.size(); ++i) {
        QAction *entry = menu->addAction(RecentFiles::caption(i, names[i]));
        // Each entry's handler holds its own copy of the name.
        const QString name = names[i];
        connect(entry, &QAction::triggered, this,
                errorreport::guarded([this, name] { m_document->JvMRUManager1Click(name); }));
    }
    // With no names the submenu is disabled again.
    menu->setEnabled(!names.isEmpty());
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Only the first show does the start-up work.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Orphaned recovery texts are offered before the settings and FormShow. Each step runs
    // separately, so a failure in one does not skip the others.
    errorreport::run([this] {
        m_recovery->offerOrphans(this, [this](const QString &name, const QStringList &lines) {
            m_document->restoreRecoveredText(name, lines);
            m_recovery->writeNow(); // the recovered text is this instance's copy now
        });
    });
    errorreport::run([this] { restoreSettings(); });
    errorreport::run([this] { FormShow(); });
}

void MainWindow::FormShow() {
    if (m_startupDone)
        return;
    Button177Click(); // "Skip Welcome Page" is always checked
    showPreviewAtStartupIfSet();
    // With a file to open, start-up is marked done now, and the opening is left to ParamTimer 50
    // ms later, after the show has finished.
    if (!m_commandLineFile.isEmpty()) {
        m_startupDone = true;
        ParamTimer.start();
    }
}

void MainWindow::ParamTimerTimer() {
    m_startupDone = true;
    ParamTimer.stop();
    if (m_commandLineFile.isEmpty())
        return;
    // A file that cannot be opened closes the window; a file that opens brings the Source Editor
    // page forward.
    if (m_document->ProcOpenFile(m_commandLineFile))
        Button177Click();
    else
        close();
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // Every time the window becomes active, the recent-file list is read again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        errorreport::run([this] { FormActivate(); });
}

void MainWindow::FormActivate() { m_document->readRecentFiles(); }

void MainWindow::Timer1Timer() {
    // The outer frame width is compared with kWordWrapMaxWidth. Above it, wrap is forced off and
    // the item is greyed out, but its check mark is kept, so wrap comes back once the window is
    // narrowed.
    const bool tooWide = frameGeometry().width() > kWordWrapMaxWidth;
    const bool wrap = !tooWide && m_actions.Wordwrap1->isChecked();
    m_actions.Wordwrap1->setEnabled(!tooWide);
    const auto mode = wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone;
    // The mode is set only when it changes, so the 250 ms ticks do not reapply the same mode.
    if (SynEdit1->wrapMode() != mode)
        SynEdit1->setWrapMode(mode);
}

void MainWindow::MenuTimerTimer() {
    MainActions &a = m_actions;
    // Cut, Copy and Delete need a selection; Select All and the File items are not changed here.
    const bool selected = SynEdit1->selLength() > 0;
    a.Undo1->setEnabled(SynEdit1->isUndoAvailable());
    a.Redo1->setEnabled(SynEdit1->isRedoAvailable());
    a.Cut1->setEnabled(selected);
    a.Copy1->setEnabled(selected);
    a.Delete1->setEnabled(selected);
    a.Paste1->setEnabled(SynEdit1->canPaste());
    // The pop-up's items follow the main menu's items of the same caption.
    const std::pair<QAction *, QAction *> mirrors[] = {
        {a.popNew, a.New1},       {a.popNewEditor, a.Newinneweditor1},
        {a.popOpen, a.Open1},     {a.popOpenInNewEditor, a.Openinnewwindow1},
        {a.popSave, a.Save1},     {a.popSaveAs, a.Saveas1},
        {a.popUndo, a.Undo1},     {a.popCut, a.Cut1},
        {a.popCopy, a.Copy1},     {a.popPaste, a.Paste1},
        {a.popDelete, a.Delete1}, {a.popSelectAll, a.Selectall1},
    };
    // With nothing selected, for example, Cut1 is disabled above, so popCut is disabled on the
    // same tick.
    for (const auto &[popup, menu] : mirrors)
        popup->setEnabled(menu->isEnabled());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    bool mayClose = true;
    // FormCloseQuery asks about unsaved changes through CheckIfFileModified, and a false answer
    // keeps the window open. If it throws, the error is reported and mayClose keeps its starting
    // value.
    errorreport::run([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // A store that cannot be written is reported; the window closes all the same.
    errorreport::run([this] { saveSettings(); });
    // The crash-recovery copy is dropped once closing is agreed.
    m_recovery->discard();
    event->accept();
}

bool MainWindow::FormCloseQuery() { return m_document->CheckIfFileModified(); }

void MainWindow::FormDestroy() {
    // Leftovers of former versions; nothing writes them any more.
    QDir folder(programFolder());
    // Each file is removed only if it is present in the program folder.
    for (const char *name : {"$preview.htm", "$previewc.htm"}) {
        if (folder.exists(QString::fromLatin1(name)))
            folder.remove(QString::fromLatin1(name));
    }
    ToDo.SaveTodo();
}

// Six check marks stored by name. Each name matches an entry of formstorage::storedProperties,
// which also lists LMDPluginManager1_AutoLoading; that one is handled separately as a plain flag.
std::vector<std::pair<QString, QAction *>> MainWindow::storedCheckMarks() const {
    const MainActions &a = m_actions;
    return {
        {QStringLiteral("Windowplacement1_Checked"), a.Windowplacement1},
        {QStringLiteral("Wordwrap1_Checked"), a.Wordwrap1},
        {QStringLiteral("Inactivepreviewtransparent1_Checked"), a.Inactivepreviewtransparent1},
        {QStringLiteral("Showprewiewwindowatstartup1_Checked"), a.Showprewiewwindowatstartup1},
        {QStringLiteral("ShowNPCChatpreviewinSourceEditor1_Checked"),
         a.ShowNPCChatpreviewinSourceEditor1},
        {QStringLiteral("Enableplugins1_Checked"), a.Enableplugins1},
    };
}

void MainWindow::restoreSettings() {
    // Runs once. saveSettings refuses to write until this flag is set, so an early close cannot
    // overwrite the store with unrestored defaults.
    if (m_settingsRestored)
        return;
    m_settingsRestored = true;
    auto settings = settingsstore::open();
    settings->beginGroup(formstorage::kSection);
    // The placement is applied only when it is usable. Maximising is added after setGeometry, so
    // the restored rectangle stays the normal geometry.
    if (const auto placement = formstorage::readPlacement(*settings)) {
        setGeometry(placement->normalGeometry);
        if (placement->maximised)
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    m_document->recentFiles().read(*settings);
    rebuildRecentMenu();
    // defaultOf returns false for a name that is not in the table.
    const auto defaults = formstorage::storedProperties();
    auto defaultOf = [&](const QString &name) {
        for (const auto &property : defaults) {
            if (property.name == name)
                return property.firstRunDefault;
        }
        return false;
    };
    // Check marks are set without running their commands.
    for (const auto &[name, action] : storedCheckMarks())
        action->setChecked(formstorage::readBool(settings->value(name), defaultOf(name)));
    m_pluginAutoLoading = formstorage::readBool(
        settings->value(QStringLiteral("LMDPluginManager1_AutoLoading")),
        defaultOf(QStringLiteral("LMDPluginManager1_AutoLoading")));
    // setChecked does not emit triggered, so the panel's visibility is applied here by hand.
    JvFormStorage1AfterRestorePlacement();
}

void MainWindow::JvFormStorage1AfterRestorePlacement() { ShowNPCChatpreviewinSourceEditor1Click(); }

void MainWindow::saveSettings() {
    if (!m_settingsRestored)
        return;
    // Marked as saved before writing, so the destructor does not try a failed write again.
    m_settingsSaved = true;
    auto settings = settingsstore::open();
    settings->beginGroup(formstorage::kSection);
    // normalGeometry gives the un-maximised rectangle even while the window is maximised.
    formstorage::writePlacement(*settings, {normalGeometry(), isMaximized()});
    m_document->recentFiles().write(*settings);
    for (const auto &[name, action] : storedCheckMarks())
        settings->setValue(name, formstorage::boolText(action->isChecked()));
    settings->setValue(QStringLiteral("LMDPluginManager1_AutoLoading"),
                       formstorage::boolText(m_pluginAutoLoading));
    // The group is closed before the sync. syncOrThrow reports a failed write by throwing, and
    // every caller runs this through the error report.
    settings->endGroup();
    settingsstore::syncOrThrow(*settings);
}

void MainWindow::Openpreferences1Click() {
    // The dialog edits a copy of the editor's options; Cancel leaves the editor untouched.
    EditorOpt.Assign(*SynEdit1);
    if (!UserPrompts::instance().editorSettings(this, EditorOpt))
        return;
    // Settings are saved before the options are applied, so a failed save also leaves the editor's
    // options as they were.
    saveSettings();
    EditorOpt.AssignTo(*SynEdit1);
}

void MainWindow::Insertimage1Click() {
    // Null until setGallery is called; after that, show, raise and activate bring the gallery to
    // the front.
    if (!m_gallery)
        return;
    m_gallery->show();
    m_gallery->raise();
    m_gallery->activateWindow();
}

void MainWindow::oDo1Click() {
    if (!m_todoForm)
        return;
    m_todoForm->show();
    m_todoForm->raise();
    m_todoForm->activateWindow();
}

// Valid only after wireEditingCommands has created the object.
MarkupCommands &MainWindow::markup() { return *m_markup; }

void MainWindow::wireEditingCommands() {
    MainActions &a = m_actions;
    // Needs m_preview, which FormCreate has already created.
    m_markup = std::make_unique<MarkupCommands>(SynEdit1, m_preview);
    bind({a.Undo1, a.popUndo}, [this] { markup().Undo1Click(); });
    bind({a.Redo1}, [this] { markup().Redo1Click(); });
    bind({a.Cut1, a.tbCut, a.popCut}, [this] { markup().Cut1Click(); });
    bind({a.Copy1, a.tbCopy, a.popCopy}, [this] { markup().Copy1Click(); });
    bind({a.Paste1, a.tbPaste, a.popPaste}, [this] { markup().Paste1Click(); });
    bind({a.Delete1, a.popDelete}, [this] { markup().Delete1Click(); });
    bind({a.Selectall1, a.tbSelectAll, a.popSelectAll}, [this] { markup().Selectall1Click(); });
    bind({a.Wordwrap1}, [this] { markup().Wordwrap1Click(m_actions.Wordwrap1->isChecked()); });
    bind({a.Center3}, [this] { markup().Center3Click(); });

    // The colour button goes at the tool bar's end, after its last separator, and applies its
    // currently selected colour when clicked.
    JvOfficeColorButton1 = new FontColourButton(a.toolBar);
    a.toolBar->addWidget(JvOfficeColorButton1);
    connect(JvOfficeColorButton1, &QToolButton::clicked, this, errorreport::guarded([this] {
                markup().JvOfficeColorButton1Click(JvOfficeColorButton1->selectedColour());
            }));

    m_search = std::make_unique<SearchCommands>(this, SynEdit1);
    bind({a.actSearch, a.tbFind}, [this] { m_search->actSearchExecute(); });
    bind({a.actSearchNext, a.tbFindNext}, [this] { m_search->actSearchNextExecute(); });
    bind({a.actSearchPrev, a.tbFindPrev}, [this] { m_search->actSearchPrevExecute(); });
    bind({a.actSearchReplace, a.tbReplace}, [this] { m_search->actSearchReplaceExecute(); });
}
