#pragma once

#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

#include <QTemporaryDir>
#include <QTimeZone>

namespace quorvel::test {

// A private shared container in a temporary folder, with the writer the
// application would hold.
struct TempContainer {
    QTemporaryDir dir;
    AppGroupContainer container{dir.path() + QStringLiteral("/group.com.quorvel.shared")};
    AppGroupWriter writer{container};

    QString path(const char* fileName) const { return container.folder() + QLatin1Char('/') + QLatin1String(fileName); }
};

// Midnight-based local times for calendar tables.
inline Date localDate(const QTimeZone& zone, int y, int m, int d, int h = 0, int min = 0)
{
    return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min), zone));
}

} // namespace quorvel::test
