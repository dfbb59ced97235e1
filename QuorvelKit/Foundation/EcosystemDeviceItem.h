#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemDeviceCategory.h"
#include "QuorvelKit/Foundation/EcosystemSubBattery.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One device of the user's set (this machine, other computers and phones,
// earphones, accessories) with its battery state, as the devices screens, the
// widget snapshot and the charge-limit checks see it.
//
// The texts (name, model, connection type, details) often come from another
// device or an accessory. They are plain text: whoever shows them does so as
// plain text (Qt::PlainText), never as rich text or markup.
struct EcosystemDeviceItem {
    QString id;
    QString name;
    QString model;
    EcosystemDeviceCategory category = EcosystemDeviceCategory::computerAndMobile;
    QString iconName;
    qint64 batteryPercentage = 0;
    bool isCharging = false;
    QString connectionType;
    QString details;
    std::optional<QList<EcosystemSubBattery>> subBatteries;
    std::optional<Date> lastUpdated;

    bool operator==(const EcosystemDeviceItem&) const = default;

    // Shared with other devices and the widget. "subBatteries" and
    // "lastUpdated" are written only when present and may be missing; every
    // other member is required.
    QJsonObject toJson() const;
    static EcosystemDeviceItem fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
