/*
 * Merges folder events and a periodic tick into one signal. The tick runs from construction on,
 * while events come only from folders given to watch().
 */
#include "QuorvelKit/Platform/SyncFolderWatcher.h"

#include <QFileInfo>

namespace quorvel {

SyncFolderWatcher::SyncFolderWatcher(int debounceMs, int rescanIntervalMs, QObject* parent)
    : QObject(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &SyncFolderWatcher::rescanDue);
    // Each event starts the quiet time over: with 500 ms, events at 0, 200 and 400 ms give one
    // signal at 900 ms.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_debounce.start(); });
    m_periodic.setInterval(rescanIntervalMs);
    connect(&m_periodic, &QTimer::timeout, this, &SyncFolderWatcher::rescanDue);
    m_periodic.start();
}

void SyncFolderWatcher::watch(const QStringList& folders)
{
    const QStringList watched = m_watcher.directories();
    for (const QString& folder : folders) {
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
}

} // namespace quorvel
