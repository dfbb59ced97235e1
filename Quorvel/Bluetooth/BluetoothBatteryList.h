#pragma once

#include "Quorvel/Bluetooth/BluetoothBatteries.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QColor>
#include <QFuture>
#include <QTimer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class BluetoothBatteryWatch;

// The list inside the Bluetooth batteries popover, 300 wide: a header, then
// one row per peripheral and one per pair of earphones with their coloured
// levels and when each was last heard from, or a box saying nothing reports a
// level. While on screen it reads both lists at once, then every 5 s and
// whenever the watch says a battery changed; off screen it reads nothing.
class BluetoothBatteryList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 300;
    static constexpr int refreshIntervalMs = 5000;

    struct Dependencies {
        // Both lists, read off the main thread.
        std::function<QFuture<BluetoothBatteries>()> read;
        BluetoothBatteryWatch* watch = nullptr; // none: only the timer refreshes
        std::function<Date()> clock;            // default: the wall clock
        ColorScheme scheme = ColorScheme::dark; // the colours it draws with
    };

    BluetoothBatteryList(BluetoothBatteries initial, Dependencies dependencies, QWidget* parent = nullptr);
    ~BluetoothBatteryList() override;

    const BluetoothBatteries& batteries() const { return m_batteries; }
    bool isRefreshing() const { return m_refresh.isActive(); }

    // The symbol of a peripheral from its lower-cased name: "keyboard.fill",
    // "magicmouse.fill", "trackpad", else "computermouse.fill".
    static QString deviceSymbol(const QString& name);
    // Red at 20 % or less, orange up to 40 %, green above; on a light panel
    // the deeper shades that stay readable (4.5:1) on its rows.
    static QColor levelColor(int percentage, ColorScheme scheme = ColorScheme::dark);
    static QString levelText(int percentage);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshNow();
    void setBatteries(const BluetoothBatteries& batteries);
    void rebuild();

    Dependencies m_deps;
    BluetoothBatteries m_batteries;
    QTimer m_refresh;
    QWidget* m_rows = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    bool m_reading = false;
};

} // namespace quorvel
