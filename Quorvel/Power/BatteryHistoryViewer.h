#pragma once

#include "Quorvel/Power/BatteryHistoryViewModel.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace quorvel {

class BatteryHealthTimeline;
class ChargeLimitCard;
class ChargeLimitController;
class ChargeSessionView;
class DeviceFilterBar;
class DeviceStatusCard;
class TelemetryStore;

// The battery history window's content: a title bar with "Close" and, in the
// health view of this computer or all devices, "Record Now"; under it the
// reason the newest recording added nothing, when it failed; then, in a
// scrolling column, the device status card, the charge-limit card (not for a
// synced device), the switch between charge sessions and battery health, the
// device filter (from two entries on) and the selected view.
//
// Each time it comes on screen it starts its own telemetry feed and loads the
// history; when that load succeeds and finds no record at all it records the
// battery once. Going off screen stops the feed and forgets an unfinished
// start-up.
class BatteryHistoryViewer final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        ChargeLimitController& chargeLimit;
        // A telemetry store of this window's own; none: snapshots are handed in.
        std::function<std::unique_ptr<TelemetryStore>()> makeTelemetryStore;
        // Opens the desktop's notification settings; none when it has none.
        std::function<bool()> openNotificationSettings;
        // Asks before deleting; true to delete.
        std::function<bool(QWidget* parent, const QString& title, const QString& text)> confirm;
        std::function<Date()> clock;
        QTimeZone calendar;
    };

    BatteryHistoryViewer(std::unique_ptr<BatteryHistoryViewModel> model, Dependencies dependencies, QWidget* parent = nullptr);
    ~BatteryHistoryViewer() override;

    BatteryHistoryViewModel& model() const { return *m_model; }
    void setSnapshot(const TelemetrySnapshot& snapshot);

    // The parts (for tests and screenshots).
    DeviceStatusCard* statusCard() const { return m_status; }
    ChargeLimitCard* chargeLimitCard() const { return m_chargeLimitCard; }
    QWidget* filterBar() const { return m_filterArea; }
    DeviceFilterBar* filterChips() const { return m_filter; }
    QList<QAbstractButton*> modeButtons() const { return m_modeButtons; }
    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* recordNowButton() const { return m_recordNow; }
    // The line under the title bar saying why the newest recording added
    // nothing; empty while hidden.
    QString recordFailureNote() const;
    ChargeSessionView* sessionView() const { return m_sessions; }
    BatteryHealthTimeline* healthView() const { return m_health; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The start-up of the latest showing has finished (loaded, and recorded when empty).
    bool isStartupDone() const { return m_startupDone; }

signals:
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void rebuildModeButtons();
    void startUp();

    std::unique_ptr<BatteryHistoryViewModel> m_model;
    Dependencies m_deps;
    std::unique_ptr<TelemetryStore> m_store;
    quint64 m_showing = 0;
    bool m_startupDone = false;

    QAbstractButton* m_close = nullptr;
    QAbstractButton* m_recordNow = nullptr;
    QLabel* m_recordFailure = nullptr;
    QScrollArea* m_scroll = nullptr;
    DeviceStatusCard* m_status = nullptr;
    ChargeLimitCard* m_chargeLimitCard = nullptr;
    QWidget* m_modeRow = nullptr;
    QList<QAbstractButton*> m_modeButtons;
    QWidget* m_filterArea = nullptr;
    DeviceFilterBar* m_filter = nullptr;
    ChargeSessionView* m_sessions = nullptr;
    BatteryHealthTimeline* m_health = nullptr;
};

} // namespace quorvel
