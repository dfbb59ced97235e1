/*
 * Finds the machine's fans and reports their current speeds. A read first refreshes the kept fan
 * list if there is none yet or it has expired, then reads the live speed and target of each fan on
 * it and adds the name and limits gathered by the scan. Cooling devices of a fan type only feed a
 * count and are not matched to particular sensors.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsFans.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

// A negative value is treated like an unreadable file, so callers see only zero and up; zero, a
// fan standing still, is kept.
std::optional<qint64> readRPM(const QString& path)
{
    const auto value = kernelfs::readInt64(path);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

// Cooling devices that are fans: "Fan" (ACPI), "pwm-fan", "gpio-fan", "tmp103-fan" ...
bool isFanCoolingDevice(const QByteArray& type)
{
    return type.toLower().contains("fan");
}

} // namespace

// Rebuilds the whole list. An unlabelled fan is numbered by its place among all fans, so the third
// is "Fan 3" even after two labelled ones. Fans with a sensor are subtracted from the cooling
// devices: three cooling devices and two sensors leave one fan without speed, and the result stops
// at 0.
void SysfsFans::rescan()
{
    m_fans.clear();
    m_fansWithoutSpeed = 0;
    static const QRegularExpression inputName(QStringLiteral("^(fan(\\d+))_input$"));
    const QString hwmon = kernelfs::path(m_root, QStringLiteral("/sys/class/hwmon"));
    for (const QString& monitor : kernelfs::entries(hwmon)) {
        const QString folder = hwmon + QLatin1Char('/') + monitor;
        QList<std::pair<int, QString>> inputs;
        for (const QString& entry : kernelfs::entries(folder)) {
            const QRegularExpressionMatch match = inputName.match(entry);
            // The number goes first in the pair so that the sort below is numeric rather than by
            // text.
            if (match.hasMatch())
                inputs.append({match.captured(2).toInt(), match.captured(1)});
        }
        std::sort(inputs.begin(), inputs.end()); // fan2 before fan10
        for (const auto& [number, prefix] : inputs) {
            Fan fan;
            fan.folder = folder;
            fan.prefix = prefix;
            const auto label = kernelfs::readText(folder + QLatin1Char('/') + prefix + QStringLiteral("_label"));
            fan.fixed.name = label ? label->trimmed() : QString();
            fan.fixed.minRPM = readRPM(folder + QLatin1Char('/') + prefix + QStringLiteral("_min"));
            fan.fixed.maxRPM = readRPM(folder + QLatin1Char('/') + prefix + QStringLiteral("_max"));
            m_fans.append(fan);
        }
    }
    // Unnamed fans are numbered across the machine.
    for (qsizetype i = 0; i < m_fans.size(); ++i)
        if (m_fans[i].fixed.name.isEmpty())
            m_fans[i].fixed.name = QStringLiteral("Fan %1").arg(i + 1);

    const QString thermal = kernelfs::path(m_root, QStringLiteral("/sys/class/thermal"));
    for (const QString& device : kernelfs::entries(thermal)) {
        if (!device.startsWith(QLatin1String("cooling_device")))
            continue;
        const auto type = kernelfs::readTrimmed(thermal + QLatin1Char('/') + device + QStringLiteral("/type"));
        if (type && isFanCoolingDevice(*type))
            ++m_fansWithoutSpeed;
    }
    // A fan that has a speed sensor may also be listed as a cooling device.
    m_fansWithoutSpeed = std::max(0, m_fansWithoutSpeed - int(m_fans.size()));
    // Started even when the scan found nothing, so a machine without fans isn't scanned on every
    // read.
    m_scanned.start();
}

FanReadings SysfsFans::read()
{
    if (!m_scanned.isValid() || m_scanned.hasExpired(rescanMs))
        rescan();
    FanReadings readings;
    readings.fansWithoutSpeed = m_fansWithoutSpeed;
    for (const Fan& fan : std::as_const(m_fans)) {
        const QString base = fan.folder + QLatin1Char('/') + fan.prefix;
        const auto rpm = readRPM(base + QStringLiteral("_input"));
        if (!rpm)
            continue; // the sensor answers nothing just now (a fan being unplugged, a driver fault)
        // Works on a copy, so the kept entry holds no speeds.
        FanReading reading = fan.fixed;
        reading.currentRPM = *rpm;
        reading.targetRPM = readRPM(base + QStringLiteral("_target"));
        readings.fans.append(reading);
    }
    return readings;
}

} // namespace quorvel
