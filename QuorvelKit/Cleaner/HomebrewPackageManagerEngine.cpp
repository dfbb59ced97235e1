/*
 * Runs the brew tool for reports and changes, and turns its output into package lists and
 * outcomes. The public operations queue jobs on the engine's thread pool; each job finds brew
 * afresh and goes through runBrew, which turns exceptions into flags or a failed run. Reports are
 * stopped at their deadline, while changes are left running. Removing orphans repeats the dry run
 * first and goes on only if it matches the list passed in. The parsers are static and give empty
 * lists for input they can't read.
 */
#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/ProcessStillRunningError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"

#include <QCollator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <future>

namespace quorvel {
namespace {

const QList<QPair<QString, QString>>& brewEnvironment()
{
    static const QList<QPair<QString, QString>> additions{
        {QStringLiteral("HOMEBREW_NO_AUTO_UPDATE"), QStringLiteral("1")},
        {QStringLiteral("HOMEBREW_NO_INSTALL_CLEANUP"), QStringLiteral("1")},
    };
    return additions;
}

// Sorts by name, ignoring case, the way the interface language orders words;
// equal names keep their order.
template <typename T, typename Key>
void sortByNameIgnoringCase(QList<T>& list, Key key)
{
    // The collator follows the interface language, so this order is for display; autoremoveNow
    // sorts again before it compares lists.
    QCollator collator(kit::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return collator.compare(key(a), key(b)) < 0; });
}

// Accepts a single string or an array of strings. One element of another type drops the whole
// list, so ["1.0", 2] gives no versions rather than a partial answer.
QStringList installedVersionsOf(const QJsonValue& value)
{
    if (value.isString()) {
        const QString version = value.toString();
        return version.isEmpty() ? QStringList() : QStringList{version};
    }
    if (!value.isArray())
        return {};
    QStringList versions;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return {};
        versions.append(element.toString());
    }
    return versions;
}

// An array gives its first element, so ["1.2", "1.3"] becomes "1.2". An empty or mixed array, or a
// missing value, becomes "?".
QString currentVersionOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        const bool allText = std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isString(); });
        if (allText)
            return array.isEmpty() ? QStringLiteral("?") : array.first().toString();
    }
    return QStringLiteral("?");
}

void readPackages(const QJsonObject& top, const char* key, HomebrewPackageKind kind, QList<HomebrewOutdatedPackage>& out)
{
    const QJsonValue list = top.value(QLatin1String(key));
    if (!list.isArray())
        return;
    const QJsonArray array = list.toArray();
    // One entry that is not an object rejects this whole list, but not the other kind's list. An
    // object without a usable name is skipped alone, further down.
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isObject(); }))
        return;
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        if (object.isEmpty())
            continue;
        const QJsonValue name = object.value(QLatin1String("name"));
        if (!name.isString() || name.toString().isEmpty())
            continue;
        HomebrewOutdatedPackage package;
        package.name = name.toString();
        package.installedVersions = installedVersionsOf(object.value(QLatin1String("installed_versions")));
        package.currentVersion = currentVersionOf(object.value(QLatin1String("current_version")));
        // Only a formula with a real JSON true counts as pinned; a cask, or the text "true", does
        // not.
        const QJsonValue pinned = object.value(QLatin1String("pinned"));
        package.pinned = kind == HomebrewPackageKind::formula && pinned.isBool() && pinned.toBool();
        package.kind = kind;
        out.append(package);
    }
}

// A package name goes to brew as one argument; one that brew could read as
// an option, or that no package has, is refused.
bool isPlainPackageName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9@+_.][A-Za-z0-9@+_./-]*\\z"));
    return plain.match(name).hasMatch();
}

QString brewOutputText(const QByteArray& bytes)
{
    // decode() does its work when converted to a QString, so hasError() must be asked after that.
    // Bytes that are not valid UTF-8 give an empty text, not a damaged one whose names could be
    // taken for packages.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

} // namespace

HomebrewPackageManagerEngine::HomebrewPackageManagerEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
    m_pool.setObjectName(QStringLiteral("com.quorvel.cleaner.homebrew"));
    // At most four operations run at once and further ones wait in the queue. The extra thread a
    // scan starts is not counted here.
    m_pool.setMaxThreadCount(4);
}

// Waits for the operations still going (a run left at its deadline is not
// waited for: it finishes on its own).
HomebrewPackageManagerEngine::~HomebrewPackageManagerEngine()
{
    // Jobs capture this, so they must end before the members they use are destroyed.
    m_pool.waitForDone();
}

QStringList HomebrewPackageManagerEngine::standardBrewPaths(const QString& home)
{
    QStringList paths{QStringLiteral("/home/linuxbrew/.linuxbrew/bin/brew")};
    // An empty or relative home adds no candidate, so the list then has three paths instead of
    // four.
    if (home.startsWith(QLatin1Char('/')))
        paths.append(home + QStringLiteral("/.linuxbrew/bin/brew"));
    paths.append(QStringLiteral("/opt/homebrew/bin/brew"));
    paths.append(QStringLiteral("/usr/local/bin/brew"));
    return paths;
}

std::optional<QString> HomebrewPackageManagerEngine::resolveBrewExecutable(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        // Relative candidates are refused, so the working directory can't decide which tool runs.
        // The path is returned as given, with links unresolved.
        if (info.isAbsolute() && info.isFile() && info.isExecutable())
            return candidate;
    }
    return std::nullopt;
}

QFuture<HomebrewAuditSnapshot> HomebrewPackageManagerEngine::scan()
{
    return QtConcurrent::run(&m_pool, [this] { return scanNow(); });
}

QFuture<HomebrewActionOutcome> HomebrewPackageManagerEngine::upgradePackage(const HomebrewOutdatedPackage& package)
{
    return QtConcurrent::run(&m_pool, [this, package] {
        // Checked before brew is looked up, so a refused name gives failed even where brew is not
        // installed.
        if (!isPlainPackageName(package.name))
            return HomebrewActionOutcome::failed;
        const QString kind = package.kind == HomebrewPackageKind::formula ? QStringLiteral("--formula")
                                                                          : QStringLiteral("--cask");
        return changeNow({QStringLiteral("upgrade"), kind, package.name},
                         m_dependencies.deadlines.upgradePackageSeconds);
    });
}

QFuture<HomebrewActionOutcome> HomebrewPackageManagerEngine::upgradeAll()
{
    return QtConcurrent::run(&m_pool, [this] {
        return changeNow({QStringLiteral("upgrade")}, m_dependencies.deadlines.upgradeAllSeconds);
    });
}

QFuture<HomebrewActionOutcome> HomebrewPackageManagerEngine::autoremoveOrphans(const QStringList& orphansShown)
{
    return QtConcurrent::run(&m_pool, [this, orphansShown] { return autoremoveNow(orphansShown); });
}

HomebrewPackageManagerEngine::BrewRun HomebrewPackageManagerEngine::runBrew(const QString& brew,
                                                                            const QStringList& arguments,
                                                                            double deadlineSeconds,
                                                                            bool leaveRunningAtDeadline) const
{
    ProcessRunOptions options;
    options.timeoutSeconds = deadlineSeconds;
    options.captureOutput = true;
    options.environmentAdditions = brewEnvironment();
    options.leaveRunningAtDeadline = leaveRunningAtDeadline;
    // Starts as a failed run with status -1, and only a normal return replaces that output.
    // Exceptions end here, so callers need to look only at the flags and the status.
    BrewRun run;
    try {
        run.output = m_dependencies.run(brew, arguments, options);
    } catch (const ProcessStillRunningError&) {
        run.stillRunning = true;
    } catch (const ProcessTimedOutError&) {
        run.timedOut = true;
    } catch (...) {
        // No launch, a stopped report, a cancellation: status -1, no output.
    }
    return run;
}

HomebrewAuditSnapshot HomebrewPackageManagerEngine::scanNow()
{
    HomebrewAuditSnapshot snapshot;
    const std::optional<QString> brew = resolveBrewExecutable(m_dependencies.brewCandidates);
    if (!brew) {
        // Without brew the snapshot carries only the time of the check, with the rest at its
        // defaults.
        snapshot.lastCheckedAt = m_dependencies.now();
        return snapshot;
    }
    // The two reports run side by side.
    std::future<BrewRun> outdated = std::async(std::launch::async, [this, &brew] {
        return runBrew(*brew, {QStringLiteral("outdated"), QStringLiteral("--json=v2")},
                       m_dependencies.deadlines.outdatedSeconds, false);
    });
    // This report runs on the job's own thread while the other has its own. With the default
    // deadlines of 25 and 20 seconds, the scan waits for about the longer one, not for 45.
    const BrewRun orphans = runBrew(*brew, {QStringLiteral("autoremove"), QStringLiteral("--dry-run")},
                                    m_dependencies.deadlines.orphansSeconds, false);
    // The other thread uses the local brew by reference, so it must be finished before this
    // function returns.
    const BrewRun outdatedRun = outdated.get();

    snapshot.isInstalled = true;
    snapshot.brewPath = brew;
    // The reports are judged separately: if one fails, its list stays empty and the other is still
    // filled.
    if (outdatedRun.output.succeeded())
        snapshot.outdatedPackages = parseOutdatedJSON(outdatedRun.output.output);
    if (orphans.output.succeeded())
        snapshot.orphanFormulae = parseAutoremoveDryRun(brewOutputText(orphans.output.output));
    // Lists from a report stopped at its deadline are not the whole truth.
    snapshot.reportTimedOut = outdatedRun.timedOut || orphans.timedOut;
    snapshot.lastCheckedAt = m_dependencies.now();
    return snapshot;
}

HomebrewActionOutcome HomebrewPackageManagerEngine::changeNow(const QStringList& arguments, double deadlineSeconds)
{
    const std::optional<QString> brew = resolveBrewExecutable(m_dependencies.brewCandidates);
    if (!brew)
        return HomebrewActionOutcome::notInstalled;
    const BrewRun run = runBrew(*brew, arguments, deadlineSeconds, true);
    // Asked before the status, because a run left at its deadline has no exit status yet and would
    // otherwise be reported as failed.
    if (run.stillRunning)
        return HomebrewActionOutcome::stillRunning;
    return run.output.succeeded() ? HomebrewActionOutcome::succeeded : HomebrewActionOutcome::failed;
}

HomebrewActionOutcome HomebrewPackageManagerEngine::autoremoveNow(const QStringList& orphansShown)
{
    const std::optional<QString> brew = resolveBrewExecutable(m_dependencies.brewCandidates);
    if (!brew)
        return HomebrewActionOutcome::notInstalled;
    const BrewRun dryRun = runBrew(*brew, {QStringLiteral("autoremove"), QStringLiteral("--dry-run")},
                                   m_dependencies.deadlines.orphansSeconds, false);
    // Without a fresh list there is nothing to compare with, so nothing is removed.
    if (!dryRun.output.succeeded())
        return HomebrewActionOutcome::failed;
    const QStringList now = parseAutoremoveDryRun(brewOutputText(dryRun.output.output));
    QStringList shown = orphansShown;
    // The fresh list has no duplicates, so the shown one must lose its own. Both are then put in
    // the same plain order: shown [b, a, a] and current [a, b] match, while a name more or less on
    // either side gives orphansChanged.
    shown.removeDuplicates();
    shown.sort();
    QStringList current = now;
    current.sort();
    if (current != shown)
        return HomebrewActionOutcome::orphansChanged;
    if (current.isEmpty())
        return HomebrewActionOutcome::succeeded; // nothing to remove
    // Looks for brew once more, so this can still end in notInstalled.
    return changeNow({QStringLiteral("autoremove")}, m_dependencies.deadlines.autoremoveSeconds);
}

QList<HomebrewOutdatedPackage> HomebrewPackageManagerEngine::parseOutdatedJSON(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Broken JSON, or a top level that is not an object, gives the same empty list as a report
    // without outdated packages.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject top = document.object();
    QList<HomebrewOutdatedPackage> packages;
    readPackages(top, "formulae", HomebrewPackageKind::formula, packages);
    readPackages(top, "casks", HomebrewPackageKind::cask, packages);
    // The sort is stable and formulae were read first, so a formula comes before a cask of the
    // same name.
    sortByNameIgnoringCase(packages, [](const HomebrewOutdatedPackage& package) { return package.name; });
    return packages;
}

QStringList HomebrewPackageManagerEngine::parseAutoremoveDryRun(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    QStringList names;
    // Skipping empty parts lets "\r\n" count as one break. Lines starting with "==>" are headings
    // and the other non-blank lines are taken as names: "==> Heading", "libb", " liba" gives liba,
    // libb.
    for (const QString& piece : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        const QString name = piece.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("==>")))
            names.append(name);
    }
    names.removeDuplicates();
    sortByNameIgnoringCase(names, [](const QString& name) { return name; });
    return names;
}

} // namespace quorvel
