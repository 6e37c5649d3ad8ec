#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Rebuilds the preview pages from the source when the preview timer fires and
// something has changed. The timer restarts on every edit, so typing never waits
// for a rebuild: the preview follows 3000 ms after the last change.
class PreviewRebuilder : public QObject {
    Q_OBJECT
public:
    struct Host {
        std::function<QStringList()> sourceLines;
        std::function<void()> rebuildTitle;
        std::function<bool()> editorIsActiveControl;
        std::function<void()> returnFocusToEditor; // only when the main window is visible
        std::function<QString()> imageBasePath;
        // Receivers of the page in order: the main window's browser, then the preview
        // window's chat and community pages (absent until that window exists).
        std::function<void(const QString &)> showInMainBrowser;
        std::function<void(const QString &chat, const QString &community)> showInPreviewWindow;
    };

    static constexpr int kIntervalMs = 3000;

    explicit PreviewRebuilder(Host host, QObject *parent = nullptr);

    // `PreviewRefresh`: its active state is also the switch that lets the editor's
    // change handler run.
    QTimer &timer() { return m_timer; }

    bool isDirty() const { return m_dirty; }
    void setDirty() { m_dirty = true; }
    void clearDirty() { m_dirty = false; }

    // The rebuild; does nothing while the timer is off or nothing changed.
    void PreviewRefreshTimer();

    // The page the rebuild produced last, as the browsers received it.
    const QString &lastPage() const { return m_lastPage; }

signals:
    void rebuilt();

private:
    Host m_host;
    QTimer m_timer;
    bool m_dirty = false;
    QString m_lastPage;
};
