#pragma once

#include "QuorvelKit/Care/NVMeDriveHealthSnapshot.h"
#include "QuorvelKit/Care/USBThunderboltRecords.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Platform/DriveHealthSource.h"
#include "QuorvelKit/Platform/VolumeEjector.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

class DiskAlertController;

// What the disks screen works with, handed in by whoever builds it (the
// application's assembly, a test). Everything must outlive the screen; the
// futures may finish after it is gone.
struct DisksTabServices {
    DiskAlertController* diskAlerts = nullptr; // required
    // One scan of the USB and Thunderbolt buses and the power supplies.
    std::function<QFuture<USBThunderboltSnapshot>()> scanBuses;
    // Unmounts and ejects the volume at a mount path, off the main thread.
    std::function<QFuture<EjectOutcome>(const QString& mountPath)> eject;
    // The startup drive's own health verdict; none: unknown.
    std::function<QFuture<DriveHealthVerdict>()> startupDriveHealth;
    std::function<Date()> clock; // default: the wall clock
    // The NVMe drive's health, read each time the screen is shown; none: the
    // card stays at "Reading…".
    std::function<QFuture<NVMeDriveHealthSnapshot>()> fetchNVMeHealth;

    // The storage tools the screen links to; a tool that is not on this
    // computer yet is not given (the link then says so).
    std::function<void()> showSystemDataXRay;
    std::function<void()> showDiskMap;
};

// The state of one disks screen: the startup volume's newest sample and its
// input/output history, the last bus scan, the volumes being ejected and how
// their ejects ended, and the startup drive's health. Created with the screen
// and gone with it; main thread only.
//
// Overlapping bus scans show the newest request's result, whatever order
// they finish in. An eject runs off the main thread; its volume is marked as
// ejecting until the answer comes, which then stays with the volume's row
// until the volume leaves the sample (a failed one can be tried again).
class DisksTabModel : public QObject {
    Q_OBJECT
public:
    static constexpr int ioHistoryLimit = 30;

    // The startup volume's fullness, as the screen colours it.
    enum class FullnessLevel { noSample, normal, high, critical };

    struct EjectState {
        bool ejecting = false;
        std::optional<EjectOutcome> outcome; // the answer to the last request, once it came

        bool operator==(const EjectState&) const = default;
    };

    DisksTabModel(DisksTabServices services, std::optional<DiskSample> sample, QObject* parent = nullptr);
    ~DisksTabModel() override;

    const DisksTabServices& services() const { return m_services; }

    const std::optional<DiskSample>& sample() const { return m_sample; }
    // A new sample; the history gains a point when the read rate differs from
    // the previous sample's (a sample arriving or going counts as a change).
    void setSample(std::optional<DiskSample> sample);
    const QList<HistoryPoint>& ioHistory() const { return m_ioHistory; }
    // Appends the sample's read + write rate (0 without a sample), keeping the newest 30 points.
    void recordIOActivity();

    static double fullness(const DiskSample& sample);
    // 85 % and up is high, 95 % and up critical; a volume of no size is normal.
    static FullnessLevel fullnessLevel(const std::optional<DiskSample>& sample);
    // The use in whole percent as df shows it: used of used and available, rounded up.
    static int usedPercent(const DiskSample& sample);

    const std::optional<USBThunderboltSnapshot>& usbSnapshot() const { return m_usbSnapshot; }
    bool isScanningUSB() const { return m_scanning; }
    // Scans the buses; the last result stays shown until the new one comes.
    void startUSBRescan();

    // Starts the eject of an ejectable volume not being ejected already.
    void ejectVolume(const ExternalDiskInfo& volume);
    EjectState ejectState(const QString& mountPath) const { return m_ejects.value(mountPath); }

    DriveHealthVerdict driveHealth() const { return m_health; }
    // Reads the startup drive's health again.
    void refreshDriveHealth();

signals:
    void sampleChanged();
    void ioHistoryChanged();
    void usbChanged();
    void ejectChanged(const QString& mountPath);
    void driveHealthChanged();

private:
    void forgetVolumesGone();

    DisksTabServices m_services;
    std::optional<DiskSample> m_sample;
    QList<HistoryPoint> m_ioHistory;
    std::optional<USBThunderboltSnapshot> m_usbSnapshot;
    bool m_scanning = false;
    quint64 m_newestScan = 0;
    QHash<QString, EjectState> m_ejects;
    quint64 m_ejectSerial = 0;
    QHash<QString, quint64> m_ejectRequests; // the newest request per mount path
    DriveHealthVerdict m_health = DriveHealthVerdict::unknown;
    quint64 m_newestHealthRead = 0;
};

} // namespace quorvel
