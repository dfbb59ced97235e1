/*
 * Keeps one SyncState current by polling the account and both stores each time one of them signals
 * a change. Every signal leads to the same update(), which gathers all facts afresh instead of
 * patching the old state, so the order in which signals arrive does not matter. Listeners hear of
 * a result only if it differs from the stored one.
 */
#include "QuorvelKit/Sync/SyncStatus.h"

#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/CloudRecordStore.h"

#include <QLoggingCategory>

namespace quorvel {

Q_LOGGING_CATEGORY(lcSyncStatus, "quorvel.sync.status")

SyncStatus::SyncStatus(CloudAccount& account, CloudKeyValueStore& keyValues, CloudRecordStore& records,
                       QObject* parent)
    : QObject(parent), m_account(account), m_keyValues(keyValues), m_records(records)
{
    connect(&m_account, &CloudAccount::keyChanged, this, &SyncStatus::update);
    connect(&m_keyValues, &CloudKeyValueStore::folderTroubleChanged, this, &SyncStatus::update);
    connect(&m_records, &CloudRecordStore::folderTroubleChanged, this, &SyncStatus::update);
    // A default SyncState says working, so without this line a first look that finds sync working
    // would compare equal and go unlogged.
    m_state.level = SyncState::Level::off; // until the first look says otherwise
    update();
}

void SyncStatus::update()
{
    SyncState::Facts facts;
    facts.hasAccountKey = m_account.hasKey();
    facts.accountProblem = m_account.unavailableReason();
    facts.keyValuesSignedIn = m_keyValues.isSignedIn();
    facts.keyValuesProblem = m_keyValues.unavailableReason();
    facts.keyValueTrouble = m_keyValues.folderTrouble();
    facts.recordTrouble = m_records.folderTrouble();
    const SyncState state = SyncState::of(facts);
    // The comparison covers the reason too, so staying off for a different reason is still
    // announced.
    if (state == m_state)
        return;
    m_state = state;
    qCInfo(lcSyncStatus).noquote() << "sync:" << (m_state.level == SyncState::Level::working
                                                      ? QStringLiteral("working")
                                                      : m_state.level == SyncState::Level::partial ? QStringLiteral("partly working")
                                                                                                    : QStringLiteral("off"))
                                   << m_state.reason;
    // Emitted after m_state is stored, so a slot that calls state() reads the new value.
    emit changed();
}

} // namespace quorvel
