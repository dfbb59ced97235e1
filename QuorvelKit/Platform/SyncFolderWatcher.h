#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace quorvel {

// Tells when the sync folder should be read again: folder events (inotify)
// gathered over a short quiet time, plus a periodic tick for network file
// systems and events the kernel dropped. Main thread.
class SyncFolderWatcher : public QObject {
    Q_OBJECT
public:
    SyncFolderWatcher(int debounceMs, int rescanIntervalMs, QObject* parent = nullptr);

    // Adds folders to watch; folders already watched or missing are skipped.
    void watch(const QStringList& folders);

signals:
    void rescanDue();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_debounce;
    QTimer m_periodic;
};

} // namespace quorvel
