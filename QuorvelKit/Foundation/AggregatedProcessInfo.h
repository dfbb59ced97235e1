#pragma once

#include "QuorvelKit/Foundation/ProcessSafetyLevel.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// One application with its helper processes folded in; identified by `id`
// (the main process's pid). The handle the freeze, resume and terminate actions
// work on.
struct AggregatedProcessInfo {
    AggregatedProcessInfo() = default;
    // Stores every field unchanged except: subProcessCount below 1 becomes 1 and
    // totalCpuPercentage is clamped into 0...100 (not-a-number becomes 0).
    AggregatedProcessInfo(qint32 id, QString name, std::optional<QString> ownerAppName,
                          std::optional<QString> bundleIdentifier, std::optional<QString> executablePath,
                          qint32 mainPid, QList<qint32> childPids, qint64 subProcessCount, double totalCpuPercentage,
                          quint64 totalResidentMemoryBytes, bool isFrozen, bool isUnresponsive,
                          ProcessSafetyLevel safetyLevel, std::optional<quint64> startTime);

    qint32 id = 0;
    QString name;
    std::optional<QString> ownerAppName;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> executablePath;
    qint32 mainPid = 0;
    QList<qint32> childPids; // in the order they were met
    qint64 subProcessCount = 1; // main process included
    double totalCpuPercentage = 0.0;
    quint64 totalResidentMemoryBytes = 0;
    bool isFrozen = false;
    bool isUnresponsive = false;
    ProcessSafetyLevel safetyLevel = ProcessSafetyLevel::safe;
    // Kernel start time of the main process (clock ticks since boot). Actions
    // signal mainPid only while it still has this start time, so a reused pid is
    // never hit; absent when unknown.
    std::optional<quint64> startTime;

    bool operator==(const AggregatedProcessInfo&) const = default;

    bool isMultiProcess() const { return subProcessCount > 1; }
    // mainPid followed by the children, in order.
    QList<qint32> allPids() const;
    // "Xcode ('SourceKitService')" when a distinct owner is known and the name
    // does not already mention it; otherwise "'name'".
    QString attributedDisplayName() const;
    // Symbol shown when no application icon can be found.
    QString fallbackSymbolName() const;
    // A copy with isFrozen replaced, built through the clamping constructor.
    AggregatedProcessInfo withFrozenState(bool frozen) const;
};

} // namespace quorvel
