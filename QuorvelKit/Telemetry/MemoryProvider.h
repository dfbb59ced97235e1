#pragma once

#include "QuorvelKit/Foundation/MemorySample.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace quorvel {

// Physical memory, pressure and swap from /proc/meminfo, /proc/pressure/memory
// and the zram devices. Keeps no state; may be called from any thread.
class MemoryProvider {
public:
    // Stall shares of the last 10 seconds, in percent.
    struct PressureStall {
        double someAvg10 = 0.0; // some task waited for memory
        double fullAvg10 = 0.0; // every runnable task waited at once
    };

    explicit MemoryProvider(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    // Absent only when /proc/meminfo cannot be read.
    std::optional<MemorySample> read() const;

    // /proc/meminfo as bytes per key ("MemTotal" -> 25274454016).
    static QHash<QByteArray, quint64> parseMemInfo(QByteArrayView text);
    static std::optional<PressureStall> parsePressure(QByteArrayView text);
    // Maps the kernel's counters onto the sample's memory classes (see the .cpp).
    static MemorySample sampleFrom(const QHash<QByteArray, quint64>& memInfo,
                                   const std::optional<PressureStall>& pressure, quint64 zramBytes);
    static MemoryPressure pressureLevel(const std::optional<PressureStall>& pressure, quint64 total, quint64 available);

private:
    QString m_root;
};

} // namespace quorvel
