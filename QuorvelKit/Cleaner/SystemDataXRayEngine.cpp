#include "QuorvelKit/Cleaner/SystemDataXRayEngine.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Cleaner/CleanerSafetyPolicy.h"
#include "QuorvelKit/Cleaner/DeveloperCacheFolders.h"
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {
namespace {

using Tool = DeveloperCacheFolder::Tool;

// The row each developer cache folder makes (names and details are not
// localized, as the folders' own names are not).
struct XRayFolderRow {
    Tool tool;
    const char* name;
    const char* detail;
};

constexpr XRayFolderRow xrayFolderRows[] = {
    {Tool::homebrew, "Homebrew Bottle Cache", "Downloaded binary packages and tarballs from `brew install`"},
    {Tool::swiftPM, "Swift Package Manager Cache", "Cloned Git checkouts and compiled package artifacts"},
    {Tool::cocoaPods, "CocoaPods Cache", "Downloaded Pod dependency repositories and specs"},
    {Tool::npm, "npm Cache", "Node package manager downloaded tarball stores"},
    {Tool::yarn, "Yarn Cache", "Node package manager downloaded tarball stores"},
    {Tool::pnpm, "pnpm Store", "Content-addressed store of downloaded Node packages"},
    {Tool::bun, "Bun Install Cache", "Packages downloaded by bun install"},
    {Tool::cargo, "Rust Cargo Registry Cache", "Downloaded Rust crate archives"},
    {Tool::gradle, "Gradle Build Cache", "Java / Kotlin build caches and downloaded dependencies"},
};

const XRayFolderRow* xrayRowOf(Tool tool)
{
    for (const XRayFolderRow& row : xrayFolderRows) {
        if (row.tool == tool)
            return &row;
    }
    return nullptr;
}

SystemDataCategory unavailableSystemDataCategory(SystemDataCategoryID id)
{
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
}

SystemDataXRayEngine::~SystemDataXRayEngine() = default;

QFuture<SystemDataScanReport> SystemDataXRayEngine::scanSystemData()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<SystemDataReclaimResult> SystemDataXRayEngine::reclaim(const QSet<SystemDataCategoryID>& categoryIDs,
                                                               const std::optional<QSet<QString>>& selectedItemIDs)
{
    return m_executor->submit([this, categoryIDs, selectedItemIDs] { return reclaimNow(categoryIDs, selectedItemIDs); });
}

SystemDataScanReport SystemDataXRayEngine::scanNow()
{
    QList<SystemDataCategory> categories;
    for (const SystemDataCategoryID id : allCases<SystemDataCategoryID>())
        categories.append(id == SystemDataCategoryID::developerCaches ? scanDeveloperCaches() : unavailableSystemDataCategory(id));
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
        const XRayFolderRow* row = xrayRowOf(folder.tool);
        if (size == 0 || !row)
            continue;
        SystemDataItem item;
        item.id = folder.path;
        item.name = QLatin1String(row->name);
        item.detail = QLatin1String(row->detail);
        item.url = QUrl::fromLocalFile(folder.path);
        item.sizeBytes = size;
        item.category = SystemDataCategoryID::developerCaches;
        item.isDeletableDirectly = true;
        item.isSelected = true;
        category.items.append(item);
        category.sizeBytes += size;
    }
    category.isSelected = category.sizeBytes > 0;
    return category;
}

SystemDataReclaimResult SystemDataXRayEngine::reclaimNow(const QSet<SystemDataCategoryID>& categoryIDs,
                                                         const std::optional<QSet<QString>>& selectedItemIDs)
{
    SystemDataReclaimResult result;
    for (const SystemDataCategoryID id : allCases<SystemDataCategoryID>()) {
        if (!categoryIDs.contains(id))
            continue;
        quint64 freed = 0;
        // The other categories do not exist here: nothing to remove.
        if (id == SystemDataCategoryID::developerCaches && selectedItemIDs && !selectedItemIDs->isEmpty()) {
            FsOps& fs = *m_dependencies.fs;
            const CleanerSafetyPolicy policy(m_dependencies.profile(), fs);
            TreeRemover remover(fs, policy);
            if (remover.isRefused()) {
                result.errors.append(CleanerError(CleanerError::Reason::runningAsRoot).description());
            } else {
                for (const DeveloperCacheFolder& folder : DeveloperCacheFolders::locate(policy, fs)) {
                    const bool whole = selectedItemIDs->contains(folder.path);
                    const DeveloperCacheFolders::Emptying emptying = DeveloperCacheFolders::empty(
                        policy, fs, remover, folder,
                        [&](const QString& path) { return whole || selectedItemIDs->contains(path); });
                    freed += emptying.freedBytes;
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
