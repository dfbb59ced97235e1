#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// When each program last opened something, from the desktop's recently-used
// list (~/.local/share/recently-used.xbel). GTK and KDE add a line for the
// program to every file they open: under a bookmark's applications, an
// application with its name (the program's name or its title), the command
// it runs, and when it last did (`modified`, ISO 8601; older files carry
// `timestamp`, Unix seconds). The list keeps, for each name and each
// program's file name, the newest of these times. A missing or broken file
// gives an empty list: no program has a known last use.
class RecentlyUsedApplications {
public:
    static RecentlyUsedApplications parse(const QByteArray& xbel);
    static RecentlyUsedApplications read(const QString& file);
    // $XDG_DATA_HOME/recently-used.xbel, under `home` when the variable is not set.
    static QString standardFile(const QString& home);

    // The newest use under any of the names (compared without case); absent
    // when the list names none of them.
    std::optional<Date> lastUse(const QStringList& names) const;
    bool isEmpty() const { return m_latest.isEmpty(); }

private:
    void note(const QString& name, Date when);

    QHash<QString, Date> m_latest;
};

} // namespace quorvel
