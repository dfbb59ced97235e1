#pragma once

#include "QuorvelKit/Telemetry/ConnectedDeviceInfo.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class ConnectedDeviceProvider;

// The phones and tablets attached by USB: each one's name, model, system
// version and battery level, and a warning while an attached device still
// waits for the user to trust this computer. It has no frame of its own; the
// screen that places it draws the card around it.
//
// While on screen it keeps the provider started and copies the provider's
// list every `refreshMs` (the first copy at once). The provider's start and
// stop are counted, so leaving the screen never ends the watch the
// application keeps running. Main thread.
class ConnectedDeviceCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultRefreshMs = 2000;

    explicit ConnectedDeviceCard(ConnectedDeviceProvider& provider, int refreshMs = defaultRefreshMs,
                                 QWidget* parent = nullptr);
    ~ConnectedDeviceCard() override;

    const QList<ConnectedDeviceInfo>& devices() const { return m_devices; }
    bool awaitingTrust() const { return m_awaitingTrust; }
    bool isRefreshing() const { return m_refresh.isActive(); }
    // The widget of each listed row, in order, keyed by the device id.
    QList<QPair<QString, QWidget*>> rows() const { return m_rows; }
    QWidget* trustLabel() const { return m_trust; }
    QWidget* placeholder() const { return m_placeholder; }

signals:
    void refreshed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void start();
    void stop();
    void refresh();
    QWidget* makeRow(const ConnectedDeviceInfo& device);

    ConnectedDeviceProvider& m_provider;
    QTimer m_refresh;
    bool m_started = false;
    QList<ConnectedDeviceInfo> m_devices;
    bool m_awaitingTrust = false;
    bool m_shownOnce = false;

    QVBoxLayout* m_column = nullptr;
    QWidget* m_placeholder = nullptr;
    QWidget* m_trust = nullptr;
    QList<QPair<QString, QWidget*>> m_rows;
};

} // namespace quorvel
