#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace quorvel {

class CloudKeyValueStore;

// Where the cross-device relays leave their newest event for the user's other
// machines: one text entry per machine and kind of event, read back by prefix.
class BatteryMilestoneTransport {
public:
    virtual ~BatteryMilestoneTransport() = default;

    virtual void write(const QString& value, const QString& key) = 0;
    // Every entry whose key begins with the prefix and whose value is text.
    virtual QMap<QString, QString> values(const QString& prefix) const = 0;
};

// Decodes the entries under `prefix` that other machines left (this machine's
// own slot, `ownDeviceID`, is passed over) with `Event::fromJson` and hands each
// event to `visit`; entries that are not such an event are skipped.
template <typename Event, typename Visit>
void forEachOtherMachineEvent(const BatteryMilestoneTransport& transport, const QString& prefix,
                              const QString& ownDeviceID, Visit&& visit)
{
    const QMap<QString, QString> entries = transport.values(prefix);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key().mid(prefix.size()) == ownDeviceID)
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(it.value().toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            continue;
        try {
            visit(Event::fromJson(document.object()));
        } catch (const Error&) {
            // Not such an event: skipped.
        }
    }
}

// The transport over the shared key-value store. Writes are not flushed at
// once: the store stores them in the background.
class UbiquitousMilestoneTransport final : public BatteryMilestoneTransport {
public:
    explicit UbiquitousMilestoneTransport(CloudKeyValueStore& store);

    void write(const QString& value, const QString& key) override;
    QMap<QString, QString> values(const QString& prefix) const override;

private:
    CloudKeyValueStore& m_store;
};

// The transport of one program's memory, for tests and a program without a store.
class InMemoryMilestoneTransport final : public BatteryMilestoneTransport {
public:
    QMap<QString, QString> storage;

    void write(const QString& value, const QString& key) override { storage.insert(key, value); }
    QMap<QString, QString> values(const QString& prefix) const override;
};

} // namespace quorvel
