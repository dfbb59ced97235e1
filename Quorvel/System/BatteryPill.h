#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"

#include <QWidget>

namespace quorvel {

// The battery's power state and charge on a faint capsule: a green bolt and
// "Charging" while plugged in (charging or on mains), a blue battery and
// "On Battery" otherwise, then the charge ("87%", "—" for a level that is
// not a number).
class BatteryPill : public QWidget {
    Q_OBJECT
public:
    explicit BatteryPill(const BatterySample& battery, QWidget* parent = nullptr);

    QString statusText() const { return m_status; }
    QString chargeText() const { return m_charge; }
    QString symbol() const { return m_symbol; }

    static QString chargeTextFor(double level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_status;
    QString m_charge;
    QString m_symbol;
};

} // namespace quorvel
