#pragma once

#include "app/mainactions.h"

#include <QMainWindow>

#include <functional>
#include <initializer_list>

class PrevCForm;
class PreviewBrowser;
class PreviewRebuilder;
class QFrame;
class QStackedWidget;
class QTabBar;
class QTimer;
class SourceEditor;

// The editor's main window: the source editor, the chat preview beside it and the
// commands that act on the open document.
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
    QTimer &previewTimer();
    const MainActions &actions() const { return m_actions; }

    const QString &currentFileName() const { return m_currentFileName; }
    void rebuildTitle();

    // Runs `handler` when any of `triggers` fires; errors go to the error report.
    void bind(std::initializer_list<QAction *> triggers, std::function<void()> handler);

    // The editor's change handler: retitles the window and re-arms the preview timer,
    // so that the preview follows a pause in typing.
    void SynEdit1Change();

    void New1Click();
    void Button177Click();
    void Nextlinereturn1Click();
    void Nextlinebr11Click();
    void Nextlinebr1Click();
    void ShowNPCChatpreviewinSourceEditor1Click();
    // For the start-up: opens the chat preview when "Show prewiew window at startup"
    // is checked.
    void showPreviewAtStartupIfSet();

    bool isSourceEditorPageShown() const;

private:
    void FormCreate();
    QWidget *createCentralArea();
    QWidget *createNavigationPane();
    QWidget *createWelcomePage();
    QWidget *createSourceEditorPage();
    QWidget *createTemplateSelector();
    void wireCommands();

    MainActions m_actions{};
    QTabBar *m_pageTabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    SourceEditor *SynEdit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QFrame *JvBevel2 = nullptr;
    PreviewBrowser *WebBrowser1 = nullptr;
    PrevCForm *m_previewWindow = nullptr;
    PreviewRebuilder *m_preview = nullptr;
    QString m_currentFileName;
};
