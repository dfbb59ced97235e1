#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// The user's cellular data plan, kept by the application's data-plan store as
// JSON under the settings key "dataPlanPreferences".
struct DataPlanPreferences {
    static constexpr const char* settingsKey = "dataPlanPreferences";

    double planSizeGB = 0;
    qint64 billingCycleStartDay = 1;
    bool warnAt80Percent = false;
    bool warnAt100Percent = false;
    std::optional<QString> cellularCarrierName;

    DataPlanPreferences() = default;
    // Stores the start day clamped to 1…28 (decoding keeps the stored day as it is;
    // the billing-cycle arithmetic clamps it itself).
    DataPlanPreferences(double planSizeGB, qint64 billingCycleStartDay, bool warnAt80Percent, bool warnAt100Percent,
                        std::optional<QString> cellularCarrierName);

    bool operator==(const DataPlanPreferences&) const = default;

    // Plan size in bytes (GB of 1,073,741,824 bytes), truncated toward zero, saturating.
    qint64 planSizeBytes() const;

    // The carriers offered in the settings' carrier picker, in display order.
    static QStringList commonCarrierNames();

    QJsonObject toJson() const;
    static DataPlanPreferences fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
