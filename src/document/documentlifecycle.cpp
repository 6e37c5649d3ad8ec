#include "documentlifecycle.h"

#include "app/settingsstore.h"
#include "app/timerhold.h"
#include "app/userprompts.h"
#include "app/usererror.h"
#include "document/documentname.h"
#include "document/sourceeditor.h"
#include "preview/previewrebuilder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

// Bookmarks 0 to 9 are cleared whenever the document is replaced, so none points into the new
// text.
constexpr int kBookmarkCount = 10;

UserPrompts::FileDialog documentDialog(const QString &caption) {
    return {caption, QStringLiteral("HTML documents (*.htm);;All files (*)"),
            QStringLiteral("htm"), {}};
}

// With no reason, the box carries only the one-line message, as for a missing file or a folder.
void showOpenError(QWidget *parent, const QString &fileName, const QString &reason = {}) {
    QString text = QStringLiteral("There was an error while trying to open file \"") +
                   fileName + QStringLiteral("\".");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    UserPrompts::instance().message(parent, UserPrompts::Icon::Critical,
                                    QStringLiteral("Error while opening file..."), text);
}

void showSaveError(QWidget *parent, const QString &fileName, const QString &reason) {
    UserPrompts::instance().message(
        parent, UserPrompts::Icon::Critical, QStringLiteral("Error while saving file..."),
        QStringLiteral("The file \"%1\" could not be saved.\n\n%2\n\nThe text is still in the "
                       "editor.")
            .arg(fileName, reason));
}

} // namespace

const QStringList &DocumentLifecycle::newDocumentTemplate() {
    static const QStringList lines = {
        QStringLiteral("<html><head>"),
        QStringLiteral("  <title>Your dialog title...</title>"),
        QStringLiteral("<body>"),
        QStringLiteral("<center>Your message here...</center>"),
        QStringLiteral("</body></html>"),
    };
    return lines;
}

DocumentLifecycle::DocumentLifecycle(SourceEditor &editor, PreviewRebuilder &preview,
                                     QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_editor(editor), m_preview(preview), m_dialogParent(dialogParent),
      m_currentFileName(documentname::kUnnamed) {
    m_launch = [](const QStringList &arguments) {
        // Started directly with an argument list: no shell sees the file name.
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
}

// True means the text may be dropped: it is unmodified, the user answered No, or answered Yes and
// the save succeeded. Cancel, a closed box or a failed save gives false, and callers then stop.
bool DocumentLifecycle::CheckIfFileModified() {
    TimerHold hold(m_preview.timer());
    if (!m_editor.modified())
        return true;
    const QString text = QStringLiteral("Currently opened file [") +
                         QFileInfo(m_currentFileName).fileName() +
                         QStringLiteral("] has been changed.\r\rDo you want to save changes?");
    const auto answer = UserPrompts::instance().message(
        m_dialogParent, UserPrompts::Icon::Warning, QStringLiteral("File changed - Save?"), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return SaveTheFile();
    return answer == QMessageBox::No;
}

void DocumentLifecycle::clearBookmarks() {
    for (int n = 0; n < kBookmarkCount; ++n)
        m_editor.clearBookMark(n);
}

void DocumentLifecycle::renewTracking() {
    // The snapshot is set from the freshly loaded lines before the tracking pass runs.
    if (m_todo.renewSnapshot)
        m_todo.renewSnapshot();
    if (m_todo.updateTodos)
        m_todo.updateTodos();
}

void DocumentLifecycle::New1Click() {
    if (!CheckIfFileModified())
        return;
    {
        TimerHold hold(m_preview.timer());
        m_editor.clearAll();
        clearBookmarks();
        if (m_todo.clear)
            m_todo.clear();
        m_editor.addLines(newDocumentTemplate());
        // Undo is forgotten and the modified flag cleared only after the template is added, so the
        // template can neither be undone nor count as an unsaved change.
        m_editor.forgetUndo();
        m_editor.setModified(false);
        m_currentFileName = documentname::kUnnamed;
        m_encoding = textfile::Encoding::System;
        renewTracking();
    }
    // Marked dirty once the hold has ended, so the preview rebuilds from the new text.
    m_preview.setDirty();
    emit textSecured();
}

void DocumentLifecycle::Open1Click() {
    if (!CheckIfFileModified())
        return;
    const QString chosen =
        UserPrompts::instance().openFileName(m_dialogParent, documentDialog(QStringLiteral("Open...")));
    if (!chosen.isEmpty())
        ProcOpenFile(chosen);
}

bool DocumentLifecycle::ProcOpenFile(const QString &fileName) {
    // Clearing the flag and stopping the timer prevents a rebuild while the file is checked and
    // read. Each failure path below sets dirty and restarts the timer, so the preview goes on with
    // the unchanged document.
    QTimer &timer = m_preview.timer();
    m_preview.clearDirty();
    timer.stop();
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir()) {
        m_preview.setDirty();
        timer.start();
        showOpenError(m_dialogParent, fileName);
        return false;
    }
    // Read first: a file that cannot be read leaves the open document as it was.
    const textfile::ReadResult read = textfile::read(fileName);
    if (!read.ok) {
        m_preview.setDirty();
        timer.start();
        showOpenError(m_dialogParent, fileName, read.error);
        return false;
    }

    // Bookmarks, text and items are cleared only now, after the read has succeeded.
    clearBookmarks();
    m_editor.clearAll();
    if (m_todo.clear)
        m_todo.clear();
    try {
        if (m_todo.open)
            m_todo.open(fileName + QStringLiteral(".todo"));
    } catch (const UserError &error) {
        // The document opens all the same; its items could not be read.
        showOpenError(m_dialogParent, fileName + QStringLiteral(".todo"), error.message());
    }
    m_editor.addLines(read.content.lines);
    m_editor.forgetUndo();
    // Later saves use the encoding derived from the one the file was read in.
    m_encoding = textfile::writeEncodingFor(read.content.encoding);
    addRecentFile(fileName);
    renewTracking();
    // Cleared after the lines are added and tracking is renewed, so loading does not show as an
    // unsaved change.
    m_editor.setModified(false);
    m_editor.setCursorPosition(0, 0);
    m_currentFileName = fileName;
    timer.start();
    m_preview.setDirty();
    emit textSecured();
    return true;
}

// The document is written before its companion. A companion failure returns false even though the
// document is on disk, so callers keep the text marked modified; the recent list changes only when
// both writes succeed.
bool DocumentLifecycle::writeDocument(const QString &fileName) {
    const QString error = textfile::write(fileName, m_editor.allLines(), m_encoding);
    if (!error.isEmpty()) {
        showSaveError(m_dialogParent, fileName, error);
        return false;
    }
    try {
        if (m_todo.save)
            m_todo.save(fileName + QStringLiteral(".todo"));
    } catch (const UserError &failure) {
        showSaveError(m_dialogParent, fileName + QStringLiteral(".todo"), failure.message());
        return false;
    }
    addRecentFile(fileName);
    return true;
}

bool DocumentLifecycle::SaveTheFile() {
    try {
        // The tracking pass runs first, so the items saved with the document match the text being
        // written.
        if (m_todo.updateTodos)
            m_todo.updateTodos();
    } catch (const UserError &) {
        // The items have moved in memory; writing the companion below reports the fault.
    }
    TimerHold hold(m_preview.timer());
    // A document with a real name is written in place; only the unnamed one asks for a name, and
    // an empty answer returns false with the name unchanged.
    if (!documentname::isNeverSaved(m_currentFileName)) {
        if (!writeDocument(m_currentFileName))
            return false;
        m_editor.setModified(false);
        emit textSecured();
        return true;
    }
    const QString chosen =
        UserPrompts::instance().saveFileName(m_dialogParent, documentDialog(QStringLiteral("Save...")));
    if (chosen.isEmpty() || !writeDocument(chosen))
        return false;
    m_currentFileName = chosen;
    m_editor.setModified(false);
    emit textSecured();
    return true;
}

void DocumentLifecycle::Save1Click() {
    // The result is ignored here: on failure the error was already shown and the text stays
    // modified.
    SaveTheFile();
    emit focusEditorRequested();
    m_preview.setDirty();
}

void DocumentLifecycle::Saveas1Click() {
    const QString former = m_currentFileName;
    // Making the document look unnamed forces SaveTheFile to ask for a name; on cancel or failure
    // the former name comes back.
    m_currentFileName = documentname::kUnnamed;
    if (!SaveTheFile())
        m_currentFileName = former;
    emit focusEditorRequested();
    m_preview.setDirty();
    m_preview.PreviewRefreshTimer();
}

void DocumentLifecycle::Openinnewwindow1Click() {
    // There is no question about unsaved changes here: the current document stays open in this
    // instance.
    const QString chosen =
        UserPrompts::instance().openFileName(m_dialogParent, documentDialog(QStringLiteral("Open...")));
    if (chosen.isEmpty())
        return;
    // An absolute path never starts with a dash, so the new instance cannot take it
    // for an option.
    const QString path = QFileInfo(chosen).absoluteFilePath();
    addRecentFile(path);
    m_launch({path});
}

void DocumentLifecycle::Newinneweditor1Click() { m_launch({}); }

void DocumentLifecycle::JvMRUManager1Click(const QString &recentName) {
    if (CheckIfFileModified())
        ProcOpenFile(recentName);
}

void DocumentLifecycle::restoreRecoveredText(const QString &documentName,
                                             const QStringList &lines) {
    {
        TimerHold hold(m_preview.timer());
        m_editor.clearAll();
        clearBookmarks();
        if (m_todo.clear)
            m_todo.clear();
        // The companion is looked for only when the recovered text had a real name.
        if (!documentname::isNeverSaved(documentName) && m_todo.open)
            m_todo.open(documentName + QStringLiteral(".todo"));
        m_editor.addLines(lines);
        m_editor.forgetUndo();
        m_currentFileName = documentName;
        // The encoding stays System unless a file under that name still exists and reads
        // correctly; later saves then use its encoding.
        m_encoding = textfile::Encoding::System;
        if (QFileInfo::exists(documentName)) {
            const textfile::ReadResult onDisk = textfile::read(documentName);
            if (onDisk.ok)
                m_encoding = textfile::writeEncodingFor(onDisk.content.encoding);
        }
        renewTracking();
        // Set last, after the lines are in, so the recovered text counts as unsaved; unlike New
        // and Open, no textSecured is emitted.
        m_editor.setModified(true);
    }
    m_preview.setDirty();
}

void DocumentLifecycle::readRecentFiles() {
    auto settings = settingsstore::open();
    settings->beginGroup(QStringLiteral("MainForm"));
    m_recent.read(*settings);
    emit recentFilesChanged();
}

void DocumentLifecycle::addRecentFile(const QString &fileName) {
    // Read first, so that names another instance added meanwhile stay in the list.
    // The list is a convenience: a settings file that cannot be written must not make
    // the document's own save fail.
    auto settings = settingsstore::open();
    settings->beginGroup(QStringLiteral("MainForm"));
    m_recent.read(*settings);
    m_recent.add(fileName);
    m_recent.write(*settings);
    // sync writes the list out now, so another instance that reads the settings sees the new name.
    settings->sync();
    emit recentFilesChanged();
}
