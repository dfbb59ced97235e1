#include "QuorvelKit/Platform/Linux/Sysfs/PciDevices.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <csetjmp>
#include <cstdarg>

extern "C" {
#include <pci/pci.h>
}

namespace quorvel {
namespace {

std::optional<quint32> readHex(const QString& path)
{
    const auto text = kernelfs::readTrimmed(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const quint32 value = text->toUInt(&ok, 0);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

// libpci reports a fatal problem (an unreadable id database) through a handler
// that must not return; jump back out of the lookup instead of letting it end
// the process. One lookup at a time: the handler and the jump buffer are shared.
QMutex lookupLock;
std::jmp_buf lookupEscape;

// The GNU attribute rather than [[noreturn]]: libpci's handler type carries it, and
// clang only converts a function whose own type does.
__attribute__((noreturn)) void onFatal(char*, ...)
{
    std::longjmp(lookupEscape, 1);
}

void onMessage(char*, ...) {}

// Kept free of objects with destructors: the jump may leave it at any point.
bool lookUp(char* buffer, int size, quint16 vendor, quint16 device)
{
    pci_access* access = pci_alloc();
    if (!access)
        return false;
    access->error = onFatal;
    access->warning = onMessage;
    access->debug = onMessage;
    volatile bool found = false;
    if (setjmp(lookupEscape) == 0) {
        // Local database only: no DNS queries.
        found = pci_lookup_name(access, buffer, size, PCI_LOOKUP_VENDOR | PCI_LOOKUP_DEVICE, vendor, device) != nullptr;
        pci_cleanup(access);
    }
    return found;
}

} // namespace

QList<PciDevice> readPciDevices(const QString& sysRoot)
{
    const QString root = sysRoot + QStringLiteral("/bus/pci/devices/");
    QList<PciDevice> out;
    for (const QString& slot : kernelfs::entries(root)) {
        const QString dir = root + slot;
        const auto vendor = readHex(dir + QStringLiteral("/vendor"));
        const auto device = readHex(dir + QStringLiteral("/device"));
        const auto classCode = readHex(dir + QStringLiteral("/class"));
        if (!vendor || !device || !classCode)
            continue;
        out.append({slot, static_cast<quint16>(*vendor), static_cast<quint16>(*device), *classCode,
                    readHex(dir + QStringLiteral("/boot_vga")).value_or(0) == 1});
    }
    return out;
}

std::optional<QString> pciDeviceName(quint16 vendor, quint16 device)
{
    QMutexLocker lock(&lookupLock);
    char buffer[256] = {};
    if (!lookUp(buffer, sizeof buffer, vendor, device) || buffer[0] == '\0')
        return std::nullopt;
    return QString::fromUtf8(buffer);
}

std::optional<QString> primaryGraphicsAdapterName(const QString& sysRoot)
{
    QList<PciDevice> displays;
    for (const PciDevice& device : readPciDevices(sysRoot))
        if ((device.classCode >> 16) == 0x03)
            displays.append(device);
    if (displays.isEmpty())
        return std::nullopt;
    const auto boot = std::find_if(displays.cbegin(), displays.cend(), [](const PciDevice& d) { return d.bootVga; });
    const PciDevice& chosen = boot != displays.cend() ? *boot : displays.first();
    return pciDeviceName(chosen.vendor, chosen.device);
}

} // namespace quorvel
