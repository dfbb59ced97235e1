#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// One Mac of the user's set that other programs of the group may send commands
// to ("shared_mac_targets.json"). Identified by its id.
struct SharedComputerTarget {
    QString id;
    QString name;
    bool isKeepAwakeActive = false;
    Date lastUpdated;

    bool operator==(const SharedComputerTarget&) const = default;

    QJsonObject toJson() const;
    static SharedComputerTarget fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
