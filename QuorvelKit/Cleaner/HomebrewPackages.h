#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// What Homebrew installs: a formula (built or bottled software) or a cask (an
// application bundle; Homebrew has none on Linux, but its reports may name them).
enum class HomebrewPackageKind { formula, cask };

template <>
struct EnumTraits<HomebrewPackageKind> {
    static constexpr std::array<EnumCase<HomebrewPackageKind>, 2> cases{{
        {HomebrewPackageKind::formula, "Formula", QT_TRANSLATE_NOOP("Quorvel", "Formula")},
        {HomebrewPackageKind::cask, "Cask", QT_TRANSLATE_NOOP("Quorvel", "Cask")},
    }};
};

// One installed package with a newer version available.
struct HomebrewOutdatedPackage {
    QString name;
    QStringList installedVersions; // in Homebrew's order
    QString currentVersion;
    bool pinned = false; // always false for a cask
    HomebrewPackageKind kind = HomebrewPackageKind::formula;

    bool operator==(const HomebrewOutdatedPackage&) const = default;

    // "Formula:git".
    QString id() const;
    // "2.43.0 → 2.44.0"; "?" stands for a missing installed version.
    QString versionTransitionText() const;

    QJsonObject toJson() const;
    static HomebrewOutdatedPackage fromJson(const QJsonValue& value, const QString& path = {});
};

// The result of one look at Homebrew.
struct HomebrewAuditSnapshot {
    bool isInstalled = false;
    std::optional<QString> brewPath;
    QList<HomebrewOutdatedPackage> outdatedPackages;
    QStringList orphanFormulae; // what `brew autoremove` would uninstall
    Date lastCheckedAt;
    // A report was stopped at its deadline: its list is empty, not "none".
    bool reportTimedOut = false;

    bool operator==(const HomebrewAuditSnapshot&) const = default;
};

// How an upgrade or removal ended.
enum class HomebrewActionOutcome {
    succeeded,
    failed,          // non-zero exit, no launch, or refused input
    notInstalled,    // no Homebrew tool found: nothing ran
    stillRunning,    // the deadline passed; the tool was left to finish on its own
    orphansChanged,  // the orphan list is no longer the one shown: nothing removed, scan again
};

} // namespace quorvel
