#pragma once

#include "insert/texturelookup.h"

#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class SourceEditor;

// The gallery window: picks a client texture from the img folder and inserts an image
// tag for it at the editor's caret. It stays open beside the main window, keeps its
// state while hidden and turns translucent while inactive when the main window's
// option says so.
class ImgForm : public QWidget {
    Q_OBJECT
public:
    // What the gallery needs of the main window.
    struct Host {
        SourceEditor *editor = nullptr;
        QWidget *mainWindow = nullptr;
        // "Inactive preview / gallery window transparent" is ticked.
        std::function<bool()> inactiveTransparent;
    };

    static constexpr int kTimerIntervalMs = 250;
    static constexpr qreal kInactiveOpacity = 220.0 / 255.0;

    // `imgFolder`: the gallery folder, the program folder's "img".
    ImgForm(const QString &imgFolder, Host host, QWidget *parent = nullptr);
    ~ImgForm() override;

    // Handlers.
    void JvComboBox1Change();
    void JvCheckBox1Click();
    void JvTimer1Timer();
    void SimpleInsert1Click();
    void JvFooterBtn2Click();
    void FormActivate();
    void FormDeactivate();

    // The category whose pictures the viewer shows (the box may hold typed text that
    // names no folder).
    const QString &shownCategory() const { return m_shownCategory; }
    // File name of the selected picture, or empty.
    QString selectedFileName() const;
    // Selects the picture with this file name in the viewer; false if it is not shown.
    bool selectPicture(const QString &fileName);
    // File names the viewer shows, in order.
    QStringList shownPictures() const;
    const QString &lastImage() const { return lastimg; }

    QTabBar *JvTabBar1 = nullptr;
    QComboBox *JvComboBox1 = nullptr;
    QListWidget *JvImagesViewer1 = nullptr;
    QScrollArea *JvScrollBox1 = nullptr;
    QLabel *JvImage2 = nullptr;
    QLabel *JvImage1 = nullptr;
    QCheckBox *JvCheckBox1 = nullptr;
    QSpinBox *JvSpinEdit1 = nullptr;
    QSpinBox *JvSpinEdit2 = nullptr;
    QCheckBox *JvCheckBox2 = nullptr;
    QCheckBox *JvCheckBox4 = nullptr;
    QComboBox *JvComboBox2 = nullptr;
    QCheckBox *JvCheckBox3 = nullptr;
    QPushButton *JvFooterBtn1 = nullptr;
    QPushButton *JvFooterBtn2 = nullptr;
    QPushButton *JvFooterBtn3 = nullptr;
    QMenu *JvPopupMenu1 = nullptr;
    QAction *Inserttodocument1 = nullptr;
    QAction *SimpleInsert1 = nullptr;
    QAction *Category1 = nullptr;
    QAction *Addto1 = nullptr;
    QAction *Editcategories1 = nullptr;
    QAction *Detailr1 = nullptr;
    QTimer JvTimer1;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *createGalleryPage();
    QWidget *createOptionsPage();
    QWidget *createCategoryColumn(QWidget *page);
    QWidget *createPreviewColumn(QWidget *page);
    QWidget *createOptionsRow(QWidget *page);
    QFrame *createFooter();
    void createPopupMenu();
    void FormCreate();

    void showFolder(const QString &folder);
    QString categoryFolderPath() const;
    QSize selectedPictureSize() const;
    void placePreview();
    void showPreview(const QString &file);

    Host m_host;
    TextureLookup m_lookup;
    QStackedWidget *JvPageList1 = nullptr;
    QString lastimg;
    QString m_shownCategory;
    QString m_shownFolder;
    QString m_previewFile; // the file the preview picture was last loaded from
};
