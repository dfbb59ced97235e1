#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/DiskAlertService.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

class Settings;
class UserNotifier;

// Warns once when a volume (the start-up volume or an external disk) fills up
// to the chosen percentage, and again only after the space in use on it has
// fallen more than 5 points below that percentage. Volumes are told apart by
// name; what was announced is kept in memory only, so a relaunch announces a
// still-full volume again.
//
// Fed by the telemetry engine with every snapshot's disk sample, and again by
// the alert rules with the same sample; announcing each volume once makes the
// second pass harmless. Lives on the main thread; the settings signals fire
// only when a value really changes.
class DiskAlertController : public QObject, public DiskAlertService {
    Q_OBJECT
public:
    static constexpr const char* enabledKey = "quorvel_disk_alert_enabled";
    static constexpr const char* thresholdKey = "quorvel_disk_alert_threshold";
    static constexpr int defaultThresholdPercent = 90;
    // Points below the threshold a volume must fall to be announced again.
    static constexpr int rearmMarginPercent = 5;

    struct Dependencies {
        // Where notifications go; none: the program does not notify (the
        // volume is still counted as announced).
        std::shared_ptr<UserNotifier> notifier;
        std::function<Date()> clock; // default: the wall clock
    };

    DiskAlertController(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static DiskAlertController& shared();

    bool isEnabled() const { return m_enabled; }
    // Stored on every assignment; switching on asks for notification permission.
    void setEnabled(bool enabled);
    int thresholdPercent() const { return m_thresholdPercent; }
    // Stored on every assignment; no limits apply.
    void setThresholdPercent(int percent);

    // The start-up volume, then each external disk in the sample's order.
    void evaluateDiskSample(const DiskSample& sample) override;
    void evaluateVolume(const QString& name, int usedPercent, quint64 freeBytes);
    // Asks for permission to show alerts with sound and badge; the answer is not used.
    void requestNotificationPermission();

    // Percent of `total` in use, to the nearest whole number; 0 for an empty volume.
    static int usedPercent(quint64 total, quint64 free);
    // Volumes announced and not yet re-armed.
    const QSet<QString>& notifiedVolumeNames() const { return m_notifiedVolumeNames; }

signals:
    void isEnabledChanged(bool enabled);
    void thresholdPercentChanged(int percent);

private:
    void postLowDiskNotification(const QString& name, int usedPercent, quint64 freeBytes);

    Settings& m_settings;
    Dependencies m_dependencies;
    bool m_enabled = true;
    int m_thresholdPercent = defaultThresholdPercent;
    QSet<QString> m_notifiedVolumeNames;
};

} // namespace quorvel
