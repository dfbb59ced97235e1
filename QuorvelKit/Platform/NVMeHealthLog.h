#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The drive's own SMART / health information log page (log identifier 02h of
// the NVMe command set), as the controller returns it: 512 bytes, little
// endian. Counters wider than 64 bits saturate at the largest 64-bit value.
struct NVMeHealthLog {
    static constexpr qsizetype pageBytes = 512;
    // One data unit is a thousand 512-byte blocks.
    static constexpr quint64 bytesPerDataUnit = 512'000;

    // Critical warning bits.
    static constexpr quint8 spareBelowThreshold = 0x01;
    static constexpr quint8 temperatureOutOfRange = 0x02;
    static constexpr quint8 reliabilityDegraded = 0x04;
    static constexpr quint8 readOnly = 0x08;
    static constexpr quint8 volatileBackupFailed = 0x10;
    static constexpr quint8 persistentMemoryReadOnly = 0x20;

    quint8 criticalWarning = 0;
    quint16 compositeTemperatureKelvin = 0; // 0: not reported
    quint8 availableSparePercent = 0;
    quint8 availableSpareThresholdPercent = 0;
    quint8 percentageUsed = 0; // the drive's own wear estimate; may exceed 100
    quint64 dataUnitsRead = 0;
    quint64 dataUnitsWritten = 0;
    quint64 hostReadCommands = 0;
    quint64 hostWriteCommands = 0;
    quint64 powerCycles = 0;
    quint64 powerOnHours = 0;
    quint64 unsafeShutdowns = 0;
    quint64 mediaErrors = 0;
    quint64 errorLogEntries = 0;

    bool operator==(const NVMeHealthLog&) const = default;

    quint64 bytesWritten() const;
    quint64 bytesRead() const;
    // Absent when the drive reports no temperature.
    std::optional<double> temperatureCelsius() const;

    // Absent when the page is shorter than 512 bytes.
    static std::optional<NVMeHealthLog> parse(QByteArrayView page);
};

} // namespace quorvel
