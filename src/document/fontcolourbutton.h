#pragma once

#include <QColor>
#include <QList>
#include <QToolButton>

class QGridLayout;
class QMenu;
class QWidget;
class QWidgetAction;

// The tool bar's font-colour button. Its main part applies the selected colour
// (clicked()); its arrow drops down a palette of standard colours, "Automatic",
// "Other Colors..." and the colours chosen through that entry before in this run.
// Picking from the palette only selects a colour. "Automatic" is the invalid colour
// and is selected at start.
class FontColourButton : public QToolButton {
    Q_OBJECT
public:
    explicit FontColourButton(QWidget *parent = nullptr);

    const QColor &selectedColour() const { return m_selected; }
    void selectColour(const QColor &colour);
    const QList<QColor> &customColours() const { return m_custom; }
    QMenu *colourMenu() const { return m_palette; }

    // "Other Colors...": the colour dialog, any colour; a chosen colour is selected
    // and joins the custom colours.
    void chooseOtherColour();

signals:
    void colourSelected(const QColor &colour);

private:
    QWidget *createSwatchGrid(const QList<std::pair<QColor, QString>> &colours);
    QToolButton *createSwatch(QWidget *parent, const QColor &colour, const QString &name);
    void rebuildCustomRow();
    void updateIcon();

    QColor m_selected;
    QList<QColor> m_custom;
    QMenu *m_palette = nullptr;
    QWidget *m_customRow = nullptr;
    QGridLayout *m_customLayout = nullptr;
    QWidgetAction *m_customAction = nullptr;
};
