#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// One battery shown by the multi-device battery widget: a device, or one
// component of a device with several batteries. Identified by id. Names come
// from other devices and are plain text.
struct SharedDeviceBattery {
    QString id;
    QString name;
    QString iconName;
    qint64 percentage = 0;
    bool isCharging = false; // for a component: the state of the device it belongs to
    bool isLocal = false;    // true only for this machine's own entry

    bool operator==(const SharedDeviceBattery&) const = default;

    QJsonObject toJson() const;
    static SharedDeviceBattery fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
