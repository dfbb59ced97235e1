#include "QuorvelKit/Telemetry/DiskProvider.h"

#include "QuorvelKit/Foundation/CounterMath.h"
#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/LinuxDBusClient.h"

namespace quorvel {

namespace {

const QString udisks = QStringLiteral("org.freedesktop.UDisks2");
const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");

// Unmounting flushes the volume's pending writes, which may take a while.
constexpr int unmountTimeoutMs = 30000;
constexpr int ejectTimeoutMs = 15000;

QString withoutTrailingNul(QByteArray bytes)
{
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

} // namespace

DiskProvider::DiskProvider(QString path, std::shared_ptr<DiskSource> source)
    : m_path(std::move(path)), m_source(std::move(source))
{
}

void DiskProvider::reset()
{
    m_previousRead.reset();
    m_previousWrite.reset();
    m_previousTime.reset();
    m_lastMetadataRead = Date::distantPast();
    m_cachedExternalDisks.clear();
}

std::optional<DiskSample> DiskProvider::read(Date at)
{
    const auto space = m_source->space(m_path);
    if (!space || space->total == 0)
        return std::nullopt;

    DiskSample sample;
    sample.total = space->total;
    sample.free = qMin(space->free, space->total);

    if (const auto reading = m_source->counters()) {
        if (m_previousRead && m_previousWrite && m_previousTime) {
            const double elapsed = at.secondsSince(*m_previousTime);
            if (elapsed > 0.0) {
                const quint64 read = counters::delta(reading->readBytes, *m_previousRead);
                const quint64 written = counters::delta(reading->writtenBytes, *m_previousWrite);
                sample.readBytesPerSecond = double(read) / elapsed;
                sample.writeBytesPerSecond = double(written) / elapsed;
            }
        }
        m_previousRead = reading->readBytes;
        m_previousWrite = reading->writtenBytes;
        m_previousTime = at;
    }

    if (at.secondsSince(m_lastMetadataRead) >= metadataRefreshInterval) {
        m_lastMetadataRead = at;
        const VolumeMetadata meta = m_source->metadata();
        m_cachedVolumeName = meta.volumeName;
        m_cachedFilesystemType = meta.filesystemType;
        m_cachedSMARTSupported = meta.isSMARTSupported;
        m_cachedExternalDisks = meta.externalDisks;
    }
    sample.volumeName = m_cachedVolumeName;
    sample.filesystemType = m_cachedFilesystemType;
    sample.isSMARTSupported = m_cachedSMARTSupported;
    sample.externalDisks = m_cachedExternalDisks;
    return sample;
}

void DiskProvider::ejectDisk(const QString& mountPath)
{
    ejectDisk(LinuxDBusClient::shared(), mountPath);
}

bool DiskProvider::ejectDisk(DBusClient& dbus, const QString& mountPath)
{
    const auto tree = dbus.managedObjects(DBusBus::system, udisks, QStringLiteral("/org/freedesktop/UDisks2"));
    if (!tree)
        return false;
    for (auto object = tree->cbegin(); object != tree->cend(); ++object) {
        const auto filesystem = object->constFind(filesystemInterface);
        if (filesystem == object->cend())
            continue;
        const QVariantList mountPoints = filesystem->value(QStringLiteral("MountPoints")).toList();
        const bool matches = std::any_of(mountPoints.cbegin(), mountPoints.cend(), [&mountPath](const QVariant& p) {
            return withoutTrailingNul(p.toByteArray()) == mountPath;
        });
        if (!matches)
            continue;
        if (!dbus.call(DBusBus::system, udisks, object.key(), filesystemInterface, QStringLiteral("Unmount"),
                       {QVariantMap()}, unmountTimeoutMs))
            return false;
        // The drive goes too when it can: ejected (optical, card readers) or
        // powered off (USB sticks and drives), so it can be pulled safely. Not
        // while another volume of the same drive is still mounted.
        const QString drive = object->value(blockInterface).value(QStringLiteral("Drive")).toString();
        const QVariantMap driveProperties = tree->value(drive).value(driveInterface);
        const bool driveStillInUse = std::any_of(tree->cbegin(), tree->cend(), [&](const DBusInterfaceMap& other) {
            return &other != &*object && other.value(blockInterface).value(QStringLiteral("Drive")).toString() == drive
                   && !other.value(filesystemInterface).value(QStringLiteral("MountPoints")).toList().isEmpty();
        });
        if (drive.isEmpty() || drive == QLatin1String("/") || driveStillInUse)
            return true;
        if (driveProperties.value(QStringLiteral("Ejectable")).toBool())
            dbus.call(DBusBus::system, udisks, drive, driveInterface, QStringLiteral("Eject"), {QVariantMap()},
                      ejectTimeoutMs);
        else if (driveProperties.value(QStringLiteral("CanPowerOff")).toBool())
            dbus.call(DBusBus::system, udisks, drive, driveInterface, QStringLiteral("PowerOff"), {QVariantMap()},
                      ejectTimeoutMs);
        return true;
    }
    return false;
}

} // namespace quorvel
