/*
 * Ties the sections of the cleaner tab together: it builds their states over one shared set of
 * services, starts their first scans, puts questions to the user and words the status line. A
 * choice of section goes through setShell, which signals, and then to loadSection. Sections ask
 * through a callback to ask(), and their change signals are relayed as sectionStatusChanged. The
 * uninstaller reports its results through a callback into m_other instead. statisticsText and
 * statisticsIsWarning store nothing; they work out their answer from the active section at the
 * time of the call.
 */
#include "Quorvel/Cleaner/CleanerTabState.h"

#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/ShredderPaneState.h"
#include "Quorvel/Cleaner/StartupPaneState.h"
#include "Quorvel/Cleaner/UninstallerState.h"


#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QLoggingCategory>

#include <type_traits>
#include <stdexcept>

// Defines the category the tab's debug lines are written under; its name is what Qt's logging
// rules match to switch them on or off.
Q_LOGGING_CATEGORY(lcCleanerTab, "quorvel.app.cleaner")

namespace quorvel {
namespace {

// The signal is passed as a pointer to member, so one template can serve different pieces of
// state. The slot is written before the signal goes out, so listeners read the new value; an equal
// value stays silent.
template <typename T>
void assignIfChanged(T& slot, const T& value, CleanerTabState* state, void (CleanerTabState::*signal)())
{
    if (slot == value)
        return;
    slot = value;
    emit(state->*signal)();
}

// Every section's engine is handed in: one missing is a wiring mistake,
// which fails here, when the tab is made, instead of showing the user an
// empty section.
void requireEverySection(const CleanerTabServices& s)
{
    // The order matters where a pointer is involved: `s.startup` is tested before
    // `s.startup->scanItems`, and && stops at the first failure. The constructor relies on this
    // when it dereferences startup, shredder and browserPrivacy. `ask`, `dismissGuard` and
    // `tweaksUnavailable` are left out because they are optional and tested where they are used.
    const bool complete = s.scanJunk && s.scanOrphans && s.runMaintenanceTask && s.scanExtensions && s.screenshotFormat
        && s.scanPermissions && s.scanToolProcesses && s.scanDeveloperCaches && s.scanHomebrew
        && s.uninstaller.listInstalledApps && s.startup && s.startup->scanItems && s.shredder && s.shredder->shred
        && s.browserPrivacy && s.browserPrivacy->scanTargets && s.photos && s.contacts
        && s.showSystemDataXRay && s.showLargestFiles && s.showDuplicateFinder;
    if (!complete)
        throw std::logic_error("CleanerTabState: a section's engine was not given");
}

} // namespace

// The services are moved into m_services, so the body must read the member: the parameter is
// moved-from by then.
CleanerTabState::CleanerTabState(CleanerTabServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // Has to come before the sections are built, as some of them are given dereferenced pointers.
    // A throw here means that no tab exists and its destructor does not run.
    requireEverySection(m_services);
    // Holds a bare pointer to the tab, so a section may ask only while the tab lives.
    const auto asker = [this](const CleanerQuestion& question) { return ask(question); };
    m_junk = std::make_unique<SystemJunkPaneState>(m_services, asker);
    m_orphans = std::make_unique<OrphanHunterPaneState>(m_services, asker);
    m_maintenance = std::make_unique<MaintenancePaneState>(m_services, asker);
    m_extensions = std::make_unique<ExtensionsPaneState>(m_services, asker);
    m_tweaks = std::make_unique<TweaksPaneState>(m_services, asker);
    m_permissions = std::make_unique<PermissionsAuditPaneState>(m_services, asker);
    m_guard = std::make_unique<XcodeGuardPaneState>(m_services, asker);
    m_dev = std::make_unique<DevCleanPaneState>(m_services, asker);
    m_brew = std::make_unique<HomebrewPaneState>(m_services, asker);
    // The status line reads every section.
    const auto relay = [this](auto* section) {
        using Section = std::remove_pointer_t<decltype(section)>;
        // The section classes need no common base for this: the lambda is instantiated per type,
        // and remove_pointer_t turns the pointer's type into the class whose `changed` is named.
        connect(section, &Section::changed, this, &CleanerTabState::sectionStatusChanged);
    };
    relay(m_junk.get());
    relay(m_orphans.get());
    relay(m_maintenance.get());
    relay(m_extensions.get());
    relay(m_tweaks.get());
    relay(m_permissions.get());
    relay(m_guard.get());
    relay(m_dev.get());
    relay(m_brew.get());
    m_startup = new StartupPaneState(*m_services.startup, m_services.homeFolder, asker, this);
    connect(m_startup, &StartupPaneState::changed, this, &CleanerTabState::sectionStatusChanged);
    m_shredder = new ShredderPaneState(*m_services.shredder, asker, this);
    connect(m_shredder, &ShredderPaneState::changed, this, &CleanerTabState::sectionStatusChanged);
    m_browserPrivacy = new BrowserPrivacyPaneState(*m_services.browserPrivacy, asker, this);
    connect(m_browserPrivacy, &BrowserPrivacyPaneState::changed, this, &CleanerTabState::sectionStatusChanged);
    // Its results come through the second callback, in three optional parts: bytes uninstalled,
    // bytes reset, and the failure.
    m_uninstaller = new UninstallerState(
        m_services.uninstaller, [this](const CleanerQuestion& question) { return ask(question); },
        [this](std::optional<quint64> uninstalled, std::optional<quint64> reset, std::optional<QString> failure) {
            if (uninstalled)
                m_other.uninstalledBytes = uninstalled;
            if (reset)
                m_other.resetBytesFeedback = reset;
            // Replaced without a test, unlike the byte counts: a report without a failure thereby
            // clears the last one. After an uninstall of 500 bytes and then a failed one that
            // reports no bytes, the 500 stays stored, but the status line shows the failure, which
            // it tests first.
            m_other.uninstallerFailure = std::move(failure);
            emit uninstallerFeedbackChanged();
        },
        m_services.homeFolder, this);
}

CleanerTabState::~CleanerTabState() = default;

void CleanerTabState::setShell(const CleanerShellData& value) { assignIfChanged(m_shell, value, this, &CleanerTabState::shellChanged); }

// Returns once the user has answered. The first route that exists is taken: an asker handed in
// with the services, else the message box under the popover's guard, else the message box alone.
bool CleanerTabState::ask(const CleanerQuestion& question)
{
    // The message is copied because replace() changes a string in place; the line breaks go so
    // that one question stays one log line.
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
    // Picking the active section again leaves the shell equal and emits nothing, but still reaches
    // loadSection, whose tests then decide anew whether to scan.
    CleanerShellData shell = m_shell;
    shell.activeSection = section;
    setShell(shell);
    loadSection(section);
}

// Remembers the section being left under its own category, so coming back shows it again. If
// systemJunk is active when its category is left, a later return opens systemJunk; a category not
// left before opens its first section.
void CleanerTabState::switchCategory(CleanerCategory category)
{
    const CleanerCategory current = cleanerSection::category(m_shell.activeSection);
    if (category == current)
        return;
    CleanerShellData shell = m_shell;
    shell.lastSectionByCategory.insert(current, m_shell.activeSection);
    // The fallback is worked out even when a remembered section exists, so a category must have at
    // least one section: first() on an empty list is not allowed.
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
        if (!m_junk->data().hasScannedJunk && m_services.scanJunk)
            m_junk->scanJunk();
        return;
    case CleanerSection::orphanHunter:
        if (!m_orphans->data().hasScannedOrphans && m_services.scanOrphans)
            m_orphans->scanOrphans();
        return;
    case CleanerSection::extensions:
        if (!m_extensions->data().hasScannedExtensions && m_services.scanExtensions)
            m_extensions->scanExtensions();
        return;
    case CleanerSection::tweaks:
        if (!m_tweaks->data().hasLoadedTweaks && m_services.screenshotFormat)
            m_tweaks->loadTweakStates();
        return;
    case CleanerSection::permissionsAudit:
        if (!m_permissions->data().hasScannedPermissions && m_services.scanPermissions)
            m_permissions->refreshPermissionsAudit();
        return;
    case CleanerSection::xcodeGuard:
        // The busy flag is tested as well, since the scanned flag may still be unset while the
        // first scan runs; leaving the section and returning would start a second one.
        if (!m_guard->data().hasScannedXcode && !m_guard->data().isScanningXcode && m_services.scanToolProcesses)
            m_guard->refreshXcodeGuard();
        return;
    case CleanerSection::devClean:
        if (!m_dev->data().hasScannedDev && !m_dev->data().isScanningDev && m_services.scanDeveloperCaches)
            m_dev->scanDeveloperCaches();
        return;
    case CleanerSection::homebrew:
        // The snapshot itself serves as the mark of a finished scan: while there is none, showing
        // the section asks again, unless a scan is running.
        if (!m_brew->data().brewSnapshot && !m_brew->data().isScanningBrew && m_services.scanHomebrew)
            m_brew->scanHomebrew();
        return;
    case CleanerSection::uninstaller:
        // Whether there is something to load is left to the section's own state, as with startup
        // and browserPrivacy below.
        m_uninstaller->loadIfNeeded();
        return;
    // Their engines come with their screens; the photo, contacts, shredder
    // and maintenance panes start their own work.
    case CleanerSection::startup:
        m_startup->scanIfNeeded();
        return;
    case CleanerSection::browserPrivacy:
        m_browserPrivacy->scanIfNeeded();
        return;
    // Named instead of left to a default, so that the compiler can warn when a new section is not
    // dealt with here.
    case CleanerSection::photos:
    case CleanerSection::contacts:
    case CleanerSection::shredder:
    case CleanerSection::maintenance:
        return;
    }
}

// No value means that there is nothing to show. The keys are marked for translation where they are
// written and translated in kit::tr when the line is asked for, so the wording follows the call.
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
        // An empty optional does not equal 0, which keeps three cases apart: no clean yet gives no
        // line, 0 gives "Nothing was removed", and 2048 gives the key's text with the formatted
        // size.
        if (value == quint64(0))
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was removed"));
        return bytes(key, value);
    };
    switch (m_shell.activeSection) {
    case CleanerSection::systemJunk:
        return freed(QT_TRANSLATE_NOOP("Quorvel", "Cleaned: %@"), m_junk->data().cleanedJunkBytes);
    case CleanerSection::uninstaller:
        // Why the last one failed, when its work ended in an error.
        if (m_other.uninstallerFailure)
            return m_other.uninstallerFailure;
        // The engine counts only what is gone: 0 bytes is no success.
        if (uninstallerRemovedNothing())
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was removed"));
        if (m_other.resetBytesFeedback)
            return bytes(QT_TRANSLATE_NOOP("Quorvel", "Reset Reclaimed: %@"), m_other.resetBytesFeedback);
        // Before a first uninstall the value is empty, and so is the line.
        return bytes(QT_TRANSLATE_NOOP("Quorvel", "Uninstalled: %@"), m_other.uninstalledBytes);
    case CleanerSection::orphanHunter:
        return freed(QT_TRANSLATE_NOOP("Quorvel", "Reclaimed: %@"), m_orphans->data().cleanedOrphanBytes);
    case CleanerSection::devClean:
        return freed(QT_TRANSLATE_NOOP("Quorvel", "Cleaned: %@"), m_dev->data().cleanedDevBytes);
    case CleanerSection::shredder: {
        // An empty list means no line, whereas a run in which nothing succeeded still shows a
        // count of 0.
        if (m_shredder->data().shredResults.isEmpty())
            return std::nullopt;
        const QList<ShredResult>& results = m_shredder->data().shredResults;
        const auto destroyed = std::count_if(results.begin(), results.end(),
                                             [](const ShredResult& result) { return result.succeeded; });
        // The count also picks the plural form. Three results with one failure give 2.
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Destroyed: %n items"), destroyed);
    }
    case CleanerSection::browserPrivacy: return m_browserPrivacy->data().privacyFeedback;
    case CleanerSection::tweaks: {
        // A desktop without tweaks has nothing to count.
        if (!m_tweaks->data().hasLoadedTweaks || (m_services.tweaksUnavailable && m_services.tweaksUnavailable()))
            return std::nullopt;
        // Counts the entries that are true: on, off, on gives 2.
        const auto enabled = std::count(m_tweaks->data().tweakEnabledStates.begin(), m_tweaks->data().tweakEnabledStates.end(), true);
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Tweaks Enabled"), enabled);
    }
    case CleanerSection::permissionsAudit:
        if (m_permissions->data().revokedPermissionsCount < 1)
            return std::nullopt;
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Revoked: %@"), {QString::number(m_permissions->data().revokedPermissionsCount)});
    case CleanerSection::startup: return m_startup->data().startupFeedback;
    case CleanerSection::homebrew: return m_brew->data().brewFeedbackMessage;
    case CleanerSection::xcodeGuard: return m_guard->data().xcodeFeedbackMessage;
    case CleanerSection::maintenance: {
        const QMap<MaintenanceTaskKind, MaintenanceTaskOutcome>& outcomes = m_maintenance->data().maintenanceOutcomes;
        if (outcomes.isEmpty())
            return std::nullopt;
        const auto done = std::count_if(outcomes.begin(), outcomes.end(), [](const MaintenanceTaskOutcome& o) { return o.succeeded; });
        // The total is the number of outcomes held, not of tasks on offer. Three outcomes with two
        // successes read "Completed: 2/3 tasks"; the total drives the plural, and the first figure
        // is formatted for the locale.
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Completed: %@/%n tasks"), outcomes.size(), {kit::locale().toString(qint64(done))});
    }
    case CleanerSection::photos:
    case CleanerSection::contacts:
    case CleanerSection::extensions:
        return std::nullopt;
    }
    // Needed because the switch has no default: a value outside the enumeration would otherwise
    // run off the end of the function.
    return std::nullopt;
}

// Shared by the text and its warning colour, so the two agree. With neither count present the
// comparison is false: nothing has been tried yet.
bool CleanerTabState::uninstallerRemovedNothing() const
{
    const std::optional<quint64> latest = m_other.resetBytesFeedback ? m_other.resetBytesFeedback : m_other.uninstalledBytes;
    return latest == quint64(0);
}

// Has to follow statisticsText: where that says "Nothing was removed" for a count of 0, this must
// answer true. A new case there may need one here.
bool CleanerTabState::statisticsIsWarning() const
{
    switch (m_shell.activeSection) {
    // The tone counts only together with a message; a tone left over without one gives no warning.
    case CleanerSection::homebrew: return m_brew->data().brewFeedbackMessage && m_brew->data().brewFeedbackTone == BrewFeedbackTone::warning;
    case CleanerSection::uninstaller: return m_other.uninstallerFailure || uninstallerRemovedNothing();
    case CleanerSection::systemJunk: return m_junk->data().cleanedJunkBytes == quint64(0);
    case CleanerSection::orphanHunter: return m_orphans->data().cleanedOrphanBytes == quint64(0);
    case CleanerSection::devClean: return m_dev->data().cleanedDevBytes == quint64(0);
    default: return false;
    }
}

} // namespace quorvel
