#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Stores/ChargeSessionMachine.h"
#include "QuorvelKit/Stores/DeletionTombstones.h"
#include "QuorvelKit/Stores/PendingChargeSession.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

namespace quorvel {

class CloudKeyValueStore;
class NotificationCenter;
class Settings;
struct ThisMachine;

// The finished charge sessions of all the user's computers and the session in
// progress on this one. Lives on the main thread.
//
// Kept in the settings ("battery_charge_session_pending_v1",
// "battery_charge_sessions_history_v1", at most 250 sessions) and shared over
// the cloud key-value store: one aggregate entry with the whole merged list and
// one entry per computer with its own sessions (at most 150). Every computer
// merges all of them by session id, again whenever the cloud reports another
// writer's change and whenever the application becomes active.
//
// Deleted sessions stay deleted: a deletion (or clearing all) records a
// tombstone, kept in the settings and in this computer's tombstone entry in the
// cloud, and every merge drops the sessions of every computer's tombstones.
// Tombstones older than 90 days are pruned.
class BatteryChargeSessionStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* pendingKey = "battery_charge_session_pending_v1";
    static constexpr const char* historyKey = "battery_charge_sessions_history_v1";
    static constexpr const char* tombstonesKey = "battery_charge_sessions_deleted_v1";
    static constexpr const char* aggregateCloudKey = "battery_charge_sessions_kvs_v1";
    static constexpr const char* deviceCloudKeyPrefix = "battery_charge_sessions_device_";
    static constexpr const char* tombstoneCloudKeyPrefix = "battery_charge_sessions_deleted_device_";
    // Posted on NotificationCenter by the application when it becomes active.
    static constexpr const char* applicationDidBecomeActive = "Quorvel.ApplicationDidBecomeActive";

    static constexpr int maxSessions = 250;
    static constexpr int maxDeviceSessions = 150;
    static constexpr double tombstoneLifetimeSeconds = DeletionTombstones::lifetimeSeconds;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static BatteryChargeSessionStore& shared();

    // A store in memory only: no settings, no cloud, no notifications.
    explicit BatteryChargeSessionStore(ChargeDeviceFacts facts, QObject* parent = nullptr);
    // A persisted store: loads the session in progress, merges once and follows
    // the cloud's external changes and the application's activation (posted
    // to `notifications`).
    BatteryChargeSessionStore(Settings& settings, CloudKeyValueStore& cloud, NotificationCenter& notifications,
                              ChargeDeviceFacts facts, std::function<Date()> clock = {}, QObject* parent = nullptr);

    // The facts of this computer that sessions are kept and matched by.
    static ChargeDeviceFacts factsOf(const ThisMachine& machine);

    const QList<BatteryChargeSessionPoint>& sessions() const { return m_sessions; }
    const std::optional<PendingChargeSession>& activePendingSession() const { return m_state.pending; }
    bool isInMemory() const { return m_settings == nullptr; }

    // Feeds one battery reading into the session state machine.
    void processUpdate(bool isCharging, qint64 currentPercentage, Date now,
                       const std::optional<QString>& deviceModel = {}, const std::optional<QString>& deviceName = {},
                       const std::optional<QString>& osVersion = {});
    void recordSession(const BatteryChargeSessionPoint& session);
    void deleteSession(const QUuid& id);
    void clearAll();
    void syncWithCloud();

    // Whether a finished session is this computer's, among the sessions now kept.
    bool isFromThisDevice(const BatteryChargeSessionPoint& session) const;
    // Whether `session` is the computer of `facts`, among `known`: a session
    // with a device id is its computer's alone; an older one with only a name
    // or a model is this computer's when that name (or model) is ours and no
    // session of another device id in `known` carries it, so two computers of
    // one model never take each other's sessions.
    static bool isFromDevice(const BatteryChargeSessionPoint& session, const ChargeDeviceFacts& facts,
                             const QList<BatteryChargeSessionPoint>& known);

signals:
    // Sent whenever the store sets the value, also when it did not change.
    void sessionsChanged(const QList<quorvel::BatteryChargeSessionPoint>& sessions);
    void activePendingSessionChanged(const std::optional<quorvel::PendingChargeSession>& pending);

private:
    void loadPendingSession();
    void persistPendingSession();
    void removePendingEntry();
    void saveSessions(const QList<BatteryChargeSessionPoint>& list);
    void setSessions(QList<BatteryChargeSessionPoint> list);
    void addTombstones(const QList<QUuid>& ids);
    void mergeTombstones();
    void pruneTombstones();
    void saveTombstones();
    QString deviceCloudKey() const;
    QString tombstoneCloudKey() const;

    Settings* m_settings = nullptr;
    CloudKeyValueStore* m_cloud = nullptr;
    ChargeDeviceFacts m_facts;
    std::function<Date()> m_clock;
    QList<BatteryChargeSessionPoint> m_sessions;
    ChargeSessionState m_state;
    DeletionTombstones m_tombstones;
};

} // namespace quorvel
