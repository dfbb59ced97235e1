/*
 * Registers the permission store's answer map with QtDBus; the function-local static runs this
 * once, even when threads race.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalAppAnswers.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusMetaType>

namespace quorvel {

void registerPortalAppAnswersType()
{
    static const bool registered = [] {
        registerDBusType<PortalAppAnswers>();
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
