#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace quorvel {

// One display of a computer as its summary and acknowledgements carry it.
// `id` is the number a brightness command names; `brightness` is a fraction
// of full (0...1). The name comes from another device: plain text.
struct RemoteDisplayInfo {
    quint32 id = 0;
    QString name;
    bool isBuiltIn = false;
    double brightness = 0;
    bool supportsHardwareDDC = false;

    bool operator==(const RemoteDisplayInfo&) const = default;

    QJsonObject toJson() const;
    static RemoteDisplayInfo fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
