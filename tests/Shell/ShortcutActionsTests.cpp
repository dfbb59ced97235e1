/*
 * Checks the one-shot actions from end to end: the sentences they answer with, the runner that
 * carries them out, the command line that selects them, the desktop entry that offers them and the
 * question asked before junk is deleted. The answer texts are tested as plain functions over
 * hand-built readings. The runner is tested over ScriptedActions, whose callbacks return prepared
 * futures and note what they were called with, so a test sets the script, calls perform and then
 * looks at the notes. The notes stay in the object between calls, which matters where one test
 * performs twice. The last test also renders the confirmation sheet to a picture beside the test
 * binary.
 */
#include "Quorvel/App/ActionCommandLine.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"
#include "Quorvel/Shell/JunkCleanConfirmation.h"
#include "Quorvel/Shell/QuorvelShortcutsProvider.h"
#include "Quorvel/Shell/ShortcutActions.h"

#include "QuorvelKit/Care/NetworkSpeedTestError.h"
#include "QuorvelKit/Cleaner/CleanerError.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <limits>

using namespace quorvel;

namespace {

// The level is a fraction from 0 to 1, not a percentage. Diagnostics and the remaining time are
// left at their defaults, so the status text has just the percentage and state until a test adds
// more.
BatteryReading batteryAt(double level, PowerState state)
{
    BatteryReading reading;
    reading.sample.level = level;
    reading.sample.state = state;
    reading.sample.isPresent = true;
    return reading;
}

TEST(ShortcutAnswers, BatteryStatusWordsAndPercentages)
{
    // Halves round up: 0.125 is 12.5 and must read 13%, where rounding to the even neighbour would
    // give 12%. Fullness is judged near the rounded figure too: 0.995 shows as 100%, so even a
    // charging battery then reads "On AC power". At 100% without mains the answer is "Fully
    // Charged", also when the state is unknown.
    const struct {
        double level;
        PowerState state;
        const char* expected;
    } cases[] = {
        {1.0, PowerState::discharging, "100% battery (Fully Charged)"},
        {1.0, PowerState::unknown, "100% battery (Fully Charged)"},
        // On mains at 100 % nothing charges any more.
        {1.0, PowerState::acPowered, "100% battery (On AC power)"},
        {1.0, PowerState::charging, "100% battery (On AC power)"},
        {0.995, PowerState::charging, "100% battery (On AC power)"},
        {0.8, PowerState::acPowered, "80% battery (Charging)"},
        {0.375, PowerState::discharging, "38% battery (Discharging)"},
        {0.125, PowerState::charging, "13% battery (Charging)"},
    };
    // The level is streamed into a failure because several rows share one expected text.
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutAnswers::batteryStatus(batteryAt(c.level, c.state)), QLatin1String(c.expected)) << c.level;
}

TEST(ShortcutAnswers, BatteryHealthAndTimeRemainingOnlyWhenKnown)
{
    // One reading is changed step by step, so each expectation adds or removes a single piece of
    // the sentence.
    BatteryReading reading = batteryAt(0.5, PowerState::discharging);
    // Diagnostics without any health figure leave the health piece out.
    reading.diagnostics = BatteryDiagnostics{};
    EXPECT_EQ(ShortcutAnswers::batteryStatus(reading), QStringLiteral("50% battery (Discharging)"));

    // Health is full-charge capacity over design capacity: 4580 / 5000 = 0.916, shown as 92%.
    reading.diagnostics->designCapacity = 5000;
    reading.diagnostics->fullChargeCapacity = 4580;
    EXPECT_EQ(ShortcutAnswers::batteryStatus(reading), QStringLiteral("50% battery (Discharging), 92% health"));

    // The time is in minutes: 125 is 2 hours and 5 minutes. It follows a full stop, while health
    // follows a comma.
    reading.sample.timeRemaining = 125;
    EXPECT_EQ(ShortcutAnswers::batteryStatus(reading),
              QStringLiteral("50% battery (Discharging), 92% health. 2h 5m remaining"));

    // Without diagnostics the remaining time must still appear, as it comes from the sample and
    // not from them.
    reading.diagnostics.reset();
    EXPECT_EQ(ShortcutAnswers::batteryStatus(reading), QStringLiteral("50% battery (Discharging). 2h 5m remaining"));
}

TEST(ShortcutAnswers, SystemStatusClampsAndCountsMissingReadingsAsZero)
{
    // An absent reading still yields a complete sentence, with zero in its place, so the answer
    // has the same shape whatever could be read.
    EXPECT_EQ(ShortcutAnswers::systemStatus(std::nullopt, std::nullopt, std::nullopt),
              QStringLiteral("System status: CPU 0%, RAM 0%, Free Storage: 0 bytes."));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Use is the sum of active, wired and compressed over the total: (300 + 100 + 100) / 1000 is
    // 50%. The second row would be 120% and is held at 100, and the third has a zero total, which
    // must give 0 and not a division by zero.
    const struct {
        quint64 total, active, wired, compressed;
        double expected;
    } memory[] = {
        {1000, 300, 100, 100, 50.0},
        {1000, 900, 300, 0, 100.0}, // more in use than installed: clamped
        {0, 300, 0, 0, 0.0},        // no installed memory
        {1000, 0, 0, 0, 0.0},
    };
    for (const auto& m : memory) {
        MemorySample sample;
        sample.total = m.total;
        sample.active = m.active;
        sample.wired = m.wired;
        sample.compressed = m.compressed;
        EXPECT_DOUBLE_EQ(ShortcutAnswers::memoryUsePercent(sample), m.expected) << m.total << ' ' << m.active;
    }

    // Load is 100 minus idle, held between 0 and 100: idle -5 would give 105 and becomes 100, idle
    // 120 would give -20 and becomes 0. NaN needs care of its own, since it compares false with
    // both bounds; it must count as no load.
    const struct {
        double idle;
        double expected;
    } cpu[] = {{75.0, 25.0}, {-5.0, 100.0}, {120.0, 0.0}, {nan, 0.0}};
    for (const auto& c : cpu) {
        CPUSample sample;
        sample.idle = c.idle;
        EXPECT_DOUBLE_EQ(ShortcutAnswers::processorLoadPercent(sample), c.expected) << c.idle;
    }

    // The sentence uses the same clamped figures, rounded to whole percents: 100 - 57.6 is 42.4,
    // shown as 42%, and 20 of 8 in use is 250%, shown as 100%. The free space is 1536 MiB, which
    // is 1.5 GiB.
    CPUSample busy;
    busy.idle = 57.6;
    MemorySample used;
    used.total = 8;
    used.active = 20;
    DiskSample disk;
    disk.free = 1536ULL * 1024 * 1024;
    EXPECT_EQ(ShortcutAnswers::systemStatus(busy, used, disk),
              QStringLiteral("System status: CPU 42%, RAM 100%, Free Storage: 1.5 GiB."));
}

TEST(ShortcutAnswers, DataUsageSpeedTestAndJunkTexts)
{
    // The answer names the kinds of link this computer has: a wired-only
    // machine hears of neither Wi-Fi nor mobile traffic.
    DailyNetworkUsagePoint day;
    // Downloads and uploads are added together: 1 + 1 MiB through Wi-Fi, and 1 MiB plus nothing
    // for mobile, give the 3 MiB total expected below.
    day.wifiDownloaded = 1024 * 1024;
    day.wifiUploaded = 1024 * 1024;
    day.cellularDownloaded = 1024 * 1024;
    day.cellularUploaded = -5; // a bad row never makes a figure negative
    DailyNetworkUsagePoint wiredDay;
    wiredDay.wifiDownloaded = 1468006; // 1.4 MiB through the non-mobile links
    // The flags stand in the order wired, Wi-Fi, mobile.
    const NetworkLinkKinds wired{true, false, false}, wifi{false, true, false}, all{true, true, true};
    // The wifi fields carry the traffic of both wired and Wi-Fi links, so the links passed in
    // decide how that figure is named. If no link is known but traffic was counted, the source
    // can't be told apart and the text says "wired and Wi-Fi". With neither links nor traffic the
    // bracketed part is dropped.
    const struct {
        const char* name;
        DailyNetworkUsagePoint day;
        NetworkLinkKinds links;
        const char* text;
    } usage[] = {
        {"wired only", wiredDay, wired, "Today's network usage: 1.4 MiB total (1.4 MiB wired)."},
        {"wired only, nothing yet", {}, wired, "Today's network usage: 0 bytes total (0 bytes wired)."},
        {"Wi-Fi only", {}, wifi, "Today's network usage: 0 bytes total (0 bytes Wi-Fi)."},
        {"every kind", {}, all, "Today's network usage: 0 bytes total (0 bytes wired and Wi-Fi, 0 bytes mobile)."},
        // Mobile traffic counted today is named though the modem is gone.
        {"mobile traffic without a mobile link", day, wifi, "Today's network usage: 3 MiB total (2 MiB Wi-Fi, 1 MiB mobile)."},
        {"no link known", {}, {}, "Today's network usage: 0 bytes total."},
        {"no link known, traffic counted", wiredDay, {}, "Today's network usage: 1.4 MiB total (1.4 MiB wired and Wi-Fi)."},
    };
    for (const auto& c : usage) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortcutAnswers::dailyDataUsage(c.day, c.links), QString::fromUtf8(c.text));
    }

    // Download speed keeps one decimal, 93.46 becoming 93.5, and the ping is rounded to whole
    // milliseconds. Quotes inside a connection name must come through unchanged.
    NetworkSpeedTestResult result;
    result.downloadMbps = 93.46;
    result.pingMillis = 12.4;
    result.connectionName = QStringLiteral("Home \"5G\"");
    EXPECT_EQ(ShortcutAnswers::speedTest(result),
              QStringLiteral("Speed test finished: 93.5 Mbps download with 12 ms ping on Home \"5G\"."));

    // Zero freed bytes has its own sentence, so the answer never reads "Cleaned 0 bytes".
    EXPECT_EQ(ShortcutAnswers::junkCleaned(0), QStringLiteral("No junk files found to clean. Disk is already optimal."));
    EXPECT_EQ(ShortcutAnswers::junkCleaned(5 * 1024 * 1024), QStringLiteral("Cleaned 5 MiB of junk and cache files."));
}

JunkCategory category(const char* id, quint64 size, bool selected = true)
{
    // The title repeats the id, so runner tests can compare ids while the confirmation tests pass
    // the wording they expect to see.
    JunkCategory c;
    c.id = QLatin1String(id);
    c.title = QLatin1String(id);
    c.sizeBytes = size;
    c.isSelected = selected;
    return c;
}

// A runner over scripted engines that records what it was asked.
template <typename T>
QFuture<T> failedWith(const std::exception_ptr& error)
{
    // Gives back a future that has already finished with the error, which is thrown again when its
    // result is taken. The order matters: Qt ignores an exception reported after the future has
    // finished.
    QFutureInterface<T> failed;
    failed.reportStarted();
    failed.reportException(error);
    failed.reportFinished();
    return failed.future();
}

// The callbacks capture this object, so it must outlive the runner that holds them. Since they
// read the fields when called, a test can change the script between two calls of perform.
struct ScriptedActions {
    QList<JunkCategory> scan;
    std::exception_ptr scanError;  // the scan fails with it when set
    std::exception_ptr cleanError; // the clean fails with it when set
    quint64 freed = 0;
    bool confirm = true;
    // Stays empty until the question is put, which lets a test tell "never asked" from "asked
    // about an empty list".
    std::optional<QList<JunkCategory>> askedAbout;
    // Empty until a clean is attempted. It keeps its value across calls of perform, so a check
    // that nothing was cleaned has to come before a successful clean on the same object.
    std::optional<QSet<QString>> cleaned;
    bool speedTestFails = false;
    NetworkSpeedTestResult speedResult;
    // Results are appended and not replaced, so the size shows how often a result was stored.
    QList<NetworkSpeedTestResult> recorded;
    std::optional<QString> refusal; // cleaning is refused up front with it when set
    bool succeeded = false;         // what the last action said of itself

    ShortcutActionRunner::Dependencies dependencies()
    {
        // Just the callbacks for cleaning and the speed test are filled in. Actions that read the
        // battery, usage or system figures need their own dependencies, as the test of the readers
        // sets up.
        ShortcutActionRunner::Dependencies d;
        // An empty optional lets the clean go on; a text stops it and becomes part of the answer.
        d.cleanRefusal = [this] { return refusal; };
        d.scanJunk = [this] {
            return scanError ? failedWith<QList<JunkCategory>>(scanError) : QtFuture::makeReadyFuture(scan);
        };
        d.cleanCategories = [this](const QSet<QString>& ids) {
            // The ids are noted before the outcome is chosen, so a clean that fails still shows up
            // as attempted.
            cleaned = ids;
            return cleanError ? failedWith<quint64>(cleanError) : QtFuture::makeReadyFuture(freed);
        };
        d.confirmClean = [this](const QList<JunkCategory>& toClean) {
            // The list is noted whichever way the question is answered, so a declined clean can
            // still be checked for what was shown.
            askedAbout = toClean;
            return confirm;
        };
        d.runSpeedTest = [this] {
            if (speedTestFails) {
                QFutureInterface<NetworkSpeedTestResult> failed;
                failed.reportStarted();
                failed.reportException(std::make_exception_ptr(NetworkSpeedTestError::serviceUnreachable()));
                failed.reportFinished();
                return failed.future();
            }
            return QtFuture::makeReadyFuture(speedResult);
        };
        d.recordSpeedTest = [this](const NetworkSpeedTestResult& result) {
            recorded.append(result);
            return QtFuture::makeReadyFuture();
        };
        return d;
    }

    QString perform(ShortcutAction action)
    {
        // Each call builds a fresh runner from the current script, and that runner must stay alive
        // until the answer arrives.
        ShortcutActionRunner runner(dependencies());
        std::optional<ShortcutActionAnswer> answer;
        runner.perform(action, [&answer](const ShortcutActionAnswer& given) { answer = given; });
        // The wait keeps processing events, so an answer delivered through the event loop can
        // arrive; a plain blocking wait would hold it back. After ten seconds a placeholder text
        // is returned, which makes the caller's comparison fail instead of hanging the run, and
        // succeeded keeps its earlier value.
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000))
            return QStringLiteral("<no answer>");
        succeeded = answer->succeeded;
        return answer->text;
    }
};

TEST(ShortcutActionRunner, JunkCleanAsksFirstAndCleansOnlyWhatWasShown)
{
    ScriptedActions actions;
    // Of these four just user_caches may be cleaned: app_logs is empty, and developer junk and the
    // trash are left out although they have a size and are selected. user_caches is deliberately
    // unselected, to show that the selection plays no part.
    actions.scan = {category("user_caches", 5 * 1024 * 1024, false), category("app_logs", 0), category("xcode_junk", 9000),
                    category("trash", 7000)};
    actions.freed = 5 * 1024 * 1024;

    // Declined: nothing is deleted.
    actions.confirm = false;
    EXPECT_EQ(actions.perform(ShortcutAction::cleanJunkFiles),
              QStringLiteral("Nothing was cleaned: the clean was not confirmed."));
    // Declining counts as not succeeded, even though nothing went wrong.
    EXPECT_FALSE(actions.succeeded);
    ASSERT_TRUE(actions.askedAbout.has_value());
    ASSERT_EQ(actions.askedAbout->size(), 1); // the screens' selection does not matter; empty ones are not listed
    EXPECT_EQ(actions.askedAbout->first().id, QStringLiteral("user_caches"));
    EXPECT_FALSE(actions.cleaned.has_value());

    actions.confirm = true;
    EXPECT_EQ(actions.perform(ShortcutAction::cleanJunkFiles), QStringLiteral("Cleaned 5 MiB of junk and cache files."));
    EXPECT_TRUE(actions.succeeded);
    // The ids handed to the cleaner must be the ones the question listed. Anything more would
    // delete files the user was not shown.
    EXPECT_EQ(actions.cleaned, (QSet<QString>{QStringLiteral("user_caches")}));
}

TEST(ShortcutActionRunner, JunkCleanWithOnlyTrashAndDeveloperJunkAsksNothing)
{
    ScriptedActions actions;
    actions.scan = {category("xcode_junk", 9000), category("trash", 7000)};
    // When the filter leaves nothing, the action ends before the question, with the same sentence
    // as a clean that freed zero bytes.
    EXPECT_EQ(actions.perform(ShortcutAction::cleanJunkFiles),
              QStringLiteral("No junk files found to clean. Disk is already optimal."));
    EXPECT_FALSE(actions.askedAbout.has_value());
    EXPECT_FALSE(actions.cleaned.has_value());
    // The filter is also checked by itself, on the same scan, so a failure here points to the
    // selection and not to the runner.
    EXPECT_EQ(junkCategoriesToClean(actions.scan), QSet<QString>{});
}

TEST(ShortcutActionRunner, JunkCleanSaysWhyTheCleanerRefused)
{
    // Covers a refusal at two points: during the scan, before the question, and during the clean,
    // after it has been confirmed.
    ScriptedActions actions;
    actions.scan = {category("user_caches", 5 * 1024 * 1024)};
    // No home folder of the user's: nothing is asked and nothing cleaned.
    actions.scanError = std::make_exception_ptr(CleanerError(CleanerError::Reason::homeUnusable, QStringLiteral("/home/other")));
    EXPECT_EQ(actions.perform(ShortcutAction::cleanJunkFiles),
              QStringLiteral("Nothing was cleaned. The home folder \"/home/other\" (HOME) is not a folder of yours, so the "
                             "cleaners do not use it."));
    EXPECT_FALSE(actions.askedAbout.has_value());
    EXPECT_FALSE(actions.cleaned.has_value());

    // A clean refused after the question (running as root) is no "nothing to clean".
    actions.scanError = {};
    // With the scan error cleared, the scan delivers its category again, confirm is true by
    // default, and so the error now comes from the clean itself.
    actions.cleanError = std::make_exception_ptr(CleanerError(CleanerError::Reason::runningAsRoot));
    const QString answer = actions.perform(ShortcutAction::cleanJunkFiles);
    // The opening words are checked literally and the whole text against the helper. The helper
    // alone would not notice if its own wording lost the statement that nothing was cleaned.
    EXPECT_TRUE(answer.startsWith(QLatin1String("Nothing was cleaned. "))) << answer.toStdString();
    EXPECT_EQ(answer, ShortcutAnswers::junkCleanRefused(CleanerError(CleanerError::Reason::runningAsRoot).description()));
    EXPECT_FALSE(actions.succeeded);
}

TEST(ShortcutActionRunner, JunkCleanRefusedForRootBeforeAnythingIsAsked)
{
    ScriptedActions actions;
    actions.scan = {category("user_caches", 5 * 1024 * 1024)};
    const QString asRoot = CleanerError(CleanerError::Reason::runningAsRoot).description();
    // Here the reason is known before the scan, through cleanRefusal. The answer must read the
    // same as when the cleaner itself refuses, so both routes go through junkCleanRefused.
    actions.refusal = asRoot;
    EXPECT_EQ(actions.perform(ShortcutAction::cleanJunkFiles), ShortcutAnswers::junkCleanRefused(asRoot));
    EXPECT_FALSE(actions.succeeded);
    // No question about deleting files for good, and nothing cleaned.
    EXPECT_FALSE(actions.askedAbout.has_value());
    EXPECT_FALSE(actions.cleaned.has_value());
}

TEST(ShortcutActionRunner, SpeedTestRecordsOnlyASuccess)
{
    ScriptedActions actions;
    actions.speedTestFails = true;
    EXPECT_EQ(actions.perform(ShortcutAction::runSpeedTest),
              QStringLiteral("Could not complete speed test. Please check your internet connection."));
    EXPECT_FALSE(actions.succeeded); // the command line ends with a failure status
    EXPECT_TRUE(actions.recorded.isEmpty());

    // The second run uses the same object, so the single recorded result below also proves that
    // the failed run stored nothing.
    actions.speedTestFails = false;
    // 50.04 must show as "50.0", keeping its decimal, and 7.4 ms as 7.
    actions.speedResult.downloadMbps = 50.04;
    actions.speedResult.pingMillis = 7.4;
    actions.speedResult.connectionName = QStringLiteral("Wired");
    EXPECT_EQ(actions.perform(ShortcutAction::runSpeedTest),
              QStringLiteral("Speed test finished: 50.0 Mbps download with 7 ms ping on Wired."));
    EXPECT_TRUE(actions.succeeded);
    ASSERT_EQ(actions.recorded.size(), 1);
    // What is stored is the measured result with its full precision, not the rounded figures of
    // the sentence.
    EXPECT_EQ(actions.recorded.first(), actions.speedResult);
}

TEST(ShortcutActionRunner, ReadersThatFindNothingStillAnswer)
{
    // Only the readers are set, as these three actions neither clean nor measure anything.
    ShortcutActionRunner::Dependencies d;
    d.readBattery = [] { return std::optional<BatteryReading>{}; };
    // A failing usage query must still lead to an answer with zero usage, not to an error or to
    // silence.
    d.todayUsage = [] {
        QFutureInterface<DailyNetworkUsagePoint> failed;
        failed.reportStarted();
        failed.reportException(std::make_exception_ptr(std::runtime_error("database gone")));
        failed.reportFinished();
        return failed.future();
    };
    d.readCPU = [] { return std::optional<CPUSample>{}; };
    d.readMemory = [] { return std::optional<MemorySample>{}; };
    d.readDisk = [] { return std::optional<DiskSample>{}; };
    // One runner serves the three actions, and both it and the answers list must live until the
    // last callback has run.
    ShortcutActionRunner runner(d);
    QStringList answers;
    for (ShortcutAction action :
         {ShortcutAction::getBatteryStatus, ShortcutAction::getDailyDataUsage, ShortcutAction::getSystemStatus})
        runner.perform(action, [&answers](const ShortcutActionAnswer& given) {
            // Finding nothing is a valid answer, so it counts as success, unlike a failed speed
            // test or a refused clean.
            EXPECT_TRUE(given.succeeded) << given.text.toStdString();
            answers.append(given.text);
        });
    ASSERT_TRUE(QTest::qWaitFor([&answers] { return answers.size() == 3; }, 60000));
    // The actions may finish in a different order from the one they were started in, so the texts
    // are sorted and the expected list is in alphabetical order.
    answers.sort();
    EXPECT_EQ(answers, (QStringList{QStringLiteral("No battery detected on this device."),
                                    QStringLiteral("System status: CPU 0%, RAM 0%, Free Storage: 0 bytes."),
                                    QStringLiteral("Today's network usage: 0 bytes total.")}));
}

TEST(ActionCommandLine, ParsesNamesAndRefusesTheRest)
{
    using Parsed = ActionCommandLine::Parsed;
    const auto args = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* a : list)
            out.append(QLatin1String(a));
        return out;
    };
    // The list handed to parse leaves out the program name, so an empty one means the program was
    // started without arguments.
    EXPECT_TRUE(std::holds_alternative<ActionCommandLine::NotAnAction>(ActionCommandLine::parse({})));

    const Parsed battery = ActionCommandLine::parse(args({"--action", "battery-status"}));
    ASSERT_TRUE(std::holds_alternative<ActionCommandLine>(battery));
    EXPECT_EQ(std::get<ActionCommandLine>(battery).action, ShortcutAction::getBatteryStatus);
    EXPECT_FALSE(std::get<ActionCommandLine>(battery).notify);

    // Options may come in either order, and the action name may follow "=" or stand as the next
    // argument.
    const Parsed junk = ActionCommandLine::parse(args({"--notify", "--action=clean-junk"}));
    ASSERT_TRUE(std::holds_alternative<ActionCommandLine>(junk));
    EXPECT_EQ(std::get<ActionCommandLine>(junk).action, ShortcutAction::cleanJunkFiles);
    EXPECT_TRUE(std::get<ActionCommandLine>(junk).notify);

    // In turn: no name after the option, a name that does not exist, a stray word after a complete
    // action, and two actions at once.
    for (const QStringList& wrong : {args({"--action"}), args({"--action", "reboot"}), args({"--action", "data-usage", "x"}),
                                     args({"--action", "data-usage", "--action", "system-status"})}) {
        const Parsed parsed = ActionCommandLine::parse(wrong);
        ASSERT_TRUE(std::holds_alternative<ActionCommandLine::Invalid>(parsed)) << wrong.join(' ').toStdString();
    }
    // Help and the version win over whatever else is given, an action or a mistake too.
    for (const QStringList& help : {args({"--help"}), args({"-h"}), args({"--action", "reboot", "--help"}), args({"--version", "-h"})})
        EXPECT_TRUE(std::holds_alternative<ActionCommandLine::Help>(ActionCommandLine::parse(help))) << help.join(' ').toStdString();
    // Version outranks a valid action, but help outranks version: "--version -h" was expected to
    // give help just above.
    for (const QStringList& version : {args({"--version"}), args({"--action", "clean-junk", "--version"})})
        EXPECT_TRUE(std::holds_alternative<ActionCommandLine::Version>(ActionCommandLine::parse(version)))
            << version.join(' ').toStdString();
    // The names are taken from the table of actions, so a newly added action fails here until the
    // usage text mentions it.
    for (const ShortcutActionInfo& info : shortcutActions())
        EXPECT_TRUE(ActionCommandLine::usage().contains(QLatin1String(info.name))) << info.name;

    // A wrong name is answered with the names that would work, again checked against the table.
    const auto unknown = std::get<ActionCommandLine::Invalid>(ActionCommandLine::parse(args({"--action", "reboot"})));
    for (const ShortcutActionInfo& info : shortcutActions())
        EXPECT_TRUE(unknown.message.contains(QLatin1String(info.name))) << info.name;
}

// Only the empty command line starts the tray: anything else the program
// does not know is refused, naming the option (never a value after its
// "="), with the usage when the word is no option of ours.
TEST(ActionCommandLine, OnlyAnEmptyCommandLineStartsAndAnUnknownOptionIsNamed)
{
    // The flag separates two kinds of mistake: an unknown word brings the usage text, while a
    // known option used wrongly brings just its own message. An unknown option is refused even
    // next to a valid action, before or after it, and Qt's own "-platform" is no exception when it
    // reaches this parser.
    const struct {
        QStringList arguments;
        const char* named;
        bool showUsage;
    } refused[] = {
        {{QStringLiteral("-v")}, "unknown option \"-v\"", true},
        {{QStringLiteral("--bogus")}, "unknown option \"--bogus\"", true},
        {{QStringLiteral("--verbose"), QStringLiteral("--action"), QStringLiteral("data-usage")}, "unknown option \"--verbose\"", true},
        {{QStringLiteral("--action"), QStringLiteral("data-usage"), QStringLiteral("-n")}, "unknown option \"-n\"", true},
        {{QStringLiteral("--join-acount=ABCDE-FGHIJ")}, "unknown option \"--join-acount\"", true},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, "unknown option \"-platform\"", true},
        {{QStringLiteral("start")}, "unexpected argument \"start\"", true},
        {{QStringLiteral("--notify")}, "--notify goes with --action", false},
        {{QStringLiteral("--pairing-code=x")}, "--pairing-code takes no value", false},
        {{QStringLiteral("--notify=yes"), QStringLiteral("--action"), QStringLiteral("data-usage")}, "--notify takes no value", false},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ActionCommandLine::Parsed parsed = ActionCommandLine::parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<ActionCommandLine::Invalid>(parsed));
        const auto& invalid = std::get<ActionCommandLine::Invalid>(parsed);
        EXPECT_TRUE(invalid.message.contains(QLatin1String(c.named))) << invalid.message.toStdString();
        // This guards the row with the misspelt option: the code after its "=" must not end up in
        // the message, which may be printed or logged.
        EXPECT_FALSE(invalid.message.contains(QLatin1String("ABCDE"))) << invalid.message.toStdString();
        EXPECT_EQ(invalid.showUsage, c.showUsage);
    }
    // A value that begins with "-" is the value, not an option.
    EXPECT_TRUE(std::holds_alternative<ActionCommandLine::JoinAccount>(
        ActionCommandLine::parse({QStringLiteral("--join-account"), QStringLiteral("-")})));
}

TEST(ActionCommandLine, TheAccountOptionsStandAloneAndTakeOneCode)
{
    using Parsed = ActionCommandLine::Parsed;
    const auto args = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* a : list)
            out.append(QLatin1String(a));
        return out;
    };
    EXPECT_TRUE(std::holds_alternative<ActionCommandLine::ShowPairingCode>(ActionCommandLine::parse(args({"--pairing-code"}))));
    // A lone "-" asks for the code to be read from standard input. It sets the flag and leaves the
    // code empty, so "-" itself is never taken for a code.
    const struct {
        QStringList arguments;
        const char* code;
        bool fromStandardInput;
    } joins[] = {
        {args({"--join-account", "ABCDE-FGHIJ"}), "ABCDE-FGHIJ", false},
        {args({"--join-account=ABCDE-FGHIJ"}), "ABCDE-FGHIJ", false},
        {args({"--join-account", "-"}), "", true},
    };
    for (const auto& c : joins) {
        const Parsed parsed = ActionCommandLine::parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<ActionCommandLine::JoinAccount>(parsed)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(std::get<ActionCommandLine::JoinAccount>(parsed).code, QLatin1String(c.code));
        EXPECT_EQ(std::get<ActionCommandLine::JoinAccount>(parsed).fromStandardInput, c.fromStandardInput);
    }
    // The option needs exactly one code that is not empty, and neither account option may be
    // combined with the other or with an action, whichever comes first.
    for (const QStringList& wrong :
         {args({"--join-account"}), args({"--join-account="}), args({"--join-account", "A", "B"}),
          args({"--pairing-code", "--action", "data-usage"}), args({"--join-account", "A", "--pairing-code"}),
          args({"--action", "data-usage", "--join-account", "A"})}) {
        // The check below looks for a space followed by a capital A, so a message with an ordinary
        // word starting that way would fail it too.
        const Parsed parsed = ActionCommandLine::parse(wrong);
        ASSERT_TRUE(std::holds_alternative<ActionCommandLine::Invalid>(parsed)) << wrong.join(' ').toStdString();
        // The refusal never repeats a code it was given.
        EXPECT_FALSE(std::get<ActionCommandLine::Invalid>(parsed).message.contains(QLatin1String(" A"))) << wrong.join(' ').toStdString();
    }
    EXPECT_TRUE(ActionCommandLine::usage().contains(QLatin1String("--pairing-code")));
    EXPECT_TRUE(ActionCommandLine::usage().contains(QLatin1String("--join-account CODE|-")));
}

TEST(QuorvelShortcutsProvider, FourShortcutsThatTheDesktopEntryOffers)
{
    // Daily data usage gets no shortcut but stays reachable through --action.
    const QList<AppShortcut> shortcuts = QuorvelShortcutsProvider::appShortcuts();
    ASSERT_EQ(shortcuts.size(), 4);
    const QString token = QLatin1String(QuorvelShortcutsProvider::applicationNameToken);
    for (const AppShortcut& shortcut : shortcuts) {
        EXPECT_NE(shortcut.action, ShortcutAction::getDailyDataUsage);
        ASSERT_EQ(shortcut.phrases.size(), 2);
        for (const QString& phrase : shortcut.phrases) {
            // The token stands for the application's name. It must occur once, as the last word of
            // the phrase, so the name can be put in its place without touching the rest.
            EXPECT_EQ(phrase.count(token), 1) << phrase.toStdString();
            EXPECT_TRUE(phrase.endsWith(QLatin1String(" ") + token)) << phrase.toStdString();
        }
    }

    // The desktop entry the program installs lists exactly these, each running its action.
    QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/Quorvel/App/quorvel.desktop"));
    // Text mode turns CRLF into a plain newline. Otherwise a trailing carriage return would shift
    // the cut that strips the brackets, and "[X]" would leave "X]".
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Maps a group's name to its keys and their values.
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // The header loses its two brackets. Other lines are split at the first "=", so later ones
        // stay in the value, and lines without "=" or with nothing before it are skipped.
        if (line.startsWith(QLatin1Char('[')))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
            groups[group][line.left(eq)] = line.mid(eq + 1);
    }
    QStringList ids;
    for (const AppShortcut& shortcut : shortcuts) {
        const QString id = QuorvelShortcutsProvider::desktopActionId(shortcut.action);
        ids.append(id);
        // A missing group yields an empty map, so it shows up as a wrong name and command below
        // rather than as a crash.
        const QMap<QString, QString> action = groups.value(QStringLiteral("Desktop Action ") + id);
        EXPECT_EQ(action.value(QStringLiteral("Name")), shortcut.shortTitle);
        EXPECT_EQ(action.value(QStringLiteral("Exec")),
                  QStringLiteral("quorvel --action %1 --notify").arg(QLatin1String(shortcutActionInfo(shortcut.action).name)));
    }
    // The list must name the actions in the provider's order. A semicolon ends each item,
    // including the last, which join does not add by itself.
    EXPECT_EQ(groups.value(QStringLiteral("Desktop Entry")).value(QStringLiteral("Actions")),
              ids.join(QLatin1Char(';')) + QLatin1Char(';'));
}

TEST(JunkCleanConfirmation, ListsWhatGoesFromWhichFoldersAndTheTotal)
{
    JunkCategory caches = category("Caches", 3 * 1024 * 1024);
    caches.folders = {QStringLiteral("/home/u/.cache")};
    JunkCategory temporary = category("Temporary Files", 1024 * 1024);
    // A folder name may contain a line break. It must be replaced by U+FFFD, or the part after it
    // would look like a separate line of the list the user is confirming.
    temporary.folders = {QStringLiteral("/tmp"), QStringLiteral("/tmp/build\nFake line")};
    const QString details = JunkCleanConfirmation::details({caches, temporary});
    EXPECT_EQ(details, QStringLiteral("• Caches: 3 MiB\n      /home/u/.cache\n• Temporary Files: 1 MiB\n      /tmp\n"
                                      "      /tmp/build\uFFFDFake line\n\n4 MiB will be deleted for good from the folders listed."));
    // Nothing was cut short here, so there is nothing more to show.
    EXPECT_TRUE(JunkCleanConfirmation::allFolders({caches, temporary}).isEmpty());

    // A long list is cut short in the question and named in full in the details.
    JunkCategory many = category("Temporary Files", 1024);
    for (int i = 0; i < 11; ++i)
        many.folders.append(QStringLiteral("/tmp/leftover-%1").arg(i));
    const QStringList lines = JunkCleanConfirmation::details({many}).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.at(8), QStringLiteral("      /tmp/leftover-7"));
    EXPECT_EQ(lines.at(9), QStringLiteral("      and 3 more folders (see Show Details)"));
    // The full list covers just the categories that were cut, so the caches with their single
    // folder are missing from it.
    EXPECT_EQ(JunkCleanConfirmation::allFolders({caches, many}).split(QLatin1Char('\n')),
              QStringList{QStringLiteral("Temporary Files:")} + many.folders);

    // Cancel is what Return and Esc choose; folder names are never read as markup.
    JunkCategory marked = category("User caches", 3 * 1024 * 1024);
    marked.folders = {QStringLiteral("/home/u/.cache"), QStringLiteral("/tmp/<b>bold</b>")};
    const std::unique_ptr<ConfirmationSheet> box = JunkCleanConfirmation::makeBox({marked, many});
    // Return and Esc must lead to the same button, and that button must not be the one that
    // deletes, so a hasty key press loses nothing.
    EXPECT_EQ(box->defaultButton(), box->escapeButton());
    EXPECT_NE(box->defaultButton()->objectName(), QStringLiteral("clean"));
    // The format is checked as well as the text, because text() returns the tags either way; only
    // plain text makes the label draw them as typed.
    EXPECT_EQ(box->detailLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->detailLabel()->text().contains(QLatin1String("/tmp/<b>bold</b>")));
    EXPECT_EQ(box->moreText(), JunkCleanConfirmation::allFolders({marked, many}));
    // The sheet is never shown, so it is given the size its content needs before grab renders it.
    // Saving is part of the check: the test fails if the picture can't be written to the binary's
    // folder.
    box->adjustSize();
    EXPECT_TRUE(box->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/junk-clean-confirmation.png")));
}

} // namespace
