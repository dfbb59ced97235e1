/*
 * Keeps two things apart: the login item's actual state, asked from the service each time, and the
 * user's stored wish. Setting changes both, while repair compares them and registers again when
 * the wish is on but the item is not enabled.
 */
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/LoginItemService.h"
#include "QuorvelKit/Platform/Settings.h"

namespace quorvel {

LaunchAtLoginPreference::LaunchAtLoginPreference(LoginItemService& service, Settings& settings)
    : m_service(service), m_settings(settings)
{
}

LaunchAtLoginPreference& LaunchAtLoginPreference::shared()
{
    return SharedInstance<LaunchAtLoginPreference>::get("LaunchAtLoginPreference::shared()");
}

bool LaunchAtLoginPreference::isEnabled() const
{
    return m_service.status() == LoginItemService::Status::enabled;
}

void LaunchAtLoginPreference::setEnabled(bool on)
{
    // Taken before any change, because both branches depend on the state the call started from.
    const bool registered = isEnabled();
    if (on) {
        if (registered)
            m_service.unregisterItem();
        m_service.registerItem();
    } else if (registered) {
        m_service.unregisterItem();
    }
    m_settings.setValue(QLatin1String(enabledKey), on);
}

void LaunchAtLoginPreference::setupDefaultIfNeeded()
{
    // The first start registers through the wizard's path and skips the repair.
    if (isFirstStartPending()) {
        applyFirstRunChoice(true);
        return;
    }
    repairIfNeeded();
}

void LaunchAtLoginPreference::repairIfNeeded()
{
    // A wish that is off never removes an item the user added.
    if (m_settings.boolValue(QLatin1String(enabledKey)) && !isEnabled())
        m_service.registerItem();
}

bool LaunchAtLoginPreference::isFirstStartPending() const
{
    return !m_settings.contains(QLatin1String(configuredKey));
}

void LaunchAtLoginPreference::applyFirstRunChoice(bool on)
{
    // Marked first and regardless of the outcome, so a refused registration does not bring the
    // first-start default back.
    m_settings.setValue(QLatin1String(configuredKey), true);
    setEnabled(on);
}

} // namespace quorvel
