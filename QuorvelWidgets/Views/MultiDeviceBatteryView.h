#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"
#include "QuorvelWidgets/Views/DeviceBatterySlot.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace quorvel {

class DeviceBatteryGrid;
class DeviceListSource;
class QuorvelBentoCard;

// What the device battery card is given besides its source.
struct MultiDeviceBatteryViewOptions {
    // Kept with the view; this computer shows in the grid as one of the devices.
    std::optional<BatterySample> hostBattery = {};
    std::optional<QList<SharedDeviceBattery>> sharedDevices = {};
    std::function<void()> action = {};
};

// The "Ecosystem Battery Matrix" card: the battery of each of the user's
// devices as a ring in a grid four to a row, filler cells keeping the last row
// full, and the number of devices in the subtitle. Given devices, it shows
// them; given none (or an empty list), it follows `source` and redraws when
// the source changes. The card runs `action` when clicked, if given.
class MultiDeviceBatteryView : public QWidget {
    Q_OBJECT
public:
    using Options = MultiDeviceBatteryViewOptions;

    explicit MultiDeviceBatteryView(DeviceListSource* source, Options options = {}, QWidget* parent = nullptr);
    ~MultiDeviceBatteryView() override;

    // The devices shown, without fillers; the grid's cells, with them.
    const QList<DeviceBatterySlot>& deviceSlots() const { return m_slots; }
    QList<DeviceBatterySlot> gridSlots() const { return DeviceBatterySlot::padded(m_slots); }
    const std::optional<BatterySample>& hostBattery() const { return m_options.hostBattery; }
    QuorvelBentoCard* card() const { return m_card; }
    QString subtitle() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    void refresh();

    QPointer<DeviceListSource> m_source;
    Options m_options;
    QList<DeviceBatterySlot> m_slots;
    DeviceBatteryGrid* m_grid = nullptr;
    QuorvelBentoCard* m_card = nullptr;
};

// The grid inside the card, 4 points of space above and below it.
class DeviceBatteryGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 4;
    static constexpr double columnSpacing = 10;
    static constexpr double rowSpacing = 14;
    static constexpr double ringSize = 40;

    explicit DeviceBatteryGrid(QWidget* parent = nullptr);

    // Cells in order; fillers included.
    void setCells(QList<DeviceBatterySlot> cells);
    const QList<DeviceBatterySlot>& cells() const { return m_cells; }

    static double cellHeight();
    static double heightFor(qsizetype cellCount);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<DeviceBatterySlot> m_cells;
};

} // namespace quorvel
