/*
 * Builds the font-colour tool button and its drop-down palette, and keeps track of the selected
 * colour. The constructor fills the menu in this order: "Automatic", which selects the invalid
 * colour, then a grid of the standard colours, then a custom-colour row that stays hidden until it
 * has an entry, then "Other Colors...". Every swatch and entry goes through selectColour, which
 * stores the colour, redraws the button's icon and emits colourSelected. chooseOtherColour adds
 * each new colour to m_custom and then rebuilds the custom row from scratch, so the row always
 * mirrors that list.
 */
#include "fontcolourbutton.h"

#include "app/userprompts.h"
#include "document/colourcode.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {

// Swatches per grid row: swatch i goes to row i / 8 and column i % 8, so the 40 standard colours
// fill five rows.
constexpr int kColumns = 8;
// Edge length in pixels of every swatch icon, and the icon size of the swatch buttons.
constexpr int kSwatchSize = 16;

// Built once on the first call and shared by reference; the list order is the grid order, row by
// row.
const QList<std::pair<QColor, QString>> &standardColours() {
    static const QList<std::pair<QColor, QString>> colours = {
        {QColor::fromRgb(0x000000u), "Black"},
        {QColor::fromRgb(0x993300u), "Brown"},
        {QColor::fromRgb(0x333300u), "Olive Green"},
        {QColor::fromRgb(0x003300u), "Dark Green"},
        {QColor::fromRgb(0x003366u), "Dark Teal"},
        {QColor::fromRgb(0x000080u), "Dark Blue"},
        {QColor::fromRgb(0x333399u), "Indigo"},
        {QColor::fromRgb(0x333333u), "Gray-80%"},
        {QColor::fromRgb(0x800000u), "Dark Red"},
        {QColor::fromRgb(0xFF6600u), "Orange"},
        {QColor::fromRgb(0x808000u), "Dark Yellow"},
        {QColor::fromRgb(0x008000u), "Green"},
        {QColor::fromRgb(0x008080u), "Teal"},
        {QColor::fromRgb(0x0000FFu), "Blue"},
        {QColor::fromRgb(0x666699u), "Blue-Gray"},
        {QColor::fromRgb(0x808080u), "Gray-50%"},
        {QColor::fromRgb(0xFF0000u), "Red"},
        {QColor::fromRgb(0xFF9900u), "Light Orange"},
        {QColor::fromRgb(0x99CC00u), "Lime"},
        {QColor::fromRgb(0x339966u), "Sea Green"},
        {QColor::fromRgb(0x33CCCCu), "Aqua"},
        {QColor::fromRgb(0x3366FFu), "Light Blue"},
        {QColor::fromRgb(0x800080u), "Violet"},
        {QColor::fromRgb(0x999999u), "Gray-40%"},
        {QColor::fromRgb(0xFF00FFu), "Pink"},
        {QColor::fromRgb(0xFFCC00u), "Gold"},
        {QColor::fromRgb(0xFFFF00u), "Yellow"},
        {QColor::fromRgb(0x00FF00u), "Bright Green"},
        {QColor::fromRgb(0x00FFFFu), "Turquoise"},
        {QColor::fromRgb(0x00CCFFu), "Sky Blue"},
        {QColor::fromRgb(0x993366u), "Plum"},
        {QColor::fromRgb(0xC0C0C0u), "Gray-25%"},
        {QColor::fromRgb(0xFF99CCu), "Rose"},
        {QColor::fromRgb(0xFFCC99u), "Tan"},
        {QColor::fromRgb(0xFFFF99u), "Light Yellow"},
        {QColor::fromRgb(0xCCFFCCu), "Light Green"},
        {QColor::fromRgb(0xCCFFFFu), "Light Turquoise"},
        {QColor::fromRgb(0x99CCFFu), "Pale Blue"},
        {QColor::fromRgb(0xCC99FFu), "Lavender"},
        {QColor::fromRgb(0xFFFFFFu), "White"},
    };
    return colours;
}

// A filled square with a gray border; the invalid colour, which "Automatic" stands for, is drawn
// as black.
QIcon swatchIcon(const QColor &colour) {
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(colour.isValid() ? colour : QColor(Qt::black));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // The rectangle is one pixel smaller than the pixmap because a pen-drawn rectangle covers one
    // pixel more than its width, which keeps the border inside the 16-pixel square.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return QIcon(pixmap);
}

} // namespace

FontColourButton::FontColourButton(QWidget *parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("JvOfficeColorButton1"));
    // MenuButtonPopup splits the button: clicking the main part emits clicked(), and only the
    // arrow opens the menu.
    setPopupMode(QToolButton::MenuButtonPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 20));
    setToolTip(QStringLiteral("Font colour"));

    m_palette = new QMenu(this);
    // Selecting the invalid colour means "Automatic"; its swatch shows black.
    QAction *automatic = m_palette->addAction(QStringLiteral("Automatic"));
    automatic->setIcon(swatchIcon(QColor(Qt::black)));
    connect(automatic, &QAction::triggered, this, [this] { selectColour(QColor()); });

    // The standard grid sits inside the menu as a widget and is parented to the menu, so it lives
    // as long as the palette does.
    auto *grid = new QWidgetAction(m_palette);
    grid->setDefaultWidget(createSwatchGrid(standardColours()));
    m_palette->addAction(grid);

    // The custom row starts empty and hidden; rebuildCustomRow fills it and shows it once the
    // first colour has been chosen.
    m_customRow = new QWidget(m_palette);
    m_customLayout = new QGridLayout(m_customRow);
    m_customLayout->setSpacing(2);
    m_customLayout->setContentsMargins(4, 0, 4, 0);
    m_customAction = new QWidgetAction(m_palette);
    m_customAction->setDefaultWidget(m_customRow);
    m_palette->addAction(m_customAction);
    m_customAction->setVisible(false);

    m_palette->addSeparator();
    QAction *other = m_palette->addAction(QStringLiteral("Other Colors..."));
    connect(other, &QAction::triggered, this, [this] { chooseOtherColour(); });

    setMenu(m_palette);
    // m_selected starts out invalid, so the first icon shows the black "Automatic" bar.
    updateIcon();
}

// Lays out the given colours eight to a row; for example, index 8 (the ninth colour) starts row 1.
QWidget *FontColourButton::createSwatchGrid(const QList<std::pair<QColor, QString>> &colours) {
    auto *grid = new QWidget(m_palette);
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < colours.size(); ++i)
        layout->addWidget(createSwatch(grid, colours[i].first, colours[i].second), i / kColumns,
                          i % kColumns);
    return grid;
}

QToolButton *FontColourButton::createSwatch(QWidget *parent, const QColor &colour,
                                            const QString &name) {
    auto *swatch = new QToolButton(parent);
    swatch->setAutoRaise(true);
    swatch->setIcon(swatchIcon(colour));
    swatch->setIconSize(QSize(kSwatchSize, kSwatchSize));
    swatch->setToolTip(name);
    // Each swatch captures its colour by value, and the palette is closed explicitly once the
    // colour has been selected.
    connect(swatch, &QToolButton::clicked, this, [this, colour] {
        selectColour(colour);
        m_palette->close();
    });
    return swatch;
}

// Every palette entry goes through here, and outside callers can use it too; it emits
// colourSelected even when the colour equals the current selection.
void FontColourButton::selectColour(const QColor &colour) {
    m_selected = colour;
    updateIcon();
    emit colourSelected(colour);
}

void FontColourButton::chooseOtherColour() {
    // The dialog opens on the current selection, or on black while "Automatic" is selected.
    const QColor initial = m_selected.isValid() ? m_selected : QColor(Qt::black);
    const std::optional<QColor> chosen = UserPrompts::instance().colour(window(), initial);
    // A cancelled or invalid answer leaves both the selection and the custom colours untouched.
    if (!chosen || !chosen->isValid())
        return;
    // A colour that is already in the list is not added again, but it is still selected below.
    if (!m_custom.contains(*chosen)) {
        m_custom.append(*chosen);
        rebuildCustomRow();
    }
    selectColour(*chosen);
}

void FontColourButton::rebuildCustomRow() {
    // Deletes every swatch and layout item before rebuilding, so the row holds exactly one swatch
    // per entry of m_custom, in the order the colours were chosen, each with '#' plus its colour
    // code as tooltip.
    while (QLayoutItem *item = m_customLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_custom.size(); ++i)
        m_customLayout->addWidget(createSwatch(m_customRow, m_custom[i],
                                               QLatin1Char('#') + colourcode::code(m_custom[i])),
                                  i / kColumns, i % kColumns);
    // The row's menu entry is visible only while there is at least one custom colour.
    m_customAction->setVisible(!m_custom.isEmpty());
}

void FontColourButton::updateIcon() {
    // A letter over a bar in the selected colour.
    const QSize size = iconSize();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont letterFont = font();
    letterFont.setBold(true);
    painter.setFont(letterFont);
    // The letter uses the palette's button-text colour; only the bar shows the selection.
    painter.setPen(palette().color(QPalette::ButtonText));
    // With the 24x20 icon, the letter is centred in the top 24x16 area and the bar fills pixel
    // rows 16 to 19.
    const int barHeight = 4;
    painter.drawText(QRect(0, 0, size.width(), size.height() - barHeight), Qt::AlignCenter,
                     QStringLiteral("A"));
    painter.fillRect(QRect(0, size.height() - barHeight, size.width(), barHeight),
                     m_selected.isValid() ? m_selected : QColor(Qt::black));
    painter.end();
    setIcon(QIcon(pixmap));
}
