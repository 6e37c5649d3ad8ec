#pragma once

#include "app/mainactions.h"
#include "document/editoroptions.h"
#include "todo/linesnapshot.h"
#include "todo/meratodo.h"
#include "todo/todocolours.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>
#include <initializer_list>
#include <memory>

class AboutForm;
class CrashRecovery;
class DocumentLifecycle;
class PrevCForm;
class PreviewBrowser;
class FontColourButton;
class MarkupCommands;
class PreviewRebuilder;
class QFrame;
class QStackedWidget;
class QTabBar;
class QTimer;
class SearchCommands;
class SourceEditor;

// The editor's main window: the source editor, the chat preview beside it and the
// commands that act on the open document. The document's life is DocumentLifecycle's;
// this window lays out the controls, wires the commands and runs the housekeeping
// timers.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `previewWindow`, made before this window, receives every preview rebuild.
    explicit MainWindow(PrevCForm *previewWindow = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    SourceEditor *editor() const { return SynEdit1; }
    PreviewBrowser *chatBrowser() const { return WebBrowser1; }
    PrevCForm *previewWindow() const { return m_previewWindow; }
    PreviewRebuilder *preview() const { return m_preview; }
    DocumentLifecycle *document() const { return m_document; }
    CrashRecovery *recovery() const { return m_recovery; }
    QTimer &previewTimer();
    const MainActions &actions() const { return m_actions; }
    // The image gallery window that Insert > Images > "From gallery..." shows.
    void setGallery(QWidget *gallery) { m_gallery = gallery; }
    // The ToDo window that View > "ToDo Tool" shows.
    void setTodoForm(QWidget *todoForm) { m_todoForm = todoForm; }
    MarkupCommands &markup();
    SearchCommands &search() const { return *m_search; }
    FontColourButton *fontColourButton() const { return JvOfficeColorButton1; }

    const QString &currentFileName() const;
    void rebuildTitle();

    // The file named on the command line, opened 50 ms after the window is shown.
    void setCommandLineFile(const QString &fileName) { m_commandLineFile = fileName; }

    // Runs `handler` when any of `triggers` fires; errors go to the error report.
    void bind(std::initializer_list<QAction *> triggers, std::function<void()> handler);

    // The editor's change handler: retitles the window, moves the ToDo items with
    // their lines and re-arms the preview timer, so that the preview follows a pause
    // in typing.
    void SynEdit1Change();

    // The ToDo store of the open document and the snapshot the tracking compares with.
    MERAToDo &todo() { return ToDo; }
    const LineSnapshot &orgSource() const { return OrgSource; }
    // The tracking pass: items follow their lines, the snapshot becomes the text, the
    // line colours follow. Throws UserError when the moved items cannot be written to
    // the companion file (they have moved in memory all the same).
    void UpdateTodos();
    // Makes the snapshot a copy of the editor's lines, as New and Open do after
    // filling the editor without the change handler.
    void renewSnapshot();
    // Brings the ToDo line colours in the editor up to date with the store; run after
    // changing items.
    void RefreshLineColours();

    void New1Click();
    void Button177Click();
    void Nextlinereturn1Click();
    void Nextlinebr11Click();
    void Nextlinebr1Click();
    void ShowNPCChatpreviewinSourceEditor1Click();
    void ScrollwrightAbout1Click();
    void Openpreferences1Click();
    void Enableplugins1Click();

    // Housekeeping timers, public so that tests can run a tick at once.
    void Timer1Timer();
    void MenuTimerTimer();
    void ParamTimerTimer();
    void Insertimage1Click();
    void oDo1Click();
    // For the start-up: opens the chat preview when "Show prewiew window at startup"
    // is checked.
    void showPreviewAtStartupIfSet();

    bool isSourceEditorPageShown() const;
    // The plug-in host's automatic-loading switch; stored, loads nothing.
    bool pluginAutoLoading() const { return m_pluginAutoLoading; }

    static constexpr int kWordWrapMaxWidth = 1650;

    // Settings kept between runs: restored once when the window is first shown,
    // saved when it closes (nothing is saved before the first restore).
    void restoreSettings();
    void saveSettings();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();
    void FormDestroy();
    QWidget *createCentralArea();
    QWidget *createNavigationPane();
    QWidget *createWelcomePage();
    QWidget *createSourceEditorPage();
    QWidget *createTemplateSelector();
    void wireCommands();
    void reserveCommandKeys();
    void startTimers();
    void rebuildRecentMenu();
    void JvFormStorage1AfterRestorePlacement();
    std::vector<std::pair<QString, QAction *>> storedCheckMarks() const;
    void wireEditingCommands();

    MainActions m_actions{};
    QTabBar *m_pageTabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    SourceEditor *SynEdit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QFrame *JvBevel2 = nullptr;
    AboutForm *m_about = nullptr;
    PreviewBrowser *WebBrowser1 = nullptr;
    PrevCForm *m_previewWindow = nullptr;
    PreviewRebuilder *m_preview = nullptr;
    DocumentLifecycle *m_document = nullptr;
    CrashRecovery *m_recovery = nullptr;
    QTimer Timer1;
    QTimer MenuTimer;
    QTimer ParamTimer;
    QString m_commandLineFile;
    bool m_startupDone = false; // the start-up flag
    bool m_shownOnce = false;
    bool m_pluginAutoLoading = true;
    EditorOptions EditorOpt;
    bool m_settingsRestored = false;
    bool m_settingsSaved = false;
    QWidget *m_gallery = nullptr;
    QWidget *m_todoForm = nullptr;
    MERAToDo ToDo;
    LineSnapshot OrgSource;
    todocolours::Cache m_todoColours;
    std::unique_ptr<MarkupCommands> m_markup;
    std::unique_ptr<SearchCommands> m_search;
    FontColourButton *JvOfficeColorButton1 = nullptr;
    QString m_currentFileName;
};
