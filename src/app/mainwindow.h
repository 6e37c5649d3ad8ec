#pragma once

#include <QMainWindow>

class PreviewRebuilder;
class QAction;
class QFrame;
class QWebEngineView;
class SourceEditor;
class QTimer;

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

    const QString &currentFileName() const { return m_currentFileName; }
    void rebuildTitle();

    // The editor's change handler: retitles the window and re-arms the preview timer,
    // so that the preview follows a pause in typing.
    void SynEdit1Change();

    void New1Click();
    void ShowNPCChatpreviewinSourceEditor1Click();

private:
    void FormCreate();
    QWidget *createSourceEditorPage();
    void createMenus();

    SourceEditor *SynEdit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QFrame *JvBevel2 = nullptr;
    QWebEngineView *WebBrowser1 = nullptr;
    QAction *ShowNPCChatpreviewinSourceEditor1 = nullptr;
    PreviewRebuilder *m_preview = nullptr;
    QString m_currentFileName;
};
