#pragma once

#include "QuorvelKit/Platform/NVMeSource.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// The machine's first NVMe controller (/sys/class/nvme, in name order) below
// a root folder: its model, serial and transport, the read and write counters
// of its namespaces' block devices (/sys/block/<controller>n*/stat), the size
// of the root file system and the time since boot (/proc/uptime). The health
// log page is asked of the controller's device node (/dev/<controller>) with
// the admin command ioctl; the kernel usually grants that to administrators
// only, so the log is absent for most users.
class SysfsNVMeDrive final : public NVMeSource {
public:
    // Returns the raw 512-byte log page of a controller's device node, or
    // absent when it cannot be asked.
    using HealthLogReader = std::function<std::optional<QByteArray>(const QString& devicePath)>;

    explicit SysfsNVMeDrive(QString root = QStringLiteral("/"), HealthLogReader healthLog = adminCommandLog);

    NVMeDriveReading read() override;

    // Get Log Page (02h, SMART / health information, all namespaces) through
    // NVME_IOCTL_ADMIN_CMD on a node opened read-only; absent when the node
    // does not open or the kernel or drive refuses.
    static std::optional<QByteArray> adminCommandLog(const QString& devicePath);

private:
    QString m_root;
    HealthLogReader m_healthLog;
};

} // namespace quorvel
