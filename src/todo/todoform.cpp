#include "todoform.h"

#include "app/errorreport.h"
#include "app/settingsstore.h"
#include "todo/meratodo.h"
#include "todo/todoicons.h"
#include "todo/todoplacement.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Status panels: the first takes what the other two leave.
constexpr int kPriorityPanelWidth = 100;
// Example: a 500-pixel status bar gives the first panel 380, the priority panel 380 to 480 and the
// last panel 480 to 500.
constexpr int kLastPanelWidth = 20;
constexpr int kFixedPanelsWidth = kPriorityPanelWidth + kLastPanelWidth;

struct ColumnSpec {
    const char *caption;
    int width;
};
// Caption and width i go to list column i, in this order.
constexpr ColumnSpec kColumns[] = {{"OK/!", 35}, {"Description", 330}, {"File", 110}, {"Line", 70}};

// LowIcon and HighIcon index `m_priorityIcons`. Normal priority has no icon, so NoIcon is a value
// kept in IconRole, never an index.
enum PriorityIcon { NoIcon = -1, LowIcon = 0, HighIcon = 1 };

// Only 0 and 2 get icons. Priority 1, and any other value, shows as normal.
int iconForPriority(int priority) {
    switch (priority) {
    case 0:
        return LowIcon;
    case 2:
        return HighIcon;
    default:
        return NoIcon;
    }
}

// Takes an icon value, not a priority, because it is fed the IconRole data of a row. NoIcon reads
// "Normal".
QString priorityName(int icon) {
    switch (icon) {
    case LowIcon:
        return QStringLiteral("Low");
    case HighIcon:
        return QStringLiteral("High");
    default:
        return QStringLiteral("Normal");
    }
}

} // namespace

// The icons are loaded before any row can be built, and the actions exist before `wireCommands`
// connects them. `FormCreate` comes last, so the saved placement overrides the designed size.
TodoForm::TodoForm(Host host, QWidget *parent)
    : QWidget(parent, Qt::Window), m_host(std::move(host)) {
    setObjectName(QStringLiteral("TodoForm"));
    setWindowTitle(QStringLiteral("ToDo List"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Closing only hides the window; it must not keep the program alive on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(kMinimumSize);
    resize(kDesignedSize);
    m_priorityIcons[LowIcon] = todoicons::lowPriority();
    m_priorityIcons[HighIcon] = todoicons::highPriority();

    m_actions = TodoActions::create(this);
    createList();
    createStatusBar();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_actions.TBToolbar1);
    layout->addWidget(ListView1, 1);
    layout->addWidget(StatusBar1);

    // The interval doubles as state: `MenuTimerTimer` takes a tick at `kFirstTickMs` to be the
    // first one after showing.
    MenuTimer.setInterval(kFirstTickMs);
    connect(&MenuTimer, &QTimer::timeout, this, errorreport::guarded([this] { MenuTimerTimer(); }));
    wireCommands();
    FormCreate();
}

TodoForm::~TodoForm() = default;

void TodoForm::createList() {
    ListView1 = new QTreeWidget(this);
    ListView1->setColumnCount(std::size(kColumns));
    QStringList captions;
    for (const ColumnSpec &column : kColumns)
        captions.append(QString::fromLatin1(column.caption));
    ListView1->setHeaderLabels(captions);
    // No column stretches, so the kColumns widths hold as set.
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        ListView1->setColumnWidth(i, kColumns[i].width);
    // Hiding the root decoration leaves a flat list with no indent for branches.
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(todoicons::kPriorityIconSize);
    // The request comes as `customContextMenuRequested`, which `wireCommands` answers with the
    // popup menu.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the list's key presses, so the space bar can store a tick.
    ListView1->installEventFilter(this);
}

void TodoForm::createStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    // The bar is fixed at one text line plus 8 pixels, and the panels take this height in
    // `StatusBar1Resize`.
    StatusBar1->setFixedHeight(fontMetrics().height() + 8);
    // The panels stand where the resize handler puts them, not in the bar's layout,
    // so that their widths never hold the window back from shrinking.
    for (QLabel *&panel : StatusPanels) {
        panel = new QLabel(StatusBar1);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
    }
    // The middle panel shows the selected row's priority name from `updateCommands`.
    StatusPanels[1]->setFrameStyle(QFrame::NoFrame);
    StatusPanels[1]->setAlignment(Qt::AlignCenter);
    // The last panel lies over the size grip, so mouse events go through to the grip.
    StatusPanels[2]->setAttribute(Qt::WA_TransparentForMouseEvents); // the size grip lies below
    // Each resize of the bar reaches `eventFilter`, which lays the panels out again.
    StatusBar1->installEventFilter(this);
}

void TodoForm::wireCommands() {
    const TodoActions &a = m_actions;
    // The triggering action is handed to `TBItem1Click`, so all seven add commands share one
    // handler and can be told apart.
    for (QAction *command : a.addCommands()) {
        connect(command, &QAction::triggered, this,
                errorreport::guarded([this, command] { TBItem1Click(command); }));
    }
    // Tool bar and menu twins share one handler, here and below.
    for (QAction *command : {a.TBItem7, a.TBItem13})
        connect(command, &QAction::triggered, this,
                errorreport::guarded([this] { TBItem7Click(); }));
    for (QAction *command : {a.TBItem8, a.TBItem14})
        connect(command, &QAction::triggered, this,
                errorreport::guarded([this] { TBItem8Click(); }));
    for (QAction *command : {a.TBItem19, a.TBItem20, a.TBItem21}) {
        connect(command, &QAction::triggered, this,
                errorreport::guarded([this, command] { TBItem19Click(command); }));
    }
    for (QAction *command : {a.TBItem2, a.TBItem15})
        connect(command, &QAction::triggered, this,
                errorreport::guarded([this] { TBItem2Click(); }));
    for (QAction *command : {a.TBItem3, a.TBItem16})
        connect(command, &QAction::triggered, this,
                errorreport::guarded([this] { TBItem3Click(); }));
    // Row commands start disabled. Only `updateCommands`, on a timer tick, enables them once a row
    // is selected.
    for (QAction *command : a.rowCommands())
        command->setEnabled(false);

    connect(ListView1, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // A click on a row's check box leaves the selection alone; the tick is about
        // the row clicked, so that row becomes the selected one the handler reads.
        if (QTreeWidgetItem *row = ListView1->itemFromIndex(index); row && !row->isSelected())
            ListView1->setCurrentItem(row);
        errorreport::run([this] { ListView1Click(); });
    });
    connect(ListView1, &QAbstractItemView::doubleClicked, this,
            errorreport::guarded([this] { ListView1DblClick(); }));
    // `itemChanged` fires for any data change, including a tick. Only changes in the done column
    // restyle the row.
    connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        if (column == ColumnDone)
            ListView1CustomDrawItem(row);
    });
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The position comes in viewport coordinates, so it is mapped from the viewport, not from
        // the list.
        m_actions.TBPopupMenu1->popup(ListView1->viewport()->mapToGlobal(pos));
    });
}

void TodoForm::FormCreate() {
    const auto settings = settingsstore::open();
    const todoplacement::Placement placement = todoplacement::read(*settings);
    move(placement.position);
    // A stored width or height of 0 keeps the size the window already has.
    resize(placement.width != 0 ? placement.width : width(),
           placement.height != 0 ? placement.height : height());
}

// Runs on each show started by the program. The window turns opaque, relists, and restarts the
// timer at its first-tick interval so one more relist follows.
void TodoForm::FormShow() {
    setAlphaBlend(false, m_alphaBlendValue);
    RefreshToDoList();
    MenuTimer.setInterval(kFirstTickMs);
    MenuTimer.start();
    update();
}

void TodoForm::FormActivate() {
    // Value 255 keeps opacity at 1.0 while active.
    setAlphaBlend(false, 255);
    refreshIfChanged();
    update();
}

void TodoForm::FormDeactivate() {
    // The window turns translucent only when the host gives the callback and it returns true.
    setAlphaBlend(m_host.inactiveTransparent && m_host.inactiveTransparent(), kInactiveBlend);
    refreshIfChanged();
    update();
}

void TodoForm::FormClose() {
    MenuTimer.stop();
    // The frame's corner and the size of the contents, which read back the same
    // whatever the frame adds.
    const auto settings = settingsstore::open();
    // The position and size saved here are what `FormCreate` reads back on the next construction.
    todoplacement::write(*settings, pos(), size());
}

void TodoForm::setAlphaBlend(bool on, int value) {
    m_alphaBlend = on;
    m_alphaBlendValue = value;
    // Opacity is value/255: 255 gives 1.0 and 128 about 0.5. When off, the value is kept but the
    // window is opaque.
    setWindowOpacity(on ? value / 255.0 : 1.0);
}

QString TodoForm::currentFileName() const {
    // Without the host callback the name is empty, and so is the File column.
    return m_host.currentFileName ? m_host.currentFileName() : QString();
}

void TodoForm::RefreshToDoList() {
    const QString fileName = currentFileName();
    // The File column shows only the name part; the full path goes into FullFileNameRole for the
    // list's tool tip.
    const QString shownName = QFileInfo(fileName).fileName();
    QList<QTreeWidgetItem *> built;
    const MERAToDo &todo = store();
    for (int i = 0; i < todo.Count(); ++i) {
        QString desc;
        int line = 0;
        // These defaults are never shown, because `GetTodo` fills every output for an index below
        // Count.
        quint8 priority = 1;
        bool done = false;
        if (!todo.GetTodo(i, desc, line, priority, done))
            continue;
        // Rows are built and styled before they join the tree, so none of this emits
        // `itemChanged`.
        auto *row = new QTreeWidgetItem;
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(ColumnDone, done ? Qt::Checked : Qt::Unchecked);
        row->setText(ColumnDescription, desc);
        row->setText(ColumnFile, shownName);
        row->setText(ColumnLine, QString::number(line));
        const int icon = iconForPriority(priority);
        if (icon != NoIcon)
            row->setIcon(ColumnDone, m_priorityIcons[icon]);
        row->setData(ColumnDone, IconRole, icon);
        row->setData(ColumnDone, FullFileNameRole, fileName);
        // The store index is kept because sorting changes row order, and `storeIndexOf` maps a row
        // back to its item.
        row->setData(ColumnDone, StoreIndexRole, i);
        ListView1CustomDrawItem(row);
        built.append(row);
    }
    // Rows on the same line keep their store order.
    std::stable_sort(built.begin(), built.end(), [](const auto *first, const auto *second) {
        return ListView1Compare(first, second) < 0;
    });
    {
        // Blocking the tree's signals keeps clearing and refilling from reaching the connected
        // handlers.
        const QSignalBlocker quiet(ListView1);
        ListView1->clear();
        ListView1->addTopLevelItems(built);
    }
    // These three values are what `refreshIfChanged` compares against.
    m_listed = true;
    m_listedRevision = todo.revision();
    m_listedFileName = fileName;
    if (m_host.repaintEditor)
        m_host.repaintEditor();
}

// Relists only when nothing has been listed yet, the store's revision moved, or the host now names
// another file.
void TodoForm::refreshIfChanged() {
    if (!m_listed || store().revision() != m_listedRevision ||
        currentFileName() != m_listedFileName)
        RefreshToDoList();
}

int TodoForm::ListView1Compare(const QTreeWidgetItem *first, const QTreeWidgetItem *second) {
    // Text that is not a number reads as 0, so such rows sort first.
    const int a = first->text(ColumnLine).toInt();
    const int b = second->text(ColumnLine).toInt();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int TodoForm::storeIndexOf(const QTreeWidgetItem *row) {
    return row->data(ColumnDone, StoreIndexRole).toInt();
}

// Setting data on a row in the tree emits `itemChanged`, which for the done column calls back
// here. `m_styling` stops that re-entry.
void TodoForm::ListView1CustomDrawItem(QTreeWidgetItem *row) {
    if (m_styling)
        return;
    m_styling = true;
    // A null QVariant clears the role, so normal rows fall back to the list's own colours.
    QVariant text, background; // none: the list's own colours
    switch (row->data(ColumnDone, IconRole).toInt()) {
    case LowIcon:
        text = QBrush(QColor(0x00, 0x40, 0x80));
        background = QBrush(QColor(0xD5, 0xE3, 0xEE));
        break;
    case HighIcon:
        text = QBrush(QColor(0xFF, 0x00, 0x00));
        background = QBrush(QColor(0xF0, 0xEC, 0xD9));
        break;
    default:
        break;
    }
    QVariant font;
    // A done row's text takes the palette's Button colour in italic strike-out, overriding the
    // priority text colour. The priority background stays.
    if (row->checkState(ColumnDone) == Qt::Checked) {
        text = QBrush(ListView1->palette().color(QPalette::Button));
        QFont doneFont = ListView1->font();
        doneFont.setItalic(true);
        doneFont.setStrikeOut(true);
        font = doneFont;
    }
    for (int column = 0; column < ListView1->columnCount(); ++column) {
        row->setData(column, Qt::ForegroundRole, text);
        row->setData(column, Qt::BackgroundRole, background);
        row->setData(column, Qt::FontRole, font);
    }
    m_styling = false;
}

QTreeWidgetItem *TodoForm::selectedRow() const {
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    // Single selection makes the first selected item the only one.
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

QList<QTreeWidgetItem *> TodoForm::rows() const {
    QList<QTreeWidgetItem *> all;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        all.append(ListView1->topLevelItem(i));
    return all;
}

void TodoForm::StatusBar1Resize() {
    const int width = StatusBar1->width();
    const int height = StatusBar1->height();
    const int first = std::max(0, width - kFixedPanelsWidth);
    StatusPanels[0]->setGeometry(0, 0, first, height);
    StatusPanels[1]->setGeometry(first, 0, kPriorityPanelWidth, height);
    StatusPanels[2]->setGeometry(first + kPriorityPanelWidth, 0, kLastPanelWidth, height);
}

// Every tick brings the window's transparency into line with the host setting. The first tick only
// relists and switches to the regular interval. Later ticks update the commands.
void TodoForm::MenuTimerTimer() {
    const bool transparent = m_host.inactiveTransparent && m_host.inactiveTransparent();
    if (m_alphaBlend != transparent)
        setAlphaBlend(transparent, m_alphaBlendValue);
    if (MenuTimer.interval() == kFirstTickMs) {
        RefreshToDoList();
        MenuTimer.setInterval(kTickMs);
        return;
    }
    updateCommands();
}

void TodoForm::updateCommands() {
    const QTreeWidgetItem *row = selectedRow();
    for (QAction *command : m_actions.rowCommands())
        command->setEnabled(row != nullptr);
    // Adding never needs a selection, so both add entries stay enabled.
    m_actions.TBSubmenuItem1->setEnabled(true);
    m_actions.TBSubmenuItem2->menuAction()->setEnabled(true);
    if (row) {
        // The tool tip gives the full path kept by `RefreshToDoList`.
        ListView1->setToolTip(row->data(ColumnDone, FullFileNameRole).toString());
        StatusPanels[1]->setText(priorityName(row->data(ColumnDone, IconRole).toInt()));
    } else {
        ListView1->setToolTip(QString());
        StatusPanels[1]->clear();
    }
}

void TodoForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore, so those do not
    // relist or restart the timer.
    if (!event->spontaneous())
        FormShow();
}

void TodoForm::closeEvent(QCloseEvent *event) {
    // The placement is saved on every close. Accepting the event hides the window.
    errorreport::run([this] { FormClose(); });
    event->accept();
}

void TodoForm::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // A spontaneous hide, such as minimising, keeps the timer running.
    if (!event->spontaneous())
        MenuTimer.stop();
}

void TodoForm::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

bool TodoForm::eventFilter(QObject *watched, QEvent *event) {
    // The status panels sit outside the bar's layout, so they must be placed again on every resize
    // of the bar.
    if (watched == StatusBar1 && event->type() == QEvent::Resize) {
        StatusBar1Resize();
    } else if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        // The space bar ticks the selected row's box, whichever column has the focus
        // frame, and the tick is stored as a click stores it; otherwise it would show
        // until the next listing and then be lost.
        const auto *key = static_cast<QKeyEvent *>(event);
        QTreeWidgetItem *row = selectedRow();
        if (row && key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select)) {
            row->setCheckState(ColumnDone, row->checkState(ColumnDone) == Qt::Checked
                                               ? Qt::Unchecked
                                               : Qt::Checked);
            errorreport::run([this] { ListView1Click(); });
            // Consuming the key stops the list's own space handling from acting on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
