/*
 * Turns this machine's battery readings into one-time milestone events, sends them to the other
 * machines, and shows the milestones those machines send as notifications. Locally, a timer reads
 * the battery and passes each sample to recordLocalReading(), whose armed set decides whether a
 * milestone is new; an event then goes out through the key-value transport and, when there is one,
 * the push bridge. Incoming events pass through ingest(), which filters by origin, id, age and
 * preference. Both directions share the stored list of seen ids, which keeps an event that arrives
 * twice from being shown twice.
 */
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/RelayText.h"

#include <QJsonDocument>
#include <QTimer>
#include <QUuid>

#include <array>

namespace quorvel {
namespace {

// Runs from least to most urgent within each power state. recordLocalReading() keeps the last
// fired kind it meets, so reordering this list changes which milestone is reported.
constexpr std::array<BatteryMilestoneKind, 4> milestoneOrder{
    BatteryMilestoneKind::targetReached, BatteryMilestoneKind::fullyCharged, BatteryMilestoneKind::lowBattery,
    BatteryMilestoneKind::criticallyLow};

bool isChargeMilestone(BatteryMilestoneKind kind)
{
    return kind == BatteryMilestoneKind::targetReached || kind == BatteryMilestoneKind::fullyCharged;
}

} // namespace

// readSetting() goes through m_deps, so m_deps has to be initialized before the switches and the
// id list. Construction does not start the watchdog, even when both switches read as on.
BatteryMilestoneRelay::BatteryMilestoneRelay(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_enabled(readSetting(enabledKey))
    , m_publishes(readSetting(publishesKey))
    , m_notifiesCharge(readSetting(chargeKey))
    , m_notifiesLow(readSetting(lowKey))
    , m_seenEventIDs(m_deps.settings.stringList(QString::fromLatin1(seenIDsKey)))
{
}

BatteryMilestoneRelay::~BatteryMilestoneRelay() = default;

bool BatteryMilestoneRelay::readSetting(const char* key) const
{
    // Only a stored Boolean counts; anything else reads as on.
    const QVariant stored = m_deps.settings.object(QString::fromLatin1(key));
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // The text forms count too, but only in exact lower case: "false" turns a switch off, while
    // "False" or "0" falls through to on.
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return true;
}

Date BatteryMilestoneRelay::now() const
{
    return m_deps.clock ? m_deps.clock() : Date::now();
}

// The new value is stored before settingsChanged() goes out, so a listener that reads the settings
// finds it there. An unchanged value returns early and does not ask for notification authorization
// again.
void BatteryMilestoneRelay::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    m_deps.settings.setValue(QString::fromLatin1(enabledKey), enabled);
    emit settingsChanged();
    if (enabled) {
        if (m_deps.requestNotificationAuthorization)
            m_deps.requestNotificationAuthorization();
        startLocalWatchdog();
    } else {
        stopLocalWatchdog();
    }
}

// Switching this on while the relay is disabled starts nothing, because startLocalWatchdog()
// checks both switches; setEnabled(true) starts the timer later.
void BatteryMilestoneRelay::setPublishesLocalMilestones(bool publishes)
{
    if (m_publishes == publishes)
        return;
    m_publishes = publishes;
    m_deps.settings.setValue(QString::fromLatin1(publishesKey), publishes);
    emit settingsChanged();
    if (publishes)
        startLocalWatchdog();
    else
        stopLocalWatchdog();
}

// Writes the setting even when the value is unchanged, which makes a default explicit in the
// store; the signal still goes out only on a real change.
void BatteryMilestoneRelay::setNotifiesChargeMilestones(bool notifies)
{
    m_deps.settings.setValue(QString::fromLatin1(chargeKey), notifies);
    if (std::exchange(m_notifiesCharge, notifies) != notifies)
        emit settingsChanged();
}

void BatteryMilestoneRelay::setNotifiesLowBattery(bool notifies)
{
    m_deps.settings.setValue(QString::fromLatin1(lowKey), notifies);
    if (std::exchange(m_notifiesLow, notifies) != notifies)
        emit settingsChanged();
}

// A milestone fires when its kind is armed and its condition holds; firing disarms it until the
// level has moved clearly away. With a low threshold of 20 on battery, readings of 25, 20, 19, 22,
// 23, 20 fire lowBattery at the first 20, stay silent at 19 and 22, re-arm at 23 and fire again at
// the last 20.
std::optional<BatteryMilestoneEvent> BatteryMilestoneRelay::recordLocalReading(int percentage, bool isCharging,
                                                                               std::optional<int> chargeTarget,
                                                                               std::optional<int> lowThreshold, Date now)
{
    if (percentage < 0 || percentage > 100)
        return std::nullopt;
    // The baseline and the armed set stay untouched while either switch is off, so the next
    // accepted reading is compared with the state from before.
    if (!m_enabled || !m_publishes)
        return std::nullopt;

    // An explicit argument wins over the callback, and the callback over the fixed default. The
    // clamps then bound the result: a target of 40 becomes 50, a low threshold of 2 becomes 5.
    const int rawTarget = chargeTarget.value_or(m_deps.chargeTarget ? m_deps.chargeTarget() : 100);
    const int rawLow = lowThreshold.value_or(m_deps.lowThreshold ? m_deps.lowThreshold() : 20);
    const int target = std::clamp(rawTarget, 50, 100);
    const int low = std::clamp(rawLow, 5, 50);

    const auto qualifies = [&](BatteryMilestoneKind kind) {
        switch (kind) {
        case BatteryMilestoneKind::targetReached:
            // A target of 100 leaves the milestone to fullyCharged.
            return isCharging && rawTarget < 100 && percentage >= target;
        case BatteryMilestoneKind::fullyCharged:
            return isCharging && percentage == 100;
        case BatteryMilestoneKind::lowBattery:
            return !isCharging && percentage <= low;
        case BatteryMilestoneKind::criticallyLow:
            return !isCharging && percentage <= criticalLevel;
        }
        return false;
    };
    // The three-point gap keeps a level that wavers around a threshold from firing repeatedly:
    // with a target of 80, 79 and 78 do not re-arm, 77 does. A change of power state re-arms at
    // once, so unplugging and replugging at 85 reports the target again if a reading falls in
    // between.
    const auto rearms = [&](BatteryMilestoneKind kind) {
        switch (kind) {
        case BatteryMilestoneKind::targetReached:
            return !isCharging || percentage <= target - 3;
        case BatteryMilestoneKind::fullyCharged:
            return !isCharging || percentage <= 97;
        case BatteryMilestoneKind::lowBattery:
            return isCharging || percentage >= low + 3;
        case BatteryMilestoneKind::criticallyLow:
            return isCharging || percentage >= criticalLevel + 3;
        }
        return false;
    };
    const auto thresholdOf = [&](BatteryMilestoneKind kind) -> qint64 {
        switch (kind) {
        case BatteryMilestoneKind::targetReached:
            return target;
        case BatteryMilestoneKind::fullyCharged:
            return 100;
        case BatteryMilestoneKind::lowBattery:
            return low;
        case BatteryMilestoneKind::criticallyLow:
            return criticalLevel;
        }
        return percentage;
    };

    QSet<BatteryMilestoneKind> qualifying;
    for (BatteryMilestoneKind kind : milestoneOrder) {
        if (qualifies(kind))
            qualifying.insert(kind);
    }
    if (!m_hasBaseline) {
        // The first reading only sets the baseline: what holds now is not news.
        m_hasBaseline = true;
        m_armed.clear();
        // Kinds that already hold stay disarmed: a start at 15% on battery with a threshold of 20
        // reports no low battery until the level has reached 23 or a charger was seen.
        for (BatteryMilestoneKind kind : milestoneOrder) {
            if (!qualifying.contains(kind))
                m_armed.insert(kind);
        }
        return std::nullopt;
    }

    // Has to be taken before the next line removes the qualifying kinds from the armed set, or
    // nothing would ever fire.
    const QSet<BatteryMilestoneKind> fired = m_armed & qualifying;
    m_armed -= qualifying;
    for (BatteryMilestoneKind kind : milestoneOrder) {
        if (!qualifying.contains(kind) && rearms(kind))
            m_armed.insert(kind);
    }
    if (fired.isEmpty())
        return std::nullopt;

    // The most urgent fired kind is reported; the others were disarmed with it.
    BatteryMilestoneKind reported = BatteryMilestoneKind::targetReached;
    // The last match wins. A charging jump from 79 to 100 with a target of 80 fires both charge
    // kinds and reports only fullyCharged.
    for (BatteryMilestoneKind kind : milestoneOrder) {
        if (fired.contains(kind))
            reported = kind;
    }
    BatteryMilestoneEvent event;
    event.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    event.deviceID = m_deps.deviceID;
    event.deviceName = m_deps.deviceName;
    event.deviceType = m_deps.deviceType;
    event.kind = reported;
    event.percentage = percentage;
    event.threshold = thresholdOf(reported);
    event.timestamp = now;
    publishLocalEvent(event);
    return event;
}

// The key ends in the device ID, so each machine writes to a single key of its own. The bridge
// carries the same event by a second route, and the shared id lets a receiver drop the second
// copy.
void BatteryMilestoneRelay::publishLocalEvent(const BatteryMilestoneEvent& event)
{
    m_lastPublished = event;
    emit lastPublishedEventChanged();
    // Our own event never comes back as another machine's.
    rememberSeenEventID(event.id);
    const QByteArray json = QJsonDocument(event.toJson()).toJson(QJsonDocument::Compact);
    if (!json.isEmpty())
        m_deps.transport.write(QString::fromUtf8(json), QString::fromLatin1(keyPrefix) + m_deps.deviceID);
    if (m_deps.bridge)
        m_deps.bridge->publish(event);
}

// Keeps the newest ids and drops the oldest beyond the limit. The list is stored so that a restart
// does not announce events again that are still in the transport.
void BatteryMilestoneRelay::rememberSeenEventID(const QString& id)
{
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

// Returns true only for an event that passed every filter. A disabled relay returns before
// remembering the id, so the event can still be taken once the relay is on.
bool BatteryMilestoneRelay::ingest(const BatteryMilestoneEvent& received, Date now)
{
    if (!m_enabled)
        return false;
    // Our own by id only: a machine that shares our name is still another machine.
    if (received.deviceID == m_deps.deviceID)
        return false;
    if (m_seenEventIDs.contains(received.id))
        return false;
    // Remembered before the age and preference checks, so a stale or muted event is settled for
    // good and does not surface when the preference is turned on later.
    rememberSeenEventID(received.id);
    // Negative when the sender's clock runs ahead of ours; a limited lead is accepted.
    const double age = now.secondsSince(received.timestamp);
    if (age < -maxEventFutureSeconds || age > maxEventAgeSeconds)
        return false;
    if (isChargeMilestone(received.kind) ? !m_notifiesCharge : !m_notifiesLow)
        return false;
    BatteryMilestoneEvent event = received;
    event.deviceName = relaytext::singleLine(received.deviceName, relaytext::maxNameLength);
    m_lastReceived = event;
    emit lastReceivedEventChanged();
    postMilestoneNotification(event);
    return true;
}

void BatteryMilestoneRelay::ingestRemoteEvents()
{
    if (!m_enabled)
        return;
    // One instant for the whole pass, so every event's age is measured against the same time.
    const Date current = now();
    m_readingStore = true;
    m_seenChangedInPass = false;
    forEachOtherMachineEvent<BatteryMilestoneEvent>(
        m_deps.transport, QString::fromLatin1(keyPrefix), m_deps.deviceID,
        [&](const BatteryMilestoneEvent& event) { ingest(event, current); });
    m_readingStore = false;
    if (m_seenChangedInPass)
        m_deps.settings.setValue(QString::fromLatin1(seenIDsKey), m_seenEventIDs);
}

void BatteryMilestoneRelay::postMilestoneNotification(const BatteryMilestoneEvent& event)
{
    if (!m_deps.notifier)
        return;
    UserNotificationRequest request;
    request.identifier = QStringLiteral("milestone_") + event.id;
    request.title = event.notificationTitle();
    request.body = event.notificationBody();
    request.threadIdentifier = QStringLiteral("quorvel.battery.") + event.deviceID;
    request.playsDefaultSound = true;
    m_deps.notifier->add(request);
}

void BatteryMilestoneRelay::startLocalWatchdog()
{
    // A non-null timer means the watchdog is already running, so repeated calls are harmless.
    if (!m_enabled || !m_publishes || m_watchdog)
        return;
    // Reads at once, so the baseline need not wait for the first interval to pass.
    evaluateLocalBattery();
    m_watchdog = new QTimer(this);
    m_watchdog->setInterval(watchdogIntervalMs);
    m_watchdog->setTimerType(Qt::CoarseTimer);
    connect(m_watchdog, &QTimer::timeout, this, &BatteryMilestoneRelay::evaluateLocalBattery);
    m_watchdog->start();
}

void BatteryMilestoneRelay::stopLocalWatchdog()
{
    // Clearing the pointer lets a later start create a new timer. A reading already under way
    // still completes, and recordLocalReading() drops it if a switch is off by then.
    delete std::exchange(m_watchdog, nullptr);
}

void BatteryMilestoneRelay::evaluateLocalBattery()
{
    if (!m_deps.readBattery)
        return;
    // The reading arrives later, so its time is taken on completion. The empty thresholds make
    // recordLocalReading() ask the callbacks on each tick, which picks up changed preferences
    // without a restart.
    whenFinished(m_deps.readBattery(), this, [this](QFuture<std::optional<BatterySample>> read) {
        std::optional<BatterySample> sample;
        try {
            // A canceled or empty future holds no result to take, and result() rethrows a failure
            // stored in the future.
            if (!read.isCanceled() && read.resultCount() > 0)
                sample = read.result();
        } catch (...) {
            return; // a failed reading is no reading
        }
        // Without a battery the tick does nothing.
        if (sample)
            recordLocalReading(sample->percentage(), sample->isCharging(), std::nullopt, std::nullopt, now());
    });
}

} // namespace quorvel

#include "moc_BatteryMilestoneRelay.cpp"
