/*
 * Keeps the finished charge sessions and the one in progress, in memory and, for a persisted
 * store, in the settings and the cloud. Each battery reading runs through a state machine whose
 * result decides which signals are sent, what is recorded and what is stored. Recording and
 * deleting change the list and save it; a sync gathers every stored list by session id, drops
 * deleted ids, sorts, cuts to the limit and writes the result back. Tombstones travel beside the
 * sessions, because a copy left in another computer's entry would otherwise return at the next
 * merge.
 */
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/ThisMachine.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

namespace quorvel {

namespace {

// Sessions of one stored array, entry by entry: a bad entry is skipped, the
// rest still count. Absent when the bytes are not a JSON array at all.
std::optional<QList<BatteryChargeSessionPoint>> sessionStoreDecodeList(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<BatteryChargeSessionPoint> out;
    for (const QJsonValue& v : doc.array()) {
        try {
            out.append(BatteryChargeSessionPoint::fromJson(v));
        } catch (const DecodeError&) {
        }
    }
    return out;
}

QByteArray sessionStoreEncodeList(const QList<BatteryChargeSessionPoint>& list)
{
    QJsonArray array;
    for (const BatteryChargeSessionPoint& s : list)
        array.append(s.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// A cloud value that holds JSON as text or as raw bytes.
std::optional<QByteArray> sessionStoreCloudBytes(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString().toUtf8();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    // A value of another type counts as absent, and the merges pass over that entry.
    return std::nullopt;
}

// Two values that differ do not count as lacking, so in a merge the copy already held stays.
bool sessionStoreLacks(const std::optional<QString>& held, const std::optional<QString>& incoming)
{
    return !held && incoming;
}

} // namespace

BatteryChargeSessionStore& BatteryChargeSessionStore::shared()
{
    return SharedInstance<BatteryChargeSessionStore>::get("BatteryChargeSessionStore::shared()");
}

ChargeDeviceFacts BatteryChargeSessionStore::factsOf(const ThisMachine& machine)
{
    return ChargeDeviceFacts{machine.id, machine.displayName, machine.modelIdentifier, machine.osVersion};
}

// The settings and cloud pointers stay null here, which is what isInMemory() tests; methods that
// use them must check it first or be reached only after that check.
BatteryChargeSessionStore::BatteryChargeSessionStore(ChargeDeviceFacts facts, QObject* parent)
    : QObject(parent), m_facts(std::move(facts)), m_clock([] { return Date::now(); })
{
}

BatteryChargeSessionStore::BatteryChargeSessionStore(Settings& settings, CloudKeyValueStore& cloud,
                                                     NotificationCenter& notifications, ChargeDeviceFacts facts,
                                                     std::function<Date()> clock, QObject* parent)
    : QObject(parent), m_settings(&settings), m_cloud(&cloud), m_facts(std::move(facts)),
      m_clock(clock ? std::move(clock) : std::function<Date()>([] { return Date::now(); }))
{
    // The tombstones must be loaded before the first sync, which filters by them and then
    // overwrites their stored entry with the set in memory. Bytes that do not decode give an empty
    // set.
    if (const auto bytes = m_settings->data(QString::fromLatin1(tombstonesKey)))
        m_tombstones = DeletionTombstones::fromBytes(*bytes).value_or(DeletionTombstones());
    loadPendingSession();
    syncWithCloud();
    // Both deliveries come on the main thread; the connections end with the store.
    connect(m_cloud, &CloudKeyValueStore::externalChange, this, [this] { syncWithCloud(); });
    notifications.observe(QString::fromLatin1(applicationDidBecomeActive), this,
                          [this](const QVariantMap&) { syncWithCloud(); });
}

// Tries the JSON form first and falls back to the older dictionary under the same key when that is
// absent or does not decode. It sets the state without a signal, and leaves no session in progress
// when neither form fits.
void BatteryChargeSessionStore::loadPendingSession()
{
    const QString key = QString::fromLatin1(pendingKey);
    if (const auto bytes = m_settings->data(key)) {
        try {
            m_state.pending = json::fromBytes<PendingChargeSession>(*bytes);
            return;
        } catch (const DecodeError&) {
        }
    }
    // The older form: a dictionary with the start date and start percentage.
    const QVariant legacy = m_settings->object(key);
    if (legacy.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = legacy.toMap();
        const QVariant date = map.value(QStringLiteral("date"));
        const QVariant pct = map.value(QStringLiteral("startPct"));
        bool pctOk = false;
        const qint64 start = pct.toLongLong(&pctOk);
        if (date.typeId() == QMetaType::QDateTime && pctOk) {
            PendingChargeSession p;
            // The older form has no last charging date and no peak, so both begin at the start
            // values: a session begun at 40 percent is loaded with a peak of 40. It is stored in
            // the new form once a later reading updates it.
            p.startDate = p.lastChargingDate = Date::fromDateTime(date.toDateTime());
            p.startPercentage = p.peakPercentage = start;
            m_state.pending = p;
        }
    }
}

// The new state is in place before any signal goes out, so a slot that asks for
// activePendingSession() sees the same value the signal carries.
void BatteryChargeSessionStore::processUpdate(bool isCharging, qint64 currentPercentage, Date now,
                                              const std::optional<QString>& deviceModel,
                                              const std::optional<QString>& deviceName,
                                              const std::optional<QString>& osVersion)
{
    const ChargeReading reading{isCharging, currentPercentage, now, deviceModel, deviceName, osVersion};
    const ChargeSessionStep step = ChargeSessionMachine::step(m_state, reading, m_facts);
    m_state = step.state;
    // When one step drops a session and also updates the pending one, only the update below runs:
    // the new entry replaces the old under the same key.
    if (step.pendingDropped && !step.pendingUpdated) {
        emit activePendingSessionChanged(m_state.pending);
        removePendingEntry();
    }
    if (step.finished)
        recordSession(*step.finished);
    if (step.pendingUpdated) {
        emit activePendingSessionChanged(m_state.pending);
        persistPendingSession();
    }
}

void BatteryChargeSessionStore::recordSession(const BatteryChargeSessionPoint& session)
{
    // Recording an id on purpose brings it back even if it was deleted before.
    if (m_tombstones.remove(session.id) > 0)
        saveTombstones();
    QList<BatteryChargeSessionPoint> list = m_sessions;
    // Removing the same id first turns a repeated recording into a replacement that moves to the
    // front. With 250 sessions held, a new id makes 251 and the last one is cut off.
    list.removeIf([&](const BatteryChargeSessionPoint& s) { return s.id == session.id; });
    list.prepend(session);
    if (list.size() > maxSessions)
        list.resize(maxSessions);
    setSessions(list);
    saveSessions(m_sessions);
}

void BatteryChargeSessionStore::deleteSession(const QUuid& id)
{
    // The tombstone is added even when no held session has this id, so a copy that turns up in a
    // later merge is dropped too.
    addTombstones({id});
    QList<BatteryChargeSessionPoint> list = m_sessions;
    list.removeIf([&](const BatteryChargeSessionPoint& s) { return s.id == id; });
    setSessions(list);
    saveSessions(m_sessions);
}

void BatteryChargeSessionStore::clearAll()
{
    // The ids are collected before the list is emptied. Other computers' entries stay in the
    // cloud, and these tombstones keep the same sessions from coming back out of them, so the
    // tombstone entries are not removed below.
    QList<QUuid> ids;
    for (const BatteryChargeSessionPoint& s : std::as_const(m_sessions))
        ids.append(s.id);
    addTombstones(ids);
    setSessions({});
    m_state.pending.reset();
    emit activePendingSessionChanged(m_state.pending);
    if (isInMemory())
        return;
    m_settings->remove(QString::fromLatin1(historyKey));
    m_settings->remove(QString::fromLatin1(pendingKey));
    m_cloud->remove(QString::fromLatin1(aggregateCloudKey));
    m_cloud->remove(deviceCloudKey());
}

void BatteryChargeSessionStore::syncWithCloud()
{
    if (isInMemory())
        return;

    QHash<QUuid, BatteryChargeSessionPoint> byID;
    for (const BatteryChargeSessionPoint& s : std::as_const(m_sessions))
        byID.insert(s.id, s);
    // The first copy of an id stays unless a later one brings a device id, name or model that it
    // lacks; then the later copy replaces it whole. Sources are merged in order: memory, settings,
    // the aggregate entry, then the computers' entries.
    const auto mergeList = [&](const QList<BatteryChargeSessionPoint>& incoming) {
        for (const BatteryChargeSessionPoint& s : incoming) {
            auto it = byID.find(s.id);
            if (it == byID.end()) {
                byID.insert(s.id, s);
                continue;
            }
            // The version that knows more about its device wins.
            if (sessionStoreLacks(it->deviceID, s.deviceID) || sessionStoreLacks(it->deviceName, s.deviceName)
                || sessionStoreLacks(it->deviceModel, s.deviceModel))
                *it = s;
        }
    };
    const auto mergeBytes = [&](const std::optional<QByteArray>& bytes) {
        if (!bytes)
            return;
        if (const auto list = sessionStoreDecodeList(*bytes))
            mergeList(*list);
    };

    mergeBytes(m_settings->data(QString::fromLatin1(historyKey)));
    if (const auto aggregate = m_cloud->string(QString::fromLatin1(aggregateCloudKey)))
        mergeBytes(aggregate->toUtf8());
    const QVariantMap all = m_cloud->dictionaryRepresentation();
    const QString devicePrefix = QString::fromLatin1(deviceCloudKeyPrefix);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // The tombstone keys begin with "battery_charge_sessions_deleted_device_", which does not
        // match this prefix, so the two kinds of entry are never read as each other.
        if (it.key().startsWith(devicePrefix))
            mergeBytes(sessionStoreCloudBytes(it.value()));
    }

    // Other computers' tombstones must be in before the list is filtered, or a session deleted
    // elsewhere would be saved again from here. Pruning comes after, so that expired ones just
    // merged in go as well.
    mergeTombstones();
    pruneTombstones();

    QList<BatteryChargeSessionPoint> merged;
    merged.reserve(byID.size());
    for (const BatteryChargeSessionPoint& s : std::as_const(byID))
        if (!m_tombstones.contains(s.id))
            merged.append(s);
    // Old records without a device id are claimed against everything merged,
    // so another computer's record of our model seen only now still counts.
    const QList<BatteryChargeSessionPoint> known = merged;
    // The copy in `known` does not change while ids are filled in, so the result does not depend
    // on the order in which the hash gave the sessions.
    for (BatteryChargeSessionPoint& s : merged)
        if (!s.deviceID && isFromDevice(s, m_facts, known))
            s.deviceID = m_facts.deviceID;
    // Ties on the end time are ordered by id so that every computer agrees.
    std::sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        if (a.endDate != b.endDate)
            return a.endDate > b.endDate;
        return a.id < b.id;
    });
    // The newest sessions stand first by now, so the cut drops those that ended earliest.
    if (merged.size() > maxSessions)
        merged.resize(maxSessions);

    // The signal is sent only for a changed list, but saving is unconditional: the settings or a
    // cloud entry may differ from the merged list even when memory already matched it.
    if (merged != m_sessions)
        setSessions(merged);
    saveSessions(m_sessions);
    saveTombstones();
}

bool BatteryChargeSessionStore::isFromThisDevice(const BatteryChargeSessionPoint& session) const
{
    return isFromDevice(session, m_facts, m_sessions);
}

bool BatteryChargeSessionStore::isFromDevice(const BatteryChargeSessionPoint& session, const ChargeDeviceFacts& facts,
                                             const QList<BatteryChargeSessionPoint>& known)
{
    if (session.deviceID)
        return *session.deviceID == facts.deviceID;
    // Another computer's sessions carrying the same text: then the text names
    // no one computer, and an old record with only that text is not ours.
    const auto carriedByAnother = [&](std::optional<QString> BatteryChargeSessionPoint::*field, const QString& value) {
        // Only sessions with a device id other than ours count against a match; old records
        // without an id do not.
        return std::any_of(known.cbegin(), known.cend(), [&](const BatteryChargeSessionPoint& other) {
            return other.deviceID && *other.deviceID != facts.deviceID && other.*field == value;
        });
    };
    // A matching name settles the answer, and the model is not tried even when another computer
    // carries that name. A missing, empty or different name falls through to the model: an old
    // record named "desk-old" of model "X1" is ours on a computer "desk" of model "X1", unless
    // another device id in `known` has that model.
    const QString host = computerNameOrDefault(facts.hostName);
    if (session.deviceName && !session.deviceName->isEmpty() && *session.deviceName == host)
        return !carriedByAnother(&BatteryChargeSessionPoint::deviceName, host);
    return session.deviceModel && !session.deviceModel->isEmpty() && *session.deviceModel == facts.model
           && !carriedByAnother(&BatteryChargeSessionPoint::deviceModel, facts.model);
}

void BatteryChargeSessionStore::persistPendingSession()
{
    if (isInMemory() || !m_state.pending)
        return;
    m_settings->setValue(QString::fromLatin1(pendingKey), json::toBytes(*m_state.pending));
}

void BatteryChargeSessionStore::removePendingEntry()
{
    if (!isInMemory())
        m_settings->remove(QString::fromLatin1(pendingKey));
}

// Writes the full list to the settings and the aggregate entry, and this computer's part to its
// own entry. Of 250 sessions with 180 from this computer, the aggregate gets all 250 and the own
// entry the first 150 of the 180 in list order.
void BatteryChargeSessionStore::saveSessions(const QList<BatteryChargeSessionPoint>& list)
{
    if (isInMemory())
        return;
    const QByteArray bytes = sessionStoreEncodeList(list);
    m_settings->setValue(QString::fromLatin1(historyKey), bytes);
    m_cloud->set(QString::fromLatin1(aggregateCloudKey), QString::fromUtf8(bytes));

    QList<BatteryChargeSessionPoint> own;
    for (const BatteryChargeSessionPoint& s : list) {
        if (own.size() >= maxDeviceSessions)
            break;
        if (isFromDevice(s, m_facts, list))
            own.append(s);
    }
    m_cloud->set(deviceCloudKey(), QString::fromUtf8(sessionStoreEncodeList(own)));
}

// Callers save after this returns, so slots hear of the new list before the settings and the cloud
// hold it.
void BatteryChargeSessionStore::setSessions(QList<BatteryChargeSessionPoint> list)
{
    m_sessions = std::move(list);
    emit sessionsChanged(m_sessions);
}

void BatteryChargeSessionStore::addTombstones(const QList<QUuid>& ids)
{
    if (ids.isEmpty())
        return;
    // One time is read for the whole batch, so sessions cleared together also expire together.
    const Date now = m_clock();
    for (const QUuid& id : ids)
        m_tombstones.add(id, now);
    pruneTombstones();
    saveTombstones();
}

// Takes in each tombstone entry in the cloud, this computer's own included. It uses the cloud
// pointer unchecked, so it may run only for a persisted store; syncWithCloud() returns earlier for
// one in memory.
void BatteryChargeSessionStore::mergeTombstones()
{
    const QVariantMap all = m_cloud->dictionaryRepresentation();
    const QString prefix = QString::fromLatin1(tombstoneCloudKeyPrefix);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        if (const auto bytes = sessionStoreCloudBytes(it.value())) {
            if (const auto incoming = DeletionTombstones::fromBytes(*bytes))
                m_tombstones.merge(*incoming);
        }
    }
}

void BatteryChargeSessionStore::pruneTombstones()
{
    m_tombstones.prune(m_clock());
}

void BatteryChargeSessionStore::saveTombstones()
{
    if (isInMemory())
        return;
    // After a merge the set also holds other computers' tombstones, so this computer's entry
    // passes their deletions on.
    const QByteArray bytes = m_tombstones.toBytes();
    m_settings->setValue(QString::fromLatin1(tombstonesKey), bytes);
    m_cloud->set(tombstoneCloudKey(), QString::fromUtf8(bytes));
}

// The device id at the end gives each computer its own entry, so one does not overwrite another's:
// id "a1" gives "battery_charge_sessions_device_a1".
QString BatteryChargeSessionStore::deviceCloudKey() const
{
    return QString::fromLatin1(deviceCloudKeyPrefix) + m_facts.deviceID;
}

QString BatteryChargeSessionStore::tombstoneCloudKey() const
{
    return QString::fromLatin1(tombstoneCloudKeyPrefix) + m_facts.deviceID;
}

} // namespace quorvel
