#pragma once

#include "QuorvelKit/Platform/ProcessorTemperatureSource.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace quorvel {

// The processor's temperature below a root folder, from the first of:
//   the hardware monitors (/sys/class/hwmon) of the processor's own sensor
//   drivers: coretemp (the package sensor, else the hottest core), k10temp and
//   zenpower (Tdie, else Tctl, else the hottest), cpu_thermal (ARM boards);
//   the thermal zone x86_pkg_temp, else acpitz.
// Absent when none of them exists or reads. Which files to read is worked out
// again at most once a minute; only the temperatures are read on every call.
class HwmonProcessorTemperature final : public ProcessorTemperatureSource {
public:
    explicit HwmonProcessorTemperature(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    std::optional<double> processorCelsius() override;

    static constexpr qint64 rescanMs = 60'000;

private:
    // The temperature files of the chosen sensor: the hottest of them counts.
    QStringList findSensorFiles() const;

    QString m_root;
    QMutex m_lock;
    QElapsedTimer m_scanned;
    QStringList m_files;
};

} // namespace quorvel
