#pragma once

#include "todo/linesnapshot.h"
#include "todo/meratodo.h"
#include "todo/todocolours.h"

#include <QMainWindow>

#include <functional>
#include <initializer_list>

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

    // Runs `handler` when any of `triggers` fires; errors go to the error report.
    void bind(std::initializer_list<QAction *> triggers, std::function<void()> handler);

    void New1Click();
    void ShowNPCChatpreviewinSourceEditor1Click();

    // The ToDo window that View > "ToDo Tool" and the tool button "ToDo" show.
    void setTodoForm(QWidget *todoForm) { m_todoForm = todoForm; }
    void oDo1Click();
    // Settings > "Inactive preview / gallery window transparent".
    QAction *inactivePreviewTransparentItem() const { return Inactivepreviewtransparent1; }

private:
    void FormCreate();
    QWidget *createSourceEditorPage();
    void createMenus();
    void wireCommands();

    SourceEditor *SynEdit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QFrame *JvBevel2 = nullptr;
    QWebEngineView *WebBrowser1 = nullptr;
    QAction *ShowNPCChatpreviewinSourceEditor1 = nullptr;
    QAction *oDo1 = nullptr;
    QAction *tbToDo = nullptr;
    QAction *Inactivepreviewtransparent1 = nullptr;
    QWidget *m_todoForm = nullptr;
    PreviewRebuilder *m_preview = nullptr;
    QString m_currentFileName;
    MERAToDo ToDo;
    LineSnapshot OrgSource;
    todocolours::Cache m_todoColours;
};
