/*
 * Gathers one reading of the machine's first NVMe controller from sysfs, procfs and the drive
 * itself. read() picks the controller with the lowest number, sums the block counters of its
 * namespaces and hands its device node to the health log reader, adminCommandLog() by default.
 * Paths are built from the root folder given to the constructor, so another folder tree can be
 * read in the same way. The parts fail separately: what cannot be read keeps its default while the
 * rest is still filled in.
 */
#include "QuorvelKit/Platform/Linux/Storage/SysfsNVMeDrive.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>

namespace quorvel {
namespace {

// Stat files count sectors in units of 512 bytes, whatever the drive's own block size.
constexpr quint64 blockStatSectorBytes = 512;

// A value that is blank after trimming counts as absent, so callers see no difference between an
// empty and a missing attribute.
std::optional<QString> nvmeAttribute(const QString& folder, const char* name)
{
    auto text = kernelfs::readText(folder + QLatin1Char('/') + QLatin1String(name));
    if (text && text->trimmed().isEmpty())
        return std::nullopt;
    if (text)
        return text->trimmed();
    return std::nullopt;
}

} // namespace

SysfsNVMeDrive::SysfsNVMeDrive(QString root, HealthLogReader healthLog)
    : m_root(std::move(root)), m_healthLog(std::move(healthLog))
{
}

std::optional<QByteArray> SysfsNVMeDrive::adminCommandLog(const QString& devicePath)
{
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    // Must hold `data_len` bytes and outlive the ioctl, since the kernel writes into it through
    // the bare address in `addr`.
    QByteArray page(NVMeHealthLog::pageBytes, '\0');
    nvme_admin_cmd command;
    std::memset(&command, 0, sizeof command);
    command.opcode = 0x02;          // Get Log Page
    command.nsid = 0xFFFFFFFF;      // the controller as a whole
    command.addr = reinterpret_cast<quint64>(page.data());
    // The length is told twice, here in bytes and in cdw10 in dwords: 512 bytes are 128 dwords,
    // less one 127, so cdw10 becomes 0x7F0002.
    command.data_len = NVMeHealthLog::pageBytes;
    // Number of dwords minus one in bits 16-27, the log identifier in 0-7.
    command.cdw10 = ((NVMeHealthLog::pageBytes / 4 - 1) << 16) | 0x02;
    command.timeout_ms = 5000;
    const int result = ::ioctl(fd, NVME_IOCTL_ADMIN_CMD, &command);
    ::close(fd);
    if (result != 0) // < 0: refused by the kernel; > 0: the drive's error status
        return std::nullopt;
    return page;
}

NVMeDriveReading SysfsNVMeDrive::read()
{
    NVMeDriveReading reading;
    static const QRegularExpression controllerName(QStringLiteral("^nvme\\d+$"));
    const QString classFolder = kernelfs::path(m_root, QStringLiteral("/sys/class/nvme"));
    QStringList controllers = kernelfs::entries(classFolder).filter(controllerName);
    // nvme2 after nvme10 would sort wrong as text.
    std::sort(controllers.begin(), controllers.end(), [](const QString& a, const QString& b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });

    if (!controllers.isEmpty()) {
        const QString name = controllers.first();
        const QString folder = classFolder + QLatin1Char('/') + name;
        reading.controller = name;
        reading.model = nvmeAttribute(folder, "model");
        reading.serial = nvmeAttribute(folder, "serial");
        reading.transport = nvmeAttribute(folder, "transport");

        const QString blockFolder = kernelfs::path(m_root, QStringLiteral("/sys/block"));
        // For nvme1 this takes nvme1n1, but neither nvme10n1 nor the partition nvme1n1p1, whose
        // traffic the namespace already counts.
        const QRegularExpression namespaceName(QStringLiteral("^") + name + QStringLiteral("n\\d+$"));
        for (const QString& device : kernelfs::entries(blockFolder).filter(namespaceName)) {
            const auto stat = kernelfs::readTrimmed(blockFolder + QLatin1Char('/') + device + QStringLiteral("/stat"));
            if (!stat)
                continue;
            const QList<QByteArray> fields = stat->simplified().split(' ');
            // Field 6, the sectors written, is the last one used, so a shorter line must not be
            // indexed.
            if (fields.size() < 7)
                continue;
            const auto field = [&fields](int i) { return kernelfs::parseUInt64(fields[i]).value_or(0); };
            reading.readOperations = saturatingAdd(reading.readOperations, field(0));
            // Comparing with the divided limit finds an overflow before it happens, and the
            // product is then held at UINT64_MAX. Normally 2048 sectors give 1048576 bytes.
            reading.bytesRead = saturatingAdd(reading.bytesRead, field(2) > UINT64_MAX / blockStatSectorBytes
                                                                     ? UINT64_MAX
                                                                     : field(2) * blockStatSectorBytes);
            reading.writeOperations = saturatingAdd(reading.writeOperations, field(4));
            reading.bytesWritten = saturatingAdd(reading.bytesWritten, field(6) > UINT64_MAX / blockStatSectorBytes
                                                                           ? UINT64_MAX
                                                                           : field(6) * blockStatSectorBytes);
        }

        // The reader may be an empty std::function, and calling that would throw.
        if (m_healthLog)
            if (const auto page = m_healthLog(kernelfs::path(m_root, QStringLiteral("/dev/") + name)))
                reading.healthLog = NVMeHealthLog::parse(*page);
    }

    struct statvfs fs {};
    // Block counts are in f_frsize units: 1000 blocks of 4096 bytes are 4096000 bytes. Both
    // factors are widened first, so the product is 64 bits even where the fields are narrower.
    if (::statvfs(QFile::encodeName(m_root).constData(), &fs) == 0 && fs.f_frsize > 0)
        reading.rootFileSystemBytes = quint64(fs.f_blocks) * quint64(fs.f_frsize);

    if (const auto uptime = kernelfs::readTrimmed(kernelfs::path(m_root, QStringLiteral("/proc/uptime")))) {
        bool ok = false;
        const double seconds = uptime->split(' ').value(0).toDouble(&ok);
        if (ok && std::isfinite(seconds) && seconds >= 0)
            reading.uptimeSeconds = seconds;
    }
    return reading;
}

} // namespace quorvel
