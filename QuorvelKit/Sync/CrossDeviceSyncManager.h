#pragma once

#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Sync/CrossDevicePublisher.h"
#include "QuorvelKit/Sync/RemoteCommandAck.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceInfo.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class AppGroupWriter;
class ClipboardSource;
class CloudKeyValueStore;
class CloudRecordStore;
class NotificationCenter;
class Settings;
class WidgetReloadService;

// The hub of the user's devices on this computer. It publishes this
// computer's summary into the shared key-value store ("device_telemetry_" +
// its id), reads the summaries the user's other machines leave there, merges
// them with the phones attached by USB, keeps the Bluetooth accessories with
// batteries, and writes the device list for the widget program and the
// targets file for other programs of the group. Only the application makes
// one (the widget program reads the files it writes).
//
// Devices are told apart by their id: a summary is this computer's only when
// its id is ours, two machines with one name are both listed, and a summary
// stored under another device's key is skipped. Only a phone attached by USB
// replaces a synced summary of the same name (it is the same phone, read
// first hand).
//
// Lives on the main thread; every dependency it reads there is given to the
// constructor. Slow readings (the Bluetooth accessories, this computer's
// battery, a snapshot, the day totals) come as futures and are taken on the
// main thread when they finish.
class CrossDeviceSyncManager : public QObject, public CrossDevicePublisher {
    Q_OBJECT
public:
    static constexpr const char* deviceKeyPrefix = "device_telemetry_";
    static constexpr const char* remoteCommandKeyPrefix = "remote_cmd_";
    static constexpr const char* remoteAckKeyPrefix = "remote_cmd_ack_";
    static constexpr const char* executedCommandStorageKey = "quorvel_executed_remote_cmd_ids_v1";
    static constexpr double remoteCommandMaxAgeSeconds = 300.0;
    // Commands over the LAN are accepted only while this fresh, whatever the action.
    static constexpr double lanCommandMaxAgeSeconds = 20.0;
    // Locking, sleeping and screen previews make sense only right after they were asked for.
    static constexpr double shortLivedCommandMaxAgeSeconds = 30.0;
    // A sender's clock may run this far ahead of ours.
    static constexpr double commandClockSkewSeconds = 30.0;
    // The executed list keeps the newest 50 identifiers, and older ones while
    // their command could still be accepted (up to 300 s old, issued up to 30 s
    // ahead of the moment it was accepted); never more than the hard cap.
    static constexpr qsizetype executedCommandsKept = 50;
    static constexpr double executedCommandRetentionSeconds = 330.0;
    static constexpr qsizetype executedCommandsHardCap = 2000;
    // When each identifier of the executed list was accepted: "ID seconds" texts.
    static constexpr const char* executedCommandTimesKey = "quorvel.sync.executedRemoteCommandTimes";
    // Summaries older than this are left out of the list.
    static constexpr double maxSummaryAgeSeconds = 1209600.0;
    static constexpr int accessoryRefreshIntervalMs = 5000;
    static constexpr int backgroundPublishIntervalMs = 300000;
    static constexpr double widgetReloadIntervalSeconds = 300.0;
    static constexpr int clipboardTextLimit = 4000;
    static constexpr int maxCompletedPreviewRecords = 50;
    // Longest id read from another device's summary.
    static constexpr qsizetype maxDeviceIDLength = 128;

    static constexpr const char* micMuteChangedNotification = "Quorvel.MicMuteStateChanged";
    static constexpr const char* devicesLockScreenWidgetKind = "DevicesLockScreenWidget";
    static constexpr const char* multiDeviceBatteryWidgetKind = "MultiDeviceBatteryWidget";

    // Screen previews that travel as shared records.
    static constexpr const char* previewRecordType = "QuorvelScreenPreview";
    static constexpr const char* previewRecordPrefix = "screenpreview-";
    static constexpr int previewRequestTimeoutMs = 12000;
    // The sender deletes its record this long after a save.
    static constexpr int previewRecordLifetimeMs = 90000;
    // An acknowledgement with the image inline is rewritten without it after this.
    static constexpr int inlinePreviewLifetimeMs = 15000;
    // Largest preview image read from a fetched record.
    static constexpr qint64 maxPreviewImageBytes = 16 * 1024 * 1024;
    // Settings key of the preview records saved and not yet deleted, so a
    // later start deletes what an ended run left.
    static constexpr const char* pendingPreviewRecordsKey = "quorvel.sync.pendingScreenPreviewRecords";

    // Runs `task` on the main thread after `delayMs`, as long as the manager lives.
    using Scheduler = std::function<void(int delayMs, std::function<void()> task)>;

    // Where the LAN listener can be reached; absent parts while it is not listening.
    struct LanEndpoint {
        std::optional<quint16> port;
        std::optional<QString> authToken;
    };

    // The work of the command channel, the acknowledgement intake, the relays
    // and the LAN listener, called at the points the manager's passes reach
    // them; each does nothing while empty.
    struct Seams {
        // The battery-milestone and security-alert relays read their entries.
        std::function<void()> ingestRelayEvents;
        std::function<void()> startMilestoneWatchdog;
        std::function<void()> startLanServer;
    };

    struct Dependencies {
        CloudKeyValueStore* kvs = nullptr;
        CloudRecordStore* records = nullptr;
        Settings* settings = nullptr;
        NotificationCenter* notifications = nullptr;
        QString localDeviceID;
        // The name this computer goes by now (read on every use).
        std::function<QString()> localDeviceName;
        SystemInfo systemInfo;
        std::function<Date()> clock;
        QTimeZone zone = QTimeZone::systemTimeZone();
        Scheduler scheduler; // empty: Qt timers on the manager
        // Without a writer (a second copy of the program) no shared file is written.
        std::shared_ptr<const AppGroupWriter> writer;
        std::shared_ptr<WidgetReloadService> widgets;
        std::function<void(const QList<EcosystemDeviceItem>&)> evaluateChargeLimits;
        // Phones and tablets attached by USB (any thread may read them).
        std::function<QList<ConnectedDeviceInfo>()> usbDevices;
        std::function<QFuture<QList<EcosystemDeviceItem>>()> readBluetoothDevices;
        std::function<QFuture<std::optional<BatterySample>>()> readLocalBattery;
        // What a summary carries.
        std::function<QFuture<TelemetrySnapshot>()> snapshotNow;
        std::function<QFuture<std::optional<NetworkUsageRollup>>()> networkRollup;
        std::function<bool()> isKeepAwakeActive;
        std::function<OutputAudioState()> readOutputAudioState;
        std::function<bool()> isMicMuted;
        std::function<std::optional<QString>()> builtInDisplayBacklight;
        std::function<std::optional<double>()> builtInBrightness;
        // Brings the external screens up to date and lists them.
        std::function<QList<ExternalDisplayControlItem>()> externalDisplays;
        ClipboardSource* clipboard = nullptr;
        std::function<LanEndpoint()> lanEndpoint;
        std::function<std::optional<QString>()> wakeMACAddress;
        std::function<std::optional<QString>()> localIPv4;
        // Private folder (made 0700) for the preview images handed to the record store.
        QString previewFolder;
        // The engines remote commands drive.
        RemoteCommandExecutor::Engines commandEngines;
        Seams seams;
    };

    struct ScreenPreview {
        QByteArray data;
        Date capturedAt;
    };

    explicit CrossDeviceSyncManager(Dependencies dependencies, QObject* parent = nullptr);
    ~CrossDeviceSyncManager() override;

    // The start-up: listens to the store, the microphone and the clipboard,
    // loads the store, starts the accessory loop (a pass now, then every 5 s),
    // the LAN listener and the background publishing (a publish now, then
    // every 300 s). Leftovers of an earlier run go first: its preview records
    // are deleted and its published acknowledgement loses its image.
    void start();

    const QString& localDeviceID() const { return m_deps.localDeviceID; }
    QString localDeviceDisplayName() const;

    const QList<RemoteDeviceInfo>& remoteDevices() const { return m_remoteDevices; }
    void setRemoteDevices(const QList<RemoteDeviceInfo>& devices);
    const QList<EcosystemDeviceItem>& cachedBluetoothDevices() const { return m_cachedBluetoothDevices; }
    const QHash<QString, RemoteCommandAck>& latestRemoteAckByDeviceID() const { return m_latestAcks; }
    const QHash<QString, ScreenPreview>& latestScreenPreviewByDeviceID() const { return m_previews; }
    void setScreenPreview(const QString& deviceID, const ScreenPreview& preview);
    void clearScreenPreview(const QString& deviceID);
    const QSet<QString>& inFlightCloudPreviewRecordNames() const { return m_inFlightPreviewRecords; }
    QSet<QString>& inFlightCloudPreviewRecordNames() { return m_inFlightPreviewRecords; }
    const QSet<QString>& completedCloudPreviewRecordNames() const { return m_completedPreviewRecords; }
    void markCloudPreviewRecordCompleted(const QString& recordName);
    const QList<SharedDeviceBattery>& lastPublishedDevices() const { return m_lastPublishedDevices; }
    Date lastCrossDevicePublish() const { return m_lastPublish; }

    // Publishing (CrossDevicePublisher).
    bool isDueForCrossDevicePublish() const override;
    void publishLocalTelemetry(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                               const std::optional<NetworkUsageRollup>& networkRollup, bool force) override;
    // The summary as it would be published now.
    RemoteDeviceInfo makeLocalSummary(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                      const std::optional<NetworkUsageRollup>& networkRollup) const;
    // The clipboard's text for the summary: none for an empty clipboard, text
    // the secret filter refuses or the classifier takes for a credential;
    // longer text is cut to 4000 characters.
    std::optional<RemoteClipboardEntry> makeLocalClipboardEntry() const;

    // Reads the store again (see the class comment) and publishes the device list.
    void loadFromKVS();
    // Runs the charge-limit checks over every device, writes the device list
    // when it changed and asks the widgets to reload at most every 300 s.
    void publishDevicesSnapshot();
    // This computer, its accessories and the other devices, duplicates folded.
    QList<EcosystemDeviceItem> allEcosystemDevices() const;
    // This computer's displays with their brightness, built-in first.
    QList<RemoteDisplayInfo> localDisplayInfos() const;

    // ---- remote commands ----
    // Builds a command for the target device and writes it under
    // "remote_cmd_" + the target's id (replacing the one before); the command
    // is returned also when it could not be stored.
    RemoteCommandEnvelope sendRemoteCommand(RemoteCommandAction action, std::optional<double> numericValue,
                                            std::optional<QString> textPayload, std::optional<quint32> targetDisplayID,
                                            const RemoteDeviceInfo& target);
    // Whether this computer runs the command: it names this computer (by id;
    // by name only when it carries no id), it was issued no more than
    // `maxAgeSeconds` ago (30 s at most for the short-lived actions) and no
    // more than 30 s ahead, and it did not run yet.
    static bool shouldExecuteCommand(const RemoteCommandEnvelope& envelope, const QString& localDeviceID,
                                     const QString& localDeviceName, const QSet<QString>& alreadyExecutedIDs, Date now,
                                     double maxAgeSeconds);
    // The test above against the stored executed list; on acceptance the
    // command's identifier is recorded in the same step.
    bool acceptRemoteCommand(const RemoteCommandEnvelope& envelope, Date now, double maxAgeSeconds);
    // The stored executed list, oldest first.
    QStringList executedCommandIDs() const;
    // Reads the store once: the acknowledgements, then the commands, each
    // accepted one run in its own task.
    void processRemoteCommandEntries();
    // Forwards the commands other programs queued into the store; those for
    // this computer run right away.
    void flushPendingAppGroupCommands();
    // A command the LAN server received (main thread): accepted while at most
    // 20 s old, run with the transport "lan"; the acknowledgement becomes this
    // computer's latest in memory and is the future's result. A refused
    // command answers at once "Command expired or already executed".
    QFuture<RemoteCommandAck> handleLANCommand(const RemoteCommandEnvelope& envelope);
    // What the LAN server keeps: holds the manager weakly and answers "Sync
    // manager unavailable" once it is gone. Its futures are never cancelled.
    using LanCommandHandler = std::function<QFuture<RemoteCommandAck>(const RemoteCommandEnvelope&)>;
    LanCommandHandler lanCommandHandler();
    // The answer for a command that reached a manager no longer there.
    static RemoteCommandAck unavailableAck(const RemoteCommandEnvelope& envelope, Date now);
    // A command that came as a shared record: accepted like a stored one, run
    // with the transport "icloud" and published.
    void ingestDirectCloudCommand(const RemoteCommandEnvelope& envelope);
    // Runs an accepted command and answers with its acknowledgement.
    QFuture<RemoteCommandAck> executeRemoteCommand(const RemoteCommandEnvelope& envelope, const QString& transportChannel);

    // Makes the acknowledgement this computer's latest and writes it under
    // "remote_cmd_ack_" + its id; one with an image inline is rewritten
    // without the image 15 s later unless a newer one was written meanwhile.
    void recordAndPublishAck(const RemoteCommandAck& ack);

    // Saves the preview image of the command as the shared record
    // "screenpreview-" + its id (12 s limit) and deletes it 90 s later; the
    // record's name, or none when the image could not be saved in time.
    QFuture<std::optional<QString>> uploadScreenPreview(const QByteArray& jpeg, const RemoteCommandEnvelope& envelope);
    // The image of another device's preview record (12 s limit): read from the
    // record's asset, then the record is deleted (also when it holds no
    // image). None when the fetch fails, runs out of time or finds no image.
    QFuture<std::optional<QByteArray>> fetchCloudScreenPreview(const QString& recordName);
    // Given no record store, or the null one (tests, a program that must not
    // share records): previews then never travel as records.
    bool isRunningUnderTests() const;
    bool isCloudKitDisabledForProcess() const { return isRunningUnderTests(); }

    // One pass of the accessory loop (the loop runs them every 5 s).
    QFuture<void> refreshAccessories();
    // The Bluetooth accessories with batteries, read off the main thread.
    QFuture<QList<EcosystemDeviceItem>> readBluetoothEcosystemDevices() const;
    // This computer's day totals for the summary (none without them).
    QFuture<std::optional<NetworkUsageRollup>> networkUsageRollupForPublishing() const;
    // One tick of the background publishing (every 300 s).
    QFuture<void> backgroundPublishTick();

signals:
    void remoteDevicesChanged();
    void cachedBluetoothDevicesChanged();
    void latestRemoteAcksChanged();
    void screenPreviewsChanged();
    // The preview records being fetched or already handled changed.
    void cloudPreviewRecordsChanged();
    // remoteDevices, cachedBluetoothDevices or this computer's battery
    // changed: allEcosystemDevices may read differently.
    void ecosystemDevicesChanged();

private:
    // The key this computer's acknowledgements for `deviceID` are published under.
    static QString ackKey(const QString& deviceID);
    template <typename T>
    static QFuture<T> readyFuture(T value)
    {
        QPromise<T> promise;
        promise.start();
        promise.addResult(std::move(value));
        promise.finish();
        return promise.future();
    }

    void schedule(int delayMs, std::function<void()> task);
    void runInitialLoad();
    void runAccessoryRefreshLoop();
    void startBackgroundPublishing();
    void scheduleBackgroundPublishTick();
    void clipboardDidUpdate();
    QFuture<void> publishFreshSummary();
    void writeAck(const RemoteCommandAck& ack);
    void stripPreviewFromPublishedAck(const RemoteCommandAck& ack);
    void cleanUpLeftoverPreviews();
    void micMuteStateDidChange();
    void processRemoteCommandEntries(const QVariantMap& store);
    void ingestAcknowledgements(const QVariantMap& store);
    void ingestCommands(const QVariantMap& store);
    void executeAcceptedCommand(const RemoteCommandEnvelope& envelope);
    void ingestCloudScreenPreview(const QString& deviceID, const QString& recordName, Date capturedAt);
    bool writeRemoteCommand(const RemoteCommandEnvelope& envelope);
    bool isForThisComputer(const RemoteCommandEnvelope& envelope) const;
    void rememberPendingPreviewRecord(const QString& name, bool pending);
    void deleteScreenPreviewRecordLater(const QString& name);
    std::optional<QString> writePreviewFile(const QByteArray& jpeg) const;
    bool acceptsSummary(const QString& keyID, const RemoteDeviceInfo& summary, Date now) const;

    Dependencies m_deps;
    bool m_started = false;

    QList<RemoteDeviceInfo> m_remoteDevices;
    QList<EcosystemDeviceItem> m_cachedBluetoothDevices;
    std::optional<BatterySample> m_localBattery;
    QHash<QString, RemoteCommandAck> m_latestAcks;
    QHash<QString, ScreenPreview> m_previews;
    QSet<QString> m_inFlightPreviewRecords;
    QSet<QString> m_completedPreviewRecords;
    RemoteCommandExecutor* m_executor = nullptr;
    // Microphone commands between their start and their acknowledgement.
    int m_micCommandsRunning = 0;
    // The last acknowledgement of this computer answered a microphone command.
    bool m_latestAckAnsweredMicCommand = false;
    // The executed list when no settings were given.
    QStringList m_executedWithoutSettings;

    QList<SharedDeviceBattery> m_lastPublishedDevices;
    bool m_devicesPublished = false;
    Date m_lastWidgetReload = Date::distantPast();
    Date m_lastPublish = Date::distantPast();
    std::optional<int> m_lastPublishedBatteryPercentage;
    std::optional<bool> m_lastPublishedIsCharging;
};

} // namespace quorvel
