#pragma once

#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include <QAbstractButton>
#include <QList>
#include <QScrollArea>

#include <optional>

namespace quorvel {

// One chip of the picker: its name on a capsule, filled with the accent
// colour while selected.
class DevicePickerChip : public QAbstractButton {
    Q_OBJECT
public:
    DevicePickerChip(const QString& name, bool selected, QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected;
};

// A row of chips to choose between this computer (first) and the synced
// devices, scrolling sideways. The selection is the caller's: none for this
// computer, else a device's id; a tap writes it through selectionChanged.
class DevicePickerRow : public QScrollArea {
    Q_OBJECT
public:
    DevicePickerRow(const QString& localDeviceName, const QList<RemoteDeviceInfo>& remoteDevices,
                    std::optional<QString> selectedDeviceID, QWidget* parent = nullptr);

    const std::optional<QString>& selectedDeviceID() const { return m_selected; }
    void setSelectedDeviceID(std::optional<QString> id);
    // This computer's chip, then one per device, in order.
    const QList<DevicePickerChip*>& chips() const { return m_chips; }

signals:
    void selectionChanged(const std::optional<QString>& id);

private:
    void choose(const std::optional<QString>& id);

    QList<std::optional<QString>> m_ids; // beside m_chips
    QList<DevicePickerChip*> m_chips;
    std::optional<QString> m_selected;
};

} // namespace quorvel
