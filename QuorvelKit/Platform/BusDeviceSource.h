#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A device on a USB bus as the kernel describes it, with the devices plugged
// into it. Root hubs (the host controllers' own) are listed too, their
// devices below them.
struct UsbDeviceReading {
    QString busPath;                     // "1-2.3"; "usb1" for a root hub
    std::optional<QString> product;      // the device's own name, else the USB id list's
    std::optional<QString> manufacturer; // the device's own, else the id list's vendor
    std::optional<QString> speed;        // the negotiated speed in Mb/s as the kernel writes it ("480", "1.5")
    std::optional<QString> maxPower;     // "500mA"
    bool isRootHub = false;
    bool isHub = false;
    bool hasMassStorage = false;         // an interface of the mass-storage class, or a disk below it
    QStringList mountPoints;             // of the file systems on its disks, in mount order
    QList<UsbDeviceReading> children;

    bool operator==(const UsbDeviceReading&) const = default;
};

// A Thunderbolt / USB4 device (not a host router) and those daisy-chained
// behind it.
struct ThunderboltDeviceReading {
    QString route;                      // "0-1", "0-301"
    std::optional<QString> deviceName;
    std::optional<QString> vendorName;
    std::optional<QString> rxSpeed;     // per lane, "20.0 Gb/s"
    std::optional<qint64> rxLanes;
    QList<ThunderboltDeviceReading> children;

    bool operator==(const ThunderboltDeviceReading&) const = default;
};

// One receptacle of a host router (a usb4_port of the kernel).
struct ThunderboltPortReading {
    int number = 0; // the port's number on the host router
    // The device plugged into it, when one is.
    std::optional<QString> connectedDeviceName;
    bool isConnected = false;

    bool operator==(const ThunderboltPortReading&) const = default;
};

// One Thunderbolt / USB4 domain: its host router, the router's ports and the
// devices attached.
struct ThunderboltDomainReading {
    QString name;                        // "domain0"
    std::optional<qint64> generation;    // the host router's: 1-3 Thunderbolt, 4 USB4
    QList<ThunderboltPortReading> ports;
    QList<ThunderboltDeviceReading> devices;

    bool operator==(const ThunderboltDomainReading&) const = default;
};

struct BusTopology {
    QList<UsbDeviceReading> usbRootHubs;
    QList<ThunderboltDomainReading> thunderboltDomains;

    bool operator==(const BusTopology&) const = default;
};

// Reads the machine's USB and Thunderbolt buses. Reads files only; called
// from the inspector's executor.
class BusDeviceSource {
public:
    virtual ~BusDeviceSource() = default;
    virtual BusTopology read() = 0;
};

} // namespace quorvel
