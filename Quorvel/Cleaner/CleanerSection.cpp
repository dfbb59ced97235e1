/*
 * Holds the fixed facts about the cleaner tab's sections: their titles, symbols, colours and
 * texts, and which category shows which section. A constant table has one row per section, and the
 * section accessors fetch that row through infoOf and translate its texts when called. Grouping is
 * kept apart from the table: cleanerCategory::sections is its one source, and
 * cleanerSection::category searches those lists backwards. Tile labels come from the enum's traits
 * instead, so a new section needs an enum case, a traits entry, a table row and a place in a
 * category.
 */
#include "Quorvel/Cleaner/CleanerSection.h"

namespace quorvel {
namespace {

// One row per section, in declaration order. Texts name what this computer
// has (its folders, its desktop, Linux), not another system's.
struct SectionInfo {
    // Says which section the row is written for; infoOf goes by the row's position and does not
    // compare this field.
    CleanerSection section;
    // The title, summary and detail are kept as untranslated source texts. QT_TRANSLATE_NOOP only
    // marks a literal for the translation tools and leaves it unchanged; the accessors translate
    // it on each call, so a constant table can follow the current language.
    const char* title;
    // A symbol name is an identifier, not text for the reader, so it is not marked for
    // translation.
    const char* symbol;
    StorageHue tint;
    const char* summary;
    const char* detail;
};

// The order of the rows has to match the enum and its EnumTraits cases, because rows are found by
// index. A row inserted or moved here alone would give the sections after it the wrong title,
// colour and texts, with no compile error.
const SectionInfo sectionTable[] = {
    {CleanerSection::systemJunk, QT_TRANSLATE_NOOP("Quorvel", "System Junk"), "sparkles", StorageHue::mint,
     QT_TRANSLATE_NOOP("Quorvel", "Safe caches, idle temporary files & Trash items your apps recreate automatically."),
     QT_TRANSLATE_NOOP("Quorvel", "Clears space that your apps regenerate on their own: application caches in ~/.cache, "
                                  "idle temporary files and the Trash. Nothing here is unique user data.")},
    {CleanerSection::photos, QT_TRANSLATE_NOOP("Quorvel", "Photo & Video Cleaner"), "photo.stack.fill", StorageHue::green,
     QT_TRANSLATE_NOOP("Quorvel", "On-device scan for duplicates, blurry shots & large videos (moves to the Trash)."),
     QT_TRANSLATE_NOOP("Quorvel", "On-device scanner for similar shots, blurry or dark photos, old screenshots and large "
                                  "videos in your picture folders. Selected items move to the Trash.")},
    {CleanerSection::contacts, QT_TRANSLATE_NOOP("Quorvel", "Contacts Cleaner"), "person.2.crop.square.stack.fill",
     StorageHue::indigo, QT_TRANSLATE_NOOP("Quorvel", "Find and merge duplicate phone numbers, names, and empty contacts."),
     QT_TRANSLATE_NOOP("Quorvel", "100% on-device scanner for duplicate phone numbers, duplicate names, and empty "
                                  "contacts. Merge or delete safely.")},
    {CleanerSection::uninstaller, QT_TRANSLATE_NOOP("Quorvel", "App Uninstaller"), "trash.fill", StorageHue::teal,
     QT_TRANSLATE_NOOP("Quorvel", "Remove an app along with its hidden settings, data & cache folders."),
     QT_TRANSLATE_NOOP("Quorvel", "Finds an application's settings and data in ~/.config, ~/.local/share, ~/.cache and "
                                  "its Flatpak or snap folders, matched by its application id, so removing an app "
                                  "leaves no remnants behind.")},
    {CleanerSection::orphanHunter, QT_TRANSLATE_NOOP("Quorvel", "Orphan Hunter"), "person.crop.circle.badge.questionmark",
     StorageHue::indigo, QT_TRANSLATE_NOOP("Quorvel", "Clean home-folder leftovers from apps you already removed."),
     QT_TRANSLATE_NOOP("Quorvel", "Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you "
                                  "already removed. Files belonging to anything still installed are never touched, and "
                                  "what you clean goes to the Trash.")},
    {CleanerSection::devClean, QT_TRANSLATE_NOOP("Quorvel", "Developer Clean"), "hammer.fill", StorageHue::cyan,
     QT_TRANSLATE_NOOP("Quorvel", "Reclaim package manager & build caches (npm, Cargo, Gradle, pip and more)."),
     QT_TRANSLATE_NOOP("Quorvel", "One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip "
                                  "and Go, where they exist on this computer.")},
    {CleanerSection::shredder, QT_TRANSLATE_NOOP("Quorvel", "Secure File Shredder"), "flame.fill", StorageHue::red,
     QT_TRANSLATE_NOOP("Quorvel", "Permanently overwrite selected files without Trash (irreversible)."),
     QT_TRANSLATE_NOOP("Quorvel", "Overwrites a file's bytes multiple times before deleting it, bypassing the Trash "
                                  "entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for "
                                  "files you specifically don't want recoverable.")},
    {CleanerSection::browserPrivacy, QT_TRANSLATE_NOOP("Quorvel", "Browser Privacy Cleaner"), "hand.raised.slash.fill",
     StorageHue::pink, QT_TRANSLATE_NOOP("Quorvel", "Clear browser history, cookies & cache (signs out of active sessions)."),
     QT_TRANSLATE_NOOP("Quorvel", "Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one "
                                  "click. This signs you out of active sessions and closes open tabs — it does not use "
                                  "Trash and cannot be undone.")},
    {CleanerSection::extensions, QT_TRANSLATE_NOOP("Quorvel", "System Extensions"), "puzzlepiece.extension.fill",
     StorageHue::purple, QT_TRANSLATE_NOOP("Quorvel", "Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP)."),
     QT_TRANSLATE_NOOP("Quorvel", "Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP "
                                  "audio plug-ins — that don't show up in the regular applications list. Those the "
                                  "system's packages provide are listed, never removed.")},
    {CleanerSection::maintenance, QT_TRANSLATE_NOOP("Quorvel", "System Database Rebuild"), "cylinder.split.1x2.fill",
     StorageHue::blue, QT_TRANSLATE_NOOP("Quorvel", "Rebuild the desktop and file-type databases, search index, font & DNS caches."),
     QT_TRANSLATE_NOOP("Quorvel", "Database rebuilders: re-registers desktop entries and file types to fix duplicate "
                                  "\"Open With\" entries, resets the desktop's search index, purges font caches and "
                                  "flushes the DNS resolver cache where this computer has one. Some of these ask for "
                                  "administrator authorization.")},
    {CleanerSection::tweaks, QT_TRANSLATE_NOOP("Quorvel", "Hidden Desktop Tweaks"), "switch.2", StorageHue::yellow,
     QT_TRANSLATE_NOOP("Quorvel", "Reversible hidden file manager & desktop preferences."),
     QT_TRANSLATE_NOOP("Quorvel", "Hidden preferences your desktop doesn't show in its settings, as simple, reversible "
                                  "toggles, where this desktop has any.")},
    {CleanerSection::permissionsAudit, QT_TRANSLATE_NOOP("Quorvel", "App Permissions Audit"), "lock.shield.fill",
     StorageHue::brown, QT_TRANSLATE_NOOP("Quorvel", "Audit & revoke sandboxed apps' camera, microphone, screen & location access."),
     QT_TRANSLATE_NOOP("Quorvel", "Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing "
                                  "and location, read from the desktop's permission store. Revoking forgets the stored "
                                  "answer, as the desktop's own settings do. Apps installed outside a sandbox are not "
                                  "restricted by the system.")},
    {CleanerSection::startup, QT_TRANSLATE_NOOP("Quorvel", "Startup & Login Items"), "bolt.badge.clock.fill",
     StorageHue::orange, QT_TRANSLATE_NOOP("Quorvel", "Manage autostart entries & background services that start at login."),
     QT_TRANSLATE_NOOP("Quorvel", "Lists autostart entries and systemd services that start automatically at login or "
                                  "boot. Safely disable or trash your own entries while leaving the distribution's "
                                  "services untouched.")},
    {CleanerSection::homebrew, QT_TRANSLATE_NOOP("Quorvel", "Homebrew Updater & Orphans"), "mug.fill", StorageHue::orange,
     QT_TRANSLATE_NOOP("Quorvel", "Upgrade outdated Homebrew formulae/casks & remove unused orphan dependencies."),
     QT_TRANSLATE_NOOP("Quorvel", "Checks outdated Homebrew formulae and casks plus unused orphan dependencies "
                                  "(brew autoremove --dry-run) without triggering an auto-update stall.")},
    {CleanerSection::xcodeGuard, QT_TRANSLATE_NOOP("Quorvel", "Compiler & Indexer Guard"), "hammer.circle.fill",
     StorageHue::blue, QT_TRANSLATE_NOOP("Quorvel", "Freeze or end runaway clang, clangd & swift-frontend processes."),
     QT_TRANSLATE_NOOP("Quorvel", "Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, "
                                  "swift) so you can freeze or end runaway tasks. Simulators are not available "
                                  "on Linux.")},
};

// Turns the section into its index and takes the row at that place. The uninstaller, for example,
// is the fourth case, index 3, and row 3 is "App Uninstaller". Returning a reference is fine, as
// the table lives as long as the program.
const SectionInfo& infoOf(CleanerSection section)
{
    return sectionTable[caseIndex(section)];
}

} // namespace

QString cleanerCategory::title(CleanerCategory category)
{
    return displayName(category);
}

// Each category borrows the symbol of one of its own sections: System Junk, Developer Clean and
// App Permissions Audit. A symbol changed in the table has to be changed here too if the two are
// to stay alike.
QString cleanerCategory::symbolName(CleanerCategory category)
{
    switch (category) {
    case CleanerCategory::cleanup: return QStringLiteral("sparkles");
    case CleanerCategory::developer: return QStringLiteral("hammer.fill");
    case CleanerCategory::systemSecurity: return QStringLiteral("lock.shield.fill");
    }
    // The switch has no default, so a compiler can warn when a new category is not handled. This
    // line is reached only by a value outside the enum.
    return {};
}

// The lists hold 5, 3 and 7 sections, which together are all fifteen, each in exactly one list.
// Their order is the display order and differs from the enum's: the uninstaller comes second here
// but fourth in the enum. Reordering a list is therefore harmless to the table lookup.
QList<CleanerSection> cleanerCategory::sections(CleanerCategory category)
{
    using S = CleanerSection;
    switch (category) {
    case CleanerCategory::cleanup: return {S::systemJunk, S::uninstaller, S::orphanHunter, S::photos, S::contacts};
    case CleanerCategory::developer: return {S::devClean, S::homebrew, S::xcodeGuard};
    case CleanerCategory::systemSecurity:
        return {S::startup, S::maintenance, S::tweaks, S::browserPrivacy, S::permissionsAudit, S::shredder, S::extensions};
    }
    return {};
}

// Searches the lists of cleanerCategory::sections, so the two directions cannot disagree. For
// homebrew, the cleanup list has no match, the developer list does, and the search stops there.
CleanerCategory cleanerSection::category(CleanerSection section)
{
    for (CleanerCategory category : allCases<CleanerCategory>())
        if (cleanerCategory::sections(category).contains(section))
            return category;
    // The fallback for a section that no list holds. Such a section would be reported as cleanup
    // although the cleanup list does not show it, so a new section has to be added to a list.
    return CleanerCategory::cleanup;
}

// The short label for a tile, not the full title: photos gives "Photos" here and "Photo & Video
// Cleaner" from title().
QString cleanerSection::tileLabel(CleanerSection section)
{
    switch (section) {
    // These two have nullptr in place of a translatable text in EnumTraits, so the raw value is
    // shown and reads the same in every language.
    case CleanerSection::devClean:
    case CleanerSection::homebrew:
        return rawValue(section);
    case CleanerSection::xcodeGuard:
        // This computer has no Xcode: the tile names what the guard watches.
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compilers"));
    // The other twelve sections have a translatable text in EnumTraits. Because of the default,
    // the compiler does not point out a new section here: it needs such a text, or a case of its
    // own above.
    default:
        return displayName(section);
    }
}

QString cleanerSection::title(CleanerSection section)
{
    return kit::tr(infoOf(section).title);
}

QString cleanerSection::symbolName(CleanerSection section)
{
    // Symbol names are plain ASCII, so fromLatin1 is enough. It would not do for the detail texts,
    // some of which contain a long dash.
    return QString::fromLatin1(infoOf(section).symbol);
}

// Colours are not unique: startup and homebrew are both orange, contacts and orphanHunter both
// indigo, maintenance and xcodeGuard both blue. A tint cannot be used to tell which section is
// meant.
StorageHue cleanerSection::tint(CleanerSection section)
{
    return infoOf(section).tint;
}

// The source text from the table is also the lookup key for its translation, so rewording a row
// means its translations have to be renewed. The same holds for title and detail.
QString cleanerSection::summary(CleanerSection section)
{
    return kit::tr(infoOf(section).summary);
}

QString cleanerSection::detail(CleanerSection section)
{
    return kit::tr(infoOf(section).detail);
}

} // namespace quorvel
