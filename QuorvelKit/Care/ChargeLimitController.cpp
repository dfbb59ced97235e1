/*
 * Turns battery readings into at most one charge-target or low-battery notification per crossing.
 * Readings for this computer and for synced devices all end in evaluateDevice, which compares the
 * level with the stored limits and consults two pieces of state per alert kind: a set of ids
 * already announced and the date of the last announcement. The setters store a value, run its side
 * effects and then signal. Permission answers arrive through callbacks and feed one blocked flag,
 * which is combined with the two alert switches into the state observers see.
 */
#include "QuorvelKit/Care/ChargeLimitController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/ThisMachine.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QPointer>

#include <limits>

namespace quorvel {
namespace {

// A stored percentage of at least 1, else the default; never written back.
int loadedChargePercent(const Settings& settings, const char* key, int fallback)
{
    const qint64 stored = settings.integer(QString::fromLatin1(key));
    // The cap is applied in 64 bits before narrowing, so an oversized stored number becomes the
    // largest int instead of wrapping to a negative limit.
    return stored >= 1 ? static_cast<int>(std::min<qint64>(stored, std::numeric_limits<int>::max())) : fallback;
}

} // namespace

// Loads the fields directly rather than through the setters, so starting up neither writes the
// settings back, nor emits signals, nor asks for notification permission.
ChargeLimitController::ChargeLimitController(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_dependencies(std::move(dependencies))
{
    // Both functions are called without a check later on, so empty ones must be replaced here;
    // hostName may stay empty because its caller tests it.
    if (!m_dependencies.clock)
        m_dependencies.clock = [] { return Date::now(); };
    if (!m_dependencies.milestoneRelayEnabled)
        m_dependencies.milestoneRelayEnabled = [] { return false; };

    m_enabled = m_settings.boolValue(QString::fromLatin1(enabledKey));
    m_targetLimit = loadedChargePercent(m_settings, targetKey, defaultTargetLimit);
    const QString lowEnabled = QString::fromLatin1(lowBatteryEnabledKey);
    // The presence check keeps a user's stored false apart from a key that was never written,
    // which leaves this alert on.
    m_lowBatteryEnabled = m_settings.contains(lowEnabled) ? m_settings.boolValue(lowEnabled) : true;
    m_lowBatteryThreshold = loadedChargePercent(m_settings, lowBatteryThresholdKey, defaultLowBatteryThreshold);

    if (m_dependencies.notifier) {
        cancelAllPredictiveChargeNotifications();
        cancelLegacyFullChargeNotifications();
    }
}

ChargeLimitController& ChargeLimitController::shared()
{
    return SharedInstance<ChargeLimitController>::get("ChargeLimitController::shared()");
}

// Samples the derived blocked state before and after the change, so the signal for the changed
// setting goes out first and the derived one follows only if it moved. For example, with
// notifications blocked and both alerts off, switching one alert on moves the state from false to
// true and emits once.
template <typename F>
void ChargeLimitController::changingDeliveryState(F&& change)
{
    const bool blockedBefore = isAlertDeliveryBlocked();
    change();
    if (const bool blocked = isAlertDeliveryBlocked(); blocked != blockedBefore)
        emit alertDeliveryBlockedChanged(blocked);
}

void ChargeLimitController::setEnabled(bool enabled)
{
    changingDeliveryState([&] {
        // Compared before the field is overwritten; only the signal depends on it. Storing and the
        // permission check also run when the same value is set again.
        const bool changed = m_enabled != enabled;
        m_enabled = enabled;
        m_settings.setValue(QString::fromLatin1(enabledKey), enabled);
        if (enabled)
            requestNotificationPermission();
        else
            cancelAllPredictiveChargeNotifications();
        if (changed)
            emit isEnabledChanged(enabled);
    });
}

// Announced ids are left as they are, and the new target applies from the next reading. Raising it
// from 80 to 90 re-arms a device announced at 82, because 82 is not above 90 - 5 = 85.
void ChargeLimitController::setTargetLimit(int percent)
{
    const bool changed = m_targetLimit != percent;
    m_targetLimit = percent;
    m_settings.setValue(QString::fromLatin1(targetKey), static_cast<qint64>(percent));
    cancelAllPredictiveChargeNotifications();
    if (changed)
        emit targetLimitChanged(percent);
}

void ChargeLimitController::setLowBatteryAlertEnabled(bool enabled)
{
    changingDeliveryState([&] {
        const bool changed = m_lowBatteryEnabled != enabled;
        m_lowBatteryEnabled = enabled;
        m_settings.setValue(QString::fromLatin1(lowBatteryEnabledKey), enabled);
        if (enabled)
            requestNotificationPermission();
        if (changed)
            emit isLowBatteryAlertEnabledChanged(enabled);
    });
}

// Nothing is evaluated here: the new threshold is first compared when the next reading arrives.
void ChargeLimitController::setLowBatteryThreshold(int percent)
{
    const bool changed = m_lowBatteryThreshold != percent;
    m_lowBatteryThreshold = percent;
    m_settings.setValue(QString::fromLatin1(lowBatteryThresholdKey), static_cast<qint64>(percent));
    if (changed)
        emit lowBatteryThresholdChanged(percent);
}

bool ChargeLimitController::isAlertDeliveryBlocked() const
{
    return m_notificationsBlocked && (m_enabled || m_lowBatteryEnabled);
}

void ChargeLimitController::setNotificationsBlocked(bool blocked)
{
    changingDeliveryState([&] {
        // This return leaves only the lambda; the comparison in changingDeliveryState still runs
        // and finds no difference.
        if (m_notificationsBlocked == blocked)
            return;
        m_notificationsBlocked = blocked;
        emit notificationsBlockedChanged(blocked);
    });
}

// An id without a recorded date is not recent, and a gap of exactly repeatIntervalSeconds no
// longer counts as recent.
bool ChargeLimitController::isRecent(const QHash<QString, Date>& dates, const QString& id, Date now) const
{
    const auto last = dates.constFind(id);
    // A date in the future counts as recent too.
    return last != dates.constEnd() && now.secondsSince(*last) < repeatIntervalSeconds;
}

// Handles the two alerts independently, each with its own set and dates, so one never silences the
// other. The id is the key to all of that state and must stay the same between readings of one
// battery.
void ChargeLimitController::evaluateDevice(const QString& id, const QString& name, int percentage, bool isCharging)
{
    if (percentage < 0)
        return;
    const Date now = m_dependencies.clock();
    const qint64 level = percentage;

    if (m_enabled) {
        if (isCharging && level >= m_targetLimit) {
            // A crossing held back by the interval is not added to the set, so a later reading
            // that still meets the condition announces it once the interval has passed.
            if (!m_chargeLimitNotifiedDeviceIDs.contains(id) && !isRecent(m_lastChargeLimitNotificationDates, id, now)) {
                m_chargeLimitNotifiedDeviceIDs.insert(id);
                m_lastChargeLimitNotificationDates.insert(id, now);
                postTargetNotification(id, name, percentage);
            }
        } else if (level <= qint64(m_targetLimit) - rearmMarginPercent) {
            // With a target of 80 the alert re-arms at 75 or below, charging or not; from 76 to 79
            // nothing changes, so a level hovering near the target does not repeat it. The
            // subtraction is done in 64 bits because the setter accepts any int.
            m_chargeLimitNotifiedDeviceIDs.remove(id);
        }
    }

    if (m_lowBatteryEnabled) {
        if (isCharging) {
            // Only the mark is cleared; the date stays, so briefly plugging in and out cannot
            // bring a second warning within the interval.
            m_lowBatteryNotifiedDeviceIDs.remove(id);
        } else if (level <= m_lowBatteryThreshold) {
            if (!m_lowBatteryNotifiedDeviceIDs.contains(id) && !isRecent(m_lastLowBatteryNotificationDates, id, now)) {
                m_lowBatteryNotifiedDeviceIDs.insert(id);
                m_lastLowBatteryNotificationDates.insert(id, now);
                postLowBatteryNotification(id, name, percentage);
            }
        } else if (level > qint64(m_lowBatteryThreshold) + rearmMarginPercent) {
            // With a threshold of 25 this re-arms from 31 upwards.
            m_lowBatteryNotifiedDeviceIDs.remove(id);
        }
        // Between the threshold and 5 points above it nothing changes.
    }

    // Runs for every known level, even with both alerts off.
    removePendingPredictive(id);
}

void ChargeLimitController::evaluateChargeState(int percentage, bool isCharging)
{
    const QString name = computerNameOrDefault(m_dependencies.hostName ? m_dependencies.hostName() : QString());
    evaluateDevice(QString::fromLatin1(localDeviceId), name, percentage, isCharging);
}

void ChargeLimitController::evaluateAllDevices(const QList<EcosystemDeviceItem>& devices)
{
    // The milestone relay announces the devices it syncs itself.
    const bool skipLiveSync = m_dependencies.milestoneRelayEnabled();
    for (const EcosystemDeviceItem& device : devices) {
        if (skipLiveSync && device.connectionType == QLatin1String(liveSyncConnectionType))
            continue;
        // Each sub-battery is tracked under its own id, so the earbuds of a pair, say, can alert
        // separately. They share the device's charging flag, and the device's own percentage is
        // ignored when the list has entries.
        if (device.subBatteries && !device.subBatteries->isEmpty()) {
            for (const EcosystemSubBattery& battery : *device.subBatteries) {
                // Negative levels are dropped before the conversion below, which caps only the
                // upper end.
                if (battery.percentage < 0)
                    continue;
                evaluateDevice(battery.id, device.name + QStringLiteral(" (") + battery.name + QLatin1Char(')'),
                               static_cast<int>(std::min<qint64>(battery.percentage, std::numeric_limits<int>::max())),
                               device.isCharging);
            }
        } else if (device.batteryPercentage >= 0) {
            evaluateDevice(device.id, device.name,
                           static_cast<int>(std::min<qint64>(device.batteryPercentage, std::numeric_limits<int>::max())),
                           device.isCharging);
        }
    }
}

void ChargeLimitController::postTargetNotification(const QString& id, const QString& name, int percentage)
{
    if (!m_dependencies.notifier)
        return;
    removePendingPredictive(id);
    UserNotificationRequest request;
    request.identifier = QStringLiteral("charge_limit_") + id;
    request.threadIdentifier = QStringLiteral("quorvel.charge_limit.") + id;
    // The title shows the target and the body the actual level: a target of 80 first seen at 83
    // gives 80 in the title and 83 in the body. From 100 up, the fully-charged wording is used
    // instead.
    if (m_targetLimit < 100) {
        request.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "⚡️ Target Charge Reached (%@%)"),
                                {QString::number(m_targetLimit)});
        request.body = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ reached %@%. Unplug or stop charging to prevent "
                                                            "battery degradation and protect battery lifespan."),
                               {name, QString::number(percentage)});
    } else {
        request.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "🔋 Battery Fully Charged (100%)"));
        request.body = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is now 100% charged and ready for use."), {name});
    }
    m_dependencies.notifier->add(request);
    m_dependencies.notifier->beep();
}

void ChargeLimitController::postLowBatteryNotification(const QString& id, const QString& name, int percentage)
{
    if (!m_dependencies.notifier)
        return;
    const QString level = QString::number(percentage);
    UserNotificationRequest request;
    request.identifier = QStringLiteral("low_battery_") + id;
    request.threadIdentifier = QStringLiteral("quorvel.low_battery.") + id;
    request.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "🪫 Low Battery Warning (%@%)"), {level});
    request.body = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ battery dropped to %@%. Connect to charger to prevent "
                                                        "device from powering off."),
                           {name, level});
    m_dependencies.notifier->add(request);
    m_dependencies.notifier->beep();
}

void ChargeLimitController::removePendingPredictive(const QString& id)
{
    if (m_dependencies.notifier)
        m_dependencies.notifier->removePendingRequests(
            {QLatin1String(predictiveTargetPrefix) + id, QLatin1String(predictiveFullPrefix) + id});
}

// Uses only the id: it clears that device's pending predictive requests and schedules nothing.
void ChargeLimitController::updatePredictiveChargeNotifications(const QString& id, const QString&, int, bool)
{
    removePendingPredictive(id);
}

void ChargeLimitController::cancelAllPredictiveChargeNotifications()
{
    if (!m_dependencies.notifier)
        return;
    m_dependencies.notifier->removePendingRequestsWithPrefix(QString::fromLatin1(predictiveTargetPrefix));
    m_dependencies.notifier->removePendingRequestsWithPrefix(QString::fromLatin1(predictiveFullPrefix));
}

void ChargeLimitController::cancelLegacyFullChargeNotifications()
{
    if (m_dependencies.notifier)
        m_dependencies.notifier->removePendingRequestsWithPrefix(QString::fromLatin1(predictiveFullPrefix));
}

void ChargeLimitController::requestNotificationPermission()
{
    if (m_dependencies.notifier)
        ensureNotificationAuthorization();
}

// Requires a notifier, which the caller has checked. Leads to a prompt only from the undetermined
// status; every other status settles the blocked flag directly.
void ChargeLimitController::ensureNotificationAuthorization()
{
    // The answers may come after this object is gone, so the callbacks hold a guarded pointer and
    // test it before use. The notifier is captured as a shared pointer to keep it alive for the
    // follow-up request.
    QPointer<ChargeLimitController> self(this);
    std::shared_ptr<UserNotifier> notifier = m_dependencies.notifier;
    notifier->authorizationStatus([self, notifier](UserNotificationAuthorizationStatus status) {
        if (!self)
            return;
        switch (status) {
        case UserNotificationAuthorizationStatus::denied:
            self->setNotificationsBlocked(true);
            return;
        case UserNotificationAuthorizationStatus::notDetermined:
            notifier->requestAuthorization(UserNotificationOptions{true, true, true},
                                           [self](bool granted, std::optional<QString> error) {
                                               // A failed request counts as refused.
                                               if (self)
                                                   self->setNotificationsBlocked(!granted || error.has_value());
                                           });
            return;
        case UserNotificationAuthorizationStatus::authorized:
        case UserNotificationAuthorizationStatus::provisional:
        case UserNotificationAuthorizationStatus::ephemeral:
            self->setNotificationsBlocked(false);
            return;
        }
    });
}

void ChargeLimitController::refreshNotificationAuthorization()
{
    if (!m_dependencies.notifier)
        return;
    QPointer<ChargeLimitController> self(this);
    m_dependencies.notifier->authorizationStatus([self](UserNotificationAuthorizationStatus status) {
        // An undetermined status counts as not blocked here, since nothing has been refused yet.
        if (self)
            self->setNotificationsBlocked(status == UserNotificationAuthorizationStatus::denied);
    });
}

// Splits the range into three bands and sums points times minutes per point. From 70 to 90 that is
// 10 × 0.9 + 10 × 1.8 = 27 minutes.
std::optional<int> ChargeLimitController::estimateMinutesToTarget(int from, int target)
{
    if (from >= target)
        return std::nullopt;
    // Points of [from, target) in each band.
    const auto pointsIn = [from, target](qint64 lo, qint64 hi) {
        // Clips the range to the band; a band outside it would give a negative width, which
        // becomes 0.
        return static_cast<double>(std::max<qint64>(0, std::min<qint64>(target, hi) - std::max<qint64>(from, lo)));
    };
    constexpr qint64 far = std::numeric_limits<int>::max();
    // The last band has no real upper end; far is 64-bit, so adding 1 cannot overflow.
    const double minutes = pointsIn(0, 80) * 0.9 + pointsIn(80, 95) * 1.8 + pointsIn(95, far + 1) * 2.5;
    // Going from 79 to 80 takes 0.9 minutes and rounds to 1; the minimum matters when the sum
    // rounds to 0, as for a range wholly below 0.
    return std::max(1, saturatingRound<int>(minutes));
}

} // namespace quorvel
