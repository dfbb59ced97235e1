#pragma once

#include "QuorvelKit/Platform/MemorySource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace quorvel {

// Memory from /proc/meminfo, /proc/pressure/memory and the zram devices below
// a root folder ("/" on the live machine, a fixture tree in tests):
//
//   total, free      MemTotal, MemFree
//   available        MemAvailable; kernels before 3.14 have none, and
//                    MemFree + Buffers + Cached stands in
//   pinned           Unevictable + SUnreclaim + KernelStack + PageTables + SecPageTables
//   compressed       Zswap (the zswap pool) plus the memory zram devices use
//   anonymous        AnonPages
//   swap             SwapTotal, SwapFree
//   stall            the "some" and "full" avg10 figures of the pressure file
class ProcMemorySource final : public MemorySource {
public:
    explicit ProcMemorySource(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    // Absent when /proc/meminfo cannot be read or lists nothing.
    std::optional<MemoryReading> read() override;

    // /proc/meminfo as bytes per key ("MemTotal" -> 25274454016).
    static QHash<QByteArray, quint64> parseMemInfo(QByteArrayView text);
    static std::optional<MemoryStall> parsePressure(QByteArrayView text);

private:
    QString m_root;
};

} // namespace quorvel
