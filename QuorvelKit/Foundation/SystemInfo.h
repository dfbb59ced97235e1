#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// The fixed facts of this machine, gathered once per process.
struct SystemInfo {
    SystemInfo() = default;
    // An absent rawModel stores `model` in its place.
    SystemInfo(QString model, std::optional<QString> rawModel, std::optional<QString> cpuBrand, int physicalCores,
               int logicalCores, quint64 physicalMemory, std::optional<Date> bootTime, QString osVersion,
               std::optional<QString> hardwareSerial, std::optional<double> displayDiagonalInches);

    QString model;    // for display
    QString rawModel; // the model identifier as the system reports it
    std::optional<QString> cpuBrand;
    int physicalCores = 0;
    int logicalCores = 0;
    quint64 physicalMemory = 0; // bytes
    std::optional<Date> bootTime;
    QString osVersion;
    std::optional<QString> hardwareSerial;
    std::optional<double> displayDiagonalInches; // built-in display

    bool operator==(const SystemInfo&) const = default;

    // Seconds since boot at the moment of the read; absent without a boot time.
    std::optional<double> uptime(Date now = Date::now()) const;
};

} // namespace quorvel
