#include "QuorvelKit/Telemetry/SystemInfoProvider.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/SysctlReader.h"
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <sys/utsname.h>

namespace quorvel {

namespace {

// Texts firmware vendors leave in DMI fields they did not fill in.
bool isPlaceholder(const QString& text)
{
    static const char* const placeholders[] = {
        "to be filled by o.e.m.", "system product name", "system manufacturer", "system serial number",
        "default string", "not applicable", "not specified", "o.e.m.", "oem", "none", "0", "123456789",
    };
    const QString lower = text.trimmed().toLower();
    if (lower.isEmpty())
        return true;
    for (const char* p : placeholders)
        if (lower == QLatin1String(p))
            return true;
    return false;
}

std::optional<QString> dmi(const QString& root, const char* field)
{
    const auto value = kernelfs::readText(kernelfs::path(root, QStringLiteral("/sys/class/dmi/id/") + QLatin1String(field)));
    if (!value || isPlaceholder(*value))
        return std::nullopt;
    return value;
}

bool isKnownForm(const QString& name)
{
    return name != QLatin1String("Apple Device") && name != QLatin1String("Unknown Device");
}

} // namespace

QString SystemInfoProvider::osVersion(const QString& root)
{
    QString release = SysctlReader::string(QStringLiteral("kern.osrelease"), root).value_or(QString());
    if (release.isEmpty() && (root.isEmpty() || root == QLatin1String("/"))) {
        utsname names {};
        if (::uname(&names) == 0)
            release = QString::fromUtf8(names.release);
    }
    // "6.8.0-45-generic" gives 6.8.0; "6.1" gives 6.1.0: always three numbers.
    static const QRegularExpression leading(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto match = leading.match(release);
    const auto part = [&match](int i) { return match.captured(i).isEmpty() ? QStringLiteral("0") : match.captured(i); };
    if (!match.hasMatch())
        return QStringLiteral("0.0.0");
    return part(1) + QLatin1Char('.') + QString::number(part(2).toLongLong()) + QLatin1Char('.')
           + QString::number(part(3).toLongLong());
}

QString SystemInfoProvider::modelName(const QString& rawModel, const QString& root)
{
    if (rawModel == QLatin1String(unknownModel))
        return rawModel;
    const QString known = DeviceModelLookup::marketingName(rawModel);
    if (isKnownForm(known))
        return known;
    // A PC: its vendor's names. Lenovo keeps the product line in the version
    // field and a type number in the name.
    const auto vendor = dmi(root, "sys_vendor");
    QString product = dmi(root, "product_name").value_or(rawModel);
    if (vendor && vendor->compare(QLatin1String("LENOVO"), Qt::CaseInsensitive) == 0)
        product = dmi(root, "product_version").value_or(product);
    if (vendor && !product.startsWith(*vendor, Qt::CaseInsensitive))
        return *vendor + QLatin1Char(' ') + product;
    return product;
}

SystemInfo SystemInfoProvider::gather(const QString& root, MainDisplaySource* display, bool onMainThread)
{
    const QString os = osVersion(root);
    const QString rawModel = SysctlReader::string(QStringLiteral("hw.model"), root).value_or(QLatin1String(unknownModel));
    const QString model = modelName(rawModel, root);
    const auto diagonal =
        DisplayInfoProvider::describe(display ? display->mainScreen() : std::nullopt, rawModel, onMainThread).diagonalInches;
    const auto cpuBrand = SysctlReader::string(QStringLiteral("machdep.cpu.brand_string"), root);
    const int physicalCores = SysctlReader::int32(QStringLiteral("hw.physicalcpu"), root).value_or(0);
    const int logicalCores = SysctlReader::int32(QStringLiteral("hw.logicalcpu"), root).value_or(0);
    const quint64 memory = SysctlReader::uint64(QStringLiteral("hw.memsize"), root).value_or(0);
    const auto bootTime = SysctlReader::timeval(QStringLiteral("kern.boottime"), root);
    const auto serial = dmi(root, "product_serial");
    return SystemInfo(model, rawModel, cpuBrand, physicalCores, logicalCores, memory, bootTime, os, serial, diagonal);
}

SystemInfo SystemInfoProvider::current()
{
    // A function-local static: computed once, concurrent first readers wait for it.
    static const SystemInfo info = [] {
        const auto display = DisplayInfoProvider::mainDisplaySource();
        return gather(QStringLiteral("/"), display.get(), isMainThread());
    }();
    return info;
}

} // namespace quorvel
