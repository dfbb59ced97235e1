#pragma once

#include "QuorvelKit/Sync/SyncState.h"

#include <QObject>

namespace quorvel {

class CloudAccount;
class CloudKeyValueStore;
class CloudRecordStore;

// Whether sync works on this computer, kept up to date from the account key
// and from what the two stores over the sync folder met at their last look or
// write (each store looks at every rescan: folder events, and every 20 s).
// Made once by the program's root at start-up and kept for the program's
// life; the screens show state() and follow changed(). A change is logged
// (category "quorvel.sync.status"). Main thread.
class SyncStatus : public QObject {
    Q_OBJECT
public:
    SyncStatus(CloudAccount& account, CloudKeyValueStore& keyValues, CloudRecordStore& records,
               QObject* parent = nullptr);

    const SyncState& state() const { return m_state; }

signals:
    // state() reads differently.
    void changed();

private:
    void update();

    CloudAccount& m_account;
    CloudKeyValueStore& m_keyValues;
    CloudRecordStore& m_records;
    SyncState m_state;
};

} // namespace quorvel
