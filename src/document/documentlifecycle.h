#pragma once

#include "document/recentfiles.h"
#include "document/textfile.h"

#include <QObject>
#include <QStringList>

#include <functional>

class PreviewRebuilder;
class QWidget;
class SourceEditor;

// The life of the one open document: new, open, save, the question before unsaved
// changes are lost, the recent-files list and further editor instances. The document's
// ToDo items follow it through the hooks in `TodoLink`.
class DocumentLifecycle : public QObject {
    Q_OBJECT
public:
    struct TodoLink {
        std::function<void()> clear;                      // empty and unbound
        std::function<void(const QString &)> open;        // bind to a companion, read it
        std::function<void(const QString &)> save;        // rebind and write (may throw)
        std::function<void()> updateTodos;                // one tracking pass
        std::function<void()> renewSnapshot;              // snapshot := editor lines
    };
    // Starts the program's own executable with the given arguments; true when started.
    using InstanceLauncher = std::function<bool(const QStringList &arguments)>;

    static const QStringList &newDocumentTemplate();

    DocumentLifecycle(SourceEditor &editor, PreviewRebuilder &preview, QWidget *dialogParent,
                      QObject *parent = nullptr);

    void setTodoLink(TodoLink link) { m_todo = std::move(link); }
    void setInstanceLauncher(InstanceLauncher launcher) { m_launch = std::move(launcher); }

    const QString &currentFileName() const { return m_currentFileName; }
    textfile::Encoding encoding() const { return m_encoding; }
    RecentFiles &recentFiles() { return m_recent; }

    bool CheckIfFileModified();
    void New1Click();
    void Open1Click();
    bool ProcOpenFile(const QString &fileName);
    bool SaveTheFile();
    void Save1Click();
    void Saveas1Click();
    void Openinnewwindow1Click();
    void Newinneweditor1Click();
    void JvMRUManager1Click(const QString &recentName);

    // Puts text recovered after a crash in place of the document: it keeps the name
    // it had and counts as unsaved.
    void restoreRecoveredText(const QString &documentName, const QStringList &lines);

    // The recent list as stored; re-read whenever the main window becomes active so
    // that instances side by side see each other's files.
    void readRecentFiles();

signals:
    void recentFilesChanged();
    // The text is on disk or was replaced on purpose: a recovery copy is not needed.
    void textSecured();
    // Save As retitles the window at once through a rebuild; the window gives the
    // editor the focus back after Save and Save As.
    void focusEditorRequested();

private:
    bool writeDocument(const QString &fileName);
    void addRecentFile(const QString &fileName);
    void clearBookmarks();
    void renewTracking();

    SourceEditor &m_editor;
    PreviewRebuilder &m_preview;
    QWidget *m_dialogParent;
    TodoLink m_todo;
    InstanceLauncher m_launch;
    RecentFiles m_recent;
    QString m_currentFileName;
    textfile::Encoding m_encoding = textfile::Encoding::System;
};
