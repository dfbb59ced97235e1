#pragma once

#include "QuorvelKit/Platform/BusDeviceSource.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

namespace quorvel {

// The USB devices of /sys/bus/usb/devices and the Thunderbolt / USB4 domains
// of /sys/bus/thunderbolt/devices below a root folder. A USB device that
// gives no name of its own is named from the USB id list (`usbIdsPath`, the
// hwdata package's list). The mount points of a device's disks come from the
// mount table of this process and the block devices' places in sysfs.
class SysfsBusDevices final : public BusDeviceSource {
public:
    static constexpr const char* defaultUsbIdsPath = "/usr/share/hwdata/usb.ids";

    explicit SysfsBusDevices(QString root = QStringLiteral("/"),
                             QString usbIdsPath = QString::fromLatin1(defaultUsbIdsPath));

    BusTopology read() override;

    // The vendor's and the product's names in a USB id list's text for
    // vendor and product ids written as four hex digits.
    struct IdNames {
        std::optional<QString> vendor;
        std::optional<QString> product;
    };
    static IdNames lookUpIds(QByteArrayView usbIds, QByteArrayView vendorId, QByteArrayView productId);

private:
    IdNames namesFor(const QByteArray& vendorId, const QByteArray& productId);
    QHash<QString, QStringList> mountPointsByUsbDevice() const;
    QList<ThunderboltDomainReading> readThunderbolt() const;

    QString m_root;
    QString m_usbIdsPath;
    QMutex m_lock;
    std::optional<QByteArray> m_usbIds; // read on first need
    QHash<QByteArray, IdNames> m_names;
};

} // namespace quorvel
