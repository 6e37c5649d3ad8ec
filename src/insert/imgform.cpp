/*
 * A top-level gallery window that shows the PNG pictures of one category folder as thumbnails,
 * previews the selected one and inserts an image tag for it into the host's editor. The
 * constructor builds the tabs, the pages, the footer and the popup menu, and then calls
 * FormCreate, which starts a periodic timer and shows the root folder. The selection is not
 * followed through signals. Each timer tick reads it and then enables the insert commands, fills
 * the size boxes and refreshes the preview. The Insert button, both insert menu actions and a
 * double-click all go through SimpleInsert1Click, which composes the tag from the current options
 * and replaces the editor's selection.
 */
#include "imgform.h"

#include "app/errorreport.h"
#include "document/sourceeditor.h"
#include "insert/imagetag.h"
#include "insert/thumbnaildelegate.h"
#include "previewbackdrop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Both the preview scroll area and the category box get this width, so the two right-hand columns
// line up.
constexpr int kPreviewPanelWidth = 194;
constexpr int kFooterHeight = 36;
// Each item keeps its file name and its original pixel size, because the icon it shows is only a
// scaled thumbnail.
constexpr int kFileNameRole = Qt::UserRole;
constexpr int kPictureSizeRole = Qt::UserRole + 1;

// The first entry is the initial category. JvComboBox1Change compares the text with
// imagetag::kRootCategory, so this entry's spelling has to match it.
const QStringList kCategories = {
    QStringLiteral("(root)"),   QStringLiteral("icon"),     QStringLiteral("L2UI"),
    QStringLiteral("L2UI_CH3"), QStringLiteral("L2UI_CT1"), QStringLiteral("sek"),
};

QLabel *boldLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QWidget *whitePage(QWidget *parent) {
    auto *page = new QWidget(parent);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    return page;
}

// The thumbnail and the pixel size of a picture; the full picture is not kept.
QListWidgetItem *thumbnailItem(const QFileInfo &file) {
    // Only the header is read for the size. A picture larger than the box in either direction is
    // decoded straight at thumbnail size, and smaller pictures are decoded at their own size.
    QImageReader reader(file.filePath());
    const QSize size = reader.size();
    const QSize box(ThumbnailDelegate::kThumbnail, ThumbnailDelegate::kThumbnail);
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height())) {
        QSize scaled = size.scaled(box, Qt::KeepAspectRatio);
        // expandedTo keeps a very thin picture from scaling to nothing: in a 100-pixel box, 1000×1
        // would scale to 100×0.
        reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    auto *item = new QListWidgetItem;
    item->setData(Qt::DecorationRole, QPixmap::fromImage(reader.read()));
    item->setData(kFileNameRole, file.fileName());
    // The size before any scaling. It is invalid when the reader cannot tell the size, and the
    // tag's width and height are later taken from it.
    item->setData(kPictureSizeRole, size);
    item->setToolTip(file.fileName());
    return item;
}

} // namespace

ImgForm::ImgForm(const QString &imgFolder, Host host, QWidget *parent)
    : QWidget(parent, Qt::Window), m_host(std::move(host)), m_lookup(imgFolder) {
    setObjectName(QStringLiteral("ImgForm"));
    setWindowTitle(QStringLiteral("Insert image..."));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Closing only hides the gallery; it must not keep the program alive on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    JvTabBar1 = new QTabBar(this);
    JvTabBar1->addTab(QStringLiteral("Insert from Gallery"));
    JvTabBar1->addTab(QStringLiteral("Options"));
    JvTabBar1->setDrawBase(true);
    JvPageList1 = new QStackedWidget(this);
    JvPageList1->addWidget(createGalleryPage());
    JvPageList1->addWidget(createOptionsPage());
    // The tabs were added in the same order as the pages, so a tab index is also a page index.
    connect(JvTabBar1, &QTabBar::currentChanged, JvPageList1, &QStackedWidget::setCurrentIndex);
    layout->addWidget(JvTabBar1);
    layout->addWidget(JvPageList1, 1);
    layout->addWidget(createFooter());
    createPopupMenu();

    setMinimumSize(576 - 16, 328 - 33); // the outer minimum, less a typical frame
    resize(865, 632);
    // Centres the window on the primary screen's available area; without a screen it stays where
    // it was placed.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect centred = geometry();
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
    // Runs last, because it uses the list and the category box built above.
    FormCreate();
}

ImgForm::~ImgForm() = default;

QWidget *ImgForm::createGalleryPage() {
    QWidget *page = whitePage(this);
    auto *column = new QVBoxLayout(page);

    auto *head = new QGridLayout;
    head->addWidget(boldLabel(QStringLiteral("Inserting image"), page), 0, 0);
    auto *explanation = new QLabel(
        QStringLiteral("Scrollwright gallery contains images available in Lineage II game "
                       "client. Images are divided into categories, so you could easyly find "
                       "interesting one. Do not set custom with / height unless it's required."),
        page);
    explanation->setWordWrap(true);
    head->addWidget(explanation, 1, 0);
    head->addWidget(createCategoryColumn(page), 0, 1, 2, 1, Qt::AlignTop | Qt::AlignRight);
    head->setColumnStretch(0, 1);
    column->addLayout(head);

    auto *middle = new QHBoxLayout;
    JvImagesViewer1 = new QListWidget(page);
    JvImagesViewer1->setViewMode(QListView::IconMode);
    JvImagesViewer1->setMovement(QListView::Static);
    JvImagesViewer1->setResizeMode(QListView::Adjust);
    JvImagesViewer1->setFlow(QListView::LeftToRight);
    JvImagesViewer1->setWrapping(true);
    // Every cell has the delegate's fixed size, which makes uniform item sizes valid and the
    // wrapping grid regular.
    JvImagesViewer1->setGridSize(QSize(ThumbnailDelegate::kCell, ThumbnailDelegate::kCell));
    JvImagesViewer1->setIconSize(
        QSize(ThumbnailDelegate::kThumbnail, ThumbnailDelegate::kThumbnail));
    JvImagesViewer1->setUniformItemSizes(true);
    JvImagesViewer1->setSpacing(0);
    JvImagesViewer1->setSelectionMode(QAbstractItemView::SingleSelection);
    JvImagesViewer1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JvImagesViewer1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    JvImagesViewer1->setItemDelegate(new ThumbnailDelegate(JvImagesViewer1));
    JvImagesViewer1->setFrameShape(QFrame::NoFrame);
    // With no frame and a transparent background, the list shows the white page behind it.
    JvImagesViewer1->viewport()->setAutoFillBackground(false);
    JvImagesViewer1->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    JvImagesViewer1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse presses arrive at the viewport, not at the list widget, so the filter is installed
    // there.
    JvImagesViewer1->viewport()->installEventFilter(this);
    middle->addWidget(JvImagesViewer1, 1);
    middle->addWidget(createPreviewColumn(page));
    column->addLayout(middle, 1);

    column->addWidget(createOptionsRow(page));
    return page;
}

QWidget *ImgForm::createCategoryColumn(QWidget *page) {
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boldLabel(QStringLiteral("Library"), box), 0, Qt::AlignRight);
    JvComboBox1 = new QComboBox(box);
    // Editable without insertion: typed text never becomes a new item, but currentTextChanged
    // still fires for each keystroke, and JvComboBox1Change ignores names without a folder.
    JvComboBox1->setEditable(true);
    JvComboBox1->setInsertPolicy(QComboBox::NoInsert);
    JvComboBox1->addItems(kCategories);
    JvComboBox1->setMinimumWidth(kPreviewPanelWidth);
    // The list drops down with the matching categories as soon as the user types.
    auto *completer = new QCompleter(JvComboBox1->model(), JvComboBox1);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    JvComboBox1->setCompleter(completer);
    // Set before FormCreate connects currentTextChanged, so choosing the first entry here triggers
    // no folder change.
    JvComboBox1->setCurrentIndex(0);
    layout->addWidget(JvComboBox1);
    return box;
}

QWidget *ImgForm::createPreviewColumn(QWidget *page) {
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boldLabel(QStringLiteral("Image Preview:"), box));
    JvScrollBox1 = new QScrollArea(box);
    JvScrollBox1->setFrameShape(QFrame::NoFrame);
    JvScrollBox1->setFixedWidth(kPreviewPanelWidth);
    // JvImage2 holds the backdrop at its own fixed size inside the scroll area. JvImage1 is its
    // child and lies on top of it with a translucent background, so the backdrop shows through
    // around transparent pixels.
    JvImage2 = new QLabel;
    const QPixmap backdrop = QPixmap::fromImage(previewBackdrop());
    JvImage2->setPixmap(backdrop);
    JvImage2->setFixedSize(backdrop.size());
    JvImage1 = new QLabel(JvImage2);
    JvImage1->setAlignment(Qt::AlignCenter);
    JvImage1->setAttribute(Qt::WA_TranslucentBackground);
    // Hidden until the timer sees a selection.
    JvImage1->hide();
    JvScrollBox1->setWidget(JvImage2);
    layout->addWidget(JvScrollBox1, 1);
    return box;
}

QWidget *ImgForm::createOptionsRow(QWidget *page) {
    auto *row = new QWidget(page);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    JvCheckBox1 = new QCheckBox(QStringLiteral("Apply custom width/height"), row);
    layout->addWidget(JvCheckBox1);
    // Creates a labelled spin box from 0 to 65535 in the row, disabled until custom size is
    // chosen. The buddy makes the label's mnemonic focus the box.
    const auto spin = [row, layout](const QString &caption) {
        auto *label = new QLabel(caption, row);
        auto *box = new QSpinBox(row);
        box->setRange(0, 65535);
        box->setEnabled(false);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        return box;
    };
    JvSpinEdit1 = spin(QStringLiteral("Width"));
    JvSpinEdit2 = spin(QStringLiteral("Height"));
    layout->addSpacing(12);
    JvCheckBox2 = new QCheckBox(QStringLiteral("<center> image"), row);
    layout->addWidget(JvCheckBox2);
    JvCheckBox4 = new QCheckBox(QStringLiteral("<BR> at the line end"), row);
    layout->addWidget(JvCheckBox4);
    JvComboBox2 = new QComboBox(row);
    JvComboBox2->addItems({QStringLiteral("<br1>"), QStringLiteral("<br>")});
    // Enabled by the timer while "<BR> at the line end" is checked.
    JvComboBox2->setEnabled(false);
    layout->addWidget(JvComboBox2);
    JvCheckBox3 = new QCheckBox(QStringLiteral("Caret return"), row);
    // By default a CR follows the inserted tag.
    JvCheckBox3->setChecked(true);
    layout->addWidget(JvCheckBox3);
    layout->addStretch(1);
    connect(JvCheckBox1, &QCheckBox::toggled, this,
            errorreport::guarded([this] { JvCheckBox1Click(); }));
    return row;
}

QWidget *ImgForm::createOptionsPage() {
    QWidget *page = whitePage(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(boldLabel(QStringLiteral("Options and settings"), page));
    layout->addWidget(new QLabel(
        QStringLiteral("Scrollwright does not provide any additional functionality here yet..."),
        page));
    layout->addStretch(1);
    return page;
}

QFrame *ImgForm::createFooter() {
    auto *footer = new QFrame(this);
    footer->setFixedHeight(kFooterHeight);
    footer->setFrameShape(QFrame::StyledPanel);
    footer->setFrameShadow(QFrame::Raised);
    auto *layout = new QHBoxLayout(footer);
    layout->setContentsMargins(6, 4, 6, 4);
    JvFooterBtn3 = new QPushButton(QStringLiteral("Categories"), footer);
    // The Categories button is created disabled and hidden.
    JvFooterBtn3->setEnabled(false);
    JvFooterBtn3->hide();
    layout->addWidget(JvFooterBtn3);
    layout->addStretch(1);
    JvFooterBtn1 = new QPushButton(QStringLiteral("Insert"), footer);
    JvFooterBtn1->setToolTip(QStringLiteral("Inserts image into document."));
    // Stays disabled until the timer sees a selected picture.
    JvFooterBtn1->setEnabled(false);
    layout->addWidget(JvFooterBtn1);
    JvFooterBtn2 = new QPushButton(QStringLiteral("Cancel"), footer);
    layout->addWidget(JvFooterBtn2);
    connect(JvFooterBtn1, &QPushButton::clicked, this,
            errorreport::guarded([this] { SimpleInsert1Click(); }));
    connect(JvFooterBtn2, &QPushButton::clicked, this,
            errorreport::guarded([this] { JvFooterBtn2Click(); }));
    return footer;
}

void ImgForm::createPopupMenu() {
    JvPopupMenu1 = new QMenu(this);
    Inserttodocument1 = JvPopupMenu1->addAction(QStringLiteral("Insert to document..."));
    SimpleInsert1 = JvPopupMenu1->addAction(QStringLiteral("Simple Insert"));
    // The default action is drawn in bold.
    JvPopupMenu1->setDefaultAction(SimpleInsert1);
    QMenu *category = JvPopupMenu1->addMenu(QStringLiteral("Category"));
    Category1 = category->menuAction();
    Addto1 = category->addAction(QStringLiteral("Add to..."));
    Editcategories1 = category->addAction(QStringLiteral("Edit categories..."));
    JvPopupMenu1->addSeparator();
    Detailr1 = JvPopupMenu1->addAction(QStringLiteral("Details..."));
    // Everything starts disabled. The timer enables SimpleInsert1, Inserttodocument1 and Detailr1
    // while a picture is selected.
    for (QAction *action : {Inserttodocument1, SimpleInsert1, Addto1, Editcategories1, Detailr1})
        action->setEnabled(false);
    // Both insert actions run the same direct insert.
    for (QAction *action : {Inserttodocument1, SimpleInsert1}) {
        connect(action, &QAction::triggered, this,
                errorreport::guarded([this] { SimpleInsert1Click(); }));
    }
    connect(JvImagesViewer1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The right press has already selected the item under the pointer through the event
        // filter, so the menu acts on that picture.
        JvPopupMenu1->popup(JvImagesViewer1->viewport()->mapToGlobal(pos));
    });
}

void ImgForm::FormCreate() {
    // The tick drives command states, size boxes and the preview.
    JvTimer1.setInterval(kTimerIntervalMs);
    connect(&JvTimer1, &QTimer::timeout, this, errorreport::guarded([this] { JvTimer1Timer(); }));
    JvTimer1.start();
    m_shownCategory = kCategories.first();
    showFolder(m_lookup.root());
    // No picture has been looked at yet.
    lastimg.clear();
    // Connected only now, so neither the constructor's choice of the first entry nor the initial
    // fill counts as a change.
    connect(JvComboBox1, &QComboBox::currentTextChanged, this,
            errorreport::guarded([this] { JvComboBox1Change(); }));
}

void ImgForm::JvComboBox1Change() {
    const QString category = JvComboBox1->currentText();
    // The root category looks up an empty name; any other text is passed as typed.
    const QString folder = category == imagetag::kRootCategory ? m_lookup.findFolder(QString())
                                                               : m_lookup.findFolder(category);
    // No folder found: the shown category and pictures stay as they were.
    if (folder.isEmpty())
        return;
    // Set only once the folder exists, so the tag's package prefix always matches the pictures
    // listed.
    m_shownCategory = category;
    showFolder(folder);
}

void ImgForm::showFolder(const QString &folder) {
    // Selection and scroll position are reset before the items are replaced.
    JvImagesViewer1->clearSelection();
    JvImagesViewer1->scrollToTop();
    JvImagesViewer1->horizontalScrollBar()->setValue(0);
    JvImagesViewer1->clear();
    m_shownFolder = folder;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.png")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files)
        JvImagesViewer1->addItem(thumbnailItem(file));
    // Nothing is current or selected after the fill, so the next tick disables the insert commands
    // until a picture is picked.
    JvImagesViewer1->setCurrentItem(nullptr);
    JvImagesViewer1->clearSelection();
}

void ImgForm::JvCheckBox1Click() {
    const bool custom = JvCheckBox1->isChecked();
    JvSpinEdit1->setEnabled(custom);
    JvSpinEdit2->setEnabled(custom);
}

QString ImgForm::categoryFolderPath() const {
    return m_shownFolder + u'/';
}

// Single selection, so the first selected item is the only one. An empty string means nothing is
// selected, and callers test for it.
QString ImgForm::selectedFileName() const {
    const QList<QListWidgetItem *> selected = JvImagesViewer1->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(kFileNameRole).toString();
}

QSize ImgForm::selectedPictureSize() const {
    const QList<QListWidgetItem *> selected = JvImagesViewer1->selectedItems();
    return selected.isEmpty() ? QSize() : selected.first()->data(kPictureSizeRole).toSize();
}

// Selects the first item whose file name matches exactly; false when the folder shown has no such
// picture.
bool ImgForm::selectPicture(const QString &fileName) {
    for (int row = 0; row < JvImagesViewer1->count(); ++row) {
        QListWidgetItem *item = JvImagesViewer1->item(row);
        if (item->data(kFileNameRole).toString() == fileName) {
            JvImagesViewer1->setCurrentItem(item);
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

QStringList ImgForm::shownPictures() const {
    QStringList names;
    for (int row = 0; row < JvImagesViewer1->count(); ++row)
        names << JvImagesViewer1->item(row)->data(kFileNameRole).toString();
    return names;
}

void ImgForm::JvTimer1Timer() {
    // A hidden gallery does no work on its ticks.
    if (!isVisible())
        return;
    const QString fileName = selectedFileName();
    const bool selected = !fileName.isEmpty();
    for (QAction *action : {SimpleInsert1, Inserttodocument1, Detailr1})
        action->setEnabled(selected);
    JvFooterBtn1->setEnabled(selected);

    JvComboBox2->setEnabled(JvCheckBox4->isChecked());
    // Makes sure the line-end tag box always has an entry chosen.
    if (JvComboBox2->currentIndex() < 0)
        JvComboBox2->setCurrentIndex(0);

    JvImage1->setVisible(selected);
    if (!selected)
        return;
    lastimg = categoryFolderPath() + fileName;
    // While custom size is off, the boxes show the picture's own size. An invalid size of -1 is
    // clamped to the boxes' minimum of 0.
    if (!JvCheckBox1->isChecked()) {
        const QSize size = selectedPictureSize();
        JvSpinEdit1->setValue(size.width());
        JvSpinEdit2->setValue(size.height());
    }
    // The preview is only attempted for an existing file.
    if (QFileInfo(lastimg).isFile())
        showPreview(lastimg);
}

void ImgForm::showPreview(const QString &file) {
    // Skipped when this file is already shown, so a tick does not reload the picture.
    if (file == m_previewFile)
        return;
    QPixmap picture(file);
    // A picture that cannot be loaded leaves the previous preview and m_previewFile as they were,
    // so the next tick tries again.
    if (picture.isNull())
        return;
    m_previewFile = file;
    // Placed first, so the scaling below uses the current room.
    placePreview();
    // Pictures wider than the panel are shown whole, scaled down.
    const QSize room = JvImage1->size();
    // A picture larger than the room in either direction is scaled down whole: 360×100 in a
    // 180×300 room becomes 180×50. Smaller pictures stay at their own size, centred.
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    JvImage1->setPixmap(picture);
}

void ImgForm::placePreview() {
    // JvImage1 covers the top-left of the backdrop, no larger than the visible viewport or the
    // backdrop itself.
    const QSize viewport = JvScrollBox1->viewport()->size();
    JvImage1->setGeometry(0, 0, std::min(viewport.width(), JvImage2->width()),
                          std::min(viewport.height(), JvImage2->height()));
}

void ImgForm::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placePreview();
    m_previewFile.clear(); // scale again to the new room at the next tick
}

void ImgForm::SimpleInsert1Click() {
    imagetag::Request request;
    request.category = m_shownCategory;
    request.fileName = selectedFileName();
    if (request.fileName.isEmpty())
        return;
    // With custom size on, the width and height are the boxes' text; otherwise they are the
    // picture's own pixel size.
    if (JvCheckBox1->isChecked()) {
        request.width = JvSpinEdit1->text();
        request.height = JvSpinEdit2->text();
    } else {
        const QSize size = selectedPictureSize();
        request.width = QString::number(size.width());
        request.height = QString::number(size.height());
    }
    request.centre = JvCheckBox2->isChecked();
    request.lineEnd = JvCheckBox4->isChecked();
    request.lineEndTag = JvComboBox2->currentText();
    request.caretReturn = JvCheckBox3->isChecked();
    // Replaces the editor's selection, or inserts at the caret, as one undoable step.
    m_host.editor->setSelText(imagetag::compose(request));

    QWidget *main = m_host.mainWindow;
    // The main window is brought forward only when it is shown and not minimized; the editor then
    // gets the focus so typing continues there.
    if (main && main->isVisible() && !main->isMinimized()) {
        main->raise();
        main->activateWindow();
        m_host.editor->setFocus();
    }
}

void ImgForm::JvFooterBtn2Click() {
    close();
}

void ImgForm::FormActivate() {
    setWindowOpacity(1.0);
}

void ImgForm::FormDeactivate() {
    // Becomes translucent only when the host supplied the callback and it returns true.
    if (m_host.inactiveTransparent && m_host.inactiveTransparent())
        setWindowOpacity(kInactiveOpacity);
}

void ImgForm::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

bool ImgForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched != JvImagesViewer1->viewport())
        return QWidget::eventFilter(watched, event);
    // Selects the item under the pointer; a click on blank space leaves the selection as it was.
    const auto selectUnderMouse = [this](const QMouseEvent *mouse) {
        if (QListWidgetItem *item = JvImagesViewer1->itemAt(mouse->position().toPoint())) {
            JvImagesViewer1->setCurrentItem(item);
            item->setSelected(true);
        }
    };
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            selectUnderMouse(mouse);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // The picture double-clicked is the one inserted.
        selectUnderMouse(static_cast<QMouseEvent *>(event));
        // Returning true keeps the list from also handling the double-click.
        errorreport::run([this] { SimpleInsert1Click(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
