#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One PCI function as sysfs lists it.
struct PciDevice {
    QString slot;          // "0000:00:02.0"
    quint16 vendor = 0;
    quint16 device = 0;
    quint32 classCode = 0; // 24-bit class, subclass, programming interface
    bool bootVga = false;  // the adapter the firmware started the display on
    bool operator==(const PciDevice&) const = default;
};

// The PCI functions under <sysRoot>/bus/pci/devices, by slot.
QList<PciDevice> readPciDevices(const QString& sysRoot);

// "Vendor Device" from the PCI id database (as lspci names it); unknown ids
// are written as numbers ("Intel Corporation Device 0d57"). Absent when
// nothing, not even the numbers, can be had.
std::optional<QString> pciDeviceName(quint16 vendor, quint16 device);

// The name of the display adapter: the boot VGA device, else the first display
// controller (class 03); absent when the machine has none.
std::optional<QString> primaryGraphicsAdapterName(const QString& sysRoot);

} // namespace quorvel
