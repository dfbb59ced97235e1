/*
 * Finds the temperature files of one processor sensor and reports the hottest plausible reading in
 * degrees Celsius. processorCelsius() holds the lock throughout, refreshes the file list through
 * findSensorFiles() when it is missing or old, then reads each file. The search prefers known
 * hardware monitor drivers and turns to the thermal zones only when none of them has an input.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/HwmonProcessorTemperature.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QMutexLocker>

namespace quorvel {
namespace {

// Readings outside this range are a sensor reporting nothing useful.
constexpr qint64 lowestPlausibleMilli = 1;
constexpr qint64 highestPlausibleMilli = 150'000;

struct HwmonInput {
    QString file;
    QString label;
};

QList<HwmonInput> hwmonTemperatureInputs(const QString& folder)
{
    QList<HwmonInput> inputs;
    for (const QString& name : kernelfs::entries(folder)) {
        if (!name.startsWith(QLatin1String("temp")) || !name.endsWith(QLatin1String("_input")))
            continue;
        // Dropping the six characters of "_input" turns "temp1_input" into "temp1", whose label is
        // in "temp1_label".
        const QString prefix = name.chopped(6);
        // A missing label becomes empty text. It matches no preferred label, but the input still
        // counts when all inputs are taken.
        inputs.append({folder + QLatin1Char('/') + name,
                       kernelfs::readText(folder + QLatin1Char('/') + prefix + QStringLiteral("_label"))
                           .value_or(QString())
                           .trimmed()});
    }
    return inputs;
}

// The inputs whose label is one of `labels` (in that order of preference),
// else every input.
struct HwmonDriverPreference {
    const char* driver;
    const char* labels[2]; // in order of preference; null: none
};

// Labels match by their beginning, so "Package id" takes both "Package id 0" and "Package id 1".
// The first wanted label with a match wins outright; labels are not mixed.
QStringList preferredInputs(const QList<HwmonInput>& inputs, const HwmonDriverPreference& preference)
{
    for (const char* wanted : preference.labels) {
        if (!wanted)
            continue;
        QStringList files;
        for (const HwmonInput& input : inputs)
            if (input.label.startsWith(QLatin1String(wanted)))
                files.append(input.file);
        if (!files.isEmpty())
            return files;
    }
    QStringList all;
    for (const HwmonInput& input : inputs)
        all.append(input.file);
    return all;
}

} // namespace

QStringList HwmonProcessorTemperature::findSensorFiles() const
{
    const QString hwmon = kernelfs::path(m_root, QStringLiteral("/sys/class/hwmon"));
    QHash<QString, QString> folderByDriver;
    for (const QString& entry : kernelfs::entries(hwmon)) {
        const QString folder = hwmon + QLatin1Char('/') + entry;
        const auto name = kernelfs::readText(folder + QStringLiteral("/name"));
        // When two folders name the same driver, the first one listed is kept.
        if (name && !folderByDriver.contains(name->trimmed()))
            folderByDriver.insert(name->trimmed(), folder);
    }
    // Array order is the order of preference between drivers.
    static constexpr HwmonDriverPreference drivers[] = {
        {"coretemp", {"Package id", nullptr}},
        {"k10temp", {"Tdie", "Tctl"}},
        {"zenpower", {"Tdie", "Tctl"}},
        {"cpu_thermal", {nullptr, nullptr}},
    };
    for (const HwmonDriverPreference& preference : drivers) {
        const QString folder = folderByDriver.value(QLatin1String(preference.driver));
        if (folder.isEmpty())
            continue;
        const QStringList files = preferredInputs(hwmonTemperatureInputs(folder), preference);
        // A driver folder without temperature inputs does not end the search.
        if (!files.isEmpty())
            return files;
    }

    const QString thermal = kernelfs::path(m_root, QStringLiteral("/sys/class/thermal"));
    const QStringList zones = kernelfs::entries(thermal);
    // The type is the outer loop, so an x86_pkg_temp zone wins over an acpitz zone listed before
    // it.
    for (const char* type : {"x86_pkg_temp", "acpitz"})
        for (const QString& zone : zones) {
            if (!zone.startsWith(QLatin1String("thermal_zone")))
                continue;
            const QString folder = thermal + QLatin1Char('/') + zone;
            if (kernelfs::readText(folder + QStringLiteral("/type")).value_or(QString()).trimmed() == QLatin1String(type))
                return {folder + QStringLiteral("/temp")};
        }
    return {};
}

std::optional<double> HwmonProcessorTemperature::processorCelsius()
{
    QMutexLocker lock(&m_lock);
    // The timer is invalid until its first start, which forces the first search.
    if (!m_scanned.isValid() || m_scanned.elapsed() >= rescanMs) {
        m_files = findSensorFiles();
        // Started even when nothing was found, so a machine without a sensor is not searched on
        // every call.
        m_scanned.start();
    }
    std::optional<qint64> hottest;
    for (const QString& file : std::as_const(m_files)) {
        const auto milli = kernelfs::readInt64(file);
        // Implausible readings are dropped one by one: of 0, 45000 and 52000 the last two count,
        // and the result is 52.0.
        if (milli && *milli >= lowestPlausibleMilli && *milli <= highestPlausibleMilli)
            hottest = std::max(hottest.value_or(*milli), *milli);
    }
    if (!hottest)
        return std::nullopt;
    return double(*hottest) / 1000.0;
}

} // namespace quorvel
