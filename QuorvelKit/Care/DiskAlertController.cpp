/*
 * Decides when a filling volume deserves a notification and sends it. A disk sample is split into
 * one evaluateVolume call per volume, which compares the rounded used percentage with the
 * threshold and looks the name up among those already announced. That set turns a stream of
 * samples into single alerts: a name enters it on the first alert and leaves it once usage falls
 * past the margin. Switch and threshold are read from the settings at construction and stored
 * again by the setters.
 */
#include "QuorvelKit/Care/DiskAlertController.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QHash>
#include <QHashFunctions>

#include <limits>

namespace quorvel {

DiskAlertController::DiskAlertController(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_dependencies(std::move(dependencies))
{
    // An empty std::function throws when called, and postLowDiskNotification calls the clock
    // unchecked, so a default is filled in here.
    if (!m_dependencies.clock)
        m_dependencies.clock = [] { return Date::now(); };
    // Reading writes nothing back: a missing or unusable value takes its default.
    const QString enabled = QString::fromLatin1(enabledKey);
    m_enabled = m_settings.contains(enabled) ? m_settings.boolValue(enabled) : true;
    const qint64 threshold = m_settings.integer(QString::fromLatin1(thresholdKey));
    // A stored 0 or -5 becomes 90. The cap is applied while the value is still 64 bits wide, since
    // narrowing first could turn a huge number into a small or negative threshold.
    m_thresholdPercent = threshold >= 1 ? static_cast<int>(std::min<qint64>(threshold, std::numeric_limits<int>::max()))
                                        : defaultThresholdPercent;
}

DiskAlertController& DiskAlertController::shared()
{
    return SharedInstance<DiskAlertController>::get("DiskAlertController::shared()");
}

void DiskAlertController::setEnabled(bool enabled)
{
    // Compared before the member is overwritten; storing and asking for permission below do not
    // depend on it.
    const bool changed = m_enabled != enabled;
    m_enabled = enabled;
    m_settings.setValue(QString::fromLatin1(enabledKey), enabled);
    if (enabled)
        requestNotificationPermission();
    if (changed)
        emit isEnabledChanged(enabled);
}

void DiskAlertController::setThresholdPercent(int percent)
{
    const bool changed = m_thresholdPercent != percent;
    m_thresholdPercent = percent;
    m_settings.setValue(QString::fromLatin1(thresholdKey), static_cast<qint64>(percent));
    if (changed)
        emit thresholdPercentChanged(percent);
}

void DiskAlertController::requestNotificationPermission()
{
    if (m_dependencies.notifier)
        m_dependencies.notifier->requestAuthorization(UserNotificationOptions{true, true, true}, {});
}

int DiskAlertController::usedPercent(quint64 total, quint64 free)
{
    if (total == 0)
        return 0;
    // Unsigned subtraction would wrap to a huge number if free exceeded total, so that case counts
    // as nothing used. Total 200 and free 50 give 150 / 200, or 75.
    const quint64 used = free > total ? 0 : total - free;
    return saturatingRound<int>(static_cast<double>(used) / static_cast<double>(total) * 100.0);
}

void DiskAlertController::evaluateDiskSample(const DiskSample& sample)
{
    if (!m_enabled)
        return;
    // The used share as df counts it: space reserved for the superuser is
    // neither used nor free.
    evaluateVolume(sample.volumeName, saturatingRound<int>(sample.usedFraction() * 100.0), sample.free);
    for (const ExternalDiskInfo& disk : sample.externalDisks)
        evaluateVolume(disk.name, saturatingRound<int>(disk.usedFraction() * 100.0), disk.free);
}

void DiskAlertController::evaluateVolume(const QString& name, int usedPercent, quint64 freeBytes)
{
    if (!m_enabled)
        return;
    // With a threshold of 90 the name is forgotten at 84 or less; from 85 to 89 the set stays as
    // it is, so usage wavering around 90 alerts once.
    if (usedPercent < m_thresholdPercent) {
        // With a threshold under the margin nothing is below the re-arm level.
        const qint64 rearmBelow = std::max<qint64>(qint64(m_thresholdPercent) - rearmMarginPercent, 0);
        if (usedPercent < rearmBelow)
            m_notifiedVolumeNames.remove(name);
        return;
    }
    if (m_notifiedVolumeNames.contains(name))
        return;
    m_notifiedVolumeNames.insert(name);
    postLowDiskNotification(name, usedPercent, freeBytes);
}

void DiskAlertController::postLowDiskNotification(const QString& name, int usedPercent, quint64 freeBytes)
{
    if (!m_dependencies.notifier)
        return;
    const QString percent = QString::number(usedPercent);
    UserNotificationRequest request;
    request.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "💾 Low Disk Space (%@% Used)"), {percent});
    request.body = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is %@% full (%@ free). Clean junk and cache files in "
                                                        "Quorvel to reclaim disk space."),
                           {name, percent, Format::bytes(freeBytes)});
    // The name's hash differs from launch to launch, the time from alert to
    // alert: every announcement is a notification of its own.
    const auto nameHash = static_cast<qint64>(qHash(name, QHashSeed::globalSeed()));
    const auto seconds = saturatingCast<qint64>(std::trunc(m_dependencies.clock().unixSeconds()));
    request.identifier = QStringLiteral("disk_alert_%1_%2").arg(nameHash).arg(seconds);
    m_dependencies.notifier->add(request);
    m_dependencies.notifier->beep();
}

} // namespace quorvel
