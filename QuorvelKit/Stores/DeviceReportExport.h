#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Stores/MetricHistory.h"
#include "QuorvelKit/Telemetry/DeviceReport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// A report or history file could not be written; names the file.
class DeviceReportExportError : public Error {
public:
    explicit DeviceReportExportError(QString path);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Saves what the devices screen exports into a folder the user chose. Every
// file is written atomically and readable like any document the user saves.
class DeviceReportExport {
public:
    DeviceReportExport() = delete;

    static const QString reportTitle;          // "Quorvel Device Report"
    static const QString generatedLabelKey;    // "Generated" (localized when shown)
    static const QString historyFolderName;    // "Quorvel History Export"

    // "Quorvel Device Report.md" and "Quorvel Device Report.json" in `folder`.
    // Gives the paths written; throws DeviceReportExportError.
    static QStringList writeReport(const DeviceReport& report, const QString& folder,
                                   const QString& generatedLabel);

    // "Battery Health.csv", "Charge Sessions.csv" and "Recent Live Samples.csv"
    // in the folder "Quorvel History Export" inside `parentFolder` (made when
    // missing). Gives the paths written; throws DeviceReportExportError.
    static QStringList writeHistory(const QString& parentFolder, const QList<BatteryHistoryPoint>& batteryHealth,
                                    const QList<BatteryChargeSessionPoint>& chargeSessions,
                                    const MetricHistory& recentSamples);
};

} // namespace quorvel
