#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorvel {

// The five groups the System Data report breaks hidden disk use into. The
// stored values never change; the titles are their English keys, in words of
// this system (the snapshots and simulators are groups this computer lacks).
enum class SystemDataCategoryID {
    apfsSnapshots,
    simulatorRuntimes,
    deletedUserLeftovers,
    developerCaches,
    systemLogsDiagnostics,
};

template <>
struct EnumTraits<SystemDataCategoryID> {
    static constexpr std::array<EnumCase<SystemDataCategoryID>, 5> cases{{
        {SystemDataCategoryID::apfsSnapshots, "apfs_snapshots",
         QT_TRANSLATE_NOOP("Quorvel", "Local Backup Snapshots")},
        {SystemDataCategoryID::simulatorRuntimes, "simulator_runtimes",
         QT_TRANSLATE_NOOP("Quorvel", "Device Simulator Runtimes")},
        {SystemDataCategoryID::deletedUserLeftovers, "deleted_user_leftovers",
         QT_TRANSLATE_NOOP("Quorvel", "Deleted User Accounts & Leftovers")},
        {SystemDataCategoryID::developerCaches, "developer_caches",
         QT_TRANSLATE_NOOP("Quorvel", "Homebrew & Package Manager Caches")},
        {SystemDataCategoryID::systemLogsDiagnostics, "system_logs_diagnostics",
         QT_TRANSLATE_NOOP("Quorvel", "Diagnostic Reports & Crash Dumps")},
    }};
};

namespace systemdata {
QString title(SystemDataCategoryID id);    // localized
QString subtitle(SystemDataCategoryID id); // localized
QString icon(SystemDataCategoryID id);
QString defaultColorHex(SystemDataCategoryID id); // six hex digits, no "#"
} // namespace systemdata

// One row of the report: a folder or file (or, where a platform has them, a
// snapshot, which has no URL).
struct SystemDataItem {
    QString id; // the path for file-system items
    QString name;
    QString detail;
    std::optional<QUrl> url;
    quint64 sizeBytes = 0;
    SystemDataCategoryID category = SystemDataCategoryID::developerCaches;
    bool isDeletableDirectly = true;
    std::optional<QString> snapshotIdentifier;
    bool isSelected = true;

    bool operator==(const SystemDataItem&) const = default;

    // The name without a URL; else the path with the home folder written as "~".
    QString displayPath(const QString& home) const;

    QJsonObject toJson() const;
    static SystemDataItem fromJson(const QJsonValue& value, const QString& path = {});
};

struct SystemDataCategory {
    SystemDataCategoryID id = SystemDataCategoryID::developerCaches;
    QString title;
    QString detail;
    QString icon;
    QString colorHex;
    quint64 sizeBytes = 0;
    bool isSelected = false;
    QList<SystemDataItem> items;
    // False for a category this machine does not have: size 0, unselected,
    // and a reclaim of it removes nothing.
    bool isAvailable = true;

    SystemDataCategory() = default;
    // Absent texts take the identifier's title, subtitle, icon and colour.
    SystemDataCategory(SystemDataCategoryID id, std::optional<QString> title, std::optional<QString> detail,
                       std::optional<QString> icon, std::optional<QString> colorHex);

    bool operator==(const SystemDataCategory&) const = default;

    // The sizes of the selected items.
    quint64 selectedBytes() const;
};

struct SystemDataScanReport {
    quint64 totalSizeBytes = 0; // the categories' sizes
    QList<SystemDataCategory> categories;
    Date scannedAt;

    SystemDataScanReport() = default;
    SystemDataScanReport(QList<SystemDataCategory> categories, Date scannedAt);

    bool operator==(const SystemDataScanReport&) const = default;

    // selectedBytes() of the selected categories.
    quint64 selectedReclaimableBytes() const;
};

struct SystemDataReclaimResult {
    quint64 totalReclaimedBytes = 0;
    // An entry for each category asked for, also when it freed nothing.
    QMap<SystemDataCategoryID, quint64> reclaimedPerCategory;
    // One readable line per item that stayed, and why.
    QStringList errors;
    Date completedAt;

    bool operator==(const SystemDataReclaimResult&) const = default;
};

} // namespace quorvel
