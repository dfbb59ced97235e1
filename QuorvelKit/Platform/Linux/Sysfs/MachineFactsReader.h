#pragma once

#include "QuorvelKit/Platform/MachineFacts.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The machine's fixed facts, each from its Linux home below a root folder
// ("/" on the live machine, a fixture tree in tests):
//
//   modelIdentifier     /sys/class/dmi/id/product_name (else /proc/device-tree/model)
//   vendor, productName, productVersion, serial
//                       /sys/class/dmi/id/{sys_vendor, product_name, product_version, product_serial}
//   processorBrand      "model name" of /proc/cpuinfo
//   logicalCores        online processors (/sys/devices/system/cpu/online, else /proc/stat)
//   physicalCores       distinct cores among them (topology, else /proc/cpuinfo)
//   memoryBytes         MemTotal of /proc/meminfo
//   bootTime            "btime" of /proc/stat
//   kernelRelease       /proc/sys/kernel/osrelease (on the live machine, else uname)
//
// Keeps no state; may be called from any thread.
class MachineFactsReader {
public:
    MachineFactsReader() = delete;

    static MachineFacts read(const QString& root = QStringLiteral("/"));
    static std::optional<QString> modelIdentifier(const QString& root = QStringLiteral("/"));

    // Processor numbers in a kernel range list ("0-3,5,7-8").
    static QList<int> parseCpuList(QByteArrayView text);
};

} // namespace quorvel
