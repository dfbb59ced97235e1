/*
 * Keeps one on/off flag per switch in memory and mirrors every change to the settings. The
 * constructor fills the array from the settings, and reads afterwards touch only that array. The
 * presets and the named setters go through setValue, which updates memory, then the settings, then
 * tells observers. Changes made to the settings by other means after construction are therefore
 * not seen here.
 */
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QThread>

namespace quorvel {
namespace {

// The enumerators carry no explicit values, so they count from 0 and serve directly as array
// indexes; a new one must also be added to allSwitches, which sizes the array.
std::size_t indexOf(FeatureVisibilityStore::Switch which)
{
    return static_cast<std::size_t>(which);
}

} // namespace

FeatureVisibilityStore::FeatureVisibilityStore(Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
    // Reading writes nothing back: a fresh account keeps an empty settings file.
    for (Switch which : allSwitches) {
        const QString k = key(which);
        // A missing module key counts as on, while onboarding takes whatever boolValue gives for a
        // missing key.
        if (which == Switch::hasCompletedOnboarding)
            m_values[indexOf(which)] = m_settings.boolValue(k);
        else
            m_values[indexOf(which)] = m_settings.contains(k) ? m_settings.boolValue(k) : true;
    }
}

FeatureVisibilityStore& FeatureVisibilityStore::shared()
{
    return SharedInstance<FeatureVisibilityStore>::get("FeatureVisibilityStore::shared()");
}

QString FeatureVisibilityStore::key(Switch which)
{
    switch (which) {
    case Switch::hasCompletedOnboarding: return QStringLiteral("Quorvel.HasCompletedOnboarding");
    case Switch::showQuickTogglesTab: return QStringLiteral("Quorvel.Module.ShowQuickTogglesTab");
    case Switch::showCleanerTab: return QStringLiteral("Quorvel.Module.ShowCleanerTab");
    case Switch::showScreenRecorder: return QStringLiteral("Quorvel.Module.ShowScreenRecorder");
    case Switch::showQuickMirror: return QStringLiteral("Quorvel.Module.ShowQuickMirror");
    case Switch::showScreenshotStudio: return QStringLiteral("Quorvel.Module.ShowScreenshotStudio");
    case Switch::showClipboardVault: return QStringLiteral("Quorvel.Module.ShowClipboardVault");
    case Switch::showWindowSnap: return QStringLiteral("Quorvel.Module.ShowWindowSnap");
    case Switch::showPrivacyShields: return QStringLiteral("Quorvel.Module.ShowPrivacyShields");
    case Switch::showDualAudioShare: return QStringLiteral("Quorvel.Module.ShowDualAudioShare");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

bool FeatureVisibilityStore::value(Switch which) const
{
    return m_values[indexOf(which)];
}

void FeatureVisibilityStore::setValue(Switch which, bool on)
{
    // Compared before the overwrite, since afterwards the old value is gone.
    const bool changed = m_values[indexOf(which)] != on;
    m_values[indexOf(which)] = on;
    m_settings.setValue(key(which), on);
    if (changed)
        emit switchChanged(which, on);
}

void FeatureVisibilityStore::enableAllModules()
{
    for (Switch which : allSwitches)
        if (which != Switch::hasCompletedOnboarding)
            setValue(which, true);
}

void FeatureVisibilityStore::applyCorePreset()
{
    // Each setter notifies separately, so observers see the states in between: starting with
    // everything on, six signals are emitted.
    setShowQuickTogglesTab(true);
    setShowCleanerTab(true);
    setShowPrivacyShields(true);
    setShowScreenRecorder(false);
    setShowQuickMirror(false);
    setShowScreenshotStudio(false);
    setShowClipboardVault(false);
    setShowWindowSnap(false);
    setShowDualAudioShare(false);
}

} // namespace quorvel
