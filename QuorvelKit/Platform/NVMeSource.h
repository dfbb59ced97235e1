#pragma once

#include "QuorvelKit/Platform/NVMeHealthLog.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One NVMe drive of the machine at one read: who it is, what its block
// devices counted since start-up, and its health log when it could be read.
struct NVMeDriveReading {
    std::optional<QString> controller; // "nvme0"; absent: the machine has no NVMe drive
    std::optional<QString> model;
    std::optional<QString> serial;
    std::optional<QString> transport; // the kernel's word: "pcie", "tcp", "rdma", "fc", "loop"
    // Summed over the drive's namespaces since start-up.
    quint64 bytesRead = 0;
    quint64 bytesWritten = 0;
    quint64 readOperations = 0;
    quint64 writeOperations = 0;
    std::optional<quint64> rootFileSystemBytes;
    std::optional<double> uptimeSeconds;
    // Absent unless the drive answered the log request (which usually needs
    // administrator rights).
    std::optional<NVMeHealthLog> healthLog;

    bool operator==(const NVMeDriveReading&) const = default;
};

// Reads the machine's internal NVMe drive. May block briefly on the device;
// called from the NVMe engine's executor.
class NVMeSource {
public:
    virtual ~NVMeSource() = default;
    virtual NVMeDriveReading read() = 0;
};

} // namespace quorvel
