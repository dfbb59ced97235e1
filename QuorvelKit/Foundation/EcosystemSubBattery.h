#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// One of several batteries of a device (an earbud, a charging case). Every
// member is required in JSON. `name` may come from another device: it is
// plain text and is shown as such.
struct EcosystemSubBattery {
    QString id;
    QString name;
    qint64 percentage = 0;
    QString iconName;

    bool operator==(const EcosystemSubBattery&) const = default;

    QJsonObject toJson() const;
    static EcosystemSubBattery fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
