#include "QuorvelKit/Platform/Linux/Portal/PortalAppAnswers.h"

#include <QDBusMetaType>

namespace quorvel {

void registerPortalAppAnswersType()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalAppAnswers>();
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
