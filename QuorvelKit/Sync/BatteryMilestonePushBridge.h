#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertEvent.h"
#include "QuorvelKit/Platform/CloudRecord.h"
#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class CloudRecordStore;
class Settings;

// Carries the user's cross-device events through the shared record store:
// each battery milestone, security alert, remote command and device signal
// is one record, named so that a machine (or a signal kind) always rewrites
// the same one, and subscriptions on those types bring the other machines'
// writes back here as recordChanged, which handleRemoteNotification() hands
// to the relays and the sync manager.
//
// Nothing wakes a program that is not running: the activation catches up on
// the records other machines saved since the last one this program heard of
// (kept in the settings), and the receivers' age windows drop stale ones.
//
// Given the null record store (tests, the widget program) it does nothing and
// takes no push. Every request runs against a deadline (2.5 s for
// subscriptions, milestones and alerts, 6 s for signals and commands) and is
// not retried; failures show only in lastErrorDescription and the
// "quorvel.diag." breadcrumbs. Main thread only.
class BatteryMilestonePushBridge : public QObject {
    Q_OBJECT
public:
    static constexpr const char* milestoneRecordType = "QuorvelBatteryMilestone";
    static constexpr const char* securityAlertRecordType = "QuorvelSecurityAlert";
    static constexpr const char* remoteCommandRecordType = "QuorvelRemoteCommand";
    static constexpr const char* deviceSignalRecordType = "QuorvelDeviceSignal";
    static constexpr const char* milestoneSubscriptionID = "quorvel-battery-milestone-v1";
    static constexpr const char* securityAlertSubscriptionID = "quorvel-security-alert-v1";
    static constexpr const char* remoteCommandSubscriptionID = "quorvel-remote-command-v1";
    static constexpr const char* deviceSignalSubscriptionID = "quorvel-device-signal-v1";
    static constexpr const char* chargingCheckSignal = "chargingCheck";
    static constexpr const char* breadcrumbPrefix = "quorvel.diag.";
    // When the newest record this program heard of was saved.
    static constexpr const char* lastSeenKey = "quorvel.sync.pushBridge.lastSeen";
    // How far back a start looks when nothing was heard before (the longest
    // age window of the receivers).
    static constexpr double catchUpWindowSeconds = 1800;

    static constexpr int shortDeadlineMs = 2500;
    static constexpr int longDeadlineMs = 6000;
    static constexpr int catchUpDeadlineMs = 12000;

    static constexpr const char* milestoneRecordInvalid = "A battery milestone record was missing required fields.";
    static constexpr const char* securityAlertRecordInvalid = "A security alert record was missing required fields.";
    static constexpr const char* remoteCommandRecordInvalid = "A remote command record was invalid.";
    static constexpr const char* remoteCommandNotEncoded = "Could not encode remote command.";

    // Runs `task` on the main thread after `delayMs`.
    using Scheduler = std::function<void(int delayMs, std::function<void()> task)>;

    // Who takes what a push brings; each does nothing while empty.
    struct Receivers {
        std::function<void(const BatteryMilestoneEvent&, Date now)> milestone;
        std::function<void(const EcosystemSecurityAlertEvent&, Date now)> securityAlert;
        std::function<void(const RemoteCommandEnvelope&)> remoteCommand;
    };

    struct Dependencies {
        CloudRecordStore& records;
        Settings& settings;
        std::function<Date()> clock; // default: the wall clock
        Scheduler scheduler;         // default: Qt timers on the bridge
    };

    explicit BatteryMilestonePushBridge(Dependencies dependencies, QObject* parent = nullptr);
    ~BatteryMilestonePushBridge() override;

    void setReceivers(Receivers receivers) { m_receivers = std::move(receivers); }

    bool isSubscriptionReady() const { return m_subscriptionReady; }
    const std::optional<QString>& lastErrorDescription() const { return m_lastError; }
    bool activationStarted() const { return m_activationStarted; }
    bool deviceSignalSubscribed() const { return m_deviceSignalSubscribed; }
    // False for the null record store: the bridge then does nothing.
    bool isEnabled() const;

    // Ensures the milestone, security-alert and remote-command subscriptions,
    // writes the launch charging check, then catches up on missed records.
    // Once per bridge, even when it failed.
    void activate();
    // Write the record when the activation has started; else the event is
    // left to the key-value copy.
    void publish(const BatteryMilestoneEvent& event);
    void publishSecurityAlert(const EcosystemSecurityAlertEvent& event);
    // Activate on demand.
    void publishRemoteCommand(const RemoteCommandEnvelope& envelope);
    void publishChargingCheck(const QString& sourceDeviceName);
    // Ensures the device-signal subscription (once it succeeded, never again).
    void ensureDeviceSignalSubscription();

    // A record another machine saved: fetches it and hands what it carries to
    // its receiver. False when it is none of this bridge's subscriptions.
    bool handleRemoteNotification(const CloudRecordNotification& notification);

    // Writes "quorvel.diag." + name = "<ISO 8601 UTC time> <text>".
    static void breadcrumb(Settings& settings, const QString& name, const QString& text, Date now = Date::now());

    static CloudRecord milestoneRecord(const BatteryMilestoneEvent& event);
    static CloudRecord securityAlertRecord(const EcosystemSecurityAlertEvent& event);
    // Absent when the record lacks a required field or holds one of another type.
    static std::optional<BatteryMilestoneEvent> milestoneFromRecord(const CloudRecord& record);
    static std::optional<EcosystemSecurityAlertEvent> securityAlertFromRecord(const CloudRecord& record);
    static std::optional<RemoteCommandEnvelope> remoteCommandFromRecord(const CloudRecord& record);

signals:
    void subscriptionReadyChanged(bool ready);
    void lastErrorDescriptionChanged();
    // A fetched push was handed to its receiver, or failed (test and log hook).
    void pushHandled(const QString& subscriptionID);
    // The catch-up at activation finished.
    void caughtUp();

private:
    // The outcome of a request: absent on success, else the failure's text.
    using Failure = std::optional<QString>;
    // The code of a store failure; absent for the deadline and other failures.
    using FailureCode = std::optional<int>;

    void publishEvent(const CloudRecord& record);

    template <typename T>
    void request(QFuture<T> future, int deadlineMs, std::function<void(std::optional<T>, Failure, FailureCode)> done);
    void requestVoid(QFuture<void> future, int deadlineMs, std::function<void(Failure, FailureCode)> done);
    void ensureSubscription(const QString& recordType, const QString& subscriptionID, std::function<void(Failure)> done);
    void saveDeviceSignal(const QString& kind, const QString& sourceDeviceName, std::function<void(Failure)> done);
    void saveRecord(const CloudRecord& record, int deadlineMs, std::function<void(Failure)> done = {});
    void startActivation();
    void catchUp();
    void fetchAndHand(const QString& subscriptionID, const QString& recordName, int deadlineMs);
    void setSubscriptionReady(bool ready);
    void setLastError(std::optional<QString> text);
    void noteSeen(Date modificationDate);
    void schedule(int delayMs, std::function<void()> task);
    Date now() const;

    Dependencies m_deps;
    Receivers m_receivers;
    bool m_subscriptionReady = false;
    std::optional<QString> m_lastError;
    bool m_activationStarted = false;
    bool m_deviceSignalSubscribed = false;
};

} // namespace quorvel
