#pragma once

#include "QuorvelKit/Foundation/EcosystemDeviceCategory.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"
#include "QuorvelKit/Sync/SyncState.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QVariantAnimation;

class QTimer;

namespace quorvel {

class DevicesTabSource;
class EcosystemDeviceCard;
class QuorvelBentoCard;
class StorageText;

// The popover's devices screen: every device of the user's set that sync
// knows (this computer, the other computers and phones that publish their
// summaries, phones attached by USB, Bluetooth accessories), filtered by
// category, with the battery grid and a card about the sync: its interval
// while it works, else "Off" or "Partly working" and why.
// It re-reads the synced summaries each time it comes on screen and when the
// user presses "Scan". A synced device's card opens its details. Made afresh
// each time the screen is opened; main thread.
class ConnectedDevicesTabView : public QWidget {
    Q_OBJECT
public:
    static constexpr int scanResetMs = 1500;

    struct Dependencies {
        DevicesTabSource* source = nullptr;
        // The battery grid card; none leaves it out.
        std::function<QWidget*()> makeBatteryGrid;
        // Opens the details of a synced device (required).
        std::function<void(const RemoteDeviceInfo&)> openRemoteDevice;
        // Runs `task` on the main thread after `delayMs` (a single-shot timer by default).
        std::function<void(int delayMs, std::function<void()> task)> schedule;
        // Which package to install to see phones and tablets attached by
        // USB, told under the devices while the module that reads them is
        // not installed; empty once it is.
        QString phonesNotInstalled;
    };

    explicit ConnectedDevicesTabView(Dependencies deps, QWidget* parent = nullptr);
    ~ConnectedDevicesTabView() override;

    EcosystemDeviceCategory selectedCategory() const { return m_category; }
    void selectCategory(EcosystemDeviceCategory category);
    bool isScanning() const { return m_scanning; }
    void scanAndRefresh();

    QuorvelBentoCard* devicesCard() const { return m_devicesCard; }
    QuorvelBentoCard* syncCard() const { return m_syncCard; }
    QAbstractButton* scanButton() const { return m_scanButton; }
    QList<QAbstractButton*> categoryChips() const { return m_chips; }
    QList<EcosystemDeviceCard*> deviceCards() const { return m_cards; }
    QWidget* emptyState() const { return m_empty; }
    QString intervalText() const;
    // What the sync card's pill says: the interval while sync works, else its state.
    QString syncPillText() const;
    // Why sync does not work fully; hidden while it does.
    QLabel* syncReason() const;
    // The note shown after a tap on a synced device whose details cannot open yet.
    // Rebuilds the rows from the source, so their "Updated 3m ago" texts
    // move on: every timesIntervalMs while the tab is shown.
    void refreshTimes();
    static constexpr int timesIntervalMs = 30000;
    bool refreshesTimes() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuildDevices();
    void openRemote(const QString& id);
    void updateScanButton();
    void updateSyncState();

    Dependencies m_deps;
    QTimer* m_times = nullptr;
    EcosystemDeviceCategory m_category = EcosystemDeviceCategory::all;
    bool m_scanning = false;
    int m_scanGeneration = 0;

    QAbstractButton* m_scanButton = nullptr;
    QLabel* m_scanText = nullptr;
    QWidget* m_scanSymbol = nullptr;
    QVariantAnimation* m_spin = nullptr;
    QuorvelBentoCard* m_devicesCard = nullptr;
    QuorvelBentoCard* m_syncCard = nullptr;
    QList<QAbstractButton*> m_chips;
    QVBoxLayout* m_deviceList = nullptr;
    QList<EcosystemDeviceCard*> m_cards;
    QWidget* m_empty = nullptr;
    QHBoxLayout* m_syncLine = nullptr;
    QWidget* m_pill = nullptr;
    QLabel* m_interval = nullptr; // the pill's text
    std::optional<SyncState::Level> m_pillLevel; // the level the pill was made for
    StorageText* m_syncReason = nullptr;
};

} // namespace quorvel
