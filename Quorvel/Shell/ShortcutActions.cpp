/*
 * Looks up the actions by name, runs them over injected engine functions and words their answers.
 * perform() hands an action to one private method, which starts the work, waits through
 * whenFinished with the runner as context, and passes the outcome to a ShortcutAnswers function.
 * Those functions only format values, so they can be used without a runner. Failures of the
 * engines' futures become text or zero figures rather than exceptions, and the junk clean alone
 * chains a refusal check, a scan, a question and a deletion in that order.
 */
#include "Quorvel/Shell/ShortcutActions.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace quorvel {
namespace {

// The single source for command-line names and English keys. The strings are only marked for
// translation here, not translated. Being a namespace-scope object built at start-up, the list
// must not be read from another file's static initialiser.
const QList<ShortcutActionInfo> catalogue = {
    {ShortcutAction::runSpeedTest, "run-speed-test", QT_TRANSLATE_NOOP("Quorvel", "Run Speed Test"),
     QT_TRANSLATE_NOOP("Quorvel", "Runs a network speed test to measure download speed and ping latency.")},
    {ShortcutAction::getBatteryStatus, "battery-status", QT_TRANSLATE_NOOP("Quorvel", "Get Battery Status"),
     QT_TRANSLATE_NOOP("Quorvel", "Checks the current battery level, health, and charging status.")},
    {ShortcutAction::getDailyDataUsage, "data-usage", QT_TRANSLATE_NOOP("Quorvel", "Get Today's Data Usage"),
     QT_TRANSLATE_NOOP("Quorvel", "Summarizes the data this computer's network links used today.")},
    {ShortcutAction::cleanJunkFiles, "clean-junk", QT_TRANSLATE_NOOP("Quorvel", "Clean Junk Files"),
     QT_TRANSLATE_NOOP("Quorvel", "Scans and removes safe temporary cache and junk files to free disk space.")},
    {ShortcutAction::getSystemStatus, "system-status", QT_TRANSLATE_NOOP("Quorvel", "Get System Status"),
     QT_TRANSLATE_NOOP("Quorvel", "Reports CPU load, memory utilization, and available disk space.")},
};

// The format goes straight to a printf-style call, so it must consume exactly one double: "%.1f"
// with 93.46 gives "93.5".
QString fixed(const char* format, double value)
{
    // Numbers in answers use the C locale's point, like every figure the kit formats.
    return QString::asprintf(format, value);
}

// The future's result; none when it has none or ended in an exception.
template <typename T>
std::optional<T> resultOf(const QFuture<T>& future)
{
    // The count is checked first because result() needs a result to return; it also rethrows an
    // exception the future stored, which ends here as none.
    try {
        if (future.resultCount())
            return future.result();
    } catch (...) {
    }
    return std::nullopt;
}

// The description of the kit error a future ended in; none when it ended
// otherwise.
template <typename T>
std::optional<QString> kitErrorOf(QFuture<T> future)
{
    // waitForFinished() rethrows a stored exception, which is how the kit's Error is told apart
    // from other failures. It blocks on a running future, so call it once the work has ended.
    try {
        future.waitForFinished();
    } catch (const Error& error) {
        return error.description();
    } catch (...) {
    }
    return std::nullopt;
}

// A byte figure below 1 is written as 0.
QString byteFigure(qint64 count)
{
    // The check comes before the cast: a negative count turned unsigned would read as an enormous
    // figure.
    return Format::bytes(count < 1 ? 0 : static_cast<quint64>(count));
}

} // namespace

const QList<ShortcutActionInfo>& shortcutActions()
{
    return catalogue;
}

std::optional<ShortcutAction> shortcutActionNamed(const QString& name)
{
    // The match is exact and case-sensitive: "battery-status" is found, "Battery-Status" is not.
    for (const ShortcutActionInfo& info : catalogue) {
        if (name == QLatin1String(info.name))
            return info.action;
    }
    return std::nullopt;
}

const ShortcutActionInfo& shortcutActionInfo(ShortcutAction action)
{
    const auto found = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                    [action](const ShortcutActionInfo& info) { return info.action == action; });
    // The assertion vanishes in release builds, where a missing entry would mean dereferencing the
    // end iterator. Each enum value therefore needs a row in the catalogue.
    Q_ASSERT(found != catalogue.cend());
    return *found;
}

namespace ShortcutAnswers {

QString speedTestFailed()
{
    // Handed over as it stands, like the no-battery text.
    return QStringLiteral("Could not complete speed test. Please check your internet connection.");
}

QString speedTest(const NetworkSpeedTestResult& result)
{
    // The arguments fill the %@ marks in order. A test without a ping figure reports 0 ms.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Speed test finished: %@ Mbps download with %@ ms ping on %@."),
                   {fixed("%.1f", result.downloadMbps), fixed("%.0f", result.pingMillis.value_or(0.0)),
                    result.connectionName});
}

QString noBattery()
{
    return QStringLiteral("No battery detected on this device.");
}

QString batteryStatus(const BatteryReading& reading)
{
    const BatterySample& sample = reading.sample;
    const int percent = sample.percentage();
    // Any state other than these two is worded as running on battery.
    const bool onMains = sample.state == PowerState::charging || sample.state == PowerState::acPowered;
    QString state;
    if (onMains)
        // A full battery on mains is not charging any more.
        state = percent == 100 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On AC power"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging"));
    else
        state = percent == 100 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Fully Charged"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Discharging"));
    // The sentence grows by appending: 85 % while discharging with a health of 91.6 becomes "85%
    // battery (Discharging), 92% health" in English, followed by ". " and the remaining time if
    // there is one. Health needs both diagnostics and a reported value.
    QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@% battery (%@)"), {QString::number(percent), state});
    if (reading.diagnostics) {
        if (const std::optional<double> health = reading.diagnostics->reportedHealthPercent())
            text += kit::tr(QT_TRANSLATE_NOOP("Quorvel", ", %@% health"), {fixed("%.0f", *health)});
    }
    if (const std::optional<QString> remaining = sample.timeRemainingText())
        text += QStringLiteral(". ") + *remaining;
    return text;
}

QString dailyDataUsage(const DailyNetworkUsagePoint& today, const NetworkLinkKinds& links)
{
    const qint64 local = saturatingAdd(today.wifiDownloaded, today.wifiUploaded);
    const qint64 mobile = saturatingAdd(today.cellularDownloaded, today.cellularUploaded);
    // Each side is raised to 0 before adding, so a negative figure cannot eat into the other: 700
    // local and -3 mobile total 700. The additions saturate instead of overflowing.
    const qint64 total = saturatingAdd(std::max<qint64>(local, 0), std::max<qint64>(mobile, 0));
    QStringList parts;
    // The record's non-mobile figure counts every link that is not mobile.
    const char* localName = links.wired && !links.wifi ? QT_TRANSLATE_NOOP("Quorvel", "%@ wired")
                          : links.wifi && !links.wired ? QT_TRANSLATE_NOOP("Quorvel", "%@ Wi-Fi")
                                                       : QT_TRANSLATE_NOOP("Quorvel", "%@ wired and Wi-Fi");
    // A link that exists is named even at 0 bytes, and traffic is named even if its link is gone.
    // With no local link but 700 bytes counted, the name falls to "wired and Wi-Fi".
    if (links.wired || links.wifi || local > 0)
        parts.append(kit::tr(localName, {byteFigure(local)}));
    if (links.mobile || mobile > 0)
        parts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ mobile"), {byteFigure(mobile)}));
    // Reached only without links and with no positive figure, so the total here is 0.
    if (parts.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Today's network usage: %@ total."), {byteFigure(total)});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Today's network usage: %@ total (%@)."),
                   {byteFigure(total), parts.join(QStringLiteral(", "))});
}

QString junkCleaned(quint64 freedBytes)
{
    if (freedBytes == 0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No junk files found to clean. Disk is already optimal."));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaned %@ of junk and cache files."), {Format::bytes(freedBytes)});
}

QString junkCleanStopped(quint64 freedBytes)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stopped before the end: cleaned %@ of junk and cache files."),
                   {Format::bytes(freedBytes)});
}

QString junkCleanDeclined()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was cleaned: the clean was not confirmed."));
}

QString junkCleanRefused(const QString& reason)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was cleaned. %@"), {reason});
}

double processorLoadPercent(const std::optional<CPUSample>& cpu)
{
    return cpu ? cpu->busy() : 0.0;
}

double memoryUsePercent(const std::optional<MemorySample>& memory)
{
    if (!memory || memory->total == 0)
        return 0.0;
    return clampedOrLow(memory->usedFraction() * 100.0, 0.0, 100.0);
}

QString systemStatus(const std::optional<CPUSample>& cpu, const std::optional<MemorySample>& memory,
                     const std::optional<DiskSample>& disk)
{
    // A missing disk sample is written as 0 free bytes, just as missing processor and memory
    // samples are written as 0 %.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System status: CPU %@%, RAM %@%, Free Storage: %@."),
                   {fixed("%.0f", processorLoadPercent(cpu)), fixed("%.0f", memoryUsePercent(memory)),
                    Format::bytes(disk ? disk->free : 0)});
}

} // namespace ShortcutAnswers

QSet<QString> junkCategoriesToClean(const QList<JunkCategory>& categories)
{
    QSet<QString> ids;
    for (const JunkCategory& category : categories) {
        // Only the id decides here; cleanJunk checks availability and size afterwards.
        if (category.id != QLatin1String(JunkCategory::xcodeJunkId) && category.id != QLatin1String(JunkCategory::trashId))
            ids.insert(category.id);
    }
    return ids;
}

ShortcutActionRunner::ShortcutActionRunner(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

void ShortcutActionRunner::perform(ShortcutAction action, Done done)
{
    // Without a default label, compilers can warn when a new action is not handled. Each case must
    // pass `done` on, or the caller gets no answer.
    switch (action) {
    case ShortcutAction::runSpeedTest:
        runSpeedTest(std::move(done));
        return;
    case ShortcutAction::getBatteryStatus:
        reportBattery(std::move(done));
        return;
    case ShortcutAction::getDailyDataUsage:
        reportDataUsage(std::move(done));
        return;
    case ShortcutAction::cleanJunkFiles:
        cleanJunk(std::move(done));
        return;
    case ShortcutAction::getSystemStatus:
        reportSystemStatus(std::move(done));
        return;
    }
}

void ShortcutActionRunner::runSpeedTest(Done done)
{
    whenFinished(m_deps.runSpeedTest(), this, [this, done](QFuture<NetworkSpeedTestResult> run) {
        // Any failure of the test: nothing is recorded.
        const std::optional<NetworkSpeedTestResult> result = run.isCanceled() ? std::nullopt : resultOf(run);
        if (!result) {
            done({ShortcutAnswers::speedTestFailed(), false});
            return;
        }
        // The answer waits for the recording to end but ignores how it ended: a measured result is
        // reported as a success even if it could not be kept.
        whenFinished(m_deps.recordSpeedTest(*result), this,
                     [done, result = *result](const QFuture<void>&) { done({ShortcutAnswers::speedTest(result)}); });
    });
}

void ShortcutActionRunner::reportBattery(Done done)
{
    // The reader is copied into the pool task, so the task does not touch the runner. No reading
    // gives the no-battery text, which still counts as success.
    whenFinished(QtConcurrent::run(m_deps.readBattery), this, [done](QFuture<std::optional<BatteryReading>> read) {
        const std::optional<BatteryReading> reading = read.resultCount() ? read.result() : std::nullopt;
        done({reading ? ShortcutAnswers::batteryStatus(*reading) : ShortcutAnswers::noBattery()});
    });
}

void ShortcutActionRunner::reportDataUsage(Done done)
{
    // Read before the usage is requested and captured by value, so the callback needs nothing from
    // the runner. Without a reader, no kind of link is assumed.
    const NetworkLinkKinds links = m_deps.readLinkKinds ? m_deps.readLinkKinds() : NetworkLinkKinds{};
    whenFinished(m_deps.todayUsage(), this, [done, links](QFuture<DailyNetworkUsagePoint> today) {
        // What the store cannot fetch counts as no usage.
        done({ShortcutAnswers::dailyDataUsage(resultOf(today).value_or(DailyNetworkUsagePoint{}), links)});
    });
}

// Each step can end the chain with its own answer, and `done` is called once on whichever path is
// taken. A refusal at the first check answers before perform() returns, so callers must be ready
// for that.
void ShortcutActionRunner::cleanJunk(Done done)
{
    // Refused before anything is scanned or asked: a question about deleting
    // files for good is never put when nothing would be deleted anyway.
    if (const std::optional<QString> refusal = m_deps.cleanRefusal ? m_deps.cleanRefusal() : std::nullopt) {
        done({ShortcutAnswers::junkCleanRefused(*refusal), false});
        return;
    }
    whenFinished(m_deps.scanJunk(), this, [this, done](QFuture<QList<JunkCategory>> scan) {
        // A cleaner that refuses to work (no home folder of the user's, say)
        // says why; any other failed scan finds nothing to clean.
        if (const std::optional<QString> refusal = kitErrorOf(scan)) {
            done({ShortcutAnswers::junkCleanRefused(*refusal), false});
            return;
        }
        const QList<JunkCategory> categories = resultOf(scan).value_or(QList<JunkCategory>{});
        const QSet<QString> ids = junkCategoriesToClean(categories);
        QList<JunkCategory> toClean;
        for (const JunkCategory& category : categories) {
            // Of an available category with 4096 bytes, an available one with 0 and an unavailable
            // one, only the first is kept for the question.
            if (ids.contains(category.id) && category.isAvailable && category.sizeBytes > 0)
                toClean.append(category);
        }
        // Nothing to delete needs no confirmation; anything else is deleted
        // only once the user agreed.
        if (toClean.isEmpty()) {
            done({ShortcutAnswers::junkCleaned(0)});
            return;
        }
        // A missing confirmation function counts as a no, so nothing is deleted without an
        // explicit yes.
        if (!m_deps.confirmClean || !m_deps.confirmClean(toClean)) {
            done({ShortcutAnswers::junkCleanDeclined(), false});
            return;
        }
        // Exactly what was shown is cleaned.
        QSet<QString> confirmed;
        // The ids are gathered again from toClean because `ids` may still hold empty or
        // unavailable categories the user was not shown.
        for (const JunkCategory& category : toClean)
            confirmed.insert(category.id);
        whenFinished(m_deps.cleanCategories(confirmed), this, [done](QFuture<quint64> cleaned) {
            // A clean the cleaner refused (for one, when run as root) says why.
            if (const std::optional<QString> refusal = kitErrorOf(cleaned)) {
                done({ShortcutAnswers::junkCleanRefused(*refusal), false});
                return;
            }
            done({ShortcutAnswers::junkCleaned(resultOf(cleaned).value_or(0))});
        });
    });
}

void ShortcutActionRunner::reportSystemStatus(Done done)
{
    struct Readings {
        std::optional<CPUSample> cpu;
        std::optional<MemorySample> memory;
        std::optional<DiskSample> disk;
    };
    // The dependencies are copied into the task, so the readers stay alive even if the runner is
    // destroyed meanwhile. All three run one after another in a single task, so the answer waits
    // for their combined time.
    QFuture<Readings> read = QtConcurrent::run([deps = m_deps] {
        return Readings{deps.readCPU(), deps.readMemory(), deps.readDisk()};
    });
    whenFinished(read, this, [done](QFuture<Readings> readings) {
        // A future without a result gives three absent samples, which the answer writes as zeros.
        const Readings r = readings.resultCount() ? readings.result() : Readings{};
        done({ShortcutAnswers::systemStatus(r.cpu, r.memory, r.disk)});
    });
}

} // namespace quorvel
