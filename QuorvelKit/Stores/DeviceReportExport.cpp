/*
 * Writes exports into a folder the caller names: a device report as Markdown and JSON, or the
 * histories as three CSV files. Both methods send their files through deviceReportWrite, which
 * turns a failed write into a DeviceReportExportError, so the first failure ends the export and
 * files already written stay. The paths are returned only when the whole export succeeds. File
 * names are fixed, so a second export to the same folder targets the same files.
 */
#include "QuorvelKit/Stores/DeviceReportExport.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/HistoryCSVExporter.h"

#include <QDir>

namespace quorvel {

namespace {

// Exported files are the user's documents, not private program data.
constexpr QFileDevice::Permissions deviceReportFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

void deviceReportWrite(const QString& path, const QByteArray& bytes)
{
    if (!files::writeAtomically(path, bytes, deviceReportFilePermissions))
        throw DeviceReportExportError(path);
}

} // namespace

// The base class is initialized first and only reads path for the message; m_path may therefore
// move it afterwards.
DeviceReportExportError::DeviceReportExportError(QString path)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file “%@” could not be written."), {path}))
    , m_path(std::move(path))
{
}

// Also the base name of both report files, so changing it changes where a report lands.
const QString DeviceReportExport::reportTitle = QStringLiteral("Quorvel Device Report");
const QString DeviceReportExport::generatedLabelKey = QStringLiteral("Generated");
const QString DeviceReportExport::historyFolderName = QStringLiteral("Quorvel History Export");

QStringList DeviceReportExport::writeReport(const DeviceReport& report, const QString& folder,
                                            const QString& generatedLabel)
{
    const QDir dir(folder);
    const QString markdownPath = dir.filePath(reportTitle + QStringLiteral(".md"));
    const QString jsonPath = dir.filePath(reportTitle + QStringLiteral(".json"));
    deviceReportWrite(markdownPath, report.markdown(generatedLabel).toUtf8());
    deviceReportWrite(jsonPath, report.jsonData());
    return {markdownPath, jsonPath};
}

QStringList DeviceReportExport::writeHistory(const QString& parentFolder,
                                             const QList<BatteryHistoryPoint>& batteryHealth,
                                             const QList<BatteryChargeSessionPoint>& chargeSessions,
                                             const MetricHistory& recentSamples)
{
    const QString folder = QDir(parentFolder).filePath(historyFolderName);
    // mkpath also succeeds when the folder already exists, so repeating an export is no error.
    if (!QDir().mkpath(folder))
        throw DeviceReportExportError(folder);
    const QDir dir(folder);
    const QStringList paths{dir.filePath(QStringLiteral("Battery Health.csv")),
                            dir.filePath(QStringLiteral("Charge Sessions.csv")),
                            dir.filePath(QStringLiteral("Recent Live Samples.csv"))};
    // The indexes follow the order of the list above; each file name must stay paired with its
    // exporter.
    deviceReportWrite(paths.at(0), HistoryCSVExporter::batteryHealthCSV(batteryHealth).toUtf8());
    deviceReportWrite(paths.at(1), HistoryCSVExporter::chargeSessionsCSV(chargeSessions).toUtf8());
    deviceReportWrite(paths.at(2), HistoryCSVExporter::metricsCSV(recentSamples).toUtf8());
    return paths;
}

} // namespace quorvel
