/*
 * Builds trees of USB devices and Thunderbolt routers from flat sysfs listings. A read first maps
 * USB devices to the mount points of their disks, then fills one record per USB device, hangs the
 * records under their hubs and finally adds the Thunderbolt domains. Both trees are assembled
 * deepest first, because a record is moved into its parent by value and must already hold its own
 * children. Only the USB id text and the names looked up in it outlive a call, and the mutex
 * guards just those two.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBusDevices.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Storage/BlockDeviceTree.h"
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <functional>

namespace quorvel {
namespace {

constexpr qsizetype usbIdsMaxBytes = 16 * 1024 * 1024;

// Matches "1-2" and "1-2.3", but neither root hubs ("usb1") nor interfaces ("1-2:1.0").
const QRegularExpression& usbDeviceName()
{
    static const QRegularExpression re(QStringLiteral("^\\d+-\\d+(\\.\\d+)*$"));
    return re;
}

// A blank attribute counts as missing, so callers can fall back to another source with one test.
std::optional<QString> busAttribute(const QString& folder, const char* name)
{
    const auto text = kernelfs::readText(folder + QLatin1Char('/') + QLatin1String(name));
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

// "1-2.3" hangs off "1-2", "1-2" off the root hub "usb1".
QString usbParentOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        return name.left(dot);
    return QStringLiteral("usb") + name.section(QLatin1Char('-'), 0, 0);
}

// Number of hops in a Thunderbolt route: one byte per hop, lowest first.
int thunderboltDepth(quint64 route)
{
    // 0x301 takes two shifts to reach zero, so its depth is 2; route 0, the host itself, has depth
    // 0.
    int depth = 0;
    while (route != 0) {
        ++depth;
        route >>= 8;
    }
    return depth;
}

} // namespace

SysfsBusDevices::SysfsBusDevices(QString root, QString usbIdsPath)
    : m_root(std::move(root)), m_usbIdsPath(std::move(usbIdsPath))
{
}

// Makes one pass over the text, where a vendor's products follow its line, indented by one tab.
// Product lines count only once the vendor has matched, since different vendors reuse the same
// product ids. If the vendor is listed but the product is not, only the vendor's name is set.
SysfsBusDevices::IdNames SysfsBusDevices::lookUpIds(QByteArrayView usbIds, QByteArrayView vendorId,
                                                    QByteArrayView productId)
{
    IdNames names;
    bool inVendor = false;
    bool done = false;
    kernelfs::forEachLine(usbIds, [&](QByteArrayView line) {
        // The callback returns nothing that could end the walk, so done turns the remaining lines
        // into no-ops.
        if (done || line.isEmpty() || line.startsWith('#'))
            return;
        if (line[0] != '\t') {
            // A vendor line ("046d  Logitech, Inc."): past ours, we are done.
            if (inVendor) {
                done = true;
                return;
            }
            if (line.size() > 6 && line.first(4).compare(vendorId, Qt::CaseInsensitive) == 0 && line[4] == ' ') {
                inVendor = true;
                names.vendor = QString::fromUtf8(line.sliced(4).trimmed());
            }
            return;
        }
        // A second tab marks a line nested below a product, such as an interface, which must not
        // be taken for a product id. In a product line the id fills positions 1 to 4 and the name
        // follows from 5.
        if (inVendor && line.size() > 7 && line[1] != '\t'
            && line.sliced(1, 4).compare(productId, Qt::CaseInsensitive) == 0) {
            names.product = QString::fromUtf8(line.sliced(5).trimmed());
            done = true;
        }
    });
    return names;
}

// Answers are cached by id pair, including those without names, so a device missing from the list
// is searched for once. The lock is held through the file read and the search, so concurrent
// callers don't load the list twice.
SysfsBusDevices::IdNames SysfsBusDevices::namesFor(const QByteArray& vendorId, const QByteArray& productId)
{
    QMutexLocker lock(&m_lock);
    const QByteArray key = vendorId + ':' + productId;
    if (const auto it = m_names.constFind(key); it != m_names.constEnd())
        return *it;
    if (!m_usbIds) {
        QFile file(m_usbIdsPath);
        // An unreadable list becomes an empty text, not an unset one, so this object does not try
        // to open it again.
        m_usbIds = file.open(QIODevice::ReadOnly) ? file.read(usbIdsMaxBytes) : QByteArray();
    }
    const IdNames names = lookUpIds(*m_usbIds, vendorId, productId);
    m_names.insert(key, names);
    return names;
}

// Goes from each visible mount to its block device, on to the physical disks below that, and from
// each disk's resolved sysfs path to the USB device. Disks with no USB device on their path are
// left out.
QHash<QString, QStringList> SysfsBusDevices::mountPointsByUsbDevice() const
{
    QHash<QString, QStringList> out;
    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/self/mountinfo")), 4 * 1024 * 1024);
    if (!text)
        return out;
    BlockDeviceTree blocks(m_root);
    const QList<MountEntry> mounts = MountTable::parse(*text);
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        if (!MountTable::isVisibleVolume(mounts, i))
            continue;
        const auto device = blocks.deviceOf(mounts[i]);
        if (!device)
            continue;
        for (const QString& disk : blocks.physicalDisks(*device)) {
            const QString place =
                QFileInfo(kernelfs::path(m_root, QStringLiteral("/sys/block/") + disk)).canonicalFilePath();
            // The deepest USB device on the disk's path is the one it sits in.
            QString owner;
            // A path through usb1/1-2/1-2.3/1-2.3:1.0 matches 1-2 and then 1-2.3, and the last
            // match stays.
            for (const QString& part : place.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                if (usbDeviceName().match(part).hasMatch())
                    owner = part;
            if (!owner.isEmpty() && !out.value(owner).contains(mounts[i].mountPoint))
                out[owner].append(mounts[i].mountPoint);
        }
    }
    return out;
}

QList<ThunderboltDomainReading> SysfsBusDevices::readThunderbolt() const
{
    const QString folder = kernelfs::path(m_root, QStringLiteral("/sys/bus/thunderbolt/devices"));
    // The domain is decimal and the route hexadecimal: "0-301" is route 0x301 in domain 0.
    static const QRegularExpression routerName(QStringLiteral("^(\\d+)-([0-9a-f]+)$"));
    QMap<int, ThunderboltDomainReading> domains;
    // Routers of each domain by route; children are attached deepest first.
    QMap<int, QMap<quint64, ThunderboltDeviceReading>> routers;
    const QStringList entries = kernelfs::entries(folder);
    for (const QString& entry : entries) {
        if (entry.startsWith(QLatin1String("domain"))) {
            bool ok = false;
            const int index = entry.mid(6).toInt(&ok);
            if (ok)
                domains[index].name = entry;
            continue;
        }
        const auto match = routerName.match(entry);
        if (!match.hasMatch())
            continue; // retimers, XDomain links and the like
        const int domain = match.captured(1).toInt();
        bool ok = false;
        const quint64 route = match.captured(2).toULongLong(&ok, 16);
        if (!ok)
            continue;
        const QString dir = folder + QLatin1Char('/') + entry;
        // Creates the domain on first sight, so the order of the entries doesn't matter and
        // routers without a domain entry still get one.
        ThunderboltDomainReading& d = domains[domain];
        if (d.name.isEmpty())
            d.name = QStringLiteral("domain%1").arg(domain);
        // Route 0 is the host's own router: it supplies the domain's generation and ports and
        // isn't listed as a device.
        if (route == 0) {
            d.generation = kernelfs::readInt64(dir + QStringLiteral("/generation"));
            for (const QString& port : kernelfs::entries(dir)) {
                if (!port.startsWith(QLatin1String("usb4_port")))
                    continue;
                ThunderboltPortReading p;
                p.number = port.mid(9).toInt();
                const auto link = busAttribute(dir + QLatin1Char('/') + port, "link");
                // A port with no link attribute counts as unconnected for now; a router found
                // behind it corrects that below.
                p.isConnected = link && *link != QLatin1String("none");
                d.ports.append(p);
            }
            std::sort(d.ports.begin(), d.ports.end(),
                      [](const ThunderboltPortReading& a, const ThunderboltPortReading& b) { return a.number < b.number; });
            continue;
        }
        ThunderboltDeviceReading device;
        device.route = entry;
        device.deviceName = busAttribute(dir, "device_name");
        device.vendorName = busAttribute(dir, "vendor_name");
        device.rxSpeed = busAttribute(dir, "rx_speed");
        device.rxLanes = kernelfs::readInt64(dir + QStringLiteral("/rx_lanes"));
        routers[domain].insert(route, device);
    }

    QList<ThunderboltDomainReading> out;
    for (auto it = domains.begin(); it != domains.end(); ++it) {
        ThunderboltDomainReading domain = it.value();
        QMap<quint64, ThunderboltDeviceReading> byRoute = routers.value(it.key());
        // Deepest first, so a router holds its whole chain when it is attached.
        QList<quint64> routes = byRoute.keys();
        // Higher routes come first within a depth because children are prepended, which leaves
        // each list of children ascending.
        std::sort(routes.begin(), routes.end(), [](quint64 a, quint64 b) {
            return thunderboltDepth(a) != thunderboltDepth(b) ? thunderboltDepth(a) > thunderboltDepth(b) : a > b;
        });
        for (const quint64 route : routes) {
            const int depth = thunderboltDepth(route);
            if (depth <= 1)
                continue;
            // Clears the highest hop: 0x301 has depth 2, so the byte at bit 8 goes and 0x01
            // remains as the parent.
            const quint64 parent = route & ~(quint64(0xFF) << (8 * (depth - 1)));
            if (auto found = byRoute.find(parent); found != byRoute.end()) {
                found->children.prepend(byRoute.take(route));
            }
        }
        // What is left are the first-hop routers and those whose parent was not found; the latter
        // are listed at the top level but matched to no port.
        for (auto router = byRoute.cbegin(); router != byRoute.cend(); ++router) {
            domain.devices.append(router.value());
            if (thunderboltDepth(router.key()) != 1)
                continue;
            // The lowest byte is the host port the chain starts from, so route 0x3 is on port 3.
            const int port = int(router.key() & 0xFF);
            for (ThunderboltPortReading& p : domain.ports)
                if (p.number == port) {
                    p.isConnected = true;
                    p.connectedDeviceName = router.value().deviceName;
                }
        }
        out.append(std::move(domain));
    }
    return out;
}

BusTopology SysfsBusDevices::read()
{
    BusTopology topology;
    const QString folder = kernelfs::path(m_root, QStringLiteral("/sys/bus/usb/devices"));
    const QStringList entries = kernelfs::entries(folder);
    const QHash<QString, QStringList> mounts = mountPointsByUsbDevice();

    QHash<QString, UsbDeviceReading> devices;
    QStringList names;
    for (const QString& entry : entries) {
        const bool rootHub = entry.startsWith(QLatin1String("usb"));
        if (!rootHub && !usbDeviceName().match(entry).hasMatch())
            continue; // interfaces ("1-2:1.0")
        const QString dir = folder + QLatin1Char('/') + entry;
        UsbDeviceReading device;
        device.busPath = entry;
        device.isRootHub = rootHub;
        device.product = busAttribute(dir, "product");
        device.manufacturer = busAttribute(dir, "manufacturer");
        // Each name is filled in separately, so a device that gives only one of them keeps it and
        // takes just the other from the list.
        if (!device.product || !device.manufacturer) {
            const auto vendorId = kernelfs::readTrimmed(dir + QStringLiteral("/idVendor"));
            const auto productId = kernelfs::readTrimmed(dir + QStringLiteral("/idProduct"));
            if (vendorId && productId) {
                const IdNames listed = namesFor(*vendorId, *productId);
                if (!device.product)
                    device.product = listed.product;
                if (!device.manufacturer)
                    device.manufacturer = listed.vendor;
            }
        }
        device.speed = busAttribute(dir, "speed");
        device.maxPower = busAttribute(dir, "bMaxPower");
        device.isHub = busAttribute(dir, "bDeviceClass") == QLatin1String("09");
        // Interfaces are listed beside their devices; the colon keeps "1-2" from claiming those of
        // "1-2.3" or "1-20".
        const QString interfacePrefix = entry + QLatin1Char(':');
        for (const QString& other : entries)
            if (other.startsWith(interfacePrefix)
                && busAttribute(folder + QLatin1Char('/') + other, "bInterfaceClass") == QLatin1String("08"))
                device.hasMassStorage = true;
        device.mountPoints = mounts.value(entry);
        if (!device.mountPoints.isEmpty())
            device.hasMassStorage = true;
        devices.insert(entry, device);
        names.append(entry);
    }

    // Attach children to parents, deepest first, in bus order.
    const auto depth = [](const QString& name) {
        // Root hubs are 0, "1-2" is 1 and "1-2.3" is 2.
        return name.startsWith(QLatin1String("usb")) ? 0 : int(name.count(QLatin1Char('.'))) + 1;
    };
    // Compares port numbers as integers, so "1-2.9" precedes "1-2.10"; if one path starts with the
    // other, the shorter goes first.
    const auto busOrder = [](const QString& a, const QString& b) {
        const QStringList pa = a.split(QRegularExpression(QStringLiteral("[-.]")));
        const QStringList pb = b.split(QRegularExpression(QStringLiteral("[-.]")));
        for (qsizetype i = 0; i < std::min(pa.size(), pb.size()); ++i)
            if (pa[i].toInt() != pb[i].toInt())
                return pa[i].toInt() < pb[i].toInt();
        return pa.size() < pb.size();
    };
    // busOrder gets its arguments swapped: siblings are visited from last to first and prepended,
    // so they end up ascending.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return depth(a) != depth(b) ? depth(a) > depth(b) : busOrder(b, a);
    });
    for (const QString& name : std::as_const(names)) {
        if (depth(name) == 0)
            continue;
        const QString parent = usbParentOf(name);
        if (auto it = devices.find(parent); it != devices.end())
            it->children.prepend(devices.take(name));
    }
    QStringList roots = devices.keys();
    // Hash keys come in no set order; comparing the number after "usb" puts usb2 before usb10.
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        return a.mid(3).toInt() < b.mid(3).toInt();
    });
    for (const QString& name : roots)
        if (name.startsWith(QLatin1String("usb")))
            topology.usbRootHubs.append(devices.value(name));
    topology.thunderboltDomains = readThunderbolt();
    return topology;
}

} // namespace quorvel
