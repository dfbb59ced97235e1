#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// Readers of single system values by their sysctl name, each from its Linux home:
//
//   hw.model                   /sys/class/dmi/id/product_name (else /proc/device-tree/model)
//   hw.memsize                 MemTotal of /proc/meminfo, in bytes
//   hw.logicalcpu, hw.ncpu     online processors (/sys/devices/system/cpu/online)
//   hw.physicalcpu             distinct cores among them (topology, else /proc/cpuinfo)
//   hw.pagesize                the page size
//   kern.boottime              "btime" of /proc/stat
//   machdep.cpu.brand_string   "model name" of /proc/cpuinfo
//   kern.osrelease, kern.ostype, kern.hostname, kern.osversion
//                              /proc/sys/kernel/{osrelease, ostype, hostname, version}
//
// Any other name is read as a Linux sysctl ("vm.swappiness" from
// /proc/sys/vm/swappiness). Every reader answers absent when the value cannot
// be read. `root` is "/" on the live machine; tests pass a fixture tree.
// Keeps no state; may be called from any thread.
class SysctlReader {
public:
    SysctlReader() = delete;

    static std::optional<QString> string(const QString& name, const QString& root = QStringLiteral("/"));
    static std::optional<qint32> int32(const QString& name, const QString& root = QStringLiteral("/"));
    static std::optional<quint64> uint64(const QString& name, const QString& root = QStringLiteral("/"));
    static std::optional<Date> timeval(const QString& name, const QString& root = QStringLiteral("/"));

    // Processor numbers in a kernel range list ("0-3,5,7-8").
    static QList<int> parseCpuList(QByteArrayView text);
};

} // namespace quorvel
