#pragma once

#include "QuorvelKit/Platform/CloudKeyValueStore.h"

#include <QList>
#include <QVariantMap>

#include <memory>

namespace quorvel {

// The shared key-value store in memory, for tests of the subsystems that use it.
//
// Several stores ("devices") share one Cloud. A write is seen at once by the
// device that made it, and by the others only when the test delivers it, in the
// order and at the moment the test chooses. Values pass through the same codec
// and size cap as the real store, so they read back in the same form.
class FakeCloudKeyValueStore : public CloudKeyValueStore {
    Q_OBJECT
public:
    class Cloud {
    public:
        Cloud() = default;
        Cloud(const Cloud&) = delete;
        Cloud& operator=(const Cloud&) = delete;

        // Hands the oldest pending write to every other device; false when none was pending.
        bool deliverNext();
        // Hands every pending write over, in order; each device hears of its
        // changed keys in one notification.
        void deliverAll();
        int pendingCount() const { return static_cast<int>(m_pending.size()); }

    private:
        friend class FakeCloudKeyValueStore;
        struct Change {
            const FakeCloudKeyValueStore* from;
            QString key;
            QVariant value; // invalid: removed
        };
        void deliver(const QList<Change>& changes);

        QList<FakeCloudKeyValueStore*> m_devices;
        QList<Change> m_pending;
    };

    // A device alone in a cloud of its own.
    explicit FakeCloudKeyValueStore(QObject* parent = nullptr);
    explicit FakeCloudKeyValueStore(Cloud& cloud, QObject* parent = nullptr);
    ~FakeCloudKeyValueStore() override;

    QVariant object(const QString& key) const override;
    QVariantMap dictionaryRepresentation() const override;
    bool set(const QString& key, const QVariant& value) override;
    bool remove(const QString& key) override;
    bool synchronize() override;
    bool isSignedIn() const override { return m_signedIn; }
    QString unavailableReason() const override;
    std::optional<SyncFolderTrouble> folderTrouble() const override { return m_trouble; }

    Cloud& cloud() { return *m_cloud; }
    // As if another device's write of the key had just arrived.
    void receiveExternalChange(const QString& key, const QVariant& value);
    void setSignedIn(bool signedIn) { m_signedIn = signedIn; }
    // As if the store had met `trouble` in the folder (none: nothing); says so.
    void setFolderTrouble(std::optional<SyncFolderTrouble> trouble)
    {
        m_trouble = std::move(trouble);
        emit folderTroubleChanged();
    }
    int synchronizeCount() const { return m_synchronizeCount; }
    int setCount() const { return m_setCount; }

private:
    bool store(const QString& key, const QVariant& value);

    std::unique_ptr<Cloud> m_ownCloud;
    Cloud* m_cloud;
    QVariantMap m_values;
    bool m_signedIn = true;
    std::optional<SyncFolderTrouble> m_trouble;
    int m_synchronizeCount = 0;
    int m_setCount = 0;
};

} // namespace quorvel
