/*
 * Turns one set of samples and a process list into advice cards. evaluate() runs its rules in a
 * fixed order: frozen applications, a hung program, a busy indexer, a busy sync client, heat and
 * load, memory, battery. Rules that name a process take the first one in the list that passes
 * their test, and a local helper stamps and appends the card. The heat rule also tells the plain
 * load rule after it whether a process was already named. If nothing but info cards came up, an
 * all-well card joins them, and the list is sorted by severity. No findings are kept between
 * calls.
 */
#include "QuorvelKit/Care/InsightsEngine.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {
namespace {

// Processes the findings may name: acting on a system-critical one would hang
// the desktop or the session, so no card ever offers it.
bool isInsightEligible(const AggregatedProcessInfo& process)
{
    return process.safetyLevel != ProcessSafetyLevel::systemCritical;
}

// Returns the first match in list order, not the largest, so the caller's ordering of the
// processes decides which one a card names. The pointer leads into the list itself and is valid
// only while that list lives unchanged; evaluate() copies the process into the card. Null means no
// match.
template <typename Test>
const AggregatedProcessInfo* firstInsightMatch(const QList<AggregatedProcessInfo>& processes, Test&& test)
{
    for (const AggregatedProcessInfo& process : processes)
        if (test(process))
            return &process;
    return nullptr;
}

// Whole percent, cut toward zero ("25" for 25.9).
// "25% of all processors": the share is of the whole machine (one busy
// processor of eight is 12 %), where top counts each processor as 100 %.
QString processorShareText(const AggregatedProcessInfo& process)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@% of all processors"),
                   {QString::number(saturatingCast<qint64>(process.totalCpuPercentage))});
}

QString residentMemoryText(const AggregatedProcessInfo& process)
{
    return Format::bytes(process.totalResidentMemoryBytes);
}

bool isBrowserProcess(const AggregatedProcessInfo& process)
{
    static const char* const browsers[] = {"chrome", "safari", "firefox", "arc",    "brave",
                                           "edge",   "opera",  "vivaldi", "orion"};
    // The owning application's name is searched too, so a helper whose own name says nothing of
    // the browser still matches. The space keeps a match from forming across the end of one name
    // and the start of the other. The result only chooses the wording of the memory card.
    const QString text = (process.name + QLatin1Char(' ') + process.ownerAppName.value_or(QString())).toLower();
    return std::any_of(std::begin(browsers), std::end(browsers),
                       [&text](const char* browser) { return text.contains(QLatin1String(browser)); });
}

// Desktop file indexers. The kernel keeps 15 bytes of a process name, so a
// name cut there still matches.
bool isFileIndexer(const AggregatedProcessInfo& process)
{
    const QString name = process.name.toLower();
    // The first prefix is exactly 15 characters long, so it matches both the full tracker-miner-fs
    // and its cut form. The baloo_file prefix also takes in longer names such as
    // baloo_file_extractor.
    return name.startsWith(QLatin1String("tracker-miner-f")) || name.contains(QLatin1String("localsearch"))
        || name.startsWith(QLatin1String("baloo_file"));
}

// The file-sync client that carries the sync folder between the user's
// machines: Syncthing, which runs as the user's own service and so can be
// restarted from the card. Clients nothing here can restart get no card.
bool isSyncClient(const AggregatedProcessInfo& process)
{
    return process.name.toLower().startsWith(QLatin1String("syncthing"));
}

} // namespace

bool InsightsEngine::hasHeatReading(const std::optional<ThermalSample>& thermal)
{
    // A missing sample and a sample without a reading count the same. The answer chooses the
    // wording of the all-well and plain load cards, not whether a card appears.
    return thermal && thermal->hasReading();
}

// Builds the card for the case that no rule found a problem. The time comes in as an argument
// because this function has no access to the engine's clock. No target process or action is set,
// so those fields keep their defaults.
SystemInsight InsightsEngine::allWellInsight(bool heatMeasured, Date now)
{
    SystemInsight all;
    // The texts are fixed English sentences; they are marked so the catalogues
    // hold them and the card can show them in the interface language.
    all.id = QStringLiteral("system-optimal");
    all.severity = InsightSeverity::optimal;
    all.category = InsightCategory::allOptimal;
    if (heatMeasured) {
        all.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System Cool & Optimal"));
        all.message = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System is stable. No high thermal or memory pressure detected."));
        all.plainExplanation = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "CPU temperature is nominal, background tasks are running smoothly."));
    } else {
        // Nothing measured the heat: the card claims only what was measured.
        all.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System Stable"));
        all.message = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System is stable. No high CPU load or memory pressure detected."));
        all.plainExplanation =
            QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "CPU temperature: not reported by this computer. Background tasks are running smoothly."));
    }
    all.systemIcon = QStringLiteral("checkmark.seal.fill");
    all.timestamp = now;
    return all;
}

InsightsEngine::InsightsEngine(std::function<Date()> clock, QString systemName)
    : m_clock(std::move(clock)), m_systemName(systemName.isEmpty() ? QStringLiteral("Linux") : std::move(systemName))
{
    // The clock is called without a check for each card, and an empty std::function would throw
    // there.
    if (!m_clock)
        m_clock = [] { return Date::now(); };
}

QList<SystemInsight> InsightsEngine::evaluate(const std::optional<CPUSample>& cpu,
                                              const std::optional<MemorySample>& memory,
                                              const std::optional<ThermalSample>& thermal,
                                              const std::optional<FanSample>& fan,
                                              const std::optional<BatterySample>& battery,
                                              const std::optional<BatteryDiagnostics>& /*batteryDiagnostics*/,
                                              const QList<AggregatedProcessInfo>& processes, int frozenCount)
{
    QList<SystemInsight> cards;
    // Gives each rule one call to add its finding. The values are passed on by position, so their
    // order must follow the field order of SystemInsight; a field added in the middle there has to
    // be added here as well. The clock is read once per card, so cards from one evaluation can
    // carry slightly different times.
    const auto card = [this, &cards](QString id, InsightSeverity severity, InsightCategory category, QString title,
                                     QString message, QString explanation,
                                     std::optional<AggregatedProcessInfo> target, QList<InsightAction> actions,
                                     QString icon) {
        cards.append(SystemInsight{std::move(id), severity, category, std::move(title), std::move(message),
                                   std::move(explanation), std::move(target), std::move(actions), std::move(icon),
                                   m_clock()});
    };

    // This card has info severity and so does not count as a problem at the end: with three frozen
    // applications and nothing else found, the list holds this card and the all-well card.
    if (frozenCount > 0)
        card(QStringLiteral("frozen-queue-active"), InsightSeverity::info, InsightCategory::frozenQueue,
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Frozen Applications")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ applications are currently suspended."), {QString::number(frozenCount)}),
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Saving CPU cycles and battery. Resume anytime with a single click.")), std::nullopt,
             {InsightAction::resumeAll}, QStringLiteral("pause.circle.fill"));

    // A process without a bundle identifier is passed over even when it is unresponsive. One card
    // at most comes out of this rule; its id carries the process id, so pid 4120 gives
    // hung-app-4120 and another hung program gets a different id.
    if (const auto* hung = firstInsightMatch(processes, [](const AggregatedProcessInfo& p) {
            return isInsightEligible(p) && p.isUnresponsive && p.bundleIdentifier.has_value();
        }))
        card(QStringLiteral("hung-app-") + QString::number(hung->mainPid), InsightSeverity::critical,
             InsightCategory::hungProcess, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Unresponsive Application")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "'%@' is not responding."), {hung->name}),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Holding %@ of memory."), {residentMemoryText(*hung)}), *hung,
             {InsightAction::terminate}, QStringLiteral("exclamationmark.triangle.fill"));

    // The daemon tests look at every process, protected ones included: they
    // only describe background work and offer nothing that signals a
    // system-critical process (the screens refuse that anyway).
    if (const auto* indexer = firstInsightMatch(processes, [](const AggregatedProcessInfo& p) {
            // Both conditions sit in one test so that an idle indexer earlier in the list does not
            // hide a busy one behind it. Reaching the limit exactly is enough.
            return isFileIndexer(p) && p.totalCpuPercentage >= busyDaemonCpuPercent;
        }))
        card(QStringLiteral("spotlight-indexing"), InsightSeverity::warning, InsightCategory::spotlightDaemon,
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "File Indexing Active")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "'%@' is indexing files in the background (%@)."),
                     {indexer->name, processorShareText(*indexer)}),
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Normal after system updates or large file transfers; may cause temporary system "
                            "slowness.")),
             *indexer, {InsightAction::freeze}, QStringLiteral("magnifyingglass.circle.fill"));

    // Checked independently of the indexer: when both are busy, both cards appear, the indexer's
    // first.
    if (const auto* syncer = firstInsightMatch(processes, [](const AggregatedProcessInfo& p) {
            return isSyncClient(p) && p.totalCpuPercentage >= busyDaemonCpuPercent;
        }))
        // The card names the client: restarting it is the action it offers.
        card(QStringLiteral("icloud-sync-stall"), InsightSeverity::warning, InsightCategory::iCloudStall,
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "File Sync Busy / Stuck")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "'%@' is using %@ syncing files."), {syncer->name, processorShareText(*syncer)}),
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "A stuck upload queue can drain battery and heat up your computer. Restarting the sync "
                            "client clears the backlog safely.")),
             *syncer, {InsightAction::resuscitateICloud}, QStringLiteral("icloud.and.arrow.up.fill"));

    // A missing sample and a sample without a temperature both end as an empty optional, so the
    // code below has a single case to test.
    const std::optional<double> cpuTemperature = thermal ? thermal->cpuTemperature : std::nullopt;
    // A state only a sensor can report: on a machine without thermal zones
    // the sample's state is the nominal default and says nothing.
    const bool thermalPressure = thermal && thermal->isStateReported
        && (thermal->thermalState == ThermalState::serious || thermal->thermalState == ThermalState::critical);
    // The load is what idle leaves over: an idle share of 12.5 gives 87.5, which is then held
    // against heavyCpuLoadPercent. A true value also guarantees that the CPU sample is present,
    // which the plain load card relies on.
    const bool heavyLoad = cpu && 100.0 - cpu->idle >= heavyCpuLoadPercent;
    bool loudFans = false;
    // The emptiness check is needed because max_element returns the end iterator for an empty
    // list, and that must not be dereferenced. The fastest fan alone decides: with 1200 and 4800
    // rpm, 4800 is compared.
    if (fan && !fan->fans.isEmpty()) {
        const auto loudest = std::max_element(fan->fans.cbegin(), fan->fans.cend(),
                                              [](const FanInfo& a, const FanInfo& b) { return a.currentRPM < b.currentRPM; });
        loudFans = loudest->currentRPM >= loudFanRpm;
    }
    const bool hotProcessor = cpuTemperature && *cpuTemperature >= hotCpuCelsius;
    // Set once the heat card names a process, so that the plain load card does not report the same
    // load a second time.
    bool loadNamed = false;
    // One of the four signs is enough to start the search for a culprit. Loud fans or a hot
    // processor without an eligible busy process add no card; a heavy load is still reported
    // further down.
    if (thermalPressure || heavyLoad || loudFans || hotProcessor) {
        if (const auto* hot = firstInsightMatch(processes, [](const AggregatedProcessInfo& p) {
                return isInsightEligible(p) && p.totalCpuPercentage >= hotProcessCpuPercent;
            })) {
            loadNamed = true;
            const bool criticalState = thermalPressure && thermal->thermalState == ThermalState::critical;
            // Any one of three grounds makes the card critical: the measured temperature, the
            // reported state, or the process's own share. The last needs no sensor, so a critical
            // card can appear on a machine that reports no heat.
            const bool critical = (cpuTemperature && *cpuTemperature >= criticalCpuCelsius) || criticalState
                || hot->totalCpuPercentage >= criticalProcessCpuPercent;
            // Heat is spoken of only when a sensor measured it: a temperature,
            // or a thermal state under pressure. Otherwise the card is about
            // the load alone.
            const bool heatMeasured = cpuTemperature || thermalPressure;
            // Whole sentences, each one text of the catalogues, with the
            // program's name and the figures as arguments.
            const QString name = hot->attributedDisplayName();
            const QString share = processorShareText(*hot);
            // From here to the end of the block this name hides the process list parameter, so any
            // further search of the list has to come before it.
            const QString processes = QString::number(hot->subProcessCount);
            const bool group = hot->subProcessCount >= 2;
            QString message;
            // A measured temperature takes precedence over the reported state, since the text can
            // then give a figure. At 91.7 degrees with a critical state, the sentence ends with
            // 91°C and leaves the state out; the state still raises the severity.
            if (cpuTemperature) {
                const QString degrees = QString::number(saturatingCast<qint64>(*cpuTemperature));
                message = group ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ with %@ processes is using %@, heating the processor to %@°C."),
                                          {name, processes, share, degrees})
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@) is driving fans and heat, heating the processor to %@°C."),
                                          {name, share, degrees});
            } else if (heatMeasured && criticalState) {
                message = group ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ with %@ processes is using %@, driving CPU temperature to critical levels."),
                                          {name, processes, share})
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@) is driving fans and heat, driving CPU temperature to critical levels."),
                                          {name, share});
            } else if (heatMeasured) {
                // With the temperature and the critical state ruled out above, measured heat can
                // only mean the serious state here.
                message = group ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ with %@ processes is using %@, driving CPU temperature to serious levels."),
                                          {name, processes, share})
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@) is driving fans and heat, driving CPU temperature to serious levels."),
                                          {name, share});
            } else {
                message = group ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ with %@ processes is using %@."), {name, processes, share})
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is using %@."), {name, share});
            }
            // The severity comes from the three grounds above, while title and explanation follow
            // heatMeasured. A process past the critical share without any sensor therefore gives a
            // critical card titled High CPU Load.
            card(QStringLiteral("thermal-cpu-") + QString::number(hot->mainPid),
                 critical ? InsightSeverity::critical : InsightSeverity::warning, InsightCategory::thermalCPU,
                 heatMeasured ? QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "High Heat & CPU Load")) : QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "High CPU Load")), message,
                 heatMeasured ? QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Freezing or quitting this process will immediately cool down your computer."))
                              : QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Freezing or quitting this process will free the processor for other work.")),
                 *hot, {InsightAction::freeze, InsightAction::terminate}, QStringLiteral("flame.fill"));
        }
    }
    // A heavy load that no single process carries (many processes sharing it,
    // or protected ones) is a finding of its own: the system is not idle and
    // no "all is well" card may say otherwise.
    if (heavyLoad && !loadNamed)
        card(QStringLiteral("cpu-load"), InsightSeverity::warning, InsightCategory::thermalCPU,
             QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "High CPU Load")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The processor is %@% busy across all its cores."),
                     {QString::number(saturatingCast<qint64>(cpu->busy()))}),
             hasHeatReading(thermal)
                 ? QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "A sustained heavy load slows other work and costs power."))
                 : QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "CPU temperature: not reported by this computer. A sustained heavy load slows other "
                                  "work and costs power.")),
             std::nullopt, {}, QStringLiteral("cpu"));

    // Pressure and fullness are separate triggers: a system that reports no pressure still
    // qualifies once the used share reaches fullMemoryFraction, and reported pressure qualifies at
    // any used share.
    if (memory) {
        const bool pressured = memory->pressure == MemoryPressure::warning || memory->pressure == MemoryPressure::critical;
        // The used share the popover and the menu bar show (0 while the total is unknown).
        const bool full = memory->usedFraction() >= fullMemoryFraction;
        if (pressured || full) {
            if (const auto* hog = firstInsightMatch(processes, [](const AggregatedProcessInfo& p) {
                    return isInsightEligible(p) && p.totalResidentMemoryBytes >= memoryHogBytes;
                })) {
                const QString name = hog->attributedDisplayName();
                const QString count = QString::number(hog->subProcessCount);
                const QString used = residentMemoryText(*hog);
                // The count is tested first, so a browser with fewer than two sub-processes gets
                // the plain sentence. With 14 sub-processes a browser's are called tabs/processes
                // and another program's sub-processes.
                const QString message = hog->subProcessCount < 2
                    ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is consuming %@ of RAM, causing memory pressure."), {name, used})
                    : isBrowserProcess(*hog)
                    ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ with %@ tabs/processes is using %@ of RAM."), {name, count, used})
                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ with %@ sub-processes is using %@ of RAM."), {name, count, used});
                card(QStringLiteral("memory-hog-") + QString::number(hog->mainPid),
                     memory->pressure == MemoryPressure::critical ? InsightSeverity::critical : InsightSeverity::warning,
                     InsightCategory::memoryPressure, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "High Memory Pressure")), message,
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "When RAM fills up, %@ swaps to disk which degrades responsiveness."),
                             {m_systemName}),
                     *hog,
                     {InsightAction::freeze, InsightAction::terminate, InsightAction::purgeRAM},
                     QStringLiteral("memorychip.fill"));
            }
        }
    }

    // Two states are excluded rather than one required, so any other state the battery reports
    // lets the search run. Without a battery sample the rule is skipped.
    if (battery && battery->state != PowerState::charging && battery->state != PowerState::acPowered) {
        // The search starts afresh with its own limit, so a process already named by the heat card
        // can be named here too, under a different id.
        if (const auto* drainer = firstInsightMatch(processes, [](const AggregatedProcessInfo& p) {
                return isInsightEligible(p) && p.totalCpuPercentage >= drainingProcessCpuPercent;
            }))
            card(QStringLiteral("battery-drain-") + QString::number(drainer->mainPid), InsightSeverity::warning,
                 InsightCategory::batteryDrain, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "High Battery Drain")),
                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is drawing significant power from battery."), {drainer->attributedDisplayName()}),
                 QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Freeze or terminate this application to extend battery life.")), *drainer,
                 {InsightAction::freeze, InsightAction::terminate}, QStringLiteral("bolt.badge.clock.fill"));
    }

    // Tests for anything other than info. The frozen card is the one card built with that
    // severity, so when no problem is found the list holds that card or nothing.
    const bool anyProblem = std::any_of(cards.cbegin(), cards.cend(),
                                        [](const SystemInsight& c) { return c.severity != InsightSeverity::info; });
    if (!anyProblem) {
        SystemInsight allWell = allWellInsight(hasHeatReading(thermal), m_clock());
        cards.prepend(std::move(allWell));
    }

    // Larger severity values come first. The sort is stable, so equal cards keep the order of the
    // rules: with warnings for the indexer and for the battery, the indexer stays ahead. An
    // unstable sort could let cards swap places between evaluations.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const SystemInsight& a, const SystemInsight& b) { return a.severity > b.severity; });
    return cards;
}

} // namespace quorvel
