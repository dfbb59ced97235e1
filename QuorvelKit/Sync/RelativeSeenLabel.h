#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QTimeZone>

namespace quorvel {

// When a device was last heard from, for a line under its name:
// "Updated just now (14:05)" under a minute ago, else "Updated 5m ago (14:00)",
// "Updated 2h ago (...)" or "Updated 3d ago (...)", the count whole and at
// least 1; the time is the short time of day in the interface language,
// preceded by the numeric date when it is not today. A date in the future
// reads as just now.
QString relativeSeenLabel(Date seen, Date now, const QTimeZone& zone);

} // namespace quorvel
