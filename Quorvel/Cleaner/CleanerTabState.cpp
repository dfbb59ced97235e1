#include "Quorvel/Cleaner/CleanerTabState.h"

#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"
#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/ShredderPaneState.h"
#include "Quorvel/Cleaner/StartupPaneState.h"
#include "Quorvel/Cleaner/UninstallerState.h"

#include "QuorvelKit/Cleaner/ICloudSyncResuscitatorEngine.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcCleanerTab, "quorvel.app.cleaner")


namespace quorvel {
namespace {

using cleanerAnswer::Answer;
using cleanerAnswer::finishedWell;
using cleanerAnswer::take;
using cleanerAnswer::unknownFailure;

template <typename T>
void assignIfChanged(T& slot, const T& value, CleanerTabState* state, void (CleanerTabState::*signal)())
{
    if (slot == value)
        return;
    slot = value;
    emit(state->*signal)();
}

} // namespace

CleanerTabState::CleanerTabState(CleanerTabServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    const auto asker = [this](const CleanerQuestion& question) { return ask(question); };
    if (m_services.startup) {
        m_startup = new StartupPaneState(*m_services.startup, m_services.homeFolder, asker, this);
        connect(m_startup, &StartupPaneState::changed, this, &CleanerTabState::sectionStatusChanged);
    }
    if (m_services.shredder) {
        m_shredder = new ShredderPaneState(*m_services.shredder, asker, this);
        connect(m_shredder, &ShredderPaneState::changed, this, &CleanerTabState::sectionStatusChanged);
    }
    if (m_services.browserPrivacy) {
        m_browserPrivacy = new BrowserPrivacyPaneState(*m_services.browserPrivacy, asker, this);
        connect(m_browserPrivacy, &BrowserPrivacyPaneState::changed, this, &CleanerTabState::sectionStatusChanged);
    }
    m_uninstaller = new UninstallerState(
        m_services.uninstaller, [this](const CleanerQuestion& question) { return ask(question); },
        [this](std::optional<quint64> uninstalled, std::optional<quint64> reset, std::optional<QString> failure) {
            if (uninstalled)
                m_other.uninstalledBytes = uninstalled;
            if (reset)
                m_other.resetBytesFeedback = reset;
            m_other.uninstallerFailure = std::move(failure);
            emit uninstallerFeedbackChanged();
        },
        m_services.homeFolder, this);
    if (m_services.iCloudSync)
        connect(m_services.iCloudSync, &ICloudSyncResuscitatorEngine::statusChanged, this, &CleanerTabState::sectionStatusChanged);
}

CleanerTabState::~CleanerTabState() = default;

void CleanerTabState::setShell(const CleanerShellData& value) { assignIfChanged(m_shell, value, this, &CleanerTabState::shellChanged); }
void CleanerTabState::setJunk(const CleanerJunkData& value) { assignIfChanged(m_junk, value, this, &CleanerTabState::junkChanged); }
void CleanerTabState::setBrowsers(const CleanerBrowserData& value) { assignIfChanged(m_browsers, value, this, &CleanerTabState::browsersChanged); }
void CleanerTabState::setOrphans(const CleanerOrphanData& value) { assignIfChanged(m_orphans, value, this, &CleanerTabState::orphansChanged); }
void CleanerTabState::setMaintenance(const CleanerMaintenanceData& value) { assignIfChanged(m_maintenance, value, this, &CleanerTabState::maintenanceChanged); }
void CleanerTabState::setExtensions(const CleanerExtensionsData& value) { assignIfChanged(m_extensions, value, this, &CleanerTabState::extensionsChanged); }
void CleanerTabState::setTweaks(const CleanerTweaksData& value) { assignIfChanged(m_tweaks, value, this, &CleanerTabState::tweaksChanged); }
void CleanerTabState::setPermissions(const CleanerPermissionsData& value) { assignIfChanged(m_permissions, value, this, &CleanerTabState::permissionsChanged); }
void CleanerTabState::setToolGuard(const CleanerGuardData& value) { assignIfChanged(m_guard, value, this, &CleanerTabState::toolGuardChanged); }

bool CleanerTabState::hasEngine(CleanerSection section) const
{
    switch (section) {
    case CleanerSection::systemJunk: return bool(m_services.scanJunk);
    case CleanerSection::orphanHunter: return bool(m_services.scanOrphans);
    case CleanerSection::maintenance: return bool(m_services.runMaintenanceTask);
    case CleanerSection::extensions: return bool(m_services.scanExtensions);
    case CleanerSection::tweaks: return bool(m_services.screenshotFormat);
    case CleanerSection::permissionsAudit: return bool(m_services.scanPermissions);
    case CleanerSection::xcodeGuard: return bool(m_services.scanToolProcesses);
    case CleanerSection::startup: return m_startup && m_startup->hasEngine();
    case CleanerSection::shredder: return m_shredder && m_shredder->hasEngine();
    case CleanerSection::browserPrivacy: return m_browserPrivacy && m_browserPrivacy->hasEngine();
    case CleanerSection::devClean: return bool(m_services.scanDeveloperCaches);
    case CleanerSection::homebrew: return bool(m_services.scanHomebrew);
    case CleanerSection::uninstaller: return m_uninstaller->hasEngine();
    case CleanerSection::photos: return bool(m_services.photos);
    case CleanerSection::contacts: return bool(m_services.contacts);
    case CleanerSection::iCloudResuscitator: return m_services.iCloudSync != nullptr;
    default: return false;
    }
}

bool CleanerTabState::ask(const CleanerQuestion& question)
{
    qCDebug(lcCleanerTab).noquote() << "asking:" << question.title << "|"
                                    << QString(question.message).replace(QLatin1Char('\n'), QLatin1String(" / "));
    bool confirmed = false;
    if (m_services.ask)
        confirmed = m_services.ask(question);
    else if (PopoverDismissGuard* guard = m_services.dismissGuard)
        confirmed = guard->whileModal([&question] { return cleanerQuestions::askInMessageBox(question); });
    else
        confirmed = cleanerQuestions::askInMessageBox(question);
    qCDebug(lcCleanerTab) << "answered:" << (confirmed ? "confirm" : "cancel");
    return confirmed;
}

// ---- The shell ----

void CleanerTabState::pickSection(CleanerSection section)
{
    CleanerShellData shell = m_shell;
    shell.activeSection = section;
    setShell(shell);
    loadSection(section);
}

void CleanerTabState::switchCategory(CleanerCategory category)
{
    const CleanerCategory current = cleanerSection::category(m_shell.activeSection);
    if (category == current)
        return;
    CleanerShellData shell = m_shell;
    shell.lastSectionByCategory.insert(current, m_shell.activeSection);
    const CleanerSection target = shell.lastSectionByCategory.value(category, cleanerCategory::sections(category).first());
    shell.activeSection = target;
    setShell(shell);
    loadSection(target);
}

void CleanerTabState::loadSection(CleanerSection section)
{
    qCDebug(lcCleanerTab).noquote() << "section shown:" << rawValue(section);
    // Each section scans once, when first shown; a section whose engine is
    // not here starts nothing (it would never end its busy flag).
    switch (section) {
    case CleanerSection::systemJunk:
        if (!m_junk.hasScannedJunk && m_services.scanJunk)
            scanJunk();
        return;
    case CleanerSection::orphanHunter:
        if (!m_orphans.hasScannedOrphans && m_services.scanOrphans)
            scanOrphans();
        return;
    case CleanerSection::extensions:
        if (!m_extensions.hasScannedExtensions && m_services.scanExtensions)
            scanExtensions();
        return;
    case CleanerSection::tweaks:
        if (!m_tweaks.hasLoadedTweaks && m_services.screenshotFormat)
            loadTweakStates();
        return;
    case CleanerSection::permissionsAudit:
        if (!m_permissions.hasScannedPermissions && m_services.scanPermissions)
            refreshPermissionsAudit();
        return;
    case CleanerSection::xcodeGuard:
        if (!m_guard.hasScannedXcode && !m_guard.isScanningXcode && m_services.scanToolProcesses)
            refreshXcodeGuard();
        return;
    case CleanerSection::devClean:
        if (!m_dev.hasScannedDev && !m_dev.isScanningDev && m_services.scanDeveloperCaches)
            scanDeveloperCaches();
        return;
    case CleanerSection::homebrew:
        if (!m_brew.brewSnapshot && !m_brew.isScanningBrew && m_services.scanHomebrew)
            scanHomebrew();
        return;
    case CleanerSection::uninstaller:
        m_uninstaller->loadIfNeeded();
        return;
    // Their engines come with their screens; the photo, contacts, shredder
    // and maintenance panes start their own work.
    case CleanerSection::startup:
        if (m_startup)
            m_startup->scanIfNeeded();
        return;
    case CleanerSection::browserPrivacy:
        if (m_browserPrivacy)
            m_browserPrivacy->scanIfNeeded();
        return;
    // Each time the section is picked; the engine ignores it while a scan runs.
    case CleanerSection::iCloudResuscitator:
        if (m_services.iCloudSync)
            m_services.iCloudSync->scanSyncQueue();
        return;
    case CleanerSection::photos:
    case CleanerSection::contacts:
    case CleanerSection::shredder:
    case CleanerSection::maintenance:
        return;
    }
}

std::optional<QString> CleanerTabState::statisticsText() const
{
    const auto bytes = [](const char* key, std::optional<quint64> value) -> std::optional<QString> {
        if (!value)
            return std::nullopt;
        return kit::tr(key, {Format::bytes(*value)});
    };
    // A clean that freed nothing (refused as root, or every item gone or held
    // back) is no success: it says so instead of "0 bytes".
    const auto freed = [&bytes](const char* key, std::optional<quint64> value) -> std::optional<QString> {
        if (value == quint64(0))
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was removed"));
        return bytes(key, value);
    };
    switch (m_shell.activeSection) {
    case CleanerSection::systemJunk:
        return freed(QT_TRANSLATE_NOOP("Quorvel", "Cleaned: %@"), m_junk.cleanedJunkBytes);
    case CleanerSection::uninstaller:
        // Why the last one failed, when its work ended in an error.
        if (m_other.uninstallerFailure)
            return m_other.uninstallerFailure;
        // The engine counts only what is gone: 0 bytes is no success.
        if (uninstallerRemovedNothing())
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was removed"));
        if (m_other.resetBytesFeedback)
            return bytes(QT_TRANSLATE_NOOP("Quorvel", "Reset Reclaimed: %@"), m_other.resetBytesFeedback);
        return bytes(QT_TRANSLATE_NOOP("Quorvel", "Uninstalled: %@"), m_other.uninstalledBytes);
    case CleanerSection::orphanHunter:
        return freed(QT_TRANSLATE_NOOP("Quorvel", "Reclaimed: %@"), m_orphans.cleanedOrphanBytes);
    case CleanerSection::devClean:
        return freed(QT_TRANSLATE_NOOP("Quorvel", "Cleaned: %@"), m_dev.cleanedDevBytes);
    case CleanerSection::shredder: {
        if (!m_shredder || m_shredder->data().shredResults.isEmpty())
            return std::nullopt;
        const QList<ShredResult>& results = m_shredder->data().shredResults;
        const auto destroyed = std::count_if(results.begin(), results.end(),
                                             [](const ShredResult& result) { return result.succeeded; });
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Destroyed: %n items"), destroyed);
    }
    case CleanerSection::browserPrivacy: return m_browserPrivacy ? m_browserPrivacy->data().privacyFeedback : std::nullopt;
    case CleanerSection::tweaks: {
        // A desktop without tweaks has nothing to count.
        if (!m_tweaks.hasLoadedTweaks || (m_services.tweaksUnavailable && m_services.tweaksUnavailable()))
            return std::nullopt;
        const auto enabled = std::count(m_tweaks.tweakEnabledStates.begin(), m_tweaks.tweakEnabledStates.end(), true);
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Tweaks Enabled"), enabled);
    }
    case CleanerSection::permissionsAudit:
        if (m_permissions.revokedPermissionsCount < 1)
            return std::nullopt;
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Revoked: %@"), {QString::number(m_permissions.revokedPermissionsCount)});
    case CleanerSection::startup: return m_startup ? m_startup->data().startupFeedback : std::nullopt;
    case CleanerSection::homebrew: return m_brew.brewFeedbackMessage;
    case CleanerSection::xcodeGuard: return m_guard.xcodeFeedbackMessage;
    case CleanerSection::maintenance: {
        const QMap<MaintenanceTaskKind, MaintenanceTaskOutcome>& outcomes = m_maintenance.maintenanceOutcomes;
        if (outcomes.isEmpty())
            return std::nullopt;
        const auto done = std::count_if(outcomes.begin(), outcomes.end(), [](const MaintenanceTaskOutcome& o) { return o.succeeded; });
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Completed: %@/%n tasks"), outcomes.size(), {kit::locale().toString(qint64(done))});
    }
    case CleanerSection::iCloudResuscitator: {
        // Without the drive there is no queue to call healthy.
        if (!m_services.iCloudSync || !m_services.iCloudSync->status().isAvailable)
            return std::nullopt;
        const qint64 stuck = m_services.iCloudSync->status().stuckFilesCount;
        if (stuck < 1)
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Healthy"));
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stuck: %@"), {QString::number(stuck)});
    }
    case CleanerSection::photos:
    case CleanerSection::contacts:
    case CleanerSection::extensions:
        return std::nullopt;
    }
    return std::nullopt;
}

bool CleanerTabState::uninstallerRemovedNothing() const
{
    const std::optional<quint64> latest = m_other.resetBytesFeedback ? m_other.resetBytesFeedback : m_other.uninstalledBytes;
    return latest == quint64(0);
}

bool CleanerTabState::statisticsIsWarning() const
{
    switch (m_shell.activeSection) {
    case CleanerSection::homebrew: return m_brew.brewFeedbackMessage && m_brew.brewFeedbackTone == BrewFeedbackTone::warning;
    case CleanerSection::uninstaller: return m_other.uninstallerFailure || uninstallerRemovedNothing();
    case CleanerSection::systemJunk: return m_junk.cleanedJunkBytes == quint64(0);
    case CleanerSection::orphanHunter: return m_orphans.cleanedOrphanBytes == quint64(0);
    case CleanerSection::devClean: return m_dev.cleanedDevBytes == quint64(0);
    default: return false;
    }
}

// ---- The sentinel's leftovers ----

void CleanerTabState::cleanDetectedLeftover()
{
    TrashSentinelMonitor* sentinel = m_services.trashSentinel;
    if (!sentinel || !sentinel->lastDetectedLeftover())
        return;
    const TrashSentinelMonitor::DetectedLeftover found = *sentinel->lastDetectedLeftover();
    QStringList lines;
    for (qsizetype i = 0; i < found.urls.size(); ++i)
        lines.append(QStringLiteral("• %1 — %2").arg(cleaner::tildePath(found.urls.at(i).toLocalFile(), m_services.homeFolder),
                                                     Format::bytes(found.itemBytes.value(i))));
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move the Leftovers of %@ to the Trash?"), {found.appName});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ left these items in your home folder:"), {found.appName})
                       + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash"));
    if (!ask(question))
        return;
    whenFinished(sentinel->cleanDetectedLeftover(), this, [this](const QFuture<quint64>& future) {
        const Answer<quint64> freed = take(future);
        qCDebug(lcCleanerTab) << "sentinel leftovers cleaned:" << freed.value.value_or(0) << "bytes";
        if (freed.value.value_or(0) > 0) {
            CleanerOrphanData orphans = m_orphans;
            orphans.cleanedOrphanBytes = *freed.value;
            setOrphans(orphans);
        }
    });
}

void CleanerTabState::dismissDetectedLeftover()
{
    if (m_services.trashSentinel)
        m_services.trashSentinel->dismissDetectedLeftover();
}

// ---- System junk ----

void CleanerTabState::scanJunk()
{
    if (!m_services.scanJunk)
        return;
    const quint64 request = ++m_serial;
    m_junkList = request;
    m_junkScan = request;
    CleanerJunkData junk = m_junk;
    junk.isScanningJunk = true;
    setJunk(junk);
    whenFinished(m_services.scanJunk(), this, [this, request](const QFuture<QList<JunkCategory>>& future) {
        const Answer<QList<JunkCategory>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "junk scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" categories") : answer.failure);
        CleanerJunkData junk = m_junk;
        if (request == m_junkScan)
            junk.isScanningJunk = false;
        if (answer.value) {
            junk.hasScannedJunk = true;
            if (request == m_junkList) {
                junk.categories = *answer.value;
                junk.junkError.reset();
            }
        } else if (request == m_junkList) {
            junk.junkError = answer.failure;
        }
        setJunk(junk);
    });
}

void CleanerTabState::toggleJunkCategory(const QString& id)
{
    CleanerJunkData junk = m_junk;
    for (JunkCategory& category : junk.categories)
        if (category.id == id)
            category.isSelected = !category.isSelected;
    setJunk(junk);
}

quint64 CleanerTabState::selectedJunkBytes() const
{
    quint64 total = 0;
    for (const JunkCategory& category : m_junk.categories)
        if (category.isSelected)
            total = saturatingAdd(total, category.sizeBytes);
    return total;
}

void CleanerTabState::requestJunkClean()
{
    QList<JunkCategory> ticked;
    for (const JunkCategory& category : m_junk.categories)
        if (category.isSelected && category.isAvailable)
            ticked.append(category);
    const QPointer<CleanerTabState> self(this);
    const bool confirmed = ask(cleanerQuestions::junkClean(ticked));
    // The tab may have gone while the question was up.
    if (self && confirmed)
        cleanSelectedJunk();
}

void CleanerTabState::cleanSelectedJunk()
{
    if (!m_services.cleanJunk || !m_services.scanJunk)
        return;
    QSet<QString> ids;
    for (const JunkCategory& category : m_junk.categories)
        if (category.isSelected)
            ids.insert(category.id);
    const quint64 request = ++m_serial;
    m_junkList = request;
    m_junkClean = request;
    CleanerJunkData junk = m_junk;
    junk.isCleaningJunk = true;
    setJunk(junk);
    whenFinished(m_services.cleanJunk(ids), this, [this, request](const QFuture<quint64>& cleaned) {
        const Answer<quint64> freed = take(cleaned);
        qCDebug(lcCleanerTab).noquote() << "junk cleaned:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
        if (!freed.value) {
            // Refused: the figures stay, the reason shows.
            CleanerJunkData junk = m_junk;
            if (request == m_junkClean)
                junk.isCleaningJunk = false;
            junk.junkError = freed.failure;
            setJunk(junk);
            return;
        }
        whenFinished(m_services.scanJunk(), this, [this, request, bytes = *freed.value](const QFuture<QList<JunkCategory>>& rescan) {
            const Answer<QList<JunkCategory>> answer = take(rescan);
            CleanerJunkData junk = m_junk;
            if (request == m_junkClean)
                junk.isCleaningJunk = false;
            junk.cleanedJunkBytes = bytes;
            if (request == m_junkList) {
                if (answer.value) {
                    junk.categories = *answer.value;
                    junk.junkError.reset();
                } else {
                    junk.junkError = answer.failure;
                }
            }
            setJunk(junk);
        });
    });
}

void CleanerTabState::detectBrowsers()
{
    if (!m_services.detectBrowsers)
        return;
    const quint64 request = ++m_serial;
    m_browserList = request;
    whenFinished(m_services.detectBrowsers(), this, [this, request](const QFuture<QList<InstalledBrowserInfo>>& future) {
        const Answer<QList<InstalledBrowserInfo>> answer = take(future);
        if (request != m_browserList || !answer.value)
            return;
        CleanerBrowserData browsers = m_browsers;
        browsers.detectedBrowsers = *answer.value;
        browsers.hasDetected = true;
        setBrowsers(browsers);
    });
}

void CleanerTabState::openBrowserSettings(BrowserTargetApp browser)
{
    CleanerBrowserData browsers = m_browsers;
    browsers.openFailure.reset();
    setBrowsers(browsers);
    const QString failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The settings page of %@ could not be opened."),
                                    {displayName(browser)});
    if (!m_services.openBrowserSettings) {
        browsers.openFailure = failure;
        setBrowsers(browsers);
        return;
    }
    whenFinished(m_services.openBrowserSettings(browser), this, [this, failure](const QFuture<bool>& future) {
        const Answer<bool> opened = take(future);
        if (opened.value && *opened.value)
            return;
        CleanerBrowserData browsers = m_browsers;
        browsers.openFailure = failure;
        setBrowsers(browsers);
    });
}

// ---- Leftovers ----

void CleanerTabState::scanOrphans()
{
    if (!m_services.scanOrphans)
        return;
    const quint64 request = ++m_serial;
    m_orphanList = request;
    m_orphanScan = request;
    CleanerOrphanData orphans = m_orphans;
    orphans.isScanningOrphans = true;
    setOrphans(orphans);
    whenFinished(m_services.scanOrphans(), this, [this, request](const QFuture<OrphanScanResult>& future) {
        const Answer<OrphanScanResult> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "orphan scan finished:"
                                        << (answer.value ? QString::number(answer.value->groups.size()) + QStringLiteral(" groups") : answer.failure);
        CleanerOrphanData orphans = m_orphans;
        if (request == m_orphanScan)
            orphans.isScanningOrphans = false;
        if (answer.value) {
            orphans.hasScannedOrphans = true;
            if (request == m_orphanList) {
                orphans.orphanGroups = answer.value->groups;
                orphans.catalogueUnreadable = !answer.value->catalogueRead;
            }
        }
        setOrphans(orphans);
    });
}

quint64 CleanerTabState::selectedOrphanBytes() const
{
    quint64 total = 0;
    for (const OrphanLeftoverGroup& group : m_orphans.orphanGroups)
        if (group.isSelected)
            total = saturatingAdd(total, group.totalSizeBytes);
    return total;
}

void CleanerTabState::toggleOrphanGroup(const QString& id)
{
    const auto found = std::find_if(m_orphans.orphanGroups.cbegin(), m_orphans.orphanGroups.cend(),
                                    [&id](const OrphanLeftoverGroup& group) { return group.id == id; });
    if (found == m_orphans.orphanGroups.cend())
        return;
    if (!found->isSelected && CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(found->title)) {
        // Ticking a browser's leftovers warns at once; the warning has
        // nothing to run, and the group is ticked whatever the answer.
        m_pendingOrphanClean = nullptr;
        CleanerShellData shell = m_shell;
        shell.showsBrowserDataWarning = true;
        shell.hasPendingOrphanClean = false;
        setShell(shell);
        const QPointer<CleanerTabState> self(this);
        ask(cleanerQuestions::browserDataWarning());
        if (!self)
            return;
        shell = m_shell;
        shell.showsBrowserDataWarning = false;
        setShell(shell);
    }
    CleanerOrphanData orphans = m_orphans;
    for (OrphanLeftoverGroup& group : orphans.orphanGroups) {
        if (group.id == id) {
            group.isSelected = !group.isSelected;
            qCDebug(lcCleanerTab).noquote() << "leftover group" << (group.isSelected ? "ticked:" : "unticked:") << group.title;
        }
    }
    setOrphans(orphans);
}

void CleanerTabState::cleanSelectedOrphans()
{
    const bool sensitive = std::any_of(m_orphans.orphanGroups.cbegin(), m_orphans.orphanGroups.cend(),
                                       [](const OrphanLeftoverGroup& group) {
                                           return group.isSelected && CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(group.title);
                                       });
    if (!sensitive) {
        performOrphanClean();
        return;
    }
    // The clean waits for the warning; it reads the ticks current when it runs.
    m_pendingOrphanClean = [this] { performOrphanClean(); };
    CleanerShellData shell = m_shell;
    shell.showsBrowserDataWarning = true;
    shell.hasPendingOrphanClean = true;
    setShell(shell);
    const QPointer<CleanerTabState> self(this);
    const bool proceed = ask(cleanerQuestions::browserDataWarning());
    if (!self)
        return;
    const std::function<void()> pending = std::exchange(m_pendingOrphanClean, nullptr);
    shell = m_shell;
    shell.showsBrowserDataWarning = false;
    shell.hasPendingOrphanClean = false;
    setShell(shell);
    if (proceed && pending)
        pending();
}

void CleanerTabState::performOrphanClean()
{
    if (!m_services.cleanOrphans || !m_services.scanOrphans)
        return;
    QList<OrphanLeftoverGroup> ticked;
    for (const OrphanLeftoverGroup& group : m_orphans.orphanGroups)
        if (group.isSelected)
            ticked.append(group);
    if (ticked.isEmpty())
        return;
    const QPointer<CleanerTabState> self(this);
    const bool confirmed = ask(cleanerQuestions::orphanClean(ticked, m_services.homeFolder));
    if (!self || !confirmed)
        return;
    const quint64 request = ++m_serial;
    m_orphanList = request;
    m_orphanClean = request;
    CleanerOrphanData orphans = m_orphans;
    orphans.isCleaningOrphans = true;
    setOrphans(orphans);
    // The whole list: the engine takes only the ticked items of ticked groups.
    whenFinished(m_services.cleanOrphans(m_orphans.orphanGroups), this, [this, request](const QFuture<quint64>& cleaned) {
        const Answer<quint64> freed = take(cleaned);
        qCDebug(lcCleanerTab).noquote() << "orphans cleaned:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
        const auto finish = [this, request, freed](std::optional<OrphanScanResult> rescan) {
            CleanerOrphanData orphans = m_orphans;
            if (request == m_orphanClean)
                orphans.isCleaningOrphans = false;
            orphans.cleanedOrphanBytes = freed.value.value_or(0);
            if (rescan && request == m_orphanList) {
                orphans.orphanGroups = rescan->groups;
                orphans.catalogueUnreadable = !rescan->catalogueRead;
            }
            setOrphans(orphans);
        };
        whenFinished(m_services.scanOrphans(), this, [finish](const QFuture<OrphanScanResult>& rescan) {
            finish(take(rescan).value);
        });
    });
}

// ---- Maintenance ----

void CleanerTabState::runMaintenanceTask(MaintenanceTaskKind kind)
{
    if (!m_services.runMaintenanceTask)
        return;
    const quint64 request = ++m_serial;
    m_maintenanceRun = request;
    CleanerMaintenanceData maintenance = m_maintenance;
    maintenance.runningMaintenanceTask = kind;
    setMaintenance(maintenance);
    qCDebug(lcCleanerTab).noquote() << "maintenance task started:" << rawValue(kind);
    whenFinished(m_services.runMaintenanceTask(kind), this, [this, request, kind](const QFuture<MaintenanceTaskOutcome>& future) {
        Answer<MaintenanceTaskOutcome> answer = take(future);
        // The engine never fails; should its work end without an outcome, the row still says so.
        const MaintenanceTaskOutcome outcome = answer.value.value_or(
            MaintenanceTaskOutcome::make(kind, false, answer.failure, Date::now()));
        qCDebug(lcCleanerTab).noquote() << "maintenance task finished:" << rawValue(kind)
                                        << (outcome.succeeded ? "done" : outcome.unavailable ? "unavailable" : "failed") << "|"
                                        << outcome.message;
        CleanerMaintenanceData maintenance = m_maintenance;
        maintenance.maintenanceOutcomes.insert(kind, outcome);
        if (request == m_maintenanceRun)
            maintenance.runningMaintenanceTask.reset();
        setMaintenance(maintenance);
    });
}

// ---- Plug-ins ----

void CleanerTabState::scanExtensions()
{
    if (!m_services.scanExtensions)
        return;
    const quint64 request = ++m_serial;
    m_extensionList = request;
    m_extensionScan = request;
    CleanerExtensionsData extensions = m_extensions;
    extensions.isScanningExtensions = true;
    setExtensions(extensions);
    whenFinished(m_services.scanExtensions(), this, [this, request](const QFuture<QList<SystemExtensionEntry>>& future) {
        const Answer<QList<SystemExtensionEntry>> answer = take(future);
        CleanerExtensionsData extensions = m_extensions;
        if (request == m_extensionScan)
            extensions.isScanningExtensions = false;
        if (answer.value) {
            extensions.hasScannedExtensions = true;
            if (request == m_extensionList)
                extensions.extensionsList = *answer.value;
        }
        qCDebug(lcCleanerTab).noquote() << "plug-in scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" plug-ins") : answer.failure);
        setExtensions(extensions);
    });
}

void CleanerTabState::requestExtensionRemoval(const SystemExtensionEntry& entry)
{
    if (entry.isSystemProvided || !m_services.removeExtension)
        return;
    const QPointer<CleanerTabState> self(this);
    const bool confirmed = ask(cleanerQuestions::trashExtension(entry, m_services.homeFolder));
    if (self && confirmed)
        removeExtension(entry);
}

void CleanerTabState::removeExtension(const SystemExtensionEntry& entry)
{
    if (!m_services.removeExtension || !m_services.scanExtensions)
        return;
    whenFinished(m_services.removeExtension(entry), this, [this, name = entry.name](const QFuture<void>& removed) {
        // The scanner's refusal or the Trash's error says why; the rescan
        // shows the entry still there.
        std::optional<QString> failure;
        QFuture<void> outcome = removed;
        try {
            outcome.waitForFinished();
            if (outcome.isCanceled())
                failure = unknownFailure();
        } catch (const Error& error) {
            failure = error.description();
        } catch (...) {
            failure = unknownFailure();
        }
        qCDebug(lcCleanerTab).noquote() << "plug-in removal:" << name << "|" << failure.value_or(QStringLiteral("moved to the Trash"));
        CleanerExtensionsData extensions = m_extensions;
        extensions.removalFailure = failure;
        setExtensions(extensions);
        const quint64 request = ++m_serial;
        m_extensionList = request;
        whenFinished(m_services.scanExtensions(), this, [this, request](const QFuture<QList<SystemExtensionEntry>>& future) {
            const Answer<QList<SystemExtensionEntry>> answer = take(future);
            if (request != m_extensionList || !answer.value)
                return;
            CleanerExtensionsData extensions = m_extensions;
            extensions.extensionsList = *answer.value;
            setExtensions(extensions);
        });
    });
}

// ---- Hidden settings ----

void CleanerTabState::loadTweakStates()
{
    if (!m_services.screenshotFormat)
        return;
    m_tweakLoad = ++m_serial;
    CleanerTweaksData tweaks = m_tweaks;
    tweaks.isLoadingTweaks = true;
    setTweaks(tweaks);
    loadNextTweak(m_services.allTweaks ? m_services.allTweaks() : QList<TweakDefinition>{}, {});
}

void CleanerTabState::loadNextTweak(QList<TweakDefinition> remaining, QMap<QString, bool> states)
{
    // One tweak at a time, in table order, then the screenshot format.
    const quint64 request = m_tweakLoad;
    if (!remaining.isEmpty() && m_services.isTweakEnabled) {
        const TweakDefinition tweak = remaining.takeFirst();
        whenFinished(m_services.isTweakEnabled(tweak), this,
                     [this, request, tweak, remaining, states](const QFuture<bool>& future) mutable {
                         if (request != m_tweakLoad)
                             return;
                         states.insert(tweak.id, take(future).value.value_or(false));
                         loadNextTweak(remaining, states);
                     });
        return;
    }
    whenFinished(m_services.screenshotFormat(), this, [this, request, states](const QFuture<ScreenshotFormat>& future) {
        if (request != m_tweakLoad)
            return;
        const Answer<ScreenshotFormat> format = take(future);
        CleanerTweaksData tweaks = m_tweaks;
        tweaks.tweakEnabledStates = states;
        if (format.value)
            tweaks.currentScreenshotFormat = *format.value;
        tweaks.isLoadingTweaks = false;
        tweaks.hasLoadedTweaks = true;
        setTweaks(tweaks);
    });
}

void CleanerTabState::toggleTweak(const TweakDefinition& tweak, bool enabled)
{
    if (!m_services.setTweakEnabled || !m_services.isTweakEnabled)
        return;
    const quint64 request = ++m_serial;
    m_tweakApply = request;
    CleanerTweaksData tweaks = m_tweaks;
    tweaks.applyingTweakID = tweak.id;
    setTweaks(tweaks);
    whenFinished(m_services.setTweakEnabled(enabled, tweak), this, [this, request, tweak](const QFuture<bool>& applied) {
        const bool succeeded = take(applied).value.value_or(false);
        whenFinished(m_services.isTweakEnabled(tweak), this, [this, request, tweak, succeeded](const QFuture<bool>& readBack) {
            const Answer<bool> state = take(readBack);
            CleanerTweaksData tweaks = m_tweaks;
            // What the setting reads afterwards, not what was asked for.
            if (succeeded && state.value)
                tweaks.tweakEnabledStates.insert(tweak.id, *state.value);
            if (request == m_tweakApply)
                tweaks.applyingTweakID.reset();
            setTweaks(tweaks);
        });
    });
}

void CleanerTabState::applyScreenshotFormat(ScreenshotFormat format)
{
    if (!m_services.setScreenshotFormat)
        return;
    const ScreenshotFormat previous = m_tweaks.currentScreenshotFormat;
    const quint64 request = ++m_serial;
    m_formatApply = request;
    CleanerTweaksData tweaks = m_tweaks;
    tweaks.currentScreenshotFormat = format;
    tweaks.isApplyingScreenshotFormat = true;
    setTweaks(tweaks);
    whenFinished(m_services.setScreenshotFormat(format), this, [this, request, previous](const QFuture<bool>& applied) {
        const bool succeeded = take(applied).value.value_or(false);
        CleanerTweaksData tweaks = m_tweaks;
        if (request == m_formatApply) {
            if (!succeeded)
                tweaks.currentScreenshotFormat = previous;
            tweaks.isApplyingScreenshotFormat = false;
        }
        setTweaks(tweaks);
    });
}

// ---- The permission audit ----

void CleanerTabState::setShowAllAppsInPermissionsAudit(bool showAll)
{
    CleanerPermissionsData permissions = m_permissions;
    permissions.showAllAppsInPermissionsAudit = showAll;
    setPermissions(permissions);
}

void CleanerTabState::refreshPermissionsAudit()
{
    if (!m_services.scanPermissions)
        return;
    const quint64 request = ++m_serial;
    m_permissionList = request;
    m_permissionScan = request;
    const bool showAll = m_permissions.showAllAppsInPermissionsAudit;
    CleanerPermissionsData scanning = m_permissions;
    scanning.isScanningPermissions = true;
    setPermissions(scanning);

    const auto finish = [this, request](const std::optional<QList<AppPermissionAudit>>& audits,
                                        const QList<PermissionService>& unauditable, bool fullDiskAccess) {
        CleanerPermissionsData permissions = m_permissions;
        if (request == m_permissionScan)
            permissions.isScanningPermissions = false;
        permissions.hasScannedPermissions = true;
        qCDebug(lcCleanerTab).noquote() << "permission audit finished:"
                                        << (audits ? QString::number(audits->size()) + QStringLiteral(" apps") : QStringLiteral("failed"));
        if (request == m_permissionList && audits) {
            permissions.permissionAudits = *audits;
            permissions.unauditablePermissionServices = unauditable;
            permissions.hasFullDiskAccessForAudit = fullDiskAccess;
        }
        setPermissions(permissions);
    };
    const bool fullDiskAccess = m_services.hasFullDiskAccess ? m_services.hasFullDiskAccess() : true;
    if (!fullDiskAccess) {
        finish(QList<AppPermissionAudit>{}, {}, false);
        return;
    }
    const QFuture<QList<AppPermissionAudit>> scan = showAll && m_services.scanAllAppsWithPermissionStatus
        ? m_services.scanAllAppsWithPermissionStatus()
        : m_services.scanPermissions();
    whenFinished(scan, this, [this, finish](const QFuture<QList<AppPermissionAudit>>& future) {
        const std::optional<QList<AppPermissionAudit>> audits = take(future).value;
        if (!m_services.unauditableServices) {
            finish(audits, {}, true);
            return;
        }
        whenFinished(m_services.unauditableServices(), this, [finish, audits](const QFuture<QList<PermissionService>>& services) {
            finish(audits, take(services).value.value_or(QList<PermissionService>{}), true);
        });
    });
}

void CleanerTabState::requestRevoke(const std::optional<AppPermissionAudit>& audit, std::optional<PermissionService> service)
{
    // The question needs both; asked for either alone, nothing shows.
    if (!audit || !service)
        return;
    CleanerPermissionsData permissions = m_permissions;
    permissions.pendingRevokeAudit = audit;
    permissions.pendingRevokeService = service;
    setPermissions(permissions);
    const QPointer<CleanerTabState> self(this);
    const bool confirmed = ask(cleanerQuestions::revoke(service, audit->guessedDisplayName()));
    if (!self)
        return;
    permissions = m_permissions;
    const std::optional<AppPermissionAudit> pendingAudit = std::exchange(permissions.pendingRevokeAudit, std::nullopt);
    const std::optional<PermissionService> pendingService = std::exchange(permissions.pendingRevokeService, std::nullopt);
    setPermissions(permissions);
    if (confirmed && pendingAudit && pendingService)
        revokePermission(*pendingAudit, *pendingService);
}

void CleanerTabState::revokePermission(const AppPermissionAudit& audit, PermissionService service)
{
    if (!m_services.revokePermission)
        return;
    const quint64 request = ++m_serial;
    m_revoke = request;
    CleanerPermissionsData revoking = m_permissions;
    revoking.isRevokingPermission = true;
    setPermissions(revoking);
    const QString id = audit.bundleIdentifier;
    whenFinished(m_services.revokePermission(service, id), this, [this, request, id, service](const QFuture<bool>& future) {
        const bool succeeded = take(future).value.value_or(false);
        qCDebug(lcCleanerTab).noquote() << "permission revoke:" << id << rawValue(service) << (succeeded ? "done" : "failed");
        CleanerPermissionsData permissions = m_permissions;
        if (request == m_revoke)
            permissions.isRevokingPermission = false;
        const auto entry = std::find_if(permissions.permissionAudits.begin(), permissions.permissionAudits.end(),
                                        [&id](const AppPermissionAudit& a) { return a.bundleIdentifier == id; });
        if (succeeded && entry != permissions.permissionAudits.end()) {
            ++permissions.revokedPermissionsCount;
            QList<PermissionService> remaining = entry->grantedServices;
            remaining.removeAll(service);
            if (!remaining.isEmpty() || permissions.showAllAppsInPermissionsAudit)
                entry->grantedServices = remaining;
            else
                permissions.permissionAudits.erase(entry);
        }
        setPermissions(permissions);
    });
}

void CleanerTabState::openPermissionSettings()
{
    CleanerPermissionsData permissions = m_permissions;
    const bool opened = m_services.openPermissionSettings && m_services.openPermissionSettings();
    if (opened)
        permissions.settingsFailure.reset();
    else
        permissions.settingsFailure = kit::tr(QT_TRANSLATE_NOOP(
            "Quorvel", "This desktop has no settings page for application permissions, or it could not be opened."));
    setPermissions(permissions);
}

// ---- The compiler-process guard ----

void CleanerTabState::refreshXcodeGuard()
{
    if (!m_services.scanToolProcesses)
        return;
    const quint64 request = ++m_serial;
    m_toolList = request;
    m_toolScan = request;
    CleanerGuardData scanning = m_guard;
    scanning.isScanningXcode = true;
    scanning.xcodeFeedbackMessage.reset();
    setToolGuard(scanning);
    whenFinished(m_services.scanToolProcesses(), this, [this, request](const QFuture<QList<XcodeToolProcess>>& future) {
        const Answer<QList<XcodeToolProcess>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "tool scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" processes") : answer.failure);
        CleanerGuardData guard = m_guard;
        if (request == m_toolScan)
            guard.isScanningXcode = false;
        guard.hasScannedXcode = true;
        if (answer.value && request == m_toolList)
            guard.xcodeProcesses = *answer.value;
        setToolGuard(guard);
    });
}

void CleanerTabState::rereadToolProcesses(QString feedback)
{
    const quint64 request = ++m_serial;
    m_toolList = request;
    whenFinished(m_services.scanToolProcesses(), this,
                 [this, request, feedback = std::move(feedback)](const QFuture<QList<XcodeToolProcess>>& future) {
                     const Answer<QList<XcodeToolProcess>> answer = take(future);
                     qCDebug(lcCleanerTab).noquote() << "tool action:" << feedback;
                     CleanerGuardData guard = m_guard;
                     if (answer.value && request == m_toolList)
                         guard.xcodeProcesses = *answer.value;
                     guard.xcodeFeedbackMessage = feedback;
                     setToolGuard(guard);
                 });
}

void CleanerTabState::toggleFreeze(const XcodeToolProcess& process)
{
    if (!m_services.signalToolProcess || !m_services.scanToolProcesses)
        return;
    const bool resume = process.isStopped;
    whenFinished(m_services.signalToolProcess(process, resume), this, [this, process, resume](const QFuture<bool>& future) {
        const Answer<bool> sent = take(future);
        QString feedback;
        if (!sent.value.value_or(false))
            feedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to signal %@"), {process.name});
        else if (resume)
            feedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resumed %@"), {process.name});
        else
            feedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frozen %@"), {process.name});
        rereadToolProcesses(feedback);
    });
}

void CleanerTabState::requestTerminateToolProcess(const XcodeToolProcess& process)
{
    if (!m_services.terminateToolProcess)
        return;
    if (ask(cleanerQuestions::endProcess(process.name, process.pid)))
        terminateToolProcess(process);
}

void CleanerTabState::terminateToolProcess(const XcodeToolProcess& process)
{
    if (!m_services.terminateToolProcess || !m_services.scanToolProcesses)
        return;
    whenFinished(m_services.terminateToolProcess(process), this, [this, process](const QFuture<bool>& future) {
        const Answer<bool> ended = take(future);
        const QString feedback = ended.value.value_or(false)
            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Terminated %@ (pid %@)"), {process.name, QString::number(process.pid)})
            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to terminate %@"), {process.name});
        rereadToolProcesses(feedback);
    });
}

} // namespace quorvel
