/*
 * Carries security alerts both ways between this computer and the user's other machines. An
 * outgoing alert passes the enabled switch and a cooldown per kind, then goes to the shared store
 * and, if there is one, the push bridge. Incoming events all pass through ingest, which drops this
 * device's own, repeated and badly timed ones before cleaning the text and notifying. Both
 * directions add to one list of seen ids, kept in the settings so that it outlasts a restart.
 */
#include "QuorvelKit/Sync/EcosystemSecurityAlertRelay.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/RelayText.h"

#include <QJsonDocument>
#include <QUuid>

namespace quorvel {

// With nothing stored the relay starts enabled; only a stored false starts it off. The later
// initialisers read m_deps, so it must stay declared before them.
EcosystemSecurityAlertRelay::EcosystemSecurityAlertRelay(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_enabled(!m_deps.settings.hasStoredValue(QString::fromLatin1(enabledKey))
                || m_deps.settings.boolValue(QString::fromLatin1(enabledKey)))
    , m_seenEventIDs(m_deps.settings.stringList(QString::fromLatin1(seenIDsKey)))
{
}

EcosystemSecurityAlertRelay::~EcosystemSecurityAlertRelay() = default;

void EcosystemSecurityAlertRelay::setEnabled(bool enabled)
{
    m_deps.settings.setValue(QString::fromLatin1(enabledKey), enabled);
    // The exchange assigns before comparing, so slots of the signal already read the new value,
    // and setting the same value again emits nothing.
    if (std::exchange(m_enabled, enabled) != enabled)
        emit enabledChanged();
}

std::optional<EcosystemSecurityAlertEvent> EcosystemSecurityAlertRelay::publishLocalAlert(
    EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now)
{
    if (!m_enabled)
        return std::nullopt;
    // Each kind has its own clock: after an alert at second 100, one of the same kind is refused
    // at 159 and accepted at 160.
    if (const auto last = m_lastPublishedByKind.constFind(kind); last != m_lastPublishedByKind.cend()) {
        if (now.secondsSince(*last) < publishCooldown)
            return std::nullopt;
    }
    // Stamped only for accepted alerts, so refused attempts do not prolong the cooldown.
    m_lastPublishedByKind.insert(kind, now);

    EcosystemSecurityAlertEvent event{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                      m_deps.deviceID, m_deps.deviceName, kind, title, detail, now};
    m_lastPublished = event;
    emit lastPublishedAlertChanged();
    // The alert coming back through any channel is never shown here.
    rememberSeenEventID(event.id);
    const QByteArray json = QJsonDocument(event.toJson()).toJson(QJsonDocument::Compact);
    // The key holds the device id but no event id, so all alerts of this computer share one key.
    if (!json.isEmpty())
        m_deps.transport.write(QString::fromUtf8(json), QString::fromLatin1(keyPrefix) + m_deps.deviceID);
    if (m_deps.bridge)
        m_deps.bridge->publishSecurityAlert(event);
    return event;
}

bool EcosystemSecurityAlertRelay::ingest(const EcosystemSecurityAlertEvent& received, Date now)
{
    if (!m_enabled)
        return false;
    // Our own by id only: a machine that shares our name is still another machine.
    if (received.sourceDeviceID == m_deps.deviceID)
        return false;
    // One alert can arrive through both the store and a push; whichever comes second stops here.
    if (m_seenEventIDs.contains(received.id))
        return false;
    // Remembered before the age test, so a stale alert is not looked at again.
    rememberSeenEventID(received.id);
    // Positive for past alerts, negative for ones dated ahead. Both limits are inclusive: 900 and
    // -300 pass, 901 and -301 do not.
    const double age = now.secondsSince(received.timestamp);
    if (age > maxEventAgeSeconds || age < -maxEventFutureSeconds)
        return false;
    // Only the displayed texts are cleaned; id, kind, source id and timestamp stay as received.
    EcosystemSecurityAlertEvent event = received;
    event.sourceDeviceName = relaytext::singleLine(received.sourceDeviceName, relaytext::maxNameLength);
    event.title = relaytext::singleLine(received.title, relaytext::maxTitleLength);
    event.detail = relaytext::multiLine(received.detail, relaytext::maxDetailLength);
    m_lastReceived = event;
    emit lastReceivedAlertChanged();
    postAlertNotification(event);
    return true;
}

void EcosystemSecurityAlertRelay::ingestRemoteEvents(Date now)
{
    if (!m_enabled)
        return;
    // Makes rememberSeenEventID hold back its settings write for each event of this pass.
    m_readingStore = true;
    m_seenChangedInPass = false;
    forEachOtherMachineEvent<EcosystemSecurityAlertEvent>(
        m_deps.transport, QString::fromLatin1(keyPrefix), m_deps.deviceID,
        [&](const EcosystemSecurityAlertEvent& event) { ingest(event, now); });
    m_readingStore = false;
    if (m_seenChangedInPass)
        m_deps.settings.setValue(QString::fromLatin1(seenIDsKey), m_seenEventIDs);
}

void EcosystemSecurityAlertRelay::rememberSeenEventID(const QString& id)
{
    // Newest ids go last, so trimming drops the oldest: a 49th id pushes out the first.
    m_seenEventIDs.append(id);
    while (m_seenEventIDs.size() > maxSeenEventIDs)
        m_seenEventIDs.removeFirst();
    // A pass over the store stores the list once, after its last event.
    if (m_readingStore) {
        m_seenChangedInPass = true;
        return;
    }
    m_deps.settings.setValue(QString::fromLatin1(seenIDsKey), m_seenEventIDs);
}

void EcosystemSecurityAlertRelay::postAlertNotification(const EcosystemSecurityAlertEvent& event)
{
    // Without a notifier, ingest still records the alert and returns true.
    if (!m_deps.notifier)
        return;
    UserNotificationRequest request;
    request.identifier = QStringLiteral("sec_alert_") + event.id;
    request.title = event.notificationTitle();
    request.body = event.notificationBody();
    // Alerts from one machine share a thread, while the identifier above differs per event.
    request.threadIdentifier = QStringLiteral("quorvel.security.") + event.sourceDeviceID;
    request.playsDefaultSound = true;
    request.critical = true;
    request.categoryIdentifier = QString::fromLatin1(notificationCategoryIdentifier);
    m_deps.notifier->add(request);
}

} // namespace quorvel

#include "moc_EcosystemSecurityAlertRelay.cpp"
