#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// An application keep-awake can watch or wait for: its desktop-file id (or a
// "custom." id made from its name) and its display name. Both are outside
// text: show them as plain text.
struct KeepAwakeAppTarget {
    QString bundleIdentifier;
    QString name;

    bool operator==(const KeepAwakeAppTarget&) const = default;

    const QString& id() const { return bundleIdentifier; }

    // {"bundleIdentifier", "name"}, both required.
    QJsonObject toJson() const;
    static KeepAwakeAppTarget fromJson(const QJsonValue& value, const QString& path = {});
};

inline size_t qHash(const KeepAwakeAppTarget& target, size_t seed = 0) noexcept
{
    return qHashMulti(seed, target.bundleIdentifier, target.name);
}

} // namespace quorvel
