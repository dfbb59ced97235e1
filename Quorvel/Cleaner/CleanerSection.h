#pragma once

#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QString>

namespace quorvel {

// The cleaner tab's three groups of sections, in the order of its category
// control; the raw values are the case names.
enum class CleanerCategory { cleanup, developer, systemSecurity };

template <>
struct EnumTraits<CleanerCategory> {
    static constexpr std::array<EnumCase<CleanerCategory>, 3> cases{{
        {CleanerCategory::cleanup, "cleanup", QT_TRANSLATE_NOOP("Quorvel", "Cleanup")},
        {CleanerCategory::developer, "developer", QT_TRANSLATE_NOOP("Quorvel", "Developer")},
        {CleanerCategory::systemSecurity, "systemSecurity", QT_TRANSLATE_NOOP("Quorvel", "System & Security")},
    }};
};

// The cleaner tab's fifteen sections, in declaration order; the raw value is
// the tile's label.
enum class CleanerSection {
    systemJunk, photos, contacts, uninstaller, orphanHunter, devClean, shredder, browserPrivacy,
    extensions, maintenance, tweaks, permissionsAudit, startup, homebrew, xcodeGuard
};

template <>
struct EnumTraits<CleanerSection> {
    static constexpr std::array<EnumCase<CleanerSection>, 15> cases{{
        {CleanerSection::systemJunk, "System", QT_TRANSLATE_NOOP("Quorvel", "System")},
        {CleanerSection::photos, "Photos", QT_TRANSLATE_NOOP("Quorvel", "Photos")},
        {CleanerSection::contacts, "Contacts", QT_TRANSLATE_NOOP("Quorvel", "Contacts")},
        {CleanerSection::uninstaller, "Uninstaller", QT_TRANSLATE_NOOP("Quorvel", "Uninstaller")},
        {CleanerSection::orphanHunter, "Orphans", QT_TRANSLATE_NOOP("Quorvel", "Orphans")},
        {CleanerSection::devClean, "DevClean", nullptr},
        {CleanerSection::shredder, "Shredder", QT_TRANSLATE_NOOP("Quorvel", "Shredder")},
        {CleanerSection::browserPrivacy, "Privacy", QT_TRANSLATE_NOOP("Quorvel", "Privacy")},
        {CleanerSection::extensions, "Extensions", QT_TRANSLATE_NOOP("Quorvel", "Extensions")},
        {CleanerSection::maintenance, "Maintenance", QT_TRANSLATE_NOOP("Quorvel", "Maintenance")},
        {CleanerSection::tweaks, "Tweaks", QT_TRANSLATE_NOOP("Quorvel", "Tweaks")},
        {CleanerSection::permissionsAudit, "Permissions", QT_TRANSLATE_NOOP("Quorvel", "Permissions")},
        {CleanerSection::startup, "Startup", QT_TRANSLATE_NOOP("Quorvel", "Startup")},
        {CleanerSection::homebrew, "Homebrew", nullptr},
        {CleanerSection::xcodeGuard, "Xcode", nullptr},
    }};
};

namespace cleanerCategory {

QString title(CleanerCategory category);
QString symbolName(CleanerCategory category);
// The category's sections in grid order.
QList<CleanerSection> sections(CleanerCategory category);

} // namespace cleanerCategory

namespace cleanerSection {

// The first category whose sections hold it.
CleanerCategory category(CleanerSection section);
// The raw value in the current language; the product names ("DevClean",
// "Homebrew", "Xcode") as they are.
QString tileLabel(CleanerSection section);
QString title(CleanerSection section);
QString symbolName(CleanerSection section);
StorageHue tint(CleanerSection section);
// One line under the title in the section's header card.
QString summary(CleanerSection section);
// A paragraph for the tooltip and the info popover.
QString detail(CleanerSection section);

} // namespace cleanerSection

} // namespace quorvel
