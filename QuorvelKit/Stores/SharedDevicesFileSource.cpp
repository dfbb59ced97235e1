#include "QuorvelKit/Stores/SharedDevicesFileSource.h"

#include "QuorvelKit/Stores/AppGroupContainer.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {

SharedDevicesFileSource::SharedDevicesFileSource(const AppGroupContainer& container, QObject* parent)
    : SharedDevicesFileSource(container.folder(), [&container] { return SharedDevicesSnapshot::read(container); },
                              parent)
{
}

SharedDevicesFileSource::SharedDevicesFileSource(const QString& folder, Reader read, QObject* parent)
    : DeviceListSource(parent),
      m_folder(folder),
      m_file(QDir(folder).filePath(QLatin1String(SharedDevicesSnapshot::fileName))),
      m_read(std::move(read))
{
    // The file is replaced by a rename, which the folder's watch sees; the
    // file's own watch catches writes in place. Both are renewed on each
    // change because a replaced file drops out of the watch.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { reload(); });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { reload(); });
    m_payload = m_read();
    watch();
}

void SharedDevicesFileSource::reload()
{
    watch();
    std::optional<SharedDevicesSnapshot::Payload> payload = m_read();
    if (payload == m_payload)
        return;
    m_payload = std::move(payload);
    emit devicesChanged();
}

void SharedDevicesFileSource::watch()
{
    // Until the application first makes the container, its parent is watched
    // for the folder to appear.
    const QString parent = QFileInfo(m_folder).absolutePath();
    if (QFileInfo(m_folder).isDir()) {
        if (!m_watcher.directories().contains(m_folder))
            m_watcher.addPath(m_folder);
        if (m_watcher.directories().contains(parent))
            m_watcher.removePath(parent);
    } else if (!m_watcher.directories().contains(parent) && QFileInfo(parent).isDir()) {
        m_watcher.addPath(parent);
    }
    if (!m_watcher.files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
}

} // namespace quorvel
