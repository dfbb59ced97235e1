/*
 * Measures the developer caches for the report and empties those the user picked, one operation at
 * a time on a serial executor. The public calls only queue work and return a future; scanNow() and
 * reclaimNow() do it on the executor. Each operation reads the profile and builds its safety
 * policy anew, so a reclaim does not rest on the state an earlier scan saw. The two meet in the
 * item id: a scan sets it to the folder's path, and a reclaim compares the ids it is given with
 * the folders it locates itself.
 */
#include "QuorvelKit/Cleaner/SystemDataXRayEngine.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Cleaner/DeveloperCacheFolders.h"
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

namespace quorvel {
namespace {

using Tool = DeveloperCacheFolder::Tool;

// What each developer cache folder's row says it holds (not localized, as
// the folders' names are not).
QString xrayFolderDetail(Tool tool)
{
    switch (tool) {
    case Tool::homebrew: return QStringLiteral("Downloaded binary packages and tarballs from `brew install`");
    case Tool::swiftPM: return QStringLiteral("Cloned Git checkouts and compiled package artifacts");
    case Tool::cocoaPods: return QStringLiteral("Downloaded Pod dependency repositories and specs");
    case Tool::npm:
    case Tool::yarn: return QStringLiteral("Node package manager downloaded tarball stores");
    case Tool::pnpm: return QStringLiteral("Content-addressed store of downloaded Node packages");
    case Tool::bun: return QStringLiteral("Packages downloaded by bun install");
    case Tool::cargo: return QStringLiteral("Downloaded Rust crate archives");
    case Tool::gradle: return QStringLiteral("Java / Kotlin build caches and downloaded dependencies");
    }
    // Reached only by a tool without a case above, whose row then has an empty detail.
    return {};
}

SystemDataCategory unavailableSystemDataCategory(SystemDataCategoryID id)
{
    // Only the detail is replaced; title, icon and colour are the category's usual ones. The size
    // keeps its default of 0, so the report's total is unaffected.
    SystemDataCategory category(id, std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on Linux")),
                                std::nullopt, std::nullopt);
    category.isSelected = false;
    category.isAvailable = false;
    return category;
}

} // namespace

SystemDataXRayEngine::SystemDataXRayEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.systemdata"), "cleaner.xray"))
{
    // Scans and reclaims come while the window is open; each leaves nothing on the thread.
    m_executor->endThreadWhenIdle();
}

SystemDataXRayEngine::~SystemDataXRayEngine() = default;

QFuture<SystemDataScanReport> SystemDataXRayEngine::scanSystemData()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<SystemDataReclaimResult> SystemDataXRayEngine::reclaim(const QSet<SystemDataCategoryID>& categoryIDs,
                                                               const std::optional<QSet<QString>>& selectedItemIDs)
{
    // The sets are captured by value, since the caller's may be gone by the time the task runs.
    return m_executor->submit([this, categoryIDs, selectedItemIDs] { return reclaimNow(categoryIDs, selectedItemIDs); });
}

SystemDataScanReport SystemDataXRayEngine::scanNow()
{
    QList<SystemDataCategory> categories;
    for (const SystemDataCategoryID id : allCases<SystemDataCategoryID>())
        categories.append(id == SystemDataCategoryID::developerCaches ? scanDeveloperCaches() : unavailableSystemDataCategory(id));
    // The clock is read after the loop, so scannedAt is the time the scan ended.
    return SystemDataScanReport(std::move(categories), m_dependencies.now());
}

SystemDataCategory SystemDataXRayEngine::scanDeveloperCaches()
{
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(m_dependencies.profile(), fs);
    SystemDataCategory category(SystemDataCategoryID::developerCaches, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt);
    for (const DeveloperCacheFolder& folder : DeveloperCacheFolders::locate(policy, fs)) {
        const quint64 size = DeveloperCacheFolders::measure(policy, fs, folder.path);
        // A folder that measures 0 gets no row. With folders of 300, 0 and 200 bytes the category
        // has two items and a size of 500.
        if (size == 0)
            continue;
        SystemDataItem item;
        // reclaimNow() compares this id with the path of a located folder, so it must stay exactly
        // that path.
        item.id = folder.path;
        item.name = DeveloperCacheFolders::name(folder.tool);
        item.detail = xrayFolderDetail(folder.tool);
        item.url = QUrl::fromLocalFile(folder.path);
        item.sizeBytes = size;
        item.category = SystemDataCategoryID::developerCaches;
        item.isDeletableDirectly = true;
        item.isSelected = true;
        category.items.append(item);
        category.sizeBytes += size;
    }
    // With nothing found the category stays available but unselected, unlike those this system
    // lacks.
    category.isSelected = category.sizeBytes > 0;
    return category;
}

SystemDataReclaimResult SystemDataXRayEngine::reclaimNow(const QSet<SystemDataCategoryID>& categoryIDs,
                                                         const std::optional<QSet<QString>>& selectedItemIDs)
{
    SystemDataReclaimResult result;
    // Walking the cases rather than the set gives the fixed order, which a QSet does not have.
    for (const SystemDataCategoryID id : allCases<SystemDataCategoryID>()) {
        if (!categoryIDs.contains(id))
            continue;
        // Stays 0 for a category that is not emptied, so it still gets its entry below.
        quint64 freed = 0;
        // The other categories do not exist here: nothing to remove.
        if (id == SystemDataCategoryID::developerCaches && selectedItemIDs && !selectedItemIDs->isEmpty()) {
            FsOps& fs = *m_dependencies.fs;
            const CleanerSafetyPolicy policy(m_dependencies.profile(), fs);
            TreeRemover remover(fs, policy);
            // A refusal adds a single error for the whole category instead of one per folder, and
            // the category is still recorded with 0 bytes freed.
            if (remover.isRefused()) {
                result.errors.append(CleanerError(CleanerError::Reason::runningAsRoot).description());
            } else {
                // The folders are located afresh. The selected ids are only compared with paths
                // found here and are not opened themselves.
                for (const DeveloperCacheFolder& folder : DeveloperCacheFolders::locate(policy, fs)) {
                    // A selected folder id lets every path offered by empty() through. With
                    // "/home/u/.npm" selected all its children may go; with only "/home/u/.npm/x"
                    // selected, just that child passes.
                    const bool whole = selectedItemIDs->contains(folder.path);
                    const DeveloperCacheFolders::Emptying emptying = DeveloperCacheFolders::empty(
                        policy, fs, remover, folder,
                        [&](const QString& path) { return whole || selectedItemIDs->contains(path); });
                    freed += emptying.freedBytes;
                    // Problems are collected and the loop goes on, so one folder's trouble does
                    // not keep the next from being emptied.
                    result.errors.append(emptying.problems);
                }
            }
        }
        result.reclaimedPerCategory.insert(id, freed);
        result.totalReclaimedBytes += freed;
    }
    result.completedAt = m_dependencies.now();
    return result;
}

} // namespace quorvel
