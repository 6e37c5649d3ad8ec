#pragma once

#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;
class SourceEditor;

// Keeps a recovery copy of the text while it has unsaved changes: written a few
// seconds after the last change, removed when the text is saved, replaced or closed
// normally. At start-up, copies left by an instance that crashed or was killed are
// offered back before anything else.
class CrashRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 3000;

    // `documentName` gives the current file name when a copy is written.
    CrashRecovery(SourceEditor &editor, std::function<QString()> documentName,
                  QObject *parent = nullptr);
    ~CrashRecovery() override;

    // The folder of the copies; tests use their own.
    void setFolder(const QString &folder) { m_folder = folder; }
    const QString &copyPath() const { return m_copyPath; }

    // After every change of the text: (re)starts the delay before the copy is written.
    void textChanged();
    // Writes the copy now if the text has unsaved changes, else removes it.
    void writeNow();
    // The text was saved, replaced or is being closed on purpose: no copy is needed.
    void discard();

    // Asks about every copy left behind by an instance that ended without cleaning up.
    // `restore` receives the first one the user recovers; the others stay for later.
    using Restore = std::function<void(const QString &documentName, const QStringList &lines)>;
    void offerOrphans(QWidget *parent, const Restore &restore);

private:
    void ensureOwnCopyPath();

    SourceEditor &m_editor;
    std::function<QString()> m_documentName;
    QString m_folder;
    QString m_copyPath;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_delay;
};
