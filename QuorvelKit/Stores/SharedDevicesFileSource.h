#pragma once

#include "QuorvelKit/Platform/DeviceListSource.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"

#include <QFileSystemWatcher>

#include <functional>

namespace quorvel {

class AppGroupContainer;

// The devices file alone as a device list source: no merged list and no
// accessory cache, only the file's payload. The file is read once at start and
// again whenever it (or the container folder, which sees the atomic replace)
// changes, so readers between two changes get the copy in memory.
class SharedDevicesFileSource final : public DeviceListSource {
public:
    using Reader = std::function<std::optional<SharedDevicesSnapshot::Payload>()>;

    // Watches the container's folder and reads the file through the container.
    explicit SharedDevicesFileSource(const AppGroupContainer& container, QObject* parent = nullptr);
    // Tests pass the folder to watch and their own reader.
    SharedDevicesFileSource(const QString& folder, Reader read, QObject* parent = nullptr);

    QList<EcosystemDeviceItem> allEcosystemDevices() const override { return {}; }
    bool hasCachedBluetoothDevices() const override { return false; }
    std::optional<SharedDevicesSnapshot::Payload> sharedDevicesSnapshot() const override { return m_payload; }

    // Reads the file now; signals when the payload differs from the one held.
    void reload();

private:
    void watch();

    QString m_folder;
    QString m_file;
    Reader m_read;
    QFileSystemWatcher m_watcher;
    std::optional<SharedDevicesSnapshot::Payload> m_payload;
};

} // namespace quorvel
