/*
 * Builds the set of engines a cleaner tab is made from, as lambdas that either park a started
 * promise in one of the fixture's lists or answer at once with an empty value. The tab gets the
 * future, and the test later takes the promise from the list and completes it with answer or fail,
 * in whatever order it wants to try. The lambdas hold the fixture's address, so the fixture must
 * outlive each tab made from it and stay where it is. The builders at the end make small records
 * with predictable texts and paths to use as those answers.
 */
#include "tests/Cleaner/CleanerTabFixture.h"

#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"
#include "Quorvel/Cleaner/ContactsPaneState.h"
#include "Quorvel/Cleaner/PhotoPaneState.h"
#include "Quorvel/Cleaner/ShredderPaneState.h"
#include "Quorvel/Cleaner/StartupPaneState.h"

#include "QuorvelKit/Foundation/ToolRunner.h"

#include <QUrl>

namespace quorvel::test {
namespace {

// The future is already finished when the caller gets it, so no promise has to be kept or
// completed. T comes from the argument, so where an engine returns an optional, the argument must
// be spelled out as that optional.
template <typename T>
QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// The sections the recorded engines above leave out, each answering at once with nothing.
void addQuietSections(CleanerTabServices& s)
{
    auto startup = std::make_shared<StartupPaneServices>();
    startup->scanItems = [] { return ready(QList<StartupLaunchItem>{}); };
    startup->setEnabled = [](bool, const StartupLaunchItem&) { return ready(false); };
    startup->removeUserAgent = [](const StartupLaunchItem&) { return ready(false); };
    s.startup = startup;
    auto shredder = std::make_shared<ShredderPaneServices>();
    shredder->shred = [](const QList<ShredTarget>&, ShredPattern, SecureShredderEngine::Progress) {
        return ready(QList<ShredResult>{});
    };
    shredder->measure = [](const QString&) { return ready(ShredTargetFacts{}); };
    // An empty optional is a different answer from an empty list, so the caller can tell that no
    // choice was made.
    shredder->choose = [](bool) -> std::optional<QStringList> { return std::nullopt; };
    s.shredder = shredder;
    auto privacy = std::make_shared<BrowserPrivacyPaneServices>();
    privacy->scanTargets = [] { return ready(QList<BrowserPrivacyTarget>{}); };
    privacy->purge = [](const BrowserPrivacyTarget&, const QSet<PrivacyDataCategory>&, PrivacyTimeRange) {
        return ready(PrivacyPurgeResult{});
    };
    privacy->quit = [](PrivacyBrowserTarget) {};
    // The duration is ignored, so a wait costs the test no time. ready() cannot make this future
    // because it needs a value and a void future has none.
    privacy->wait = [](int) { return QtFuture::makeReadyFuture(); };
    s.browserPrivacy = privacy;
    // An uninstaller engine that is already set stays, while the other sections here are replaced
    // without a check. The stub's optional is filled with an empty list, which says that the apps
    // were read and there were none, and not that the read gave nothing.
    if (!s.uninstaller.listInstalledApps)
        s.uninstaller.listInstalledApps = [](std::function<void(int)>) {
            return ready(std::optional<QList<InstalledAppEntry>>(QList<InstalledAppEntry>{}));
        };
    const auto notInstalled = [] { return QStringLiteral("Install the media package."); };
    auto photos = std::make_shared<PhotoPaneServices>();
    // The request gives the same answer as the status, so asking for access never turns it on
    // during a test.
    photos->authorizationStatus = [] { return ready(PhotoAuthorizationStatus::denied); };
    photos->requestAuthorization = [] { return ready(PhotoAuthorizationStatus::denied); };
    photos->notInstalled = notInstalled;
    s.photos = photos;
    auto contacts = std::make_shared<ContactsPaneServices>();
    contacts->authorizationStatus = [] { return ready(ContactAuthorizationStatus::unavailable); };
    contacts->requestAuthorization = [] { return ready(false); };
    contacts->notInstalled = notInstalled;
    s.contacts = contacts;
}

} // namespace

// Each call returns a new set of lambdas over the same lists, so two tabs of one fixture record
// into one sequence. A test may replace or drop engines in the returned copy before it makes the
// tab from it.
CleanerTabServices CleanerTabFixture::services()
{
    CleanerTabServices s;
    // make() takes the result type from the list it is given, so the future always matches the
    // list that records the call.
    s.scanJunk = [this] { return make(junkScans); };
    // Calls with arguments worth checking cannot use make(), because the entry pairs the promise
    // with what was asked for. The steps are the same: start, record, hand out the future. The
    // promise sits in a shared pointer because QPromise cannot be copied into a list, and the
    // list's share keeps it alive, as an unfinished promise cancels its future when destroyed.
    s.cleanJunk = [this](const QSet<QString>& ids) {
        auto promise = std::make_shared<QPromise<quint64>>();
        promise->start();
        junkCleans.append({ids, promise});
        return promise->future();
    };
    s.detectBrowsers = [this] { return make(browserDetections); };
    s.openBrowserSettings = [this](BrowserTargetApp browser) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        settingsOpens.append({browser, promise});
        return promise->future();
    };
    s.scanOrphans = [this] { return make(orphanScans); };
    s.cleanOrphans = [this](const QList<OrphanLeftoverGroup>& groups) {
        auto promise = std::make_shared<QPromise<quint64>>();
        promise->start();
        orphanCleans.append({groups, promise});
        return promise->future();
    };
    s.runMaintenanceTask = [this](MaintenanceTaskKind kind) {
        auto promise = std::make_shared<QPromise<MaintenanceTaskOutcome>>();
        promise->start();
        maintenanceRuns.append({kind, promise});
        return promise->future();
    };
    s.scanExtensions = [this] { return make(extensionScans); };
    s.scanToolProcesses = [this] { return make(toolScans); };
    s.signalToolProcess = [this](const XcodeToolProcess& process, bool resume) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        // Only the pid and the direction are kept, in the tuple order that tests read with
        // std::get: 0 is the pid, 1 is true for a resume, 2 is the promise.
        toolSignals.append({process.pid, resume, promise});
        return promise->future();
    };
    s.terminateToolProcess = [this](const XcodeToolProcess& process) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        toolTerminations.append({process.pid, promise});
        return promise->future();
    };
    s.scanDeveloperCaches = [this] { return make(devScans); };
    s.cleanDeveloperCaches = [this](const QSet<QString>& ids) {
        auto promise = std::make_shared<QPromise<quint64>>();
        promise->start();
        devCleans.append({ids, promise});
        return promise->future();
    };
    s.scanHomebrew = [this] { return make(brewScans); };
    s.upgradeBrewPackage = [this](const HomebrewOutdatedPackage& package) {
        auto promise = std::make_shared<QPromise<HomebrewActionOutcome>>();
        promise->start();
        brewUpgrades.append({package, promise});
        return promise->future();
    };
    s.upgradeAllBrewPackages = [this] { return make(brewUpgradeAlls); };
    s.autoremoveBrewOrphans = [this](const QStringList& shown) {
        auto promise = std::make_shared<QPromise<HomebrewActionOutcome>>();
        promise->start();
        brewAutoremoves.append({shown, promise});
        return promise->future();
    };
    // The list is read when the tab asks for it, so a test sets tweaks before the load that should
    // see them.
    s.allTweaks = [this] { return tweaks; };
    // The tweak asked about is not recorded, so with several tweaks the reads can be told apart
    // only by their place in the list.
    s.isTweakEnabled = [this](const TweakDefinition&) { return make(tweakReads); };
    s.setTweakEnabled = [this](bool, const TweakDefinition&) { return make(tweakWrites); };
    s.screenshotFormat = [this] { return make(formatReads); };
    s.setScreenshotFormat = [this](ScreenshotFormat) { return make(formatWrites); };
    // Read on each call, so a test can withdraw the access between two audits of the same tab.
    s.hasFullDiskAccess = [this] { return fullDiskAccess; };
    s.scanPermissions = [this] { return make(permissionScans); };
    s.scanAllAppsWithPermissionStatus = [this] { return make(allAppScans); };
    s.unauditableServices = [this] { return make(unauditableReads); };
    // Only the application's id is recorded. A test that cares which service was revoked has to
    // look at the state afterwards.
    s.revokePermission = [this](PermissionService, const QString& id) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        revokes.append({id, promise});
        return promise->future();
    };
    s.ask = [this](const CleanerQuestion& question) {
        questions.append(question);
        // Queued answers are used up from the front. With answers {true, false}, a third question
        // gets defaultAnswer, which is false unless the test changes it. The reply is immediate,
        // so the tab has gone on by the time its request returns.
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    };
    // The fixture's own list is passed on, since the default argument would record into a new list
    // that the test cannot reach.
    addStorageTools(s, toolsShown);
    addQuietSections(s);
    return s;
}

XcodeToolProcess toolProcess(qint32 pid, const char* name, quint64 memoryBytes, bool stopped)
{
    XcodeToolProcess process;
    process.pid = pid;
    // Gives each pid its own repeatable start time: pid 41 started at 1041.
    process.startTime = 1000 + quint64(pid);
    process.name = QString::fromLatin1(name);
    process.executablePath = QStringLiteral("/usr/bin/") + process.name;
    process.memoryBytes = memoryBytes;
    process.isStopped = stopped;
    // A process exactly at the engine's threshold counts as a runaway. The fields above are filled
    // first, so that isSimctl is asked about a complete process.
    process.isRunaway = memoryBytes >= XcodeGuardEngine::runawayMemoryThresholdBytes || process.isSimctl();
    return process;
}

JunkCategory junkCategory(const char* id, quint64 sizeBytes, bool selected, bool available)
{
    JunkCategory category;
    category.id = QString::fromLatin1(id);
    // The title is the id in capitals, "user_caches" becoming "USER_CACHES", so a test can tell a
    // title in a question from the lower-case id in the path.
    category.title = QString::fromLatin1(id).toUpper();
    category.detail = QStringLiteral("detail of ") + category.id;
    category.icon = QStringLiteral("folder");
    category.sizeBytes = sizeBytes;
    category.isSelected = selected;
    category.isAvailable = available;
    category.folders = {QStringLiteral("/home/u/.cache/") + category.id};
    return category;
}

OrphanLeftoverGroup orphanGroup(const char* id, const char* title, quint64 sizeBytes, bool selected)
{
    const QString path = QStringLiteral("/home/u/.cache/") + QString::fromLatin1(id);
    // The size is given to the single item. The path is only text: nothing is created on disk.
    OrphanItemEntry item(QUrl::fromLocalFile(path), std::nullopt, QStringLiteral("Caches"), sizeBytes, std::nullopt, true);
    return OrphanLeftoverGroup(QString::fromLatin1(id), QString::fromLatin1(title), OrphanLeftoverGroup::subtitleFor(1),
                               {item}, std::nullopt, std::nullopt, selected);
}

AppPermissionAudit permissionAudit(const char* id, QList<PermissionService> services)
{
    AppPermissionAudit audit;
    audit.bundleIdentifier = QString::fromLatin1(id);
    // The name is the part after the last dot, so "org.gnome.Cheese" is shown as "Cheese". An id
    // without a dot is used whole.
    audit.appName = QString::fromLatin1(id).section(QLatin1Char('.'), -1);
    audit.grantedServices = std::move(services);
    audit.isSandboxed = true;
    return audit;
}

HomebrewOutdatedPackage brewPackage(const char* name, bool pinned, HomebrewPackageKind kind)
{
    HomebrewOutdatedPackage package;
    package.name = QString::fromLatin1(name);
    package.installedVersions = {QStringLiteral("1.0")};
    package.currentVersion = QStringLiteral("2.0");
    package.pinned = pinned;
    package.kind = kind;
    return package;
}

HomebrewAuditSnapshot brewSnapshot(QList<HomebrewOutdatedPackage> outdated, QStringList orphans)
{
    HomebrewAuditSnapshot snapshot;
    snapshot.isInstalled = true;
    snapshot.brewPath = QStringLiteral("/home/linuxbrew/.linuxbrew/bin/brew");
    snapshot.outdatedPackages = std::move(outdated);
    snapshot.orphanFormulae = std::move(orphans);
    return snapshot;
}

DeveloperCleanCategory devCategory(const char* id, quint64 sizeBytes, bool selected, bool available)
{
    DeveloperCleanCategory category;
    category.id = QString::fromLatin1(id);
    category.title = QStringLiteral("Caches of ") + category.id;
    category.detail = QStringLiteral("What ") + category.id + QStringLiteral(" downloads");
    category.icon = QStringLiteral("cube.box.fill");
    category.sizeBytes = sizeBytes;
    category.isSelected = selected;
    category.isAvailable = available;
    // A category of size 0 keeps its item list empty, so the size and the items agree. Otherwise
    // "npm" gets one item, "npm Cache", at /home/u/.npm with the full size.
    if (sizeBytes > 0)
        category.items = {DeveloperCleanItem(category.id + QStringLiteral(" Cache"),
                                             QUrl::fromLocalFile(QStringLiteral("/home/u/.") + category.id), sizeBytes, true)};
    return category;
}

} // namespace quorvel::test
