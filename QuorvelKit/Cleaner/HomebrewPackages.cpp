/*
 * Gives an outdated package its key, its version text and its JSON form; toJson and fromJson use
 * the same five keys, so a key changed in one must change in the other.
 */
#include "QuorvelKit/Cleaner/HomebrewPackages.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

// The kind is part of the key so that a formula and a cask of the same name stay distinct.
QString HomebrewOutdatedPackage::id() const
{
    return rawValue(kind) + QLatin1Char(':') + name;
}

QString HomebrewOutdatedPackage::versionTransitionText() const
{
    // first() needs a non-empty list, hence the check; with 2.42.0 and 2.43.0 listed, 2.42.0 is
    // shown.
    const QString installed = installedVersions.isEmpty() ? QStringLiteral("?") : installedVersions.first();
    return installed + QStringLiteral(" \u2192 ") + currentVersion;
}

QJsonObject HomebrewOutdatedPackage::toJson() const
{
    return json::ObjectWriter()
        .put("name", name)
        .put("installedVersions", QList<QString>(installedVersions))
        .put("currentVersion", currentVersion)
        .put("pinned", pinned)
        .put("kind", kind);
}

HomebrewOutdatedPackage HomebrewOutdatedPackage::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    HomebrewOutdatedPackage package;
    package.name = reader.required<QString>("name");
    package.installedVersions = reader.required<QList<QString>>("installedVersions");
    package.currentVersion = reader.required<QString>("currentVersion");
    package.pinned = reader.required<bool>("pinned");
    package.kind = reader.required<HomebrewPackageKind>("kind");
    return package;
}

} // namespace quorvel
