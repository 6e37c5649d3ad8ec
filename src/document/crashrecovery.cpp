/*
 * Keeps one recovery copy per instance. A single-shot timer, restarted by every textChanged, calls
 * writeNow once the text has rested for kDelayMs. writeNow then writes the editor's lines to a
 * uniquely named copy while the editor reports unsaved changes, and removes the copy otherwise.
 * The copy's path and its lock file are made on the first write and kept for the object's life, so
 * discard and later writes reuse that path. offerOrphans works separately, on copies already lying
 * in the folder.
 */
#include "crashrecovery.h"

#include "app/userprompts.h"
#include "document/recoveryfile.h"
#include "document/sourceeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

CrashRecovery::CrashRecovery(SourceEditor &editor, std::function<QString()> documentName,
                             QObject *parent)
    : QObject(parent), m_editor(editor), m_documentName(std::move(documentName)),
      m_folder(recoveryfile::folder()) {
    // Single shot plus the restart in textChanged means changes at 0 s and 2 s give one write, at
    // 5 s.
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &CrashRecovery::writeNow);
}

CrashRecovery::~CrashRecovery() = default;

void CrashRecovery::ensureOwnCopyPath() {
    if (!m_copyPath.isEmpty())
        return;
    QDir().mkpath(m_folder);
    m_copyPath = m_folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                 QStringLiteral(".recovery");
    m_lock = std::make_unique<QLockFile>(recoveryfile::lockPathFor(m_copyPath));
    m_lock->tryLock(0);
}

void CrashRecovery::textChanged() { m_delay.start(); }

void CrashRecovery::writeNow() {
    // Stopping the timer keeps a pending timeout from writing again after a direct call.
    m_delay.stop();
    if (!m_editor.modified()) {
        discard();
        return;
    }
    ensureOwnCopyPath();
    // A copy that cannot be written is no reason to disturb the user's typing; the
    // next pause tries again.
    recoveryfile::write(m_copyPath, m_documentName(), m_editor.allLines());
}

void CrashRecovery::discard() {
    m_delay.stop();
    if (!m_copyPath.isEmpty())
        QFile::remove(m_copyPath);
}

void CrashRecovery::offerOrphans(QWidget *parent, const Restore &restore) {
    bool restored = false;
    for (const recoveryfile::Copy &copy : recoveryfile::orphans(m_folder)) {
        if (restored)
            break; // the rest are offered at a later start
        const QString text =
            QStringLiteral("Scrollwright ended without saving changes to \"%1\" (%2 lines, "
                           "last copied %3).\n\nRecover the unsaved text?")
                .arg(copy.documentName)
                .arg(copy.lines.size())
                .arg(QLocale().toString(copy.written, QLocale::ShortFormat));
        const int choice = UserPrompts::instance().choose(
            parent, UserPrompts::Icon::Question, QStringLiteral("Recover unsaved text"), text,
            {QStringLiteral("Recover"), QStringLiteral("Discard")});
        if (choice == 0) {
            restore(copy.documentName, copy.lines);
            restored = true;
        }
        // Only Recover or Discard removes the copy and its lock; closing the box (-1) leaves both,
        // so the same copy is offered again at the next start.
        if (choice == 0 || choice == 1) {
            QFile::remove(copy.path);
            QFile::remove(recoveryfile::lockPathFor(copy.path));
        }
    }
}
