/*
 * Exercises the markup commands on the default template document: centring, the font colour
 * button, clipboard and delete, undo and redo, and word wrap. Each test builds its own window and
 * checks editor text, caret column, title and the preview dirty flag. rebuildPreview clears that
 * flag first, so a later isDirty() can only come from the command under test. Colour swatches and
 * menu entries are found by tooltip or text in the button's menu.
 */
#include "app/mainwindow.h"
#include "document/fontcolourbutton.h"
#include "document/sourceeditor.h"
#include "preview/previewrebuilder.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Titles of the never-saved document without and with the modified star.
const QString kClean = QStringLiteral("Brannoch - Scrollwright - [unnamed.htm]");
const QString kModified = QStringLiteral("Brannoch - Scrollwright - [unnamed.htm*]");

// Lets the preview rebuild run, which clears the preview-dirty flag.
void rebuildPreview(MainWindow &window) {
    // Runs the refresh tick directly instead of waiting for the timer, and asserts it cleared the
    // dirty flag.
    window.preview()->PreviewRefreshTimer();
    QVERIFY(!window.preview()->isDirty());
}

// Swatches are told apart by tooltip, a colour name or #rrggbb for added colours; null when
// absent.
QToolButton *swatch(FontColourButton *button, const QString &name) {
    for (QToolButton *b : button->colourMenu()->findChildren<QToolButton *>()) {
        if (b->toolTip() == name)
            return b;
    }
    return nullptr;
}

// Exact text match on the menu's actions; null when none matches.
QAction *menuEntry(FontColourButton *button, const QString &text) {
    for (QAction *a : button->colourMenu()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

class TestMarkupCommands : public QObject {
    Q_OBJECT
private slots:
    void centreWrapsTheSelectionOrInsertsBothTags() {
        MainWindow window;
        SourceEditor *editor = window.editor();
        editor->setSelection(3, 8, 3, 28); // "Your message here..."
        window.actions().Center3->trigger();
        QCOMPARE(editor->lineText(3),
                 QStringLiteral("<center><center>Your message here...</center></center>"));
        editor->setCursorPosition(1, 0);
        window.actions().Center3->trigger();
        QCOMPARE(editor->lineText(1),
                 QStringLiteral("<center></center>  <title>Your dialog title...</title>"));
        QCOMPARE(editor->caretX(), 18);
        QCOMPARE(window.windowTitle(), kModified); // through the change handler
    }

    // Picking a swatch only selects; clicking the button body applies. Plain text is wrapped in a
    // font tag, the six-digit 00FF00 selection is replaced by the bare code, and with no selection
    // the code is inserted at the caret; Automatic is an invalid colour and inserts 000000.
    void colourButtonAppliesTheSelectedColour() {
        MainWindow window;
        SourceEditor *editor = window.editor();
        FontColourButton *button = window.fontColourButton();
        QVERIFY(button);
        QVERIFY(qobject_cast<QWidgetAction *>(window.actions().toolBar->actions().constLast()));
        QCOMPARE(window.actions().toolBar->widgetForAction(
                     window.actions().toolBar->actions().constLast()),
                 button); // the right end of the tool bar
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        QVERIFY(!button->selectedColour().isValid()); // "Automatic" at start

        editor->setText(QStringLiteral("Hello 00FF00"));
        editor->setSelection(0, 0, 0, 5);
        QToolButton *red = swatch(button, QStringLiteral("Red"));
        QVERIFY(red);
        red->click(); // picking only selects
        QCOMPARE(editor->text(), QStringLiteral("Hello 00FF00"));
        QCOMPARE(button->selectedColour(), QColor(255, 0, 0));
        rebuildPreview(window);
        button->click();
        QCOMPARE(editor->text(), QStringLiteral("<font color=\"FF0000\">Hello</font> 00FF00"));
        QVERIFY(window.preview()->isDirty());

        swatch(button, QStringLiteral("Blue"))->click();
        // The wrap added 21 plus 7 characters, moving 00FF00 from column 6 to 34.
        editor->setSelection(0, 34, 0, 40);
        QCOMPARE(editor->selText(), QStringLiteral("00FF00"));
        button->click();
        QCOMPARE(editor->text(), QStringLiteral("<font color=\"FF0000\">Hello</font> 0000FF"));

        menuEntry(button, QStringLiteral("Automatic"))->trigger();
        editor->setCursorPosition(0, 0);
        button->click();
        QCOMPARE(editor->text(),
                 QStringLiteral("000000<font color=\"FF0000\">Hello</font> 0000FF"));
        // Six inserted characters leave the 1-based caret at 7.
        QCOMPARE(editor->caretX(), 7);
    }

    // Answers are consumed in order: a colour, a cancel (empty optional), the same colour again. A
    // choice becomes selected and is listed once with a #rrggbb swatch; a cancel keeps the current
    // selection; the custom colour applied with no selection inserts its code.
    void otherColoursJoinThePalette() {
        MainWindow window;
        ScriptedPrompts prompts;
        FontColourButton *button = window.fontColourButton();
        QAction *other = menuEntry(button, QStringLiteral("Other Colors..."));
        QVERIFY(other);
        for (const std::optional<QColor> &answer :
             {std::optional<QColor>(QColor(0x12, 0x34, 0x56)), std::optional<QColor>(),
              std::optional<QColor>(QColor(0x12, 0x34, 0x56))})
            prompts.colourAnswers.enqueue(answer);
        other->trigger();
        QCOMPARE(button->selectedColour(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(button->customColours(), QList<QColor>{QColor(0x12, 0x34, 0x56)});
        QVERIFY(swatch(button, QStringLiteral("#123456")));
        swatch(button, QStringLiteral("Red"))->click();
        other->trigger(); // cancelled: the selection stays
        QCOMPARE(button->selectedColour(), QColor(255, 0, 0));
        other->trigger(); // chosen again: listed once
        QCOMPARE(button->customColours().size(), 1);
        swatch(button, QStringLiteral("#123456"))->click();
        window.editor()->setText(QString());
        button->click();
        QCOMPARE(window.editor()->text(), QStringLiteral("123456"));
    }

    // Paste sets modified, marks the preview dirty and restarts the timer, but the title keeps no
    // star until the next ordinary edit runs the change handler.
    void pasteLeavesTheTitleUntilTheNextChange() {
        MainWindow window;
        SourceEditor *editor = window.editor();
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QVERIFY(window.previewTimer().isActive());
        rebuildPreview(window);
        editor->setCursorPosition(0, 0);
        window.actions().Paste1->trigger();
        QCOMPARE(editor->lineText(0), QStringLiteral("pasted<html><head>"));
        QVERIFY(editor->modified());
        QCOMPARE(window.windowTitle(), kClean); // the change handler stayed out
        QVERIFY(window.preview()->isDirty());
        QVERIFY(window.previewTimer().isActive()); // and the timer is back
        editor->setSelText(QStringLiteral("!"));
        QCOMPARE(window.windowTitle(), kModified);
    }

    // Delete with no selection and Copy leave the text unchanged yet still mark the preview dirty;
    // Delete and popup Cut remove the selection, and only Cut fills the clipboard.
    void clipboardAndDeleteMarkThePreviewDirty() {
        MainWindow window;
        SourceEditor *editor = window.editor();
        const QString original = editor->text();
        rebuildPreview(window);
        window.actions().popDelete->trigger(); // nothing selected: nothing happens
        QCOMPARE(editor->text(), original);
        QVERIFY(window.preview()->isDirty());

        rebuildPreview(window);
        editor->setSelection(3, 8, 3, 12);
        window.actions().tbCopy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Your"));
        QCOMPARE(editor->text(), original);
        QVERIFY(window.preview()->isDirty());

        window.actions().Delete1->trigger();
        QCOMPARE(editor->lineText(3), QStringLiteral("<center> message here...</center>"));

        editor->setSelection(3, 8, 3, 9);
        window.actions().popCut->trigger();
        QCOMPARE(editor->lineText(3), QStringLiteral("<center>message here...</center>"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" "));

        window.actions().tbSelectAll->trigger();
        QCOMPARE(editor->selText(), editor->text());
    }

    // Undo to the saved state drops the star and Redo brings it back, each marking the preview
    // dirty; after the undo buffer is emptied Undo changes nothing.
    void undoAndRedoBringTheWindowAlong() {
        MainWindow window;
        SourceEditor *editor = window.editor();
        const QString original = editor->text();
        editor->setCursorPosition(0, 0);
        editor->setSelText(QStringLiteral("X"));
        QCOMPARE(window.windowTitle(), kModified);
        rebuildPreview(window);
        window.actions().Undo1->trigger();
        QCOMPARE(editor->text(), original);
        QCOMPARE(window.windowTitle(), kClean); // back at the saved state
        QVERIFY(window.preview()->isDirty());
        window.actions().Redo1->trigger();
        QCOMPARE(editor->lineText(0), QStringLiteral("X<html><head>"));
        QCOMPARE(window.windowTitle(), kModified);
        window.actions().popUndo->trigger();
        QCOMPARE(editor->text(), original);
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        window.actions().Undo1->trigger(); // nothing to undo
        QCOMPARE(editor->text(), original);
    }

    // The check mark starts off and sets the editor's wrap mode directly on each toggle.
    void wordWrapFollowsTheCheckMark() {
        MainWindow window;
        QAction *item = window.actions().Wordwrap1;
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(window.editor()->wrapMode(), QsciScintilla::WrapWord);
        item->trigger();
        QCOMPARE(window.editor()->wrapMode(), QsciScintilla::WrapNone);
    }
};

SW_GUI_TEST_MAIN(TestMarkupCommands)
#include "tst_markupcommands.moc"
