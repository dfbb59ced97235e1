/*
 * Compares, orders, builds and gathers the application entries that keep-awake offers. Identifiers
 * are compared character by character without regard to case, while names are ordered with a
 * collator for the kit's language. Entries made by hand or from a file without a usable desktop
 * entry get a "custom." identifier, and discovery merges three sources by exact identifier before
 * sorting them by name.
 */
#include "QuorvelKit/Control/KeepAwakeApps.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCollator>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace quorvel {

namespace {

QCollator keepAwakeNameCollator()
{
    QCollator collator(kit::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

bool KeepAwakeApps::sameIdentifier(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first match wins when a list holds duplicates; -1 means none.
qsizetype KeepAwakeApps::indexOf(const QList<KeepAwakeAppTarget>& list, const QString& identifier)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (sameIdentifier(list[i].bundleIdentifier, identifier))
            return i;
    return -1;
}

void KeepAwakeApps::sortByName(QList<KeepAwakeAppTarget>& list)
{
    const QCollator collator = keepAwakeNameCollator();
    std::stable_sort(list.begin(), list.end(), [&collator](const KeepAwakeAppTarget& a, const KeepAwakeAppTarget& b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

void KeepAwakeApps::sortNames(QStringList& names)
{
    const QCollator collator = keepAwakeNameCollator();
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

std::optional<KeepAwakeAppTarget> KeepAwakeApps::manualTarget(const QString& name,
                                                              const std::optional<QString>& identifier)
{
    const QString trimmedName = name.trimmed();
    const QString trimmedId = identifier ? identifier->trimmed() : QString();
    if (trimmedName.isEmpty()) {
        if (trimmedId.isEmpty())
            return std::nullopt;
        // The identifier doubles as the name, so the entry still has something to show.
        return KeepAwakeAppTarget{trimmedId, trimmedId};
    }
    // " My Tool " without an identifier becomes "custom.my tool" and keeps "My Tool" as its name.
    const QString id = trimmedId.isEmpty() ? QStringLiteral("custom.") + trimmedName.toLower() : trimmedId;
    return KeepAwakeAppTarget{id, trimmedName};
}

KeepAwakeAppTarget KeepAwakeApps::targetOfDesktopFile(const QString& path, const std::optional<DesktopApplication>& entry)
{
    if (entry && !entry->id.isEmpty())
        return {entry->id, entry->name.isEmpty() ? entry->id : entry->name};
    // Only the last suffix goes: "/tmp/Foo.Bar.desktop" gives the name "Foo.Bar" and the
    // identifier "custom.foo.bar".
    const QString base = QFileInfo(path).completeBaseName();
    return {QStringLiteral("custom.") + base.toLower(), base};
}

QList<KeepAwakeAppTarget> KeepAwakeApps::discover(const QList<RunningApplication>& running,
                                                  const QList<KeepAwakeAppTarget>& manual,
                                                  const QList<DesktopApplication>* installed,
                                                  const QString& ownIdentifier)
{
    QMap<QString, KeepAwakeAppTarget> byId; // exact identifier
    for (const RunningApplication& app : running) {
        if (!app.bundleIdentifier || app.bundleIdentifier->isEmpty() || *app.bundleIdentifier == ownIdentifier)
            continue; // no desktop entry: nothing the user could pick again later
        const QString& id = *app.bundleIdentifier;
        byId.insert(id, {id, app.localizedName.value_or(id)});
    }
    // insert() replaces an existing entry, which is how a manual name wins; this loop therefore
    // has to follow the running applications.
    for (const KeepAwakeAppTarget& target : manual)
        if (target.bundleIdentifier != ownIdentifier)
            byId.insert(target.bundleIdentifier, target);
    if (installed) {
        for (const DesktopApplication& app : *installed) {
            // Here contains() guards the insert, so an installed entry never replaces a running or
            // manual one.
            if (app.noDisplay || app.id.isEmpty() || app.id == ownIdentifier || byId.contains(app.id))
                continue;
            byId.insert(app.id, {app.id, app.name});
        }
    }
    // values() comes in identifier order and the sort is stable, so entries with equal names keep
    // a fixed order between calls.
    QList<KeepAwakeAppTarget> out = byId.values();
    sortByName(out);
    return out;
}

} // namespace quorvel
