#pragma once

#include "QuorvelKit/Care/BatteryCalibrationOrigin.h"
#include "QuorvelKit/Foundation/BridgedBatteryReading.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace quorvel {

class CloudKeyValueStore;
class NotificationCenter;
class Settings;

// Battery care's stored battery facts: the user's battery calibration (a
// health percentage, cycle count, full-charge and design capacity, with where
// they came from and when), kept in the settings and mirrored to the shared
// key-value store, and the readings bridged from USB-attached phones and
// tablets, kept in the shared store only.
//
// The settings are the local truth; every getter first pulls the mirror into
// them (syncFromCloudIfNeeded), taking the mirror's values only when they come
// from this installation (or name a source product) and win by origin and date.
// Mirrored values outside the ranges the writers store are read as absent, so a
// damaged mirror never overwrites a good local calibration.
//
// Lives on the mirror's thread (the main thread): the shared store is read and
// written only there. Other writers' changes of the calibration keys are pulled
// in as they arrive; changes of the bridged readings are merged so that no
// device loses the newer reading this program wrote for it.
class BatteryHealthPreference : public QObject {
    Q_OBJECT
public:
    static const QString healthKey;
    static const QString cyclesKey;
    static const QString nominalKey;
    static const QString designKey;
    static const QString originKey;
    static const QString dateKey;
    static const QString sourceDeviceKey;  // mirror only: installation id of the writer
    static const QString calibrationSourceProductKey; // mirror only: product type of a source device
    static const QString installIDKey;     // settings only, never removed
    // One dictionary, keyed by device id, of BridgedBatteryReading entries.
    static const QString bridgedReadingsKey;
    // Posted on the notification centre, without user info, when the calibration changed.
    static constexpr auto didUpdateNotification = "Quorvel.BatteryCalibrationDidUpdate";

    // The calibration keys a new bridged reading drops from the mirror when the
    // stored calibration names a source product; the source product last.
    static QStringList calibrationKeys();

    // How long a bridged reading is kept: 365 days.
    static constexpr double bridgedReadingRetentionSeconds = 31'536'000;
    static constexpr double maxHealth = 100;
    static constexpr qint64 maxCycleCount = 10'000;

    // The input of the apply step: one calibration as read from the mirror.
    struct CalibrationSnapshot {
        std::optional<double> health;
        std::optional<qint64> cycleCount;
        std::optional<qint64> nominalCapacity;
        std::optional<qint64> designCapacity;
        BatteryCalibrationOrigin origin = BatteryCalibrationOrigin::manual;
        double dateSeconds = 0; // seconds since 1970; 0: unknown
    };

    BatteryHealthPreference(Settings& defaults, CloudKeyValueStore& mirror, NotificationCenter& notifications,
                            std::function<Date()> clock = &Date::now, QObject* parent = nullptr);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static BatteryHealthPreference& shared();

    Settings& defaults() const { return m_defaults; }
    CloudKeyValueStore& mirror() const { return m_mirror; }

    // A user calibration (origin analytics when `fromAnalytics`, else manual),
    // written to the settings and the mirror.
    void save(std::optional<double> health, std::optional<qint64> cycleCount, std::optional<qint64> nominalCapacity,
              std::optional<qint64> designCapacity, bool fromAnalytics, Date now);
    // The same with origin system.
    void saveSystemReading(std::optional<double> health, std::optional<qint64> cycleCount,
                           std::optional<qint64> nominalCapacity, std::optional<qint64> designCapacity, Date now);
    // A system reading written into `defaults` (and the mirror when `mirrorToCloud`)
    // only when it differs from what is stored there; true when it wrote.
    bool saveSystemReadingIfChanged(std::optional<double> health, std::optional<qint64> cycleCount,
                                    std::optional<qint64> nominalCapacity, std::optional<qint64> designCapacity,
                                    Settings& defaults, bool mirrorToCloud, Date now);
    // Removes the calibration from the settings and the mirror (the installation id stays).
    void reset();
    // Pulls the mirror into the settings; true when local values changed.
    bool syncFromCloudIfNeeded();

    BatteryCalibrationOrigin origin();           // manual when none is stored
    std::optional<double> calibratedHealth();    // > 0
    std::optional<qint64> calibratedCycleCount(); // >= 0
    std::optional<Date> calibrationDate();
    std::optional<qint64> storedNominalCapacity(); // >= 1
    std::optional<qint64> storedDesignCapacity();  // >= 1
    bool isFromAnalytics();                        // origin analytics or system
    bool isCalibrated();

    // This installation's id in `defaults`, made (an upper-case UUID) and stored on first use.
    static QString batteryInstallID(Settings& defaults);
    // Writes a mirrored calibration into `defaults` when it wins over the local
    // one by origin and date; true when it wrote. `now` dates a snapshot without a date.
    static bool applyCalibrationSnapshot(const CalibrationSnapshot& snapshot, Settings& defaults, Date now);
    // The mirror's calibration, each value absent when missing or out of the
    // range the writers store.
    static CalibrationSnapshot mirroredSnapshot(const CloudKeyValueStore& mirror);

    // Stores one device's reading in the mirror's bridged-readings dictionary,
    // normalized, unless it repeats the stored one; a reading with only a design
    // capacity is not stored. True when it wrote.
    bool saveBridgedReading(const QString& deviceID, const BatteryDeviceFingerprint& fingerprint,
                            std::optional<double> health, std::optional<qint64> cycleCount,
                            std::optional<qint64> nominalCapacity, std::optional<qint64> designCapacity,
                            const BridgedDeviceDetails& details, Date now);
    // A function that saves readings taken on another thread: each save runs
    // on this object's thread, one after the other in the order they were
    // handed over; none runs once this object is gone.
    std::function<void(const QString& deviceID, const BridgedBatteryReading& reading, Date takenAt)>
    bridgedReadingSaver();

    // The stored dictionary with the reading set under `deviceID`: every other
    // entry that decodes and is no older than the retention is kept, the rest dropped.
    static QVariantMap upsertBridgedReading(const BridgedBatteryReading& reading, const QString& deviceID,
                                            const std::optional<QVariantMap>& stored, Date now);
    // Per device, the entry with the later reading date; entries that do not
    // decode lose to ones that do.
    static QVariantMap mergeBridgedReadings(const QVariantMap& incoming, const QVariantMap& own);

private:
    struct Normalized;
    static Normalized normalize(std::optional<double> health, std::optional<qint64> cycleCount,
                                std::optional<qint64> nominalCapacity, std::optional<qint64> designCapacity);
    void writeValues(const Normalized& values, Settings& defaults, bool mirrorToCloud);
    void writeMirrorStamp(BatteryCalibrationOrigin origin, Settings& defaults, Date now);
    void postDidUpdate();
    void onExternalChange(const QStringList& keys);

    Settings& m_defaults;
    CloudKeyValueStore& m_mirror;
    NotificationCenter& m_notifications;
    std::function<Date()> m_clock;
    // The bridged entries this program wrote, so another writer's older copy
    // of the dictionary cannot drop them.
    QVariantMap m_ownBridgedEntries;
};

} // namespace quorvel
