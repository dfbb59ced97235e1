/*
 * Plays several devices that share one key-value store, with the test deciding when writes travel
 * between them. set() passes a value through the codec, applies it to the device's own map and
 * queues it in the Cloud; deliver() later applies it to the other signed-in devices and emits
 * externalChange. Each store enters itself in its Cloud and leaves it on destruction, so a shared
 * Cloud must outlive its stores.
 */
#include "tests/support/FakeCloudKeyValueStore.h"

#include "QuorvelKit/Platform/CloudValueCodec.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"

#include <QHash>

namespace quorvel {

// `m_ownCloud` is declared before `m_cloud`, so it already exists when its pointer is taken.
FakeCloudKeyValueStore::FakeCloudKeyValueStore(QObject* parent)
    : CloudKeyValueStore(parent)
    , m_ownCloud(std::make_unique<Cloud>())
    , m_cloud(m_ownCloud.get())
{
    m_cloud->m_devices.append(this);
}

FakeCloudKeyValueStore::FakeCloudKeyValueStore(Cloud& cloud, QObject* parent)
    : CloudKeyValueStore(parent)
    , m_cloud(&cloud)
{
    m_cloud->m_devices.append(this);
}

FakeCloudKeyValueStore::~FakeCloudKeyValueStore()
{
    // Runs before `m_ownCloud` is destroyed, so the pointer still holds. Queued writes may keep
    // this address as their sender, but it is only compared, not followed.
    m_cloud->m_devices.removeAll(this);
}

QVariant FakeCloudKeyValueStore::object(const QString& key) const
{
    return m_values.value(key);
}

QVariantMap FakeCloudKeyValueStore::dictionaryRepresentation() const
{
    return m_values;
}

// Returns whether the stored state changed; an invalid value removes the key.
bool FakeCloudKeyValueStore::store(const QString& key, const QVariant& value)
{
    if (!value.isValid())
        return m_values.remove(key) > 0;
    const QVariant before = m_values.value(key);
    m_values.insert(key, value);
    // QVariant can find values of different numeric types equal, such as int 1 and double 1.0, so
    // a change of type alone is checked separately.
    return before != value || before.metaType() != value.metaType();
}

bool FakeCloudKeyValueStore::set(const QString& key, const QVariant& value)
{
    if (!m_signedIn || key.isEmpty())
        return false;
    QVariant normalized;
    if (value.isValid()) {
        auto cbor = CloudValueCodec::toCbor(value);
        if (!cbor || cbor->toCbor().size() > FolderCloudKeyValueStore::maxValueBytes)
            return false;
        normalized = *CloudValueCodec::fromCbor(*cbor);
    }
    ++m_setCount;
    // The result is ignored: rewriting the same value, or removing an absent key, still counts and
    // is queued.
    store(key, normalized);
    m_cloud->m_pending.append({this, key, normalized});
    return true;
}

bool FakeCloudKeyValueStore::remove(const QString& key)
{
    return set(key, QVariant());
}

bool FakeCloudKeyValueStore::synchronize()
{
    ++m_synchronizeCount;
    return m_signedIn;
}

QString FakeCloudKeyValueStore::unavailableReason() const
{
    return m_signedIn ? QString() : QStringLiteral("signed out");
}

void FakeCloudKeyValueStore::receiveExternalChange(const QString& key, const QVariant& value)
{
    if (store(key, value))
        emit externalChange(ChangeReason::serverChange, {key});
}

bool FakeCloudKeyValueStore::Cloud::deliverNext()
{
    if (m_pending.isEmpty())
        return false;
    deliver({m_pending.takeFirst()});
    return true;
}

void FakeCloudKeyValueStore::Cloud::deliverAll()
{
    // The queue is emptied before any signal goes out, so a write made by a handler waits for the
    // next delivery.
    const QList<Change> changes = std::exchange(m_pending, {});
    deliver(changes);
}

void FakeCloudKeyValueStore::Cloud::deliver(const QList<Change>& changes)
{
    // All values are stored before the first signal, so a handler sees the whole batch applied.
    QHash<FakeCloudKeyValueStore*, QStringList> changedKeys;
    for (const Change& change : changes) {
        for (FakeCloudKeyValueStore* device : std::as_const(m_devices)) {
            if (device == change.from || !device->m_signedIn)
                continue;
            // A key is listed once per device: changes to a, b and a again are announced as a, b.
            if (device->store(change.key, change.value) && !changedKeys[device].contains(change.key))
                changedKeys[device].append(change.key);
        }
    }
    // Devices may be destroyed by a handler; only those still in the cloud hear of it.
    for (auto it = changedKeys.cbegin(); it != changedKeys.cend(); ++it) {
        if (m_devices.contains(it.key()) && !it.value().isEmpty())
            emit it.key()->externalChange(ChangeReason::serverChange, it.value());
    }
}

} // namespace quorvel
