#pragma once

#include "QuorvelKit/Control/KeepAwakeAppTarget.h"
#include "QuorvelKit/Platform/DesktopApplication.h"
#include "QuorvelKit/Platform/RunningApplication.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// The rules of keep-awake's application and network lists, free of any state:
// identity ignoring case, order by name, manual entries and discovery.
class KeepAwakeApps {
public:
    KeepAwakeApps() = delete;

    // Identifiers and network names match ignoring case (not locale-aware).
    static bool sameIdentifier(const QString& a, const QString& b);
    static qsizetype indexOf(const QList<KeepAwakeAppTarget>& list, const QString& identifier);

    // Stable sorts in the kit's language, ignoring case.
    static void sortByName(QList<KeepAwakeAppTarget>& list);
    static void sortNames(QStringList& names);

    // The entry a manual addition makes: both values trimmed; without an
    // identifier "custom." + the name in lower case; without a name the
    // identifier serves as both. Absent when neither is left.
    static std::optional<KeepAwakeAppTarget> manualTarget(const QString& name,
                                                          const std::optional<QString>& identifier);

    // The name and identifier of a desktop entry the user picked: its
    // desktop-file id and Name as `entry` read them; a file that is no
    // application entry gives its file name and "custom." + that name in
    // lower case.
    static KeepAwakeAppTarget targetOfDesktopFile(const QString& path, const std::optional<DesktopApplication>& entry);

    // The applications offered for a session until one quits: running
    // applications with a desktop entry, then the manual entries (which win
    // over a running one with the same id), then, when `installed` is given,
    // the visible installed applications not listed yet. Never this program
    // (`ownIdentifier`). Sorted by name.
    static QList<KeepAwakeAppTarget> discover(const QList<RunningApplication>& running,
                                              const QList<KeepAwakeAppTarget>& manual,
                                              const QList<DesktopApplication>* installed,
                                              const QString& ownIdentifier);
};

} // namespace quorvel
