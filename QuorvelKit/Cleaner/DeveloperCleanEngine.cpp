/*
 * Sizes and empties developer tool caches through DeveloperCacheFolders, with each operation
 * queued on one executor. A scan and a clean take the same first steps: build a safety policy from
 * a newly read profile, then locate the cache folders under it. After that the scan measures each
 * folder, while the clean empties the chosen ones. Only category ids pass from a scan to a clean,
 * so both must divide the folders alike: Homebrew's in one category, the rest in the other.
 */
#include "QuorvelKit/Cleaner/DeveloperCleanEngine.h"

#include "QuorvelKit/Cleaner/DeveloperCacheFolders.h"
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

namespace quorvel {
namespace {

using Tool = DeveloperCacheFolder::Tool;

// The texts are read as Latin-1, so a literal passed here must not hold characters outside it.
// Size, items, selection and availability keep the defaults of DeveloperCleanCategory.
DeveloperCleanCategory developerCategory(const char* id, const char* title, const char* detail, const char* icon)
{
    DeveloperCleanCategory category;
    category.id = QLatin1String(id);
    category.title = QLatin1String(title);
    category.detail = QLatin1String(detail);
    category.icon = QLatin1String(icon);
    return category;
}

DeveloperCleanCategory unavailableDeveloperCategory(const char* id, const char* title, const char* icon)
{
    DeveloperCleanCategory category = developerCategory(id, title, "", icon);
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools; kit::tr receives it
    // unchanged.
    category.detail = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on Linux"));
    category.isSelected = false;
    category.isAvailable = false;
    return category;
}

} // namespace

DeveloperCleanEngine::DeveloperCleanEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.developer"), "cleaner.dev"))
{
}

DeveloperCleanEngine::~DeveloperCleanEngine() = default;

QFuture<QList<DeveloperCleanCategory>> DeveloperCleanEngine::scanDeveloperJunk()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<quint64> DeveloperCleanEngine::cleanCategories(const QSet<QString>& ids)
{
    // The ids are copied into the job, since the caller's set may be gone by the time the job
    // runs.
    return m_executor->submit([this, ids] { return cleanNow(ids); });
}

QFuture<bool> DeveloperCleanEngine::deleteUnavailableSimulators()
{
    // The answer still goes through the executor, so it arrives in turn behind work queued
    // earlier.
    return m_executor->submit([] { return false; });
}

QList<DeveloperCleanCategory> DeveloperCleanEngine::scanNow()
{
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(m_dependencies.profile(), fs);
    const QList<DeveloperCacheFolder> folders = DeveloperCacheFolders::locate(policy, fs);

    DeveloperCleanCategory homebrew = developerCategory(DeveloperCleanCategory::homebrewCacheId, "Homebrew Bottle Cache",
                                                   "Downloaded tarballs and bottle packages from `brew install`",
                                                   "mug.fill");
    // With no Homebrew folder located, the category stays without items but is still returned,
    // which keeps the list at six.
    if (const DeveloperCacheFolder* folder = DeveloperCacheFolders::find(folders, Tool::homebrew)) {
        for (const DeveloperCacheFolders::Child& child : DeveloperCacheFolders::children(policy, fs, folder->path))
            homebrew.items.append(DeveloperCleanItem(child.name, QUrl::fromLocalFile(child.path), child.sizeBytes, true));
        // Measured on the folder itself, not added up from the children listed above.
        homebrew.sizeBytes = DeveloperCacheFolders::measure(policy, fs, folder->path);
    }

    DeveloperCleanCategory packages = developerCategory(DeveloperCleanCategory::packageManagersCacheId,
                                                   "Package Manager Caches",
                                                   "SwiftPM, CocoaPods, npm, Yarn, pnpm, Cargo & Gradle caches",
                                                   "cube.box.fill");
    // Every folder but Homebrew's, in table order; the Bun cache counts and
    // goes, unlisted.
    for (const DeveloperCacheFolder& folder : folders) {
        if (folder.tool == Tool::homebrew)
            continue;
        const quint64 size = DeveloperCacheFolders::measure(policy, fs, folder.path);
        packages.sizeBytes += size;
        // With 300 MB for npm and 50 MB for Bun, the category's size is 350 MB while its items
        // show only the 300 MB. A folder measured at 0 gets no item either.
        if (folder.tool != Tool::bun && size > 0)
            packages.items.append(DeveloperCleanItem(DeveloperCacheFolders::name(folder.tool),
                                                     QUrl::fromLocalFile(folder.path), size, true));
    }

    return {unavailableDeveloperCategory(DeveloperCleanCategory::xcodeDerivedDataId, "Xcode DerivedData & Caches", "hammer.fill"),
            unavailableDeveloperCategory(DeveloperCleanCategory::deviceSupportSymbolsId, "iOS DeviceSupport Symbols", "iphone.gen3"),
            unavailableDeveloperCategory(DeveloperCleanCategory::simulatorCachesId, "CoreSimulator Caches", "macpro.gen3.fill"),
            unavailableDeveloperCategory(DeveloperCleanCategory::xcodeArchivesId, "Xcode Archives", "archivebox.fill"),
            homebrew, packages};
}

quint64 DeveloperCleanEngine::cleanNow(const QSet<QString>& ids)
{
    const bool homebrew = ids.contains(QLatin1String(DeveloperCleanCategory::homebrewCacheId));
    const bool packages = ids.contains(QLatin1String(DeveloperCleanCategory::packageManagersCacheId));
    // Leaves before the profile is read or the disk touched when no id names a category that can
    // be cleaned.
    if (!homebrew && !packages)
        return 0;
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(m_dependencies.profile(), fs);
    TreeRemover remover(fs, policy);
    quint64 freed = 0;
    // Folders in table order: the Homebrew cache, then the package managers'.
    for (const DeveloperCacheFolder& folder : DeveloperCacheFolders::locate(policy, fs)) {
        // Every tool other than Homebrew falls to the package managers, Bun included, just as the
        // scan counts them. A change to the split here needs the same change in scanNow, or the
        // size shown and the folders emptied would differ.
        const bool chosen = folder.tool == Tool::homebrew ? homebrew : packages;
        if (chosen)
            freed += DeveloperCacheFolders::empty(policy, fs, remover, folder).freedBytes;
    }
    return freed;
}

} // namespace quorvel
