/*
 * Fills a sheet with this computer's facts when it is made. The constructor sets the header and
 * takes its rows from rowsFor, a static method that works only from its arguments, the present
 * time included. Optional facts that are missing lose their rows, except the processor, which
 * reads "Unknown". uptimeText turns the seconds since boot into days, hours and minutes.
 */
#include "Quorvel/Power/ComputerInfoSheet.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

namespace quorvel {

ComputerInfoSheet::ComputerInfoSheet(const SystemInfo& info, const QString& osName, Date now, std::function<void()> onDone,
                           const QString& symbol, QWidget* parent)
    : FactsSheet(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Computer Info")), minimumSheetSize, std::move(onDone), parent)
{
    const QString unknown = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
    setContent(Header{symbol, SystemColors::forScheme(ViewEnvironment::colorScheme(this)).blue, info.model,
                      info.cpuBrand.value_or(unknown)},
               rowsFor(info, osName, now));
}

QList<FactsSheet::Row> ComputerInfoSheet::rowsFor(const SystemInfo& info, const QString& osName, Date now)
{
    QList<Row> rows;
    const auto add = [&rows](const char* label, QString value) { rows.append(Row{QString::fromUtf8(label), std::move(value)}); };
    // The distribution's own name, then the kernel that runs it.
    const QString system = osName.isEmpty() ? QStringLiteral("Linux") : osName;
    // Without a kernel version the name stands alone. "Debian" with "6.1" gives "Debian, kernel
    // 6.1".
    add(QT_TRANSLATE_NOOP("Quorvel", "Operating System"),
        info.osVersion.isEmpty() ? system : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@, kernel %@"), {system, info.osVersion}));
    add(QT_TRANSLATE_NOOP("Quorvel", "Processor"), info.cpuBrand.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"))));
    add(QT_TRANSLATE_NOOP("Quorvel", "CPU Cores"),
        QStringLiteral("%1 Physical / %2 Logical").arg(info.physicalCores).arg(info.logicalCores));
    add(QT_TRANSLATE_NOOP("Quorvel", "Memory"), Format::bytes(info.physicalMemory));
    if (info.hardwareSerial)
        add(QT_TRANSLATE_NOOP("Quorvel", "Serial Number"), *info.hardwareSerial);
    // Uptime and boot date both rest on the boot time, so without it both rows are left out.
    if (info.bootTime) {
        // Converting a floating-point value beyond qint64's range with a plain cast is undefined,
        // hence the saturating one.
        add(QT_TRANSLATE_NOOP("Quorvel", "System Uptime"),
            uptimeText(saturatingCast<qint64>(now.secondsSince(*info.bootTime))));
        if (const auto boot = Format::bootDate(info.bootTime))
            add(QT_TRANSLATE_NOOP("Quorvel", "Boot Date"), *boot);
    }
    return rows;
}

QString ComputerInfoSheet::uptimeText(qint64 seconds)
{
    // A boot time ahead of the clock counts as no time at all.
    const qint64 s = std::max<qint64>(0, seconds);
    // Whole days are taken off first, so hours stay within 0 to 23. 259920 seconds are 3 days and
    // 720 seconds, which gives 0 hours and 12 minutes.
    const qint64 hours = (s % 86400) / 3600;
    const qint64 minutes = (s % 3600) / 60;
    // Seconds are cut, not rounded: 59 gives "0h 0m". Exactly 86400 takes the longer form, "1d 0h
    // 0m".
    if (s < 86400)
        return QStringLiteral("%1h %2m").arg(hours).arg(minutes);
    return QStringLiteral("%1d %2h %3m").arg(s / 86400).arg(hours).arg(minutes);
}

} // namespace quorvel
