#pragma once

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace quorvel {

class BatteryHistoryViewModel;
class ChargeLimitController;

// The top card of the battery history window: this computer's live battery
// (a level ring, the charge state, the time and power texts and its figures)
// or, with a synced device selected, that device's newest record. Without a
// battery the ring is empty and says "No battery".
class DeviceStatusCard final : public QWidget {
    Q_OBJECT
public:
    DeviceStatusCard(BatteryHistoryViewModel& model, ChargeLimitController& chargeLimit, QWidget* parent = nullptr);

    void setSnapshot(const TelemetrySnapshot& snapshot);

    // What the card shows now (for tests): the ring's text, the title and the
    // tiles' labels and values.
    QString ringText() const { return m_ringText; }
    std::optional<int> ringLevel() const { return m_ringLevel; }
    QString title() const { return m_title; }
    QStringList lines() const { return m_lines; }
    QList<QPair<QString, QString>> tiles() const { return m_tiles; }
    QString icon() const { return m_icon; }

private:
    void rebuild();
    void buildLocal(QHBoxLayout* header, QHBoxLayout* tiles);
    void buildSynced(QHBoxLayout* header, QHBoxLayout* tiles);
    void addTile(QHBoxLayout* tiles, const QString& label, const QString& value);

    BatteryHistoryViewModel& m_model;
    ChargeLimitController& m_chargeLimit;
    TelemetrySnapshot m_snapshot;
    QVBoxLayout* m_layout = nullptr;
    QString m_ringText;
    std::optional<int> m_ringLevel;
    QString m_title;
    QStringList m_lines;
    QList<QPair<QString, QString>> m_tiles;
    QString m_icon;
};

// The chips of the device filter: one per entry, the selected one in blue;
// a click selects its entry.
class DeviceFilterBar final : public QWidget {
    Q_OBJECT
public:
    explicit DeviceFilterBar(BatteryHistoryViewModel& model, QWidget* parent = nullptr);

    QList<QAbstractButton*> chips() const { return m_chips; }

private:
    void rebuild();

    BatteryHistoryViewModel& m_model;
    QHBoxLayout* m_layout = nullptr;
    QList<QAbstractButton*> m_chips;
};

} // namespace quorvel
