#include "app/mainwindow.h"
#include "document/sourceeditor.h"
#include "insert/imgform.h"
#include "support/guitest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>

#include <memory>

namespace {

// A gallery folder of its own with pictures of known sizes, the main window's editor
// stand-in and the transparency option.
struct Gallery {
    // Declared before the form, so by C++'s reverse destruction order the form is destroyed first,
    // while the folder, editor and transparency flag it uses still exist.
    QTemporaryDir dir;
    SourceEditor editor;
    // Read through the host callback each time the form loses activation, so a test can change it
    // after the form is built.
    bool transparent = true;
    std::unique_ptr<ImgForm> form;

    Gallery() {
        const QString img = dir.filePath(QStringLiteral("img"));
        // Each picture has its own size so the size fields and tags show which file was used;
        // ICON.PNG has an upper-case extension and frame.png sits at the root.
        picture(img + QStringLiteral("/L2UI_CH3/herotower_deco.png"), QSize(256, 32));
        picture(img + QStringLiteral("/L2UI_CH3/smallbutton2.png"), QSize(64, 16));
        picture(img + QStringLiteral("/L2UI/SquareWhite.png"), QSize(16, 16));
        picture(img + QStringLiteral("/icon/ICON.PNG"), QSize(32, 32));
        picture(img + QStringLiteral("/frame.png"), QSize(16, 16));
        form = std::make_unique<ImgForm>(
            img, ImgForm::Host{&editor, nullptr, [this] { return transparent; }});
    }

    static void picture(const QString &path, QSize size) {
        // Creates the category folders first, since QImage::save does not create folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(0xc0, 0x90, 0x30));
        // On failure QVERIFY returns only from this helper; the test is still marked failed.
        QVERIFY(image.save(path));
    }

    // Shows the gallery on `category` with `fileName` selected, after one timer tick.
    void pick(const QString &category, const QString &fileName) {
        form->show();
        // Setting the edit text alone switches the shown folder, as the category test shows, so
        // selectPicture searches that folder's pictures.
        form->JvComboBox1->setEditText(category);
        QVERIFY(form->selectPicture(fileName));
        // Without this tick the actions, preview and size fields would still reflect the previous
        // selection.
        form->JvTimer1Timer();
    }

    QString insert() {
        // Clearing first makes the returned text hold only the newly inserted tag.
        editor.clearAll();
        form->SimpleInsert1Click();
        return editor.text();
    }
};

// visualItemRect gives viewport coordinates, which is where the mouse tests send their clicks.
QRect cellOf(ImgForm &form, int row) {
    return form.JvImagesViewer1->visualItemRect(form.JvImagesViewer1->item(row));
}

} // namespace

class TestImgForm : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned() {
        Gallery g;
        ImgForm &f = *g.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Insert image..."));
        // The form is built hidden and centred on the screen's available area, with the gallery
        // tab and the (root) category shown.
        QCOMPARE(f.size(), QSize(865, 632));
        QVERIFY(!f.isVisible());
        QVERIFY(f.isWindow());
        QCOMPARE(f.windowModality(), Qt::NonModal);
        QCOMPARE(f.geometry().center(), f.screen()->availableGeometry().center());
        QCOMPARE(f.JvTabBar1->tabText(0), QStringLiteral("Insert from Gallery"));
        QCOMPARE(f.JvTabBar1->tabText(1), QStringLiteral("Options"));
        QCOMPARE(f.JvTabBar1->currentIndex(), 0);

        QStringList categories;
        for (int i = 0; i < f.JvComboBox1->count(); ++i)
            categories << f.JvComboBox1->itemText(i);
        QCOMPARE(categories,
                 (QStringList{"(root)", "icon", "L2UI", "L2UI_CH3", "L2UI_CT1", "sek"}));
        QCOMPARE(f.JvComboBox1->currentText(), QStringLiteral("(root)"));
        QVERIFY(f.JvComboBox1->isEditable());
        // Only the root picture is listed; the category folders do not appear as pictures.
        QCOMPARE(f.shownPictures(), QStringList{"frame.png"});
        QVERIFY(f.selectedFileName().isEmpty());
        QCOMPARE(f.JvImagesViewer1->gridSize(), QSize(96, 96));
        QCOMPARE(f.JvImagesViewer1->selectionMode(), QAbstractItemView::SingleSelection);

        QVERIFY(!f.JvCheckBox1->isChecked());
        QVERIFY(!f.JvSpinEdit1->isEnabled());
        QVERIFY(!f.JvSpinEdit2->isEnabled());
        QVERIFY(!f.JvCheckBox2->isChecked());
        QCOMPARE(f.JvCheckBox2->text(), QStringLiteral("<center> image"));
        QVERIFY(!f.JvCheckBox4->isChecked());
        QCOMPARE(f.JvCheckBox4->text(), QStringLiteral("<BR> at the line end"));
        QVERIFY(!f.JvComboBox2->isEnabled());
        QCOMPARE(f.JvComboBox2->itemText(0), QStringLiteral("<br1>"));
        QCOMPARE(f.JvComboBox2->itemText(1), QStringLiteral("<br>"));
        QVERIFY(f.JvCheckBox3->isChecked());
        QCOMPARE(f.JvCheckBox3->text(), QStringLiteral("Caret return"));

        QCOMPARE(f.JvFooterBtn1->text(), QStringLiteral("Insert"));
        QCOMPARE(f.JvFooterBtn1->toolTip(), QStringLiteral("Inserts image into document."));
        // Insert and the item actions start disabled because nothing is selected, while Category
        // stays enabled.
        QVERIFY(!f.JvFooterBtn1->isEnabled());
        QCOMPARE(f.JvFooterBtn2->text(), QStringLiteral("Cancel"));
        QVERIFY(f.JvFooterBtn3->isHidden());
        QVERIFY(!f.JvFooterBtn3->isEnabled());

        QStringList items;
        for (QAction *action : f.JvPopupMenu1->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList{"Insert to document...", "Simple Insert", "Category", "-",
                                     "Details..."}));
        QCOMPARE(f.JvPopupMenu1->defaultAction(), f.SimpleInsert1);
        QVERIFY(!f.Inserttodocument1->isEnabled());
        QVERIFY(!f.SimpleInsert1->isEnabled());
        QVERIFY(f.Category1->isEnabled());
        QVERIFY(!f.Addto1->isEnabled());
        QVERIFY(!f.Editcategories1->isEnabled());
        QVERIFY(!f.Detailr1->isEnabled());

        // The timer runs from construction, though its ticks change nothing while the form is
        // hidden.
        QCOMPARE(f.JvTimer1.interval(), 250);
        QVERIFY(f.JvTimer1.isActive());
    }

    void categorySwitchesOnlyForAnExistingFolder() {
        Gallery g;
        ImgForm &f = *g.form;
        f.show();
        QLineEdit *edit = f.JvComboBox1->lineEdit();
        // Selecting all makes the first key replace (root), so the edit reads i, ic and ico in
        // turn.
        edit->selectAll();
        const QStringList steps = {"i", "ic", "ico"};
        for (const QString &typed : steps) {
            QTest::keyClick(edit, typed.back().toLatin1());
            QCOMPARE(f.JvComboBox1->currentText(), typed);
            // No folder matches a partial name, so the root picture stays listed.
            QCOMPARE(f.shownPictures(), QStringList{"frame.png"});
        }
        QTest::keyClick(edit, 'n');
        QCOMPARE(f.shownPictures(), QStringList{"ICON.PNG"});
        QCOMPARE(f.shownCategory(), QStringLiteral("icon"));

        f.JvComboBox1->setEditText(QStringLiteral("nothing"));
        // A name with no folder keeps the last folder shown, here icon.
        QCOMPARE(f.shownPictures(), QStringList{"ICON.PNG"});

        // Folders are found whatever the case the category is written in.
        f.JvComboBox1->setEditText(QStringLiteral("l2ui_ch3"));
        QCOMPARE(f.shownPictures(), (QStringList{"herotower_deco.png", "smallbutton2.png"}));
        f.JvComboBox1->setCurrentIndex(0);
        QCOMPARE(f.shownPictures(), QStringList{"frame.png"});
    }

    void typedCategoryWithoutFolderKeepsTheShownPackage() {
        Gallery g;
        g.pick(QStringLiteral("L2UI_CH3"), QStringLiteral("smallbutton2.png"));
        g.form->JvCheckBox3->setChecked(false);
        // L2UI_C has no folder, so the gallery and its selection stay on L2UI_CH3.
        g.form->JvComboBox1->setEditText(QStringLiteral("L2UI_C"));
        g.form->JvTimer1Timer();
        QVERIFY(g.form->lastImage().endsWith(u"/L2UI_CH3/smallbutton2.png"));
        // The tag names the package actually shown, not the typed text; caret return is cleared,
        // so no \r follows.
        QCOMPARE(g.insert(),
                 QStringLiteral(R"(<img src="L2UI_CH3.smallbutton2" width=64 height=16>)"));
    }

    void timerFollowsTheSelection() {
        Gallery g;
        ImgForm &f = *g.form;
        f.show();
        f.JvTimer1Timer();
        // Before any selection the tick leaves Insert disabled and the preview hidden.
        QVERIFY(!f.JvFooterBtn1->isEnabled());
        QVERIFY(!f.JvImage1->isVisible());

        g.pick(QStringLiteral("L2UI_CH3"), QStringLiteral("herotower_deco.png"));
        for (QAction *action : {f.SimpleInsert1, f.Inserttodocument1, f.Detailr1})
            QVERIFY(action->isEnabled());
        QVERIFY(f.JvFooterBtn1->isEnabled());
        // Addto1 stays disabled even with a picture selected.
        QVERIFY(!f.Addto1->isEnabled());
        QVERIFY(f.JvImage1->isVisible());
        QVERIFY(!f.JvImage1->pixmap().isNull());
        // Without a custom size the fields take the picture's own size, 256 by 32.
        QCOMPARE(f.JvSpinEdit1->value(), 256);
        QCOMPARE(f.JvSpinEdit2->value(), 32);
        QVERIFY(f.lastImage().endsWith(u"/img/L2UI_CH3/herotower_deco.png"));

        // While the gallery is hidden the tick leaves everything as it is.
        f.hide();
        f.JvImagesViewer1->clearSelection();
        f.JvTimer1Timer();
        // The hidden form ignored the tick, so Insert is still enabled although the selection was
        // cleared.
        QVERIFY(f.JvFooterBtn1->isEnabled());
        f.show();
        f.JvTimer1Timer();
        // Once the form is shown, the next tick sees no selection and disables Insert, Simple
        // Insert and the preview.
        QVERIFY(!f.JvFooterBtn1->isEnabled());
        QVERIFY(!f.SimpleInsert1->isEnabled());
        QVERIFY(!f.JvImage1->isVisible());
    }

    void customSizeClearedRestoresThePicturesSize() {
        Gallery g;
        ImgForm &f = *g.form;
        g.pick(QStringLiteral("L2UI_CH3"), QStringLiteral("herotower_deco.png"));
        f.JvCheckBox1->setChecked(true);
        QVERIFY(f.JvSpinEdit1->isEnabled());
        QVERIFY(f.JvSpinEdit2->isEnabled());
        f.JvSpinEdit1->setValue(128);
        f.JvSpinEdit2->setValue(16);
        // With the custom-size box ticked, the tick keeps the typed 128 by 16 instead of the
        // picture's 256 by 32.
        f.JvTimer1Timer();
        QCOMPARE(f.JvSpinEdit1->value(), 128);
        QCOMPARE(f.JvSpinEdit2->value(), 16);
        f.JvCheckBox4->setChecked(true);
        // Index 1 is <br>, as the window test checks.
        f.JvComboBox2->setCurrentIndex(1);
        f.JvCheckBox3->setChecked(false);
        QCOMPARE(g.insert(),
                 QStringLiteral(R"(<img src="L2UI_CH3.herotower_deco" width=128 height=16><br>)"));

        f.JvCheckBox1->setChecked(false);
        QVERIFY(!f.JvSpinEdit1->isEnabled());
        QVERIFY(!f.JvSpinEdit2->isEnabled());
        // Clearing the box lets the next tick put the picture's size back.
        f.JvTimer1Timer();
        QCOMPARE(f.JvSpinEdit1->value(), 256);
        QCOMPARE(f.JvSpinEdit2->value(), 32);
    }

    void lineEndChoiceOnlyWithItsBox() {
        Gallery g;
        ImgForm &f = *g.form;
        g.pick(QStringLiteral("L2UI"), QStringLiteral("SquareWhite.png"));
        f.JvCheckBox3->setChecked(false);
        f.JvComboBox2->setCurrentIndex(1); // "<br>", while its box is cleared
        f.JvTimer1Timer();
        // The combo follows its box on the tick, and its choice is ignored while the box is
        // cleared.
        QVERIFY(!f.JvComboBox2->isEnabled());
        QCOMPARE(g.insert(), QStringLiteral(R"(<img src="L2UI.SquareWhite" width=16 height=16>)"));

        f.JvCheckBox4->setChecked(true);
        f.JvTimer1Timer();
        QVERIFY(f.JvComboBox2->isEnabled());
        QCOMPARE(g.insert(),
                 QStringLiteral(R"(<img src="L2UI.SquareWhite" width=16 height=16><br>)"));
    }

    void insertsAtTheSelectionAndStaysOpen() {
        Gallery g;
        ImgForm &f = *g.form;
        g.pick(QStringLiteral("L2UI_CH3"), QStringLiteral("herotower_deco.png"));
        f.JvCheckBox2->setChecked(true);
        f.JvCheckBox4->setChecked(true);
        g.editor.setText(QStringLiteral("Hello WORLD!"));
        // Selects columns 6 to 11 of the first line, the word WORLD, which the inserted text
        // replaces.
        g.editor.setSelection(0, 6, 0, 11);
        QTest::mouseClick(f.JvFooterBtn1, Qt::LeftButton);
        // Caret return is on by default, so the tag ends with \r and the editor breaks the line
        // there, moving ! onto its own line.
        QCOMPARE(g.editor.allLines(),
                 (QStringList{"Hello <center><img src=\"L2UI_CH3.herotower_deco\" width=256 "
                              "height=32></center><br1>",
                              "!"}));
        // The caret ends on the line holding !, and the form stays open after inserting.
        QCOMPARE(g.editor.caretY(), 2);
        QCOMPARE(g.editor.caretX(), 1);
        QVERIFY(g.editor.modified());
        QVERIFY(f.isVisible());
    }

    void namesFromTheRootAndUpperCaseFiles() {
        Gallery g;
        g.pick(QStringLiteral("(root)"), QStringLiteral("frame.png"));
        g.form->JvCheckBox3->setChecked(false);
        QCOMPARE(g.insert(), QStringLiteral(R"(<img src="frame" width=16 height=16>)"));
        // JvCheckBox3 stays cleared from the first insert, since the form keeps its options
        // between picks.
        g.pick(QStringLiteral("icon"), QStringLiteral("ICON.PNG"));
        QCOMPARE(g.insert(), QStringLiteral(R"(<img src="icon.ICON.PNG" width=32 height=32>)"));
    }

    void nothingInsertedWithoutASelection() {
        Gallery g;
        ImgForm &f = *g.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.JvComboBox1->setEditText(QStringLiteral("L2UI_CH3"));
        g.editor.setText(QStringLiteral("keep"));
        g.editor.setModified(false);
        // Three ways to insert with no picture selected: a direct call, triggering the
        // still-disabled action, and a double click near the bottom-right corner of the viewport,
        // away from the two cells.
        f.SimpleInsert1Click();
        f.SimpleInsert1->trigger();
        QWidget *viewport = f.JvImagesViewer1->viewport();
        QTest::mouseDClick(viewport, Qt::LeftButton, {},
                           viewport->rect().bottomRight() - QPoint(5, 5));
        QCOMPARE(g.editor.text(), QStringLiteral("keep"));
        // None of them may change the text or set the modified flag.
        QVERIFY(!g.editor.modified());
    }

    void mouseSelectsAndInserts() {
        Gallery g;
        ImgForm &f = *g.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.JvComboBox1->setEditText(QStringLiteral("L2UI_CH3"));
        QWidget *viewport = f.JvImagesViewer1->viewport();

        // A right click selects the cell under it, so the menu acts on that picture.
        QTest::mouseClick(viewport, Qt::RightButton, {}, cellOf(f, 1).center());
        QCOMPARE(f.selectedFileName(), QStringLiteral("smallbutton2.png"));
        const QPoint at = cellOf(f, 1).center();
        QContextMenuEvent menuKey(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menuKey);
        QVERIFY(f.JvPopupMenu1->isVisible());
        QVERIFY(!f.SimpleInsert1->isEnabled()); // until the next tick
        f.JvPopupMenu1->hide();

        f.JvCheckBox3->setChecked(false);
        // A double click selects and inserts at once, without waiting for a tick.
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cellOf(f, 0).center());
        QCOMPARE(f.selectedFileName(), QStringLiteral("herotower_deco.png"));
        QCOMPARE(g.editor.text(),
                 QStringLiteral(R"(<img src="L2UI_CH3.herotower_deco" width=256 height=32>)"));
    }

    void translucentWhileInactiveWhenAsked() {
        Gallery g;
        ImgForm &f = *g.form;
        f.FormDeactivate();
        // While inactive the form has an opacity of 220 out of 255, and activation restores full
        // opacity; the flag read at deactivation decides whether it fades at all.
        QCOMPARE(f.windowOpacity(), 220.0 / 255.0);
        f.FormActivate();
        QCOMPARE(f.windowOpacity(), 1.0);
        g.transparent = false;
        f.FormDeactivate();
        QCOMPARE(f.windowOpacity(), 1.0);
    }

    void cancelHidesAndKeepsEverything() {
        Gallery g;
        ImgForm &f = *g.form;
        g.pick(QStringLiteral("L2UI_CH3"), QStringLiteral("smallbutton2.png"));
        f.JvCheckBox2->setChecked(true);
        f.JvTabBar1->setCurrentIndex(1);
        // Cancel only hides the form; the category, selection, options and tab survive the next
        // show.
        QTest::mouseClick(f.JvFooterBtn2, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        f.show();
        QCOMPARE(f.JvComboBox1->currentText(), QStringLiteral("L2UI_CH3"));
        QCOMPARE(f.selectedFileName(), QStringLiteral("smallbutton2.png"));
        QVERIFY(f.JvCheckBox2->isChecked());
        QCOMPARE(f.JvTabBar1->currentIndex(), 1);
    }

    void mainWindowShowsTheGalleryAndGetsTheFocusBack() {
        MainWindow window;
        QTemporaryDir dir;
        const QString img = dir.filePath(QStringLiteral("img"));
        Gallery::picture(img + QStringLiteral("/L2UI/SquareGray.png"), QSize(16, 16));
        QAction *transparent = window.actions().Inactivepreviewtransparent1;
        // Here the host callback reads the main window's transparency action, so that setting
        // decides whether the gallery fades.
        ImgForm gallery(
            img, {window.editor(), &window, [transparent] { return transparent->isChecked(); }});
        window.setGallery(&gallery);
        window.show();
        window.Button177Click();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!gallery.isVisible());

        window.actions().tbImage->trigger();
        QVERIFY(gallery.isVisible());
        gallery.hide();
        window.editor()->setFocus();
        QTest::keyClick(window.editor()->viewport(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(gallery.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&gallery));
        QCOMPARE(gallery.windowOpacity(), 1.0);

        gallery.JvComboBox1->setEditText(QStringLiteral("L2UI"));
        QVERIFY(gallery.selectPicture(QStringLiteral("SquareGray.png")));
        gallery.JvTimer1Timer();
        window.editor()->setCursorPosition(3, 0);
        gallery.JvFooterBtn1->click();
        QCOMPARE(window.editor()->lineText(3),
                 QStringLiteral(R"(<img src="L2UI.SquareGray" width=16 height=16>)"));
        QVERIFY(gallery.isVisible());
        // After inserting, the gallery stays open but the main window is activated and the editor
        // focused; QTRY waits because activation, focus and the fade arrive through events.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(window.editor()->hasFocus());
        // The test expects the inactive gallery to fade, so the transparency action must be
        // checked at this point.
        QTRY_COMPARE(gallery.windowOpacity(), 220.0 / 255.0);
    }
};

SW_GUI_TEST_MAIN(TestImgForm)
#include "tst_imgform.moc"
