#pragma once

#include "QuorvelKit/Foundation/ProcessSafetyLevel.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// One listening socket of a process, with recognition of developer services.
struct ListeningPortInfo {
    qint32 pid = 0;
    QString processName;
    std::optional<QString> ownerAppName;
    std::optional<QString> bundleIdentifier;
    QString protocolName;
    quint16 port = 0;
    QString localAddress;
    ProcessSafetyLevel safetyLevel = ProcessSafetyLevel::safe;
    std::optional<QString> workingDirectory;
    // Kernel start time of the listening process (clock ticks since boot); the
    // terminate action signals the pid only while it still has this start time.
    std::optional<quint64> startTime;

    bool operator==(const ListeningPortInfo&) const = default;

    // "pid-port-localAddress-protocol".
    QString id() const;
    bool isSystemCritical() const { return safetyLevel == ProcessSafetyLevel::systemCritical; }
    QString localhostURLString() const { return QStringLiteral("http://localhost:%1").arg(port); }
    // Last component of the working directory, unless that directory is the
    // root, the home folder or another shared top-level folder.
    std::optional<QString> projectName() const { return projectName(homeFolderPath()); }
    std::optional<QString> projectName(const QString& homeFolder) const;
    std::optional<QString> devServiceLabel() const { return classifyDevService(port, processName); }
    bool isDeveloperService() const { return devServiceLabel().has_value() || projectName().has_value(); }

    // Label of a known development server or database by port, then by name.
    static std::optional<QString> classifyDevService(quint16 port, const QString& processName);

private:
    static QString homeFolderPath();
};

size_t qHash(const ListeningPortInfo& info, size_t seed = 0) noexcept;

} // namespace quorvel
