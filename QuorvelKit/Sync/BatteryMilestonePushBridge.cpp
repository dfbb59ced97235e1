/*
 * Carries battery milestones, security alerts and remote commands between machines as records of a
 * cloud store. Publishing maps an event to a record and saves it; an arriving notification only
 * names a record, which is then fetched, decoded and handed to its receiver. activate() runs once
 * and makes the subscriptions one after another before it catches up on missed records. Store
 * calls go through request or requestVoid, which add a deadline and turn exceptions into text, and
 * most outcomes end in the last error or in a breadcrumb setting. With the null store the bridge
 * stays idle.
 */
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CloudRecordStore.h"
#include "QuorvelKit/Platform/NullCloudRecordStore.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(pushBridgeLog, "quorvel.sync.pushbridge")

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// A deadline that passes uses this text as well, so a timeout and a cancelled request read the
// same in the diagnostics.
QString cancelledText()
{
    return CancellationError().description();
}

// The text of a failed request's error, and the store's code when it has one.
std::pair<QString, std::optional<int>> failureOf(const std::exception_ptr& error)
{
    // The handlers are tried from the top. The store's own error comes first because it alone
    // yields a code, which ensureSubscription needs to tell an unknown subscription from other
    // failures.
    try {
        std::rethrow_exception(error);
    } catch (const CloudRecordError& e) {
        return {e.description(), static_cast<int>(e.code())};
    } catch (const Error& e) {
        return {e.description(), std::nullopt};
    } catch (const std::exception& e) {
        return {QString::fromUtf8(e.what()), std::nullopt};
    } catch (...) {
        return {cancelledText(), std::nullopt};
    }
}

// An absent field and a string that matches no known value both give nothing, so the decoders
// refuse a record of an unfamiliar kind with the same test as an incomplete one.
template <typename T>
std::optional<T> decodedKind(const std::optional<QString>& raw)
{
    if (!raw)
        return std::nullopt;
    return fromRaw<T>(*raw);
}

} // namespace

BatteryMilestonePushBridge::BatteryMilestonePushBridge(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
    if (!isEnabled())
        return;
    // Connected at construction, so a notification is dispatched even before activate(). The date
    // is noted before the record is fetched: the stored mark tells what was seen, not what was
    // handled successfully.
    connect(&m_deps.records, &CloudRecordStore::recordChanged, this,
            [this](const CloudRecordNotification& notification) {
                noteSeen(notification.modificationDate);
                handleRemoteNotification(notification);
            });
}

BatteryMilestonePushBridge::~BatteryMilestonePushBridge() = default;

// The type of the store is the whole switch: no separate setting has to agree with it.
bool BatteryMilestonePushBridge::isEnabled() const
{
    return qobject_cast<NullCloudRecordStore*>(&m_deps.records) == nullptr;
}

// Record times of device signals, breadcrumbs and the catch-up window all take their time from
// here, so an injected clock governs them together.
Date BatteryMilestonePushBridge::now() const
{
    return m_deps.clock ? m_deps.clock() : Date::now();
}

void BatteryMilestonePushBridge::schedule(int delayMs, std::function<void()> task)
{
    if (!m_deps.scheduler) {
        // With this as the context object, Qt drops the task if the bridge is destroyed before the
        // delay ends.
        QTimer::singleShot(delayMs, this, std::move(task));
        return;
    }
    // An injected scheduler knows nothing of the bridge's lifetime, so the guarded pointer gives
    // the same protection: a task that comes due after destruction does nothing.
    m_deps.scheduler(delayMs, [self = QPointer<BatteryMilestonePushBridge>(this), task = std::move(task)] {
        if (self)
            task();
    });
}

template <typename T>
void BatteryMilestonePushBridge::request(QFuture<T> future, int deadlineMs,
                                         std::function<void(std::optional<T>, Failure, FailureCode)> done)
{
    // The request races its deadline; whichever ends first decides, and the
    // loser is dropped (the request cancelled).
    auto settled = std::make_shared<bool>(false);
    // std::exchange sets the flag and returns its old value: the first callback gets false and
    // goes on, the second gets true and stops, so done runs at most once. The flag is shared
    // because both callbacks outlive this call. It is a plain bool, so both have to run on the
    // same thread.
    whenFinished(future, this, [settled, done](QFuture<T> finished) {
        if (std::exchange(*settled, true))
            return;
        try {
            // The future has already finished, so this does not block; it is called because it
            // rethrows an exception stored in the future.
            finished.waitForFinished();
        } catch (...) {
            const auto [text, code] = failureOf(std::current_exception());
            done(std::nullopt, text, code);
            return;
        }
        // Cancelling raises no exception here, and result() needs a stored result, so both cases
        // are sorted out before it is called.
        if (finished.isCanceled() || finished.resultCount() == 0) {
            done(std::nullopt, cancelledText(), std::nullopt);
            return;
        }
        done(finished.result(), std::nullopt, std::nullopt);
    });
    schedule(deadlineMs, [settled, done, future]() mutable {
        if (std::exchange(*settled, true))
            return;
        // The flag is already set at this point, so when cancelling makes the future finish, the
        // other callback ignores it and only the deadline is reported.
        future.cancel();
        done(std::nullopt, cancelledText(), std::nullopt);
    });
}

// The same race for requests that return no value: success is an empty failure, and there is no
// result to count.
void BatteryMilestonePushBridge::requestVoid(QFuture<void> future, int deadlineMs,
                                             std::function<void(Failure, FailureCode)> done)
{
    auto settled = std::make_shared<bool>(false);
    whenFinished(future, this, [settled, done](QFuture<void> finished) {
        if (std::exchange(*settled, true))
            return;
        try {
            finished.waitForFinished();
        } catch (...) {
            const auto [text, code] = failureOf(std::current_exception());
            done(text, code);
            return;
        }
        // A cancelled save ends without an exception, so without this test it would pass for a
        // success.
        done(finished.isCanceled() ? Failure(cancelledText()) : std::nullopt, std::nullopt);
    });
    schedule(deadlineMs, [settled, done, future]() mutable {
        if (std::exchange(*settled, true))
            return;
        future.cancel();
        done(cancelledText(), std::nullopt);
    });
}

void BatteryMilestonePushBridge::setSubscriptionReady(bool ready)
{
    if (m_subscriptionReady == ready)
        return;
    // The value is stored before the signal goes out, so a slot that asks for it already gets the
    // new one. Setting the same value again emits nothing.
    m_subscriptionReady = ready;
    emit subscriptionReadyChanged(ready);
}

// An empty text clears the error. Comparing the optionals as a whole means that clearing twice, or
// the same failure twice in a row, emits only one signal.
void BatteryMilestonePushBridge::setLastError(std::optional<QString> text)
{
    if (m_lastError == text)
        return;
    m_lastError = std::move(text);
    emit lastErrorDescriptionChanged();
}

void BatteryMilestonePushBridge::breadcrumb(Settings& settings, const QString& name, const QString& text, Date now)
{
    // Each name has a single setting that the next call overwrites, so only the latest outcome is
    // kept: the time in ISO form, a space, then the text, such as "ok (launch)".
    settings.setValue(latin(breadcrumbPrefix) + name, now.toIso8601() + QLatin1Char(' ') + text);
}

// --- Subscriptions and activation ---------------------------------------------

void BatteryMilestonePushBridge::ensureSubscription(const QString& recordType, const QString& subscriptionID,
                                                    std::function<void(Failure)> done)
{
    // Looks the subscription up first and saves a new one only if the store reports it as unknown.
    // done receives an empty failure when the subscription exists afterwards, otherwise the text
    // of what went wrong.
    request<CloudSubscription>(
        m_deps.records.fetchSubscription(subscriptionID), shortDeadlineMs,
        [this, recordType, subscriptionID, done](std::optional<CloudSubscription>, Failure failure, FailureCode code) {
            if (!failure) {
                // An existing subscription is taken as it is, settings and all.
                done(std::nullopt);
                return;
            }
            // Only a subscription the store does not know is made; any other
            // failure (the deadline too) is the outcome.
            if (code != static_cast<int>(CloudRecordError::Code::unknownItem)) {
                done(failure);
                return;
            }
            CloudSubscription subscription;
            subscription.subscriptionID = subscriptionID;
            subscription.recordType = recordType;
            // The publishers use one record name again and again, so a later event can arrive as
            // an update instead of a creation; both have to fire.
            subscription.firesOnCreation = true;
            subscription.firesOnUpdate = true;
            // The save gets a deadline of its own, so the whole call can last up to two short
            // deadlines.
            requestVoid(m_deps.records.saveSubscription(subscription), shortDeadlineMs,
                        [done](Failure saveFailure, FailureCode saveCode) {
                            // Rejected: it was made meanwhile, which is what was wanted.
                            if (saveCode == static_cast<int>(CloudRecordError::Code::serverRejectedRequest))
                                saveFailure.reset();
                            done(saveFailure);
                        });
        });
}

void BatteryMilestonePushBridge::saveDeviceSignal(const QString& kind, const QString& sourceDeviceName,
                                                  std::function<void(Failure)> done)
{
    CloudRecord record;
    record.recordType = latin(deviceSignalRecordType);
    // The name depends on the kind alone, so signals of one kind share a record name whichever
    // device sends them; the source name and the time tell them apart.
    record.recordName = QStringLiteral("signal-") + kind;
    record.fields = {{QStringLiteral("kind"), kind},
                     {QStringLiteral("sourceDeviceName"), sourceDeviceName},
                     {QStringLiteral("timestamp"), now().toDateTime()}};
    saveRecord(record, longDeadlineMs, std::move(done));
}

void BatteryMilestonePushBridge::saveRecord(const CloudRecord& record, int deadlineMs, std::function<void(Failure)> done)
{
    requestVoid(m_deps.records.saveRecord(record), deadlineMs, [done](Failure failure, FailureCode) {
        // Callers may pass an empty function when the outcome does not matter to them, and calling
        // that would throw.
        if (done)
            done(failure);
    });
}

void BatteryMilestonePushBridge::activate()
{
    if (!isEnabled() || m_activationStarted)
        return;
    // Set before the first request and not cleared on failure, so a second call during or after
    // activation does nothing. It also opens publishEvent, which does not wait for the
    // subscriptions.
    m_activationStarted = true;
    startActivation();
}

void BatteryMilestonePushBridge::startActivation()
{
    // Each step starts from the callback of the one before, and the chain goes on whatever the
    // outcome. Only the failure of the milestone subscription is carried to the end; those of the
    // other two are dropped.
    ensureSubscription(latin(milestoneRecordType), latin(milestoneSubscriptionID), [this](Failure milestone) {
        ensureSubscription(latin(securityAlertRecordType), latin(securityAlertSubscriptionID), [this, milestone](Failure) {
            ensureSubscription(
                latin(remoteCommandRecordType), latin(remoteCommandSubscriptionID), [this, milestone](Failure) {
                    // The subscriptions exist now: what other machines saved
                    // while this program was not running is reported next.
                    catchUp();
                    // catchUp() merely starts its request, so this signal is saved without waiting
                    // for the missed records.
                    saveDeviceSignal(latin(chargingCheckSignal), QStringLiteral("launch"), [this, milestone](Failure failure) {
                        breadcrumb(m_deps.settings, QStringLiteral("chargingCheckPublish"),
                                   failure ? QStringLiteral("error (launch): ") + *failure : QStringLiteral("ok (launch)"),
                                   now());
                        // Readiness depends on the milestone subscription alone. If that
                        // succeeded, the empty failure also clears an earlier error, while a
                        // failed launch signal shows up only in the breadcrumb.
                        setSubscriptionReady(!milestone);
                        setLastError(milestone);
                    });
                });
        });
    });
}

void BatteryMilestonePushBridge::catchUp()
{
    // Starts at the window's edge or at the stored mark, whichever is later. If the window were
    // 100 seconds and the time 1000, the edge would be 900: a mark of 950 gives 950, and a mark of
    // 800 gives 900.
    Date since = now().addingSeconds(-catchUpWindowSeconds);
    if (const QVariant stored = m_deps.settings.object(latin(lastSeenKey)); stored.isValid())
        since = std::max(since, Date(Settings::toDouble(stored)));
    // The store reports each missed record through recordChanged while this runs.
    request<Date>(m_deps.records.catchUp(since), catchUpDeadlineMs,
                  [this](std::optional<Date> newest, Failure failure, FailureCode) {
        if (failure)
            qCInfo(pushBridgeLog) << "catch-up failed:" << *failure;
        else if (newest)
            noteSeen(*newest);
        // Emitted after a failure or a passed deadline too, so whoever waits for the catch-up to
        // end is not left waiting.
        emit caughtUp();
    });
}

void BatteryMilestonePushBridge::noteSeen(Date modificationDate)
{
    const QVariant stored = m_deps.settings.object(latin(lastSeenKey));
    // The mark only moves forward, because records may be reported out of order. With a mark of
    // 500, a date of 480 or 500 changes nothing and 520 is stored; without a mark the first date
    // is taken.
    if (stored.isValid() && !(modificationDate > Date(Settings::toDouble(stored))))
        return;
    // Stored as seconds since the reference date, the form from which catchUp() builds its Date
    // again.
    m_deps.settings.setValue(latin(lastSeenKey), modificationDate.secondsSinceReferenceDate());
}

void BatteryMilestonePushBridge::ensureDeviceSignalSubscription()
{
    if (!isEnabled() || m_deviceSignalSubscribed)
        return;
    ensureSubscription(latin(deviceSignalRecordType), latin(deviceSignalSubscriptionID), [this](Failure failure) {
        if (failure) {
            breadcrumb(m_deps.settings, QStringLiteral("deviceSignalSubscription"), QStringLiteral("error: ") + *failure,
                       now());
            return;
        }
        // Set only on success, so a later call tries again after a failure.
        m_deviceSignalSubscribed = true;
        breadcrumb(m_deps.settings, QStringLiteral("deviceSignalSubscription"), QStringLiteral("ok"), now());
    });
}

// --- Publishing ---------------------------------------------------------------

CloudRecord BatteryMilestonePushBridge::milestoneRecord(const BatteryMilestoneEvent& event)
{
    CloudRecord record;
    record.recordType = latin(milestoneRecordType);
    // Named after the device and not the event, so the next milestone of the same device goes to
    // the same record name; the eventID field tells the events apart.
    record.recordName = QStringLiteral("milestone-") + event.deviceID;
    // milestoneFromRecord reads these same keys. It can do without deviceType and threshold, but
    // refuses a record that lacks one of the others.
    record.fields = {{QStringLiteral("eventID"), event.id},
                     {QStringLiteral("deviceID"), event.deviceID},
                     {QStringLiteral("deviceName"), event.deviceName},
                     {QStringLiteral("deviceType"), event.deviceType},
                     {QStringLiteral("kind"), rawValue(event.kind)},
                     {QStringLiteral("percentage"), QVariant::fromValue<qint64>(event.percentage)},
                     {QStringLiteral("threshold"), QVariant::fromValue<qint64>(event.threshold)},
                     {QStringLiteral("timestamp"), event.timestamp.toDateTime()}};
    return record;
}

CloudRecord BatteryMilestonePushBridge::securityAlertRecord(const EcosystemSecurityAlertEvent& event)
{
    CloudRecord record;
    record.recordType = latin(securityAlertRecordType);
    // One name for each source device, whatever the kind of alert, so a later alert goes where the
    // earlier one went.
    record.recordName = QStringLiteral("security-") + event.sourceDeviceID;
    // securityAlertFromRecord requires every one of these fields, so a key renamed here must be
    // renamed there too.
    record.fields = {{QStringLiteral("eventID"), event.id},
                     {QStringLiteral("sourceDeviceID"), event.sourceDeviceID},
                     {QStringLiteral("sourceDeviceName"), event.sourceDeviceName},
                     {QStringLiteral("kind"), rawValue(event.kind)},
                     {QStringLiteral("title"), event.title},
                     {QStringLiteral("detail"), event.detail},
                     {QStringLiteral("timestamp"), event.timestamp.toDateTime()}};
    return record;
}

void BatteryMilestonePushBridge::publish(const BatteryMilestoneEvent& event)
{
    publishEvent(milestoneRecord(event));
}

void BatteryMilestonePushBridge::publishSecurityAlert(const EcosystemSecurityAlertEvent& event)
{
    publishEvent(securityAlertRecord(event));
}

void BatteryMilestonePushBridge::publishEvent(const CloudRecord& record)
{
    // Only once activated; a failure is kept for the diagnostics.
    if (!isEnabled() || !m_activationStarted)
        return;
    // Only a failure is written: a save that succeeds leaves an earlier error standing.
    saveRecord(record, shortDeadlineMs, [this](Failure failure) {
        if (failure)
            setLastError(failure);
    });
}

void BatteryMilestonePushBridge::publishRemoteCommand(const RemoteCommandEnvelope& envelope)
{
    if (!isEnabled())
        return;
    // Unlike the two events, a command starts the activation itself, and it is saved without
    // waiting for that to finish.
    activate();
    const QByteArray payload = QJsonDocument(envelope.toJson()).toJson(QJsonDocument::Compact);
    const QString text = QString::fromUtf8(payload);
    // The payload travels as a string and the receiver turns it back into UTF-8 before parsing. If
    // that round trip did not give the same bytes, nothing is sent and the error is set.
    if (payload.isEmpty() || text.toUtf8() != payload) {
        setLastError(kit::tr(remoteCommandNotEncoded));
        return;
    }
    CloudRecord record;
    record.recordType = latin(remoteCommandRecordType);
    record.recordName = QStringLiteral("remotecmd-") + envelope.targetDeviceID;
    // The receiver rebuilds the command from the payload alone; the other two fields repeat values
    // of the envelope beside it.
    record.fields = {{QStringLiteral("payload"), text},
                     {QStringLiteral("targetDeviceID"), envelope.targetDeviceID},
                     {QStringLiteral("issuedAt"), envelope.issuedAt.toDateTime()}};
    saveRecord(record, longDeadlineMs, [this](Failure failure) {
        if (failure)
            setLastError(failure);
    });
}

void BatteryMilestonePushBridge::publishChargingCheck(const QString& sourceDeviceName)
{
    if (!isEnabled())
        return;
    activate();
    saveDeviceSignal(latin(chargingCheckSignal), sourceDeviceName, [this](Failure failure) {
        // Shares its breadcrumb with the launch signal, so the newer of the two replaces the
        // other; the launch one is marked "(launch)" in its text.
        breadcrumb(m_deps.settings, QStringLiteral("chargingCheckPublish"),
                   failure ? QStringLiteral("error: ") + *failure : QStringLiteral("ok"), now());
        if (failure)
            setLastError(failure);
    });
}

// --- Push dispatch ------------------------------------------------------------

std::optional<BatteryMilestoneEvent> BatteryMilestonePushBridge::milestoneFromRecord(const CloudRecord& record)
{
    const auto id = record.string(QStringLiteral("eventID"));
    const auto deviceID = record.string(QStringLiteral("deviceID"));
    const auto deviceName = record.string(QStringLiteral("deviceName"));
    const auto kind = decodedKind<BatteryMilestoneKind>(record.string(QStringLiteral("kind")));
    const auto percentage = record.integer(QStringLiteral("percentage"));
    const auto timestamp = record.date(QStringLiteral("timestamp"));
    // These six have no sensible substitute, so a record without one of them is refused as a
    // whole.
    if (!id || !deviceID || !deviceName || !kind || !percentage || !timestamp)
        return std::nullopt;
    BatteryMilestoneEvent event;
    event.id = *id;
    event.deviceID = *deviceID;
    event.deviceName = *deviceName;
    event.deviceType = record.string(QStringLiteral("deviceType")).value_or(QStringLiteral("mac"));
    event.kind = *kind;
    event.percentage = *percentage;
    // Without a threshold the percentage stands in: a record with only a percentage of 80 gives a
    // threshold of 80.
    event.threshold = record.integer(QStringLiteral("threshold")).value_or(*percentage);
    event.timestamp = Date::fromDateTime(*timestamp);
    return event;
}

std::optional<EcosystemSecurityAlertEvent> BatteryMilestonePushBridge::securityAlertFromRecord(const CloudRecord& record)
{
    const auto id = record.string(QStringLiteral("eventID"));
    const auto sourceID = record.string(QStringLiteral("sourceDeviceID"));
    const auto sourceName = record.string(QStringLiteral("sourceDeviceName"));
    const auto kind = decodedKind<EcosystemSecurityAlertKind>(record.string(QStringLiteral("kind")));
    const auto title = record.string(QStringLiteral("title"));
    const auto detail = record.string(QStringLiteral("detail"));
    const auto timestamp = record.date(QStringLiteral("timestamp"));
    // No field has a default here, unlike in a milestone; an alert is complete or refused.
    if (!id || !sourceID || !sourceName || !kind || !title || !detail || !timestamp)
        return std::nullopt;
    return EcosystemSecurityAlertEvent{*id, *sourceID, *sourceName, *kind, *title, *detail,
                                       Date::fromDateTime(*timestamp)};
}

std::optional<RemoteCommandEnvelope> BatteryMilestonePushBridge::remoteCommandFromRecord(const CloudRecord& record)
{
    const auto payload = record.string(QStringLiteral("payload"));
    if (!payload)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload->toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // An envelope that does not decode ends like an absent payload or malformed JSON, as an empty
    // result, so fetchAndHand needs just one message for all three.
    try {
        return RemoteCommandEnvelope::fromJson(document.object());
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool BatteryMilestonePushBridge::handleRemoteNotification(const CloudRecordNotification& notification)
{
    // Without a record name there is nothing to fetch. The return value tells whether the
    // subscription was recognised, not whether the event was delivered: the fetch is still running
    // then, and its end is announced by pushHandled.
    if (!isEnabled() || notification.recordName.isEmpty())
        return false;
    const QString& subscription = notification.subscriptionID;
    if (subscription == latin(milestoneSubscriptionID) || subscription == latin(securityAlertSubscriptionID)) {
        fetchAndHand(subscription, notification.recordName, shortDeadlineMs);
        return true;
    }
    // Every other push is noted, recognised or not.
    breadcrumb(m_deps.settings, QStringLiteral("lastPush"), subscription.isEmpty() ? QStringLiteral("nil") : subscription,
               now());
    // No record is fetched for a signal, so pushHandled is not emitted and the last error stays as
    // it is.
    if (subscription == latin(deviceSignalSubscriptionID))
        return true; // a signal only wakes the program
    if (subscription == latin(remoteCommandSubscriptionID)) {
        fetchAndHand(subscription, notification.recordName, longDeadlineMs);
        return true;
    }
    return false;
}

void BatteryMilestonePushBridge::fetchAndHand(const QString& subscriptionID, const QString& recordName, int deadlineMs)
{
    request<CloudRecord>(
        m_deps.records.fetchRecord(recordName), deadlineMs,
        [this, subscriptionID](std::optional<CloudRecord> record, Failure failure, FailureCode) {
            // Without a failure, request passes a value, so the record can be dereferenced
            // unchecked. A record that does not decode sets failure here and is then reported like
            // a failed fetch.
            if (!failure) {
                if (subscriptionID == latin(milestoneSubscriptionID)) {
                    if (auto event = milestoneFromRecord(*record)) {
                        if (m_receivers.milestone)
                            m_receivers.milestone(*event, now());
                    } else {
                        failure = kit::tr(milestoneRecordInvalid);
                    }
                } else if (subscriptionID == latin(securityAlertSubscriptionID)) {
                    if (auto event = securityAlertFromRecord(*record)) {
                        if (m_receivers.securityAlert)
                            m_receivers.securityAlert(*event, now());
                    } else {
                        failure = kit::tr(securityAlertRecordInvalid);
                    }
                } else if (auto envelope = remoteCommandFromRecord(*record)) {
                    // An unset receiver is no failure: the event is decoded and then dropped.
                    if (m_receivers.remoteCommand)
                        m_receivers.remoteCommand(*envelope);
                } else {
                    failure = kit::tr(remoteCommandRecordInvalid);
                }
            }
            // A hand-off clears the last failure whether or not the receiver took the event.
            setLastError(failure);
            // Emitted after the last error is set, and for failed fetches too, so a listener can
            // read the outcome of this push.
            emit pushHandled(subscriptionID);
        });
}

} // namespace quorvel

#include "moc_BatteryMilestonePushBridge.cpp"
