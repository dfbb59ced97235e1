#pragma once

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
