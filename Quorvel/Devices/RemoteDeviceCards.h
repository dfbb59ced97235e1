#pragma once

#include "Quorvel/Devices/RemoteDeviceFigures.h"

#include <QList>
#include <QWidget>

namespace quorvel {

class MetricCard;

// Another device's shared figures: a line saying where and when they came
// from, then the processor, memory, network and disk cards and, for a device
// with a battery, the battery card. A figure the device has not shared shows
// a line saying so in place of its card's content. Read-only; main thread.
class RemoteDeviceCards : public QWidget {
    Q_OBJECT
public:
    RemoteDeviceCards(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone, QWidget* parent = nullptr);

    const RemoteDeviceFigures& figures() const { return m_figures; }
    const QList<MetricCard*>& cards() const { return m_cards; }

private:
    RemoteDeviceFigures m_figures;
    QList<MetricCard*> m_cards;
};

} // namespace quorvel
