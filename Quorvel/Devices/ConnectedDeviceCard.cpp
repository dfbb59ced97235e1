/*
 * Mirrors a device provider's list as rows of labels, for as long as the widget is on screen.
 * Showing the widget starts the provider, the timer and a first refresh; hiding or destroying it
 * stops them. Each refresh compares the provider's list with the copy kept from the last one,
 * reuses the row of any unchanged device, and then decides whether the placeholder or the trust
 * warning is visible.
 */
#include "Quorvel/Devices/ConnectedDeviceCard.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvel {

ConnectedDeviceCard::ConnectedDeviceCard(ConnectedDeviceProvider& provider, int refreshMs, QWidget* parent)
    : QWidget(parent), m_provider(provider)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);

    m_placeholder = new MetricUnavailable(
        QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Connect an iPhone or iPad via USB to see its battery here.")));
    m_column->addWidget(m_placeholder);

    auto* trust = new QWidget;
    auto* line = new QHBoxLayout(trust);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(5);
    line->addWidget(new StorageSymbol(QStringLiteral("exclamationmark.triangle"), 11, StorageHue::orange));
    auto* text = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Tap \"Trust\" on the connected device to continue.")),
                                 CardStyle::caption(), StorageHue::orange);
    text->setWordWrap(true);
    line->addWidget(text, 1);
    m_trust = trust;
    m_trust->hide();
    m_column->addWidget(m_trust);

    m_refresh.setInterval(refreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ConnectedDeviceCard::refresh);
}

ConnectedDeviceCard::~ConnectedDeviceCard()
{
    // By the time the base destructor hides the widget, this class's hideEvent() can no longer be
    // reached, so a card destroyed while showing gives back its provider start here. The provider
    // must therefore outlive the card.
    stop();
}

void ConnectedDeviceCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window returns.
    // They are ignored here and in hideEvent(), so minimising does not end the polling.
    if (!event->spontaneous())
        start();
}

void ConnectedDeviceCard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        stop();
}

void ConnectedDeviceCard::start()
{
    // The flag lets one card hold at most one counted start, however often start() runs, so the
    // single stop() balances it.
    if (!m_started) {
        m_provider.start(); // counted: does nothing to a watch already running
        m_started = true;
    }
    m_refresh.start();
    refresh();
}

void ConnectedDeviceCard::stop()
{
    m_refresh.stop();
    if (m_started) {
        m_started = false;
        m_provider.stop();
    }
}

QWidget* ConnectedDeviceCard::makeRow(const ConnectedDeviceInfo& device)
{
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(4);
    column->addWidget(new StorageText(device.deviceName, CardStyle::subheadline(QFont::DemiBold), StorageHue::primary));
    column->addWidget(new MetricRow(QStringLiteral("Model"), device.productType));
    column->addWidget(new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "OS Version")), device.productVersion));
    if (device.batteryPercentage)
        column->addWidget(new MetricRow(QStringLiteral("Battery"), QStringLiteral("%1%").arg(*device.batteryPercentage)));
    return row;
}

void ConnectedDeviceCard::refresh()
{
    const QList<ConnectedDeviceInfo> devices = m_provider.devices();
    const bool awaiting = m_provider.hasDeviceAwaitingTrust();
    if (devices != m_devices || !m_shownOnce) {
        // Rows are keyed by device id: a device whose figures changed gets a
        // fresh row in its place, the others keep theirs.
        QList<QPair<QString, QWidget*>> rows;
        for (const ConnectedDeviceInfo& device : devices) {
            const auto old = std::find_if(m_devices.cbegin(), m_devices.cend(),
                                          [&](const ConnectedDeviceInfo& d) { return d.id == device.id; });
            const auto kept = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& r) { return r.first == device.id; });
            // A reused row leaves m_rows, so what remains there afterwards is exactly what must be
            // deleted. With A at 80 and B at 50 before, and A at 80 and B at 49 now, A's widget
            // moves over, B gets a new one, and B's old widget is left for deletion.
            if (old != m_devices.cend() && *old == device && kept != m_rows.end()) {
                rows.append(*kept);
                m_rows.erase(kept);
            } else {
                rows.append({device.id, makeRow(device)});
            }
        }
        for (const auto& [id, widget] : std::as_const(m_rows))
            delete widget;
        m_rows = rows;
        // Taking each row out and appending it again puts the rows in the provider's order, below
        // the placeholder and the warning.
        for (const auto& [id, widget] : std::as_const(m_rows)) {
            m_column->removeWidget(widget);
            m_column->addWidget(widget);
        }
        m_devices = devices;
        m_shownOnce = true;
    }
    m_awaitingTrust = awaiting;
    m_placeholder->setVisible(m_devices.isEmpty() && !m_awaitingTrust);
    m_trust->setVisible(m_awaitingTrust);
    emit refreshed();
}

} // namespace quorvel
