/*
 * Polls on a repeating 3000 ms timer and, when the dirty flag is set, rewrites the host's source
 * lines into one page and hands it to the host's receivers. Each host callback is optional and
 * skipped when empty.
 */
#include "previewrebuilder.h"

#include "dialectrewrite.h"

PreviewRebuilder::PreviewRebuilder(Host host, QObject *parent)
    : QObject(parent), m_host(std::move(host)) {
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &PreviewRebuilder::PreviewRefreshTimer);
    m_timer.start();
}

void PreviewRebuilder::PreviewRefreshTimer() {
    if (!m_timer.isActive() || !m_dirty)
        return;
    // Read before any receiver runs; focus goes back only after all of them have run.
    const bool returnFocus = m_host.editorIsActiveControl && m_host.editorIsActiveControl();
    // Cleared before the rebuild, so a setDirty made by a receiver is kept for the next tick.
    m_dirty = false;
    const QString base = m_host.imageBasePath();
    if (m_host.rebuildTitle)
        m_host.rebuildTitle();

    m_lastPage = dialect::rewriteDocument(m_host.sourceLines(), base);
    if (m_host.showInMainBrowser)
        m_host.showInMainBrowser(m_lastPage);
    if (m_host.showInPreviewWindow)
        m_host.showInPreviewWindow(m_lastPage, QStringLiteral("<br>") + m_lastPage);

    if (returnFocus && m_host.returnFocusToEditor)
        m_host.returnFocusToEditor();
    emit rebuilt();
}
