/*
 * Tests the search and replace commands as the main window's actions drive them. A command runs
 * through the modal TextSearchDialog or TextReplaceDialog and, per occurrence, the
 * ConfirmReplaceDialog. Messages and replace questions go to ScriptedPrompts, which records them
 * and answers from queued replies. Triggering an action blocks in the dialog's event loop, so
 * whenShown or confirmDialog must be armed first; a polling timer then finds the modal dialog and
 * acts from inside that loop. Fixture points the search histories at a temporary folder, so
 * history files can be seeded and read back.
 */
#include "app/mainwindow.h"
#include "support/files.h"
#include "document/sourceeditor.h"
#include "search/confirmreplacedialog.h"
#include "search/dialogplacement.h"
#include "search/searchcommands.h"
#include "search/textreplacedialog.h"
#include "support/guitest.h"
#include "support/scriptedprompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The message a search shows when it finds nothing; notFoundMessages counts just this text.
const QString kNotFound = QStringLiteral("Finished searching through document.");

// Runs `act` on the next modal dialog, from inside its event loop.
template <typename Dialog> void whenShown(std::function<void(Dialog *)> act) {
    // Has no parent and deletes itself once it has acted. Until a modal dialog of the wanted type
    // appears, each 5 ms tick does nothing, so it must be started before the action that opens the
    // dialog.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // qobject_cast gives null for any other kind of modal widget, which is then ignored.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before acting, so that no later tick, for instance during an event loop that act
        // runs, acts on the dialog a second time.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

// Confirms the next search or replace dialog with these texts and options.
void confirmDialog(const QString &search, const QString &replace = {},
                   std::function<void(TextSearchDialog *)> adjust = {}) {
    // Captures by value because the lambda runs after confirmDialog has returned.
    whenShown<TextSearchDialog>([=](TextSearchDialog *dialog) {
        dialog->setSearchText(search);
        // The replace text only reaches a replace dialog; on a plain search dialog the argument is
        // ignored.
        if (auto *replaceDialog = qobject_cast<TextReplaceDialog *>(dialog))
            replaceDialog->setReplaceText(replace);
        if (adjust)
            adjust(dialog);
        dialog->btnOK->click();
    });
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    // A missing file reads as "<missing>", so a comparison fails with a readable value rather than
    // an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList items(const QComboBox *combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// A main window whose search histories live in a folder of the test's own.
struct Fixture {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    MainWindow window;
    Fixture() {
        // The first folder is the program's data folder, the second the user's;
        // anUnwritableDataFolderFallsBack shows writes going to the second when the first cannot
        // be used.
        window.search().setHistoryStore(
            searchhistory::Store(dir.filePath("prog/data"), dir.filePath("user")));
        window.resize(917, 653);
    }
    SourceEditor *editor() { return window.editor(); }
    QString history(const QString &name) { return dir.filePath("prog/data/" + name); }
    long anchor() { return editor()->SendScintilla(QsciScintilla::SCI_GETANCHOR); }
    long caret() { return editor()->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS); }
    void caretAt(long pos) {
        editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(pos));
    }
    // Other messages, such as warnings and errors, are not counted.
    int notFoundMessages() {
        int n = 0;
        for (const auto &m : prompts.messages)
            n += m.text == kNotFound;
        return n;
    }
};

} // namespace

class TestSearchCommands : public QObject {
    Q_OBJECT
private slots:
    // With no earlier search both commands report "not found". Forward, the selection collapses to
    // its end (6); backward, to its start (2).
    void findNextBeforeAnySearchFindsNothing() {
        Fixture f;
        f.editor()->setSelection(0, 2, 0, 6);
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.notFoundMessages(), 1);
        QCOMPARE(f.anchor(), 6L); // collapsed to the selection end
        QCOMPARE(f.caret(), 6L);
        f.editor()->setSelection(0, 2, 0, 6);
        f.window.actions().tbFindPrev->trigger();
        QCOMPARE(f.notFoundMessages(), 2);
        QCOMPARE(f.caret(), 2L); // backwards: collapsed to its start
        QCOMPARE(f.anchor(), 2L);
    }

    // In "foo 1 foo 2 foo 3" the matches start at 0, 6 and 12. With "Search from caret" cleared,
    // the dialog's run covers the whole scope and finds 0 even from caret 17. Both Find next
    // actions then go on from the caret.
    void theDialogRunCoversTheScopeAndFindNextGoesOnFromTheCaret() {
        Fixture f;
        f.editor()->setText(QStringLiteral("foo 1 foo 2 foo 3"));
        f.caretAt(17);
        confirmDialog("foo"); // "Search from caret" cleared
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.anchor(), 0L);
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.anchor(), 6L);
        f.window.actions().tbFindNext->trigger();
        QCOMPARE(f.anchor(), 12L);
        QCOMPARE(f.notFoundMessages(), 0);
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.notFoundMessages(), 1);

        // Ticked, the first run already starts at the caret.
        f.caretAt(7);
        confirmDialog("foo", {},
                      [](TextSearchDialog *d) { d->cbSearchFromCursor->setChecked(true); });
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.anchor(), 12L);
    }

    // After the third match (6), Find previous selects the one at 3 backwards: caret 3, anchor 5.
    // The dialog still shows Forward afterwards, so Find previous does not change the stored
    // direction.
    void findPreviousSearchesBackwardsWhateverTheDialogShowed() {
        Fixture f;
        f.editor()->setText(QStringLiteral("ab ab ab"));
        confirmDialog("ab");
        f.window.actions().actSearch->trigger();
        f.window.actions().actSearchNext->trigger();
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.anchor(), 6L);
        f.window.actions().actSearchPrev->trigger();
        QCOMPARE(f.caret(), 3L); // the one before, selected from its end
        QCOMPARE(f.anchor(), 5L);
        bool forwardShown = false;
        whenShown<TextSearchDialog>([&](TextSearchDialog *d) {
            forwardShown = d->rbForward->isChecked() && !d->searchBackwards();
            d->btnCancel->click();
        });
        f.window.actions().actSearch->trigger();
        QVERIFY(forwardShown);
    }

    // In "Foo food foo fao", "Foo" is at 0, "food" at 4, "foo" at 9 and "fao" at 13. Options set
    // in one dialog run stay for the next ones.
    void optionsOfTheDialogReachTheSearch() {
        Fixture f;
        f.editor()->setText(QStringLiteral("Foo food foo fao"));
        confirmDialog("foo", {}, [](TextSearchDialog *d) {
            d->cbSearchCaseSensitive->setChecked(true);
            d->cbSearchWholeWords->setChecked(true);
        });
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.anchor(), 9L);

        // Backwards from the end of the scope.
        confirmDialog("foo", {}, [](TextSearchDialog *d) { d->rbBackward->setChecked(true); });
        f.window.actions().actSearch->trigger();
        // Backwards from the scope's end the last whole-word "foo" is selected with the caret at
        // its start, 9.
        QCOMPARE(f.caret(), 9L);

        // Only inside the selection.
        f.editor()->setSelection(0, 1, 0, 8); // "oo food"
        confirmDialog("foo", {}, [](TextSearchDialog *d) {
            d->rbForward->setChecked(true);
            d->cbSearchWholeWords->setChecked(false);
            d->cbSearchSelectedOnly->setChecked(true);
        });
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.anchor(), 4L);

        // A regular expression, remembered for Find next and for the next dialog.
        confirmDialog("f.o", {}, [](TextSearchDialog *d) {
            d->cbSearchSelectedOnly->setChecked(false);
            d->cbRegularExpression->setChecked(true);
        });
        f.window.actions().actSearch->trigger();
        // Case sensitivity is still on from the first run, so "f.o" skips "Foo" at 0 and takes
        // "foo" inside "food" at 4.
        QCOMPARE(f.anchor(), 4L); // letter case still matters: not "Foo"
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.anchor(), 9L);
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.editor()->selText(), QStringLiteral("fao"));
        QCOMPARE(f.window.search().editorSearch().engine(),
                 EditorSearch::Engine::RegularExpression);
        bool regexShown = false;
        whenShown<TextSearchDialog>([&](TextSearchDialog *d) {
            regexShown = d->cbRegularExpression->isChecked() && d->searchText() == "f.o";
            d->btnCancel->click();
        });
        f.window.actions().actSearch->trigger();
        QVERIFY(regexShown);
    }

    // Identical search and replace texts end the command at once: no question, no message, and the
    // unmodified flag survives.
    void equalTextsReplaceNothingAndAskNothing() {
        Fixture f;
        f.editor()->setText(QStringLiteral("abc abc"));
        f.editor()->setModified(false);
        confirmDialog("abc", "abc");
        f.window.actions().actSearchReplace->trigger();
        QVERIFY(f.prompts.replaceQuestions.isEmpty());
        QCOMPARE(f.notFoundMessages(), 0);
        QCOMPARE(f.editor()->text(), QStringLiteral("abc abc"));
        QVERIFY(!f.editor()->modified());
    }

    void eachOccurrenceIsAskedNextToItself() {
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.Button177Click();
        QString text = QStringLiteral("abc first\n");
        for (int i = 0; i < 100; ++i)
            text += QStringLiteral("line\n");
        text += QStringLiteral("last abc\n");
        f.editor()->setText(text);
        QStringList selections;
        QList<bool> below;
        f.prompts.whileAskingReplace = [&] {
            ConfirmReplaceDialog *dialog = f.window.search().confirmReplaceDialog();
            QVERIFY(dialog);
            selections << f.editor()->selText();
            const long pos = f.editor()->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
            const QPoint cell = f.editor()->viewport()->mapToGlobal(QPoint(
                int(f.editor()->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos)),
                int(f.editor()->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos))));
            const int lineHeight =
                int(f.editor()->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL));
            below << (dialog->pos().y() == cell.y() + lineHeight + 4);
            QVERIFY(below.last() ||
                    dialog->pos().y() + dialog->frameGeometry().height() + 4 == cell.y());
        };
        f.prompts.replaceAnswers << raReplace << raReplace;
        confirmDialog("abc", "ABC");
        f.window.actions().tbReplace->trigger();
        QCOMPARE(f.prompts.replaceQuestions.size(), 2);
        QCOMPARE(f.prompts.replaceQuestions[0].text,
                 QStringLiteral("Replace this occurence of \"abc\"?"));
        QCOMPARE(selections, (QStringList{"abc", "abc"}));
        QCOMPARE(below, (QList<bool>{true, false})); // the last line stands low in the window
        QCOMPARE(f.editor()->lineText(0), QStringLiteral("ABC first"));
        QCOMPARE(f.editor()->lineText(101), QStringLiteral("last ABC"));
        // The confirmation dialog exists only while a prompted run lasts.
        QVERIFY(!f.window.search().confirmReplaceDialog()); // gone with the run
        QCOMPARE(f.notFoundMessages(), 0);
    }

    // A skip, then raReplaceAll, removes the second and third "<br1>" and keeps the first. The
    // title marks the document modified after the run, and one undo restores the whole run.
    void yesToAllReplacesTheRestAndTheWindowFollows() {
        Fixture f;
        f.editor()->setText(QStringLiteral("<br1>a<br1>b<br1>c"));
        f.editor()->setModified(false);
        f.window.rebuildTitle();
        f.prompts.replaceAnswers << raSkip << raReplaceAll;
        confirmDialog("<br1>", "");
        f.window.actions().actSearchReplace->trigger();
        QCOMPARE(f.prompts.replaceQuestions.size(), 2);
        QCOMPARE(f.editor()->text(), QStringLiteral("<br1>abc")); // empty replacement removes
        QVERIFY(f.window.windowTitle().endsWith(QStringLiteral("*]")));
        f.window.actions().Undo1->trigger(); // the run is one step
        QCOMPARE(f.editor()->text(), QStringLiteral("<br1>a<br1>b<br1>c"));
        // Find next after a replace dialog finds without replacing.
        f.caretAt(0);
        f.window.actions().actSearchNext->trigger();
        QCOMPARE(f.editor()->selText(), QStringLiteral("<br1>"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<br1>a<br1>b<br1>c"));
    }

    // The cancelled second occurrence ends the run with the first replacement kept, two questions
    // asked and no "not found" message.
    void cancelKeepsEarlierReplacements() {
        Fixture f;
        f.editor()->setText(QStringLiteral("abc abc abc"));
        f.prompts.replaceAnswers << raReplace << raCancel;
        confirmDialog("abc", "x");
        f.window.actions().actSearchReplace->trigger();
        QCOMPARE(f.editor()->text(), QStringLiteral("x abc abc"));
        QCOMPARE(f.notFoundMessages(), 0);
        QCOMPARE(f.prompts.replaceQuestions.size(), 2);
    }

    // "\2" and "$1" both refer to groups, and raReplaceAll at the first question handles both
    // matches. The second dialog keeps the regular-expression option, so "a(b" is an invalid
    // pattern: it is reported once as critical and nothing changes.
    void regularExpressionGroupsAndAnInvalidPattern() {
        Fixture f;
        f.editor()->setText(QStringLiteral("bob@home ann@work"));
        f.prompts.replaceAnswers << raReplaceAll;
        confirmDialog("(\\w+)@(\\w+)", "\\2:$1",
                      [](TextSearchDialog *d) { d->cbRegularExpression->setChecked(true); });
        f.window.actions().actSearchReplace->trigger();
        QCOMPARE(f.editor()->text(), QStringLiteral("home:bob work:ann"));

        confirmDialog("a(b", "x");
        f.window.actions().actSearchReplace->trigger();
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].icon, UserPrompts::Icon::Critical);
        QVERIFY2(f.prompts.messages[0].text.contains(
                     QStringLiteral("missing closing parenthesis at position 4")),
                 qPrintable(f.prompts.messages[0].text));
        QCOMPARE(f.editor()->text(), QStringLiteral("home:bob work:ann"));
        const SearchOptionState &state = f.window.search().session().state;
        // The confirmed search text and options are stored before the pattern fails, so they stay
        // for the next search.
        QCOMPARE(state.LastSearchText, QStringLiteral("a(b")); // kept as confirmed
        QVERIFY(state.LastSearchRegularExpression);
        QVERIFY(!f.window.search().confirmReplaceDialog());
    }

    // Histories are CRLF lines, newest first. Confirming "Foo" puts it first and drops "foo", so
    // an entry equal but for letter case is replaced. Shown "bar, foo" thus becomes "Foo, bar".
    void historiesKeepTheNewestFirst() {
        Fixture f;
        writeBytes(f.history("search.history"), "bar\r\nfoo\r\n");
        QStringList shown;
        confirmDialog("Foo", {}, [&](TextSearchDialog *d) { shown = items(d->cbSearchText); });
        f.window.actions().actSearch->trigger();
        QCOMPARE(shown, (QStringList{"bar", "foo"}));
        QCOMPARE(fileBytes(f.history("search.history")), QByteArray("Foo\r\nbar\r\n"));

        // An empty confirmed text adds nothing.
        confirmDialog("");
        f.window.actions().actSearch->trigger();
        QCOMPARE(fileBytes(f.history("search.history")), QByteArray("Foo\r\nbar\r\n"));

        // The replace dialog starts from the search history while it has none of its own,
        // and writes its search list to both files.
        QStringList replaceShown;
        // With no rsearch.history yet, the replace dialog's search list comes from search.history.
        // Its confirmed text is written to search.history and rsearch.history, and its replacement
        // to rtext.history.
        confirmDialog("baz", "qux",
                      [&](TextSearchDialog *d) { replaceShown = items(d->cbSearchText); });
        f.window.actions().actSearchReplace->trigger();
        QCOMPARE(replaceShown, (QStringList{"Foo", "bar"}));
        QCOMPARE(fileBytes(f.history("search.history")), QByteArray("baz\r\nFoo\r\nbar\r\n"));
        QCOMPARE(fileBytes(f.history("rsearch.history")), QByteArray("baz\r\nFoo\r\nbar\r\n"));
        QCOMPARE(fileBytes(f.history("rtext.history")), QByteArray("qux\r\n"));
    }

    // Without rsearch.history the replace dialog fills its search list from search.history but
    // leaves its replacement list empty, although rtext.history exists.
    void aReplaceDialogWithoutItsSearchHistoryLeavesTheReplacementsOut() {
        Fixture f;
        writeBytes(f.history("search.history"), "s\r\n");
        writeBytes(f.history("rtext.history"), "r\r\n");
        QStringList searches, replacements;
        whenShown<TextReplaceDialog>([&](TextReplaceDialog *d) {
            searches = items(d->cbSearchText);
            replacements = items(d->cbReplaceText);
            d->btnCancel->click();
        });
        f.window.actions().actSearchReplace->trigger();
        QCOMPARE(searches, QStringList{"s"});
        QVERIFY(replacements.isEmpty());
    }

    // Cancel writes the history back, without the leading mark, but does not add the typed "new"
    // or store any option, and shows no message.
    void cancelRewritesTheHistoryAndChangesNoOption() {
        Fixture f;
        // Written back without the mark, so the rewrite shows.
        writeBytes(f.history("search.history"), "\xEF\xBB\xBFold\r\n");
        f.window.search().session().state.LastSearchText = QStringLiteral("kept");
        whenShown<TextSearchDialog>([](TextSearchDialog *d) {
            d->setSearchText(QStringLiteral("new"));
            d->cbSearchWholeWords->setChecked(true);
            d->btnCancel->click();
        });
        f.window.actions().actSearch->trigger();
        QCOMPARE(fileBytes(f.history("search.history")), QByteArray("old\r\n"));
        QCOMPARE(f.window.search().session().state.LastSearchText, QStringLiteral("kept"));
        QVERIFY(!f.window.search().session().state.LastSearchWholeWords);
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void anUnwritableDataFolderFallsBack() {
        Fixture f;
        // A file where the data folder should be makes that folder unusable.
        writeBytes(f.dir.filePath("prog/data"), "a file where the folder should be");
        f.editor()->setText(QStringLiteral("x foo"));
        confirmDialog("foo");
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.editor()->selText(), QStringLiteral("foo")); // the search ran
        QCOMPARE(fileBytes(f.dir.filePath("user/search.history")), QByteArray("foo\r\n"));
        QVERIFY(f.prompts.messages.isEmpty());

        // Nowhere to write: said once, and the searches still run.
        f.window.search().setHistoryStore(
            searchhistory::Store(f.dir.filePath("prog/data/x"), f.dir.filePath("prog/data/y")));
        f.caretAt(0);
        confirmDialog("foo");
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.editor()->selText(), QStringLiteral("foo"));
        f.caretAt(0);
        confirmDialog("foo");
        f.window.actions().actSearch->trigger();
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].icon, UserPrompts::Icon::Warning);
    }

    // Builds a replace dialog directly to check its captions, checkbox order, default button,
    // minimum size and placement relative to the main window. Ten Tab presses visit every control
    // once and come back to the search combo. Only the checked direction button takes tab focus.
    void searchDialogAsDesigned() {
        Fixture f;
        TextReplaceDialog dialog(&f.window, f.window.search().historyStore());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Replace text"));
        QCOMPARE(dialog.Label1->text(), QStringLiteral("&Search for:"));
        QCOMPARE(dialog.Label2->text(), QStringLiteral("&Replace with:"));
        QCOMPARE(dialog.Label2->buddy(), dialog.cbReplaceText);
        QCOMPARE(dialog.gbSearchOptions->title(), QStringLiteral("Options"));
        QCOMPARE(dialog.rgSearchDirection->title(), QStringLiteral("Direction"));
        QStringList boxes;
        for (QCheckBox *box : dialog.gbSearchOptions->findChildren<QCheckBox *>())
            boxes << box->text();
        QCOMPARE(boxes, (QStringList{"C&ase sensitivity", "&Whole words only", "Search from &caret",
                                     "&Selected text only", "&Regular expression"}));
        QCOMPARE(dialog.rbForward->text(), QStringLiteral("&Forward"));
        QCOMPARE(dialog.rbBackward->text(), QStringLiteral("&Backward"));
        QVERIFY(dialog.rbForward->isChecked());
        QVERIFY(dialog.btnOK->isDefault());
        QVERIFY(dialog.size().width() >= 332 && dialog.size().height() >= 210);
        QCOMPARE(dialog.pos(), dialogplacement::searchDialogTopLeft(f.window.frameGeometry(),
                                                                    dialog.frameGeometry().size()));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.cbSearchText->setFocus();
        QList<QWidget *> order;
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *w = QApplication::focusWidget();
            // Editable combos pass their focus to their line edit, so the combo itself is
            // recorded.
            if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->parentWidget())
                w = edit->parentWidget();
            order << w;
        }
        QCOMPARE(order, (QList<QWidget *>{dialog.cbReplaceText, dialog.cbSearchCaseSensitive,
                                          dialog.cbSearchWholeWords, dialog.cbSearchFromCursor,
                                          dialog.cbSearchSelectedOnly, dialog.cbRegularExpression,
                                          dialog.rbForward, dialog.btnOK, dialog.btnCancel,
                                          dialog.cbSearchText}));
        // Enter in a text confirms the dialog.
        QTest::keyClicks(dialog.cbSearchText->lineEdit(), "x");
        // Return in the text accepts the dialog and puts the typed text into the combo's list.
        QTest::keyClick(dialog.cbSearchText->lineEdit(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(items(dialog.cbSearchText), QStringList{"x"});
    }

    // Return pressed while the history popup is open confirms the dialog rather than only closing
    // the popup. The typed "ga" stays the search text and goes to the top of the list.
    void enterConfirmsWhileTheHistoryIsDroppedDown() {
        Fixture f;
        writeBytes(f.history("search.history"), "alpha\r\nbeta\r\n");
        TextSearchDialog dialog(&f.window, f.window.search().historyStore());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.cbSearchText->setFocus();
        QTest::keyClicks(dialog.cbSearchText->lineEdit(), "ga");
        QTRY_VERIFY(dialog.cbSearchText->completer()->popup()->isVisible());
        QCOMPARE(dialog.searchText(), QStringLiteral("ga")); // typing goes on in the text
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(items(dialog.cbSearchText), (QStringList{"ga", "alpha", "beta"}));
    }

    // Checks the confirmation dialog's image, the size and wrapping of its question label, its
    // button captions in left-to-right order and "Yes" as default. It also checks that PrepareShow
    // writes the question and places the dialog, and how each dialog result maps to a replace
    // answer.
    void confirmationDialogAsDesigned() {
        ConfirmReplaceDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirm replace"));
        QVERIFY(!dialog.Image1->pixmap().isNull());
        QCOMPARE(dialog.lblConfirmation->size(), QSize(261, 44));
        QVERIFY(dialog.lblConfirmation->wordWrap());
        QVERIFY(dialog.btnReplace->isDefault());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QList<QPushButton *> row{dialog.btnReplace, dialog.btnSkip, dialog.btnCancel,
                                 dialog.btnReplaceAll};
        QStringList captions;
        for (int i = 0; i < row.size(); ++i) {
            captions << row[i]->text();
            if (i > 0)
                QVERIFY(row[i - 1]->x() < row[i]->x());
        }
        QCOMPARE(captions, (QStringList{"&Yes", "&No", "Cancel", "Yes to &all"}));
        dialog.PrepareShow({0, 0, 2000, 2000}, 100, 100, 114, QStringLiteral("<b>bold</b>"));
        QCOMPARE(dialog.question(), QStringLiteral("Replace this occurence of \"<b>bold</b>\"?"));
        // Plain text format shows the searched markup as typed instead of rendering it.
        QCOMPARE(dialog.lblConfirmation->textFormat(), Qt::PlainText); // markup shown as typed
        // The dialog lands at y 118, 4 px past the last number given, 114.
        QCOMPARE(dialog.pos(), QPoint(100, 118));
        QCOMPARE(ConfirmReplaceDialog::actionFor(ConfirmReplaceDialog::Yes), raReplace);
        QCOMPARE(ConfirmReplaceDialog::actionFor(ConfirmReplaceDialog::No), raSkip);
        QCOMPARE(ConfirmReplaceDialog::actionFor(ConfirmReplaceDialog::YesToAll), raReplaceAll);
        // Rejected, as from Escape or closing the window, counts as Cancel.
        QCOMPARE(ConfirmReplaceDialog::actionFor(QDialog::Rejected), raCancel);
    }
};

SW_GUI_TEST_MAIN(TestSearchCommands)
#include "tst_searchcommands.moc"
