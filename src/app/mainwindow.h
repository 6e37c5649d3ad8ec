#pragma once

#include "app/mainactions.h"

#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <memory>

class FontColourButton;
class MarkupCommands;
class PreviewRebuilder;
class QFrame;
class QStackedWidget;
class QTabBar;
class QTimer;
class QWebEngineView;
class SearchCommands;
class SourceEditor;

// The editor's main window: the source editor, the chat preview beside it and the
// commands that act on the open document.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    SourceEditor *editor() const { return SynEdit1; }
    QWebEngineView *chatBrowser() const { return WebBrowser1; }
    PreviewRebuilder *preview() const { return m_preview; }
    QTimer &previewTimer();
    const MainActions &actions() const { return m_actions; }
    MarkupCommands &markup();
    SearchCommands &search() const { return *m_search; }
    FontColourButton *fontColourButton() const { return JvOfficeColorButton1; }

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

    bool isSourceEditorPageShown() const;

private:
    void FormCreate();
    QWidget *createCentralArea();
    QWidget *createNavigationPane();
    QWidget *createWelcomePage();
    QWidget *createSourceEditorPage();
    QWidget *createTemplateSelector();
    void wireCommands();
    void wireEditingCommands();
    void textChangedInBulk();

    MainActions m_actions{};
    QTabBar *m_pageTabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    SourceEditor *SynEdit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QFrame *JvBevel2 = nullptr;
    QWebEngineView *WebBrowser1 = nullptr;
    PreviewRebuilder *m_preview = nullptr;
    std::unique_ptr<MarkupCommands> m_markup;
    std::unique_ptr<SearchCommands> m_search;
    FontColourButton *JvOfficeColorButton1 = nullptr;
    QString m_currentFileName;
};
