/*
 * Two carriers for the relays' newest events, one over the shared key-value store and one over a
 * map in memory. Both answer a prefix query with the full keys, because forEachOtherMachineEvent
 * cuts the prefix off itself to recognise this machine's own slot.
 */
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"

#include "QuorvelKit/Platform/CloudKeyValueStore.h"

namespace quorvel {

UbiquitousMilestoneTransport::UbiquitousMilestoneTransport(CloudKeyValueStore& store)
    : m_store(store)
{
}

void UbiquitousMilestoneTransport::write(const QString& value, const QString& key)
{
    m_store.set(key, value);
}

QMap<QString, QString> UbiquitousMilestoneTransport::values(const QString& prefix) const
{
    QMap<QString, QString> out;
    const QVariantMap all = m_store.dictionaryRepresentation();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // Values in the store are variants: one that is not text is left out rather than
        // converted, so readers only get strings to decode.
        if (it.key().startsWith(prefix) && it.value().typeId() == QMetaType::QString)
            out.insert(it.key(), it.value().toString());
    }
    return out;
}

QMap<QString, QString> InMemoryMilestoneTransport::values(const QString& prefix) const
{
    QMap<QString, QString> out;
    for (auto it = storage.cbegin(); it != storage.cend(); ++it) {
        if (it.key().startsWith(prefix))
            out.insert(it.key(), it.value());
    }
    return out;
}

} // namespace quorvel
