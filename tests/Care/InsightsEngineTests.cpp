/*
 * Feeds hand-built samples to the insights engine and checks which advice cards come back, with
 * their wording, severity and order. All tests but the last fill an InsightInputs and pass it to
 * evaluateInsights, which makes a new engine for each call, so nothing carries over between
 * evaluations. Cards are compared by id, and an id that ends in a pid also proves which process
 * was picked. Many inputs lie just on either side of a limit, so moving a limit in the engine
 * breaks a named case here. The expected sentences are English, so the one test that changes the
 * language has to change it back before it ends.
 */
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Care/InsightsEngine.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QTranslator>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// A sample left unset stands for a reading the computer could not give, which differs from a
// reading of zero. A default value therefore describes a machine about which nothing is known, and
// a test sets only the samples its card depends on.
struct InsightInputs {
    std::optional<CPUSample> cpu;
    std::optional<MemorySample> memory;
    std::optional<ThermalSample> thermal;
    std::optional<FanSample> fan;
    std::optional<BatterySample> battery;
    QList<AggregatedProcessInfo> processes;
    int frozenCount = 0;
};

// The clock is fixed at 1000 so that a card's timestamp can be compared exactly. The engine gets
// no system name here, and the argument between battery and processes is always absent, so no
// expectation built on this helper depends on either.
QList<SystemInsight> evaluateInsights(const InsightInputs& in)
{
    InsightsEngine engine([] { return Date(1000.0); });
    return engine.evaluate(in.cpu, in.memory, in.thermal, in.fan, in.battery, std::nullopt, in.processes,
                           in.frozenCount);
}

// The CPU figure is a share of all processors together, not of one core, as the expected messages
// say. The process starts without an owner name, bundle, helper count or hang flag, and a test
// adds just the one that should change the outcome.
AggregatedProcessInfo insightProcess(qint32 pid, const QString& name, double cpu, quint64 memory = 0)
{
    AggregatedProcessInfo p;
    p.id = p.mainPid = pid;
    p.name = name;
    p.totalCpuPercentage = cpu;
    p.totalResidentMemoryBytes = memory;
    return p;
}

// Keeps the order of the cards, so comparing the result with a list checks the set of cards, their
// number and their order in one step.
QStringList insightIds(const QList<SystemInsight>& cards)
{
    QStringList ids;
    for (const SystemInsight& card : cards)
        ids.append(card.id);
    return ids;
}

// Returns a pointer into the list passed in, so that list must outlive the result; a temporary
// list would leave it dangling. Returns nullptr when no card has the id, which callers check
// before they read the card.
const SystemInsight* insightById(const QList<SystemInsight>& cards, const QString& id)
{
    for (const SystemInsight& card : cards)
        if (card.id == id)
            return &card;
    return nullptr;
}

// Leaves isStateReported at its default, under which the state counts as judged by a sensor. Tests
// for machines without thermal zones must clear that flag themselves.
ThermalSample thermalState(ThermalState state, std::optional<double> cpuTemperature = std::nullopt)
{
    ThermalSample sample;
    sample.thermalState = state;
    sample.cpuTemperature = cpuTemperature;
    return sample;
}

// Sets the idle share alone, because the engine reports load as what is left of 100: an idle share
// of 20 reads as 80% busy.
CPUSample idleCpu(double idle)
{
    CPUSample sample;
    sample.idle = idle;
    return sample;
}

// The engine may call the system cool only if something vouches for the heat: either a reported
// state or a processor temperature. The first two cases have one of these each, the last two have
// neither and must get the wording that speaks of CPU load instead.
TEST(InsightsEngine, NothingWrongGivesOneOptimalCardThatClaimsOnlyWhatWasMeasured)
{
    // A machine without thermal zones: its state is the nominal default, not a reading.
    ThermalSample sensorless;
    sensorless.isStateReported = false;
    const struct {
        const char* label;
        std::optional<ThermalSample> thermal;
        const char* title;
        const char* message;
        const char* explanation;
    } cases[] = {
        {"zones judged the state", thermalState(ThermalState::nominal), "System Cool & Optimal",
         "System is stable. No high thermal or memory pressure detected.",
         "CPU temperature is nominal, background tasks are running smoothly."},
        {"a processor temperature", [] {
             // The state is not reported, yet the measured 48 degrees is enough on its own to
             // allow the wording about a cool system.
             ThermalSample t;
             t.isStateReported = false;
             t.cpuTemperature = 48.0;
             return t;
         }(),
         "System Cool & Optimal", "System is stable. No high thermal or memory pressure detected.",
         "CPU temperature is nominal, background tasks are running smoothly."},
        {"no sensor", sensorless, "System Stable", "System is stable. No high CPU load or memory pressure detected.",
         "CPU temperature: not reported by this computer. Background tasks are running smoothly."},
        {"no thermal sample", std::nullopt, "System Stable",
         "System is stable. No high CPU load or memory pressure detected.",
         "CPU temperature: not reported by this computer. Background tasks are running smoothly."},
    };
    for (const auto& c : cases) {
        InsightInputs in;
        in.thermal = c.thermal;
        // 10% load is far too little for a load card, which would otherwise take the place of the
        // optimal one.
        in.cpu = idleCpu(90.0);
        const auto cards = evaluateInsights(in);
        // Stops the test on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(cards.size(), 1) << c.label;
        const SystemInsight& card = cards.front();
        EXPECT_EQ(card.id, "system-optimal");
        EXPECT_EQ(card.severity, InsightSeverity::optimal);
        EXPECT_EQ(card.category, InsightCategory::allOptimal);
        EXPECT_EQ(card.title, c.title) << c.label;
        EXPECT_EQ(card.message, c.message) << c.label;
        EXPECT_EQ(card.plainExplanation, c.explanation) << c.label;
        EXPECT_EQ(card.systemIcon, "checkmark.seal.fill");
        EXPECT_TRUE(card.availableActions.isEmpty());
        EXPECT_FALSE(card.targetProcess);
        EXPECT_EQ(card.timestamp, Date(1000.0));
    }
}

// Covers both outcomes of a heavy load without a heat reading: a general load card when no single
// process stands out, and a card that names the process when one does. In neither case may the
// text claim that anything is hot.
TEST(InsightsEngine, HeavyLoadWithoutASensorIsAFindingThatClaimsNoHeat)
{
    ThermalSample sensorless;
    sensorless.isStateReported = false;
    // Even a state a zone never judged says nothing of the heat.
    ThermalSample unjudgedSerious = sensorless;
    // Were this state taken at its word, the card would speak of serious CPU temperature, as it
    // does in the heat tests. The cleared flag has to win over the state.
    unjudgedSerious.thermalState = ThermalState::serious;

    for (const auto& thermal : {std::optional(sensorless), std::optional(unjudgedSerious)}) {
        // A parallel build: eight compilers, none above the hot-process mark.
        InsightInputs in;
        in.thermal = thermal;
        // 100 - 2.5 gives 97.5% load, and the message shows 97: the figure is cut, not rounded.
        in.cpu = idleCpu(2.5);
        // Together the eight use 8 x 12.2 = 97.6% of the processors, but each one stays below
        // 14.9, a share that other cases show to be still too small to be named.
        for (int i = 0; i < 8; ++i)
            in.processes.append(insightProcess(100 + i, "cc1plus", 12.2));
        auto cards = evaluateInsights(in);
        ASSERT_EQ(insightIds(cards), QStringList({"cpu-load"}));
        EXPECT_EQ(cards[0].severity, InsightSeverity::warning);
        EXPECT_EQ(cards[0].title, "High CPU Load");
        EXPECT_EQ(cards[0].message, "The processor is 97% busy across all its cores.");
        EXPECT_EQ(cards[0].plainExplanation,
                  "CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs "
                  "power.");
        EXPECT_TRUE(cards[0].availableActions.isEmpty());

        // One process carries it: the card names it and speaks of the load, not of heat.
        auto build = insightProcess(120, "make", 96.4);
        // The helper count adds "with 9 processes" to the sentence. The share of 96.4 is cut to 96
        // and lies above the 70 from which a single process makes the card critical.
        build.subProcessCount = 9;
        in.processes = {build};
        cards = evaluateInsights(in);
        ASSERT_EQ(insightIds(cards), QStringList({"thermal-cpu-120"}));
        EXPECT_EQ(cards[0].severity, InsightSeverity::critical);
        EXPECT_EQ(cards[0].title, "High CPU Load");
        EXPECT_EQ(cards[0].message, "'make' with 9 processes is using 96% of all processors.");
        EXPECT_EQ(cards[0].plainExplanation, "Freezing or quitting this process will free the processor for other work.");
        // Without a helper count the sentence drops that clause, and at 30% the process is named
        // but the card stays a warning.
        in.processes = {insightProcess(121, "stress", 30.0)};
        cards = evaluateInsights(in);
        ASSERT_EQ(cards.size(), 1);
        EXPECT_EQ(cards[0].message, "'stress' is using 30% of all processors.");
        EXPECT_EQ(cards[0].severity, InsightSeverity::warning);
    }

    // With a sensor the load card keeps to the load and leaves the temperature out.
    InsightInputs measured;
    // The process list is empty here, so the load card rests on the CPU sample alone. The nominal
    // state was reported, so the note about a missing temperature must not appear.
    measured.thermal = thermalState(ThermalState::nominal);
    measured.cpu = idleCpu(20.0);
    const auto cards = evaluateInsights(measured);
    ASSERT_EQ(insightIds(cards), QStringList({"cpu-load"}));
    EXPECT_EQ(cards[0].message, "The processor is 80% busy across all its cores.");
    EXPECT_EQ(cards[0].plainExplanation, "A sustained heavy load slows other work and costs power.");
}

// A frozen queue is information, not a finding: its card stands beside the optimal card and does
// not replace it. No sample is given at all, which the engine has to accept.
TEST(InsightsEngine, FrozenCountComesBeforeTheOptimalCard)
{
    for (const int count : {3, 1}) {
        InsightInputs in;
        in.frozenCount = count;
        const auto cards = evaluateInsights(in);
        ASSERT_EQ(insightIds(cards), QStringList({"frozen-queue-active", "system-optimal"})) << count;
        EXPECT_EQ(cards[0].message, QString::number(count) + " applications are currently suspended.");
        EXPECT_EQ(cards[0].availableActions, QList<InsightAction>{InsightAction::resumeAll});
        EXPECT_EQ(cards[0].severity, InsightSeverity::info);
    }
}

// Only the first process in list order that hangs, has a bundle identifier and is not protected
// gets a card. The first two candidates each fail one condition, and the fourth would qualify but
// comes too late.
TEST(InsightsEngine, UnresponsiveApplicationNeedsABundleAndNoProtection)
{
    auto noBundle = insightProcess(10, "Loose", 0, 0);
    noBundle.isUnresponsive = true;
    auto locked = insightProcess(11, "Locked", 0, 0);
    locked.isUnresponsive = true;
    locked.bundleIdentifier = "org.example.Locked";
    locked.safetyLevel = ProcessSafetyLevel::systemCritical;
    auto first = insightProcess(12, "Editor", 0, 3 * 1024 * 1024);
    first.isUnresponsive = true;
    first.bundleIdentifier = "org.example.Editor";
    // The copy keeps the hang flag and the bundle, so nothing but its place in the list can keep
    // it from getting a card.
    auto second = first;
    second.mainPid = 13;
    second.name = "Viewer";

    InsightInputs in;
    in.processes = {noBundle, locked, first, second};
    const auto cards = evaluateInsights(in);
    ASSERT_EQ(insightIds(cards), QStringList({"hung-app-12"}));
    EXPECT_EQ(cards[0].severity, InsightSeverity::critical);
    EXPECT_EQ(cards[0].message, "'Editor' is not responding.");
    // The expected size goes through the same formatter as the card, so this checks which amount
    // is shown and not how sizes are written.
    EXPECT_EQ(cards[0].plainExplanation, "Holding " + Format::bytes(3 * 1024 * 1024) + " of memory.");
    EXPECT_EQ(cards[0].targetProcess, first);
    EXPECT_EQ(cards[0].availableActions, QList<InsightAction>{InsightAction::terminate});
}

namespace {

// A catalogue that answers two keys, standing in for a compiled language file.
class InsightKeys final : public QTranslator {
public:
    // Goes by the source text alone and ignores context and plural count. For other texts it
    // returns a null string, which in Qt means that no translation is known. The QByteArray makes
    // the comparison one of contents, where two char pointers would be compared by address.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (QByteArray(source) == "'%@' is not responding.")
            return QStringLiteral("„%@“ reagiert nicht.");
        if (QByteArray(source) == "Holding %@ of memory.")
            return QStringLiteral("Belegt %@ Speicher.");
        return {};
    }
    // The base class reports a translator without a loaded file as empty. This one loads no file,
    // so it has to say that it does hold translations.
    bool isEmpty() const override { return false; }
};

} // namespace

// The sentences are texts of the catalogues with the program's name and the
// figures as arguments: in another language the card reads in it, the name
// as it stands.
TEST(InsightsEngine, SentencesFollowTheLanguageWithTheNameAsArgument)
{
    auto editor = insightProcess(12, "gedit", 0, 3 * 1024 * 1024);
    editor.isUnresponsive = true;
    editor.bundleIdentifier = "org.gnome.gedit";
    InsightInputs in;
    in.processes = {editor};
    // The language is shared by the whole process, so everything that should read in German has to
    // be produced between this call and the one that sets English again.
    kit::setQuorvelLocalized(std::make_shared<InsightKeys>(), QLocale(QLocale::German));
    const auto cards = evaluateInsights(in);
    // Formatted while German is still set, as the card was, so that both hold the size in the same
    // notation even if the formatter follows the language.
    const QString held = Format::bytes(3 * 1024 * 1024);
    // Comes before the first assertion because a failed ASSERT leaves the test at once, and later
    // tests would then run with the German texts.
    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
    ASSERT_EQ(insightIds(cards), QStringList({"hung-app-12"}));
    EXPECT_EQ(cards[0].message, QStringLiteral("„gedit“ reagiert nicht."));
    EXPECT_EQ(cards[0].plainExplanation, QStringLiteral("Belegt %1 Speicher.").arg(held));
    // The same input now reads in English, so the sentence is made at evaluation time and not
    // remembered from the first run.
    EXPECT_EQ(evaluateInsights(in)[0].message, QStringLiteral("'gedit' is not responding.")) << "back in English";
}

// A daemon card needs a known name and a share of at least 25%. The table tries both limits, then
// two daemons at once to check wording and order.
TEST(InsightsEngine, BackgroundDaemonsFromTwentyFivePercent)
{
    struct Case {
        const char* name;
        double cpu;
        const char* id; // nullptr: no daemon card
    };
    // The limit itself counts: 24.9 gives no card and 25.0 does. The sync client is matched
    // whatever the case of its name, but a name that merely contains "sync", such as birdsync, is
    // not. The kernel's cut turns the 18 characters of tracker-miner-fs-3 into tracker-miner-f, so
    // the short form has to match too.
    const Case cases[] = {
        {"tracker-miner-fs-3", 24.9, nullptr},
        {"tracker-miner-fs-3", 25.0, "spotlight-indexing"},
        {"tracker-miner-f", 40.0, "spotlight-indexing"}, // cut to the kernel's 15 bytes
        {"localsearch-3", 60.0, "spotlight-indexing"},
        {"baloo_file_extractor", 30.0, "spotlight-indexing"},
        {"mds_stores", 90.0, nullptr},
        {"cloudd", 90.0, nullptr},
        {"syncthing", 24.9, nullptr},
        {"syncthing", 25.0, "icloud-sync-stall"},
        {"Syncthing", 30.0, "icloud-sync-stall"},
        // Clients the card cannot restart get no card.
        {"nextcloud", 30.0, nullptr},
        {"dropbox", 30.0, nullptr},
        {"onedrive", 30.0, nullptr},
        {"birdsync", 90.0, nullptr},
    };
    for (const Case& c : cases) {
        InsightInputs in;
        auto daemon = insightProcess(40, c.name, c.cpu);
        // The name tests look past protection.
        daemon.safetyLevel = ProcessSafetyLevel::systemCritical;
        in.processes = {daemon};
        const auto cards = evaluateInsights(in);
        // Even at 90% an unknown name leaves only the optimal card, since without a CPU or thermal
        // sample no load or heat card can arise either.
        if (!c.id) {
            EXPECT_EQ(insightIds(cards), QStringList({"system-optimal"})) << c.name << ' ' << c.cpu;
            continue;
        }
        ASSERT_EQ(insightIds(cards), QStringList({c.id})) << c.name;
        EXPECT_EQ(cards[0].severity, InsightSeverity::warning);
    }

    InsightInputs in;
    // The shares show that the figure is cut: 25.7 appears as 25, where rounding would give 26.
    in.processes = {insightProcess(41, "baloo_file", 25.7), insightProcess(42, "syncthing", 33.3)};
    const auto cards = evaluateInsights(in);
    // Both cards are warnings, so their order is the order in which the engine produces them,
    // indexing before syncing.
    ASSERT_EQ(insightIds(cards), QStringList({"spotlight-indexing", "icloud-sync-stall"}));
    EXPECT_EQ(cards[0].title, "File Indexing Active");
    EXPECT_EQ(cards[0].message, "'baloo_file' is indexing files in the background (25% of all processors).");
    EXPECT_EQ(cards[0].targetProcess->mainPid, 41);
    EXPECT_EQ(cards[1].title, "File Sync Busy / Stuck");
    EXPECT_EQ(cards[1].message, "'syncthing' is using 33% of all processors syncing files.");
    // The client to restart travels with the card.
    EXPECT_EQ(cards[1].targetProcess->mainPid, 42);
    EXPECT_EQ(cards[1].availableActions, QList<InsightAction>{InsightAction::resuscitateICloud});
}

// The search takes the first process in list order that is unprotected and busy enough, not the
// one with the highest share. The protected one at 95% and the light one at 14.9% are passed over,
// and 30% is enough.
TEST(InsightsEngine, HeatNamesTheFirstBusyEligibleProcess)
{
    auto guarded = insightProcess(5, "compositor", 95.0);
    guarded.safetyLevel = ProcessSafetyLevel::systemCritical;
    const auto light = insightProcess(6, "light", 14.9);
    const auto busy = insightProcess(7, "busy", 30.0);

    InsightInputs in;
    in.thermal = thermalState(ThermalState::serious);
    // A load of 20% triggers nothing, so the card can only come from the thermal state.
    in.cpu = idleCpu(80.0);
    in.processes = {guarded, light, busy};
    auto cards = evaluateInsights(in);
    ASSERT_EQ(insightIds(cards), QStringList({"thermal-cpu-7"}));
    EXPECT_EQ(cards[0].severity, InsightSeverity::warning);
    EXPECT_EQ(cards[0].message, "'busy' (30% of all processors) is driving fans and heat, driving CPU temperature to serious levels.");
    EXPECT_EQ(cards[0].availableActions, QList<InsightAction>({InsightAction::freeze, InsightAction::terminate}));

    // Only the state changes. The process stays at 30%, so the step from warning to critical comes
    // from the state alone.
    in.thermal = thermalState(ThermalState::critical);
    cards = evaluateInsights(in);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].severity, InsightSeverity::critical);
    EXPECT_EQ(cards[0].message, "'busy' (30% of all processors) is driving fans and heat, driving CPU temperature to critical levels.");
}

// Each trigger is tried by itself, with the other samples absent or harmless, to prove that one is
// enough. A trigger still yields no heat card unless a busy process can be named.
TEST(InsightsEngine, HeatTriggersAndSeverity)
{
    FanSample loudFan;
    loudFan.fans = {FanInfo{}, FanInfo{}};
    // Only the second fan is loud, so the engine has to look at all fans and not just the first.
    // 3400 RPM counts as loud and 3399 does not.
    loudFan.fans[1].currentRPM = 3400;
    FanSample quietFan = loudFan;
    quietFan.fans[1].currentRPM = 3399;

    struct Case {
        const char* label;
        std::optional<ThermalSample> thermal;
        std::optional<CPUSample> cpu;
        std::optional<FanSample> fan;
        double processCpu;
        std::optional<InsightSeverity> severity; // none: no heat card
    };
    // The calm case stays just under several limits at once: a fair state, 100 - 35.1 = 64.9% load
    // and 3399 RPM. At an idle share of 35.0 the load is 65% and the card appears. Severity then
    // rises to critical at 82 degrees or with a process at 70%, whichever trigger raised the card.
    const Case cases[] = {
        {"calm", thermalState(ThermalState::fair), idleCpu(35.1), quietFan, 50.0, std::nullopt},
        {"heavy load", std::nullopt, idleCpu(35.0), std::nullopt, 50.0, InsightSeverity::warning},
        {"loud fan", std::nullopt, std::nullopt, loudFan, 50.0, InsightSeverity::warning},
        {"warm processor", thermalState(ThermalState::nominal, 74.0), std::nullopt, std::nullopt, 50.0,
         InsightSeverity::warning},
        {"hot processor", thermalState(ThermalState::nominal, 82.0), std::nullopt, std::nullopt, 50.0,
         InsightSeverity::critical},
        {"process at 70 %", std::nullopt, idleCpu(0.0), std::nullopt, 70.0, InsightSeverity::critical},
        {"no busy process", std::nullopt, idleCpu(0.0), std::nullopt, 14.9, std::nullopt},
    };
    for (const Case& c : cases) {
        InsightInputs in;
        in.thermal = c.thermal;
        in.cpu = c.cpu;
        in.fan = c.fan;
        in.processes = {insightProcess(9, "render", c.processCpu)};
        const auto cards = evaluateInsights(in);
        // Looks for the heat card alone, because a case may rightly produce other cards, such as
        // the one for general load.
        const SystemInsight* heat = insightById(cards, "thermal-cpu-9");
        // Compares presence with expectation in both directions, so an unwanted card fails as well
        // as a missing one.
        ASSERT_EQ(heat != nullptr, c.severity.has_value()) << c.label;
        if (heat) {
            EXPECT_EQ(heat->severity, *c.severity) << c.label;
        }
    }
}

// With a measured temperature the sentence ends in that figure instead of a level such as
// "serious". The owner's name leads and the process name follows in quotes. Both figures are cut:
// 55.9 to 55 and 79.8 to 79.
TEST(InsightsEngine, HeatMessageWithTemperatureAndSubProcesses)
{
    auto app = insightProcess(21, "Renderer", 55.9);
    app.ownerAppName = "Studio";
    app.subProcessCount = 4;
    InsightInputs in;
    in.thermal = thermalState(ThermalState::nominal, 79.8);
    in.processes = {app};
    const auto cards = evaluateInsights(in);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].message, "Studio ('Renderer') with 4 processes is using 55% of all processors, heating the processor to 79°C.");
}

TEST(InsightsEngine, MemoryHogUnderPressure)
{
    // 8 + 4 + 1.5 = 13.5 of 16 GiB is about 84% in use. That is above the 80% mark, so the card
    // appears although the pressure is normal.
    MemorySample full;
    full.total = 16ull << 30;
    full.active = 8ull << 30;
    full.wired = 4ull << 30;
    full.compressed = (3ull << 30) / 2; // 13.5 GiB in use
    full.pressure = MemoryPressure::normal;

    auto browser = insightProcess(30, "Helper", 1.0, 2'000'000'000);
    // The browser is recognised by its owner's name and in any case of letters, since the process
    // itself is just called Helper. That is what turns the helper count into "tabs/processes".
    browser.ownerAppName = "Google CHROME";
    browser.subProcessCount = 8;
    InsightInputs in;
    in.memory = full;
    in.processes = {browser};
    auto cards = evaluateInsights(in);
    ASSERT_EQ(insightIds(cards), QStringList({"memory-hog-30"}));
    EXPECT_EQ(cards[0].severity, InsightSeverity::warning);
    EXPECT_EQ(cards[0].message,
              "Google CHROME ('Helper') with 8 tabs/processes is using " + Format::bytes(2'000'000'000) + " of RAM.");
    EXPECT_EQ(cards[0].availableActions,
              QList<InsightAction>({InsightAction::freeze, InsightAction::terminate, InsightAction::purgeRAM}));

    // Pressure alone is enough; critical pressure makes the card critical.
    MemorySample pressured;
    // No memory is marked as used here, so the share in use is zero and only the pressure can
    // raise the card.
    pressured.total = 16ull << 30;
    pressured.pressure = MemoryPressure::critical;
    in.memory = pressured;
    // The first process is one byte short of the limit of 1,500,000,000 bytes and is passed over;
    // the second meets it exactly.
    in.processes = {insightProcess(31, "db", 0.0, 1'499'999'999), insightProcess(32, "cache", 0.0, 1'500'000'000)};
    cards = evaluateInsights(in);
    ASSERT_EQ(insightIds(cards), QStringList({"memory-hog-32"}));
    EXPECT_EQ(cards[0].severity, InsightSeverity::critical);
    EXPECT_EQ(cards[0].message, "'cache' is consuming " + Format::bytes(1'500'000'000) + " of RAM, causing memory pressure.");

    // A builder with helpers is not a browser.
    auto builder = insightProcess(33, "make", 0.0, 1'500'000'000);
    builder.subProcessCount = 3;
    in.processes = {builder};
    cards = evaluateInsights(in);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].message, "'make' with 3 sub-processes is using " + Format::bytes(1'500'000'000) + " of RAM.");

    // Without pressure and below 80 % in use, or without a sample, nothing.
    MemorySample roomy;
    roomy.total = 16ull << 30;
    // 12 of 16 GiB is 75%. The builder with its 1.5 GB is still in the list, so a large process
    // alone does not make a card.
    roomy.active = 12ull << 30;
    in.memory = roomy;
    EXPECT_EQ(insightIds(evaluateInsights(in)), QStringList({"system-optimal"}));
    in.memory.reset();
    EXPECT_EQ(insightIds(evaluateInsights(in)), QStringList({"system-optimal"}));
}

// Any state other than charging or mains power counts as running on battery, the unknown state
// included.
TEST(InsightsEngine, BatteryDrainOnlyOnBattery)
{
    struct Case {
        const char* label;
        PowerState state;
        bool drains;
    };
    const Case cases[] = {
        {"charging", PowerState::charging, false},
        {"acPowered", PowerState::acPowered, false},
        {"discharging", PowerState::discharging, true},
        {"unknown", PowerState::unknown, true},
    };
    for (const auto& [label, state, drains] : cases) {
        InsightInputs in;
        BatterySample battery;
        battery.state = state;
        in.battery = battery;
        // The limit of 20% is inclusive: the first process misses it by 0.1, so the card has to
        // name the second.
        in.processes = {insightProcess(50, "idle", 19.9), insightProcess(51, "encoder", 20.0)};
        const auto cards = evaluateInsights(in);
        if (!drains) {
            EXPECT_EQ(insightIds(cards), QStringList({"system-optimal"})) << label;
            continue;
        }
        ASSERT_EQ(insightIds(cards), QStringList({"battery-drain-51"})) << label;
        EXPECT_EQ(cards[0].message, "'encoder' is drawing significant power from battery.");
    }
}

// Cards are sorted by severity and keep their order of production where severities are equal. A
// sort that is not stable could swap the two warnings.
TEST(InsightsEngine, MostSevereFirstAndStableWithinASeverity)
{
    auto hung = insightProcess(60, "Stuck", 0.0);
    hung.isUnresponsive = true;
    hung.bundleIdentifier = "org.example.Stuck";
    BatterySample onBattery;
    onBattery.state = PowerState::discharging;

    InsightInputs in;
    in.frozenCount = 2;
    in.battery = onBattery;
    // One process yields two cards: at 40% it passes both the limit of 25% for indexing and that
    // of 20% for battery drain.
    in.processes = {hung, insightProcess(61, "localsearch-3", 40.0)};
    const auto cards = evaluateInsights(in);
    // Produced: frozen (info), hung (critical), indexing (warning), drain (warning).
    EXPECT_EQ(insightIds(cards),
              QStringList({"hung-app-60", "spotlight-indexing", "battery-drain-61", "frozen-queue-active"}));
}

} // namespace

// Raises as many cards as possible at once, so that every text can be searched for names that
// belong to another system. It calls the engine directly because the system name is a constructor
// argument that evaluateInsights does not offer.
TEST(InsightsEngine, TextsNameThisComputerAndItsSystem)
{
    MemorySample memory;
    memory.total = 16ULL << 30;
    memory.active = 15ULL << 30;
    memory.pressure = MemoryPressure::warning;
    // This process alone accounts for four cards: it hangs, drives the heat, fills the memory and
    // drains the battery.
    auto busy = insightProcess(7, "render", 80.0, 2'000'000'000);
    busy.isUnresponsive = true;
    busy.bundleIdentifier = QStringLiteral("org.example.Render");
    const QList<AggregatedProcessInfo> processes{busy, insightProcess(8, "tracker-miner-fs-3", 30.0),
                                                 insightProcess(9, "syncthing", 30.0)};
    const ThermalSample hot = thermalState(ThermalState::critical, 95.0);
    BatterySample battery;
    battery.state = PowerState::discharging;

    const QList<SystemInsight> cards = InsightsEngine([] { return Date(1000.0); }, QStringLiteral("Debian GNU/Linux"))
                                           .evaluate(std::nullopt, memory, hot, std::nullopt, battery, std::nullopt,
                                                     processes, 2);
    // A missing card gives an empty string, so the comparison fails with a readable message and no
    // null pointer is followed.
    const auto explanation = [&cards](const char* id) {
        const SystemInsight* card = insightById(cards, QLatin1String(id));
        return card ? card->plainExplanation : QString();
    };
    EXPECT_EQ(explanation("thermal-cpu-7"),
              "Freezing or quitting this process will immediately cool down your computer.");
    EXPECT_EQ(explanation("memory-hog-7"),
              "When RAM fills up, Debian GNU/Linux swaps to disk which degrades responsiveness.");
    EXPECT_EQ(explanation("icloud-sync-stall"), "A stuck upload queue can drain battery and heat up your computer. "
                                                "Restarting the sync client clears the backlog safely.");
    // Four cards for the busy process, one each for indexing and syncing and one for the two
    // frozen applications make seven. The exact count keeps the search below from passing merely
    // because a card was not raised.
    ASSERT_EQ(cards.size(), 7);
    for (const SystemInsight& card : cards)
        for (const QString& text : {card.title, card.message, card.plainExplanation})
            for (const char* other : {"Mac", "iCloud", "Spotlight", "Beachball"})
                EXPECT_FALSE(text.contains(QLatin1String(other))) << text.toStdString();

    // Without a name from os-release the system is called Linux.
    const QList<SystemInsight> unnamed = InsightsEngine([] { return Date(1000.0); })
                                             .evaluate(std::nullopt, memory, std::nullopt, std::nullopt, std::nullopt,
                                                       std::nullopt, processes, 0);
    const SystemInsight* hog = insightById(unnamed, QStringLiteral("memory-hog-7"));
    ASSERT_TRUE(hog);
    EXPECT_EQ(hog->plainExplanation, "When RAM fills up, Linux swaps to disk which degrades responsiveness.");
}
