#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class BatteryHistoryViewModel;
class ChargeLimitController;

// The charge sessions of the battery history window: the live session card
// while this computer is plugged in (for this computer or all devices), the
// history header with its count, and one row per finished session that gained
// charge, newest first, or an empty state. A row's menu deletes the session
// after the user confirms it.
class ChargeSessionView final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        BatteryHistoryViewModel& model;
        ChargeLimitController& chargeLimit;
        std::function<Date()> clock;
        // Asks before a deletion; true to delete.
        std::function<bool(QWidget* parent, const QString& title, const QString& text)> confirm;
    };

    explicit ChargeSessionView(Dependencies dependencies, QWidget* parent = nullptr);

    void setSnapshot(const TelemetrySnapshot& snapshot);

    // The live card, or null while it is not shown.
    QWidget* liveCard() const { return m_live; }
    // The rows shown, newest first (their actions hold "Delete Session").
    QList<QWidget*> rows() const { return m_rows; }

private:
    void rebuild();
    void rebuildLive();
    QWidget* makeLiveCard(const BatterySample& battery);
    QWidget* makeRow(const BatteryChargeSessionPoint& session);
    QWidget* makeEmptyState();

    Dependencies m_deps;
    TelemetrySnapshot m_snapshot;
    QVBoxLayout* m_liveLayout = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_live = nullptr;
    QList<QWidget*> m_rows;
};

} // namespace quorvel
