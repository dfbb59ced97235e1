#pragma once

#include "QuorvelKit/Cleaner/JunkCategory.h"
#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "QuorvelKit/Telemetry/BatteryReading.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// The five actions the program offers outside its windows: on the command
// line (`quorvel --action NAME`) and in the desktop entry's actions. Each
// takes no input, opens no window (but the junk clean's confirmation), does
// its work through the kit's engines and answers with one sentence.
enum class ShortcutAction { runSpeedTest, getBatteryStatus, getDailyDataUsage, cleanJunkFiles, getSystemStatus };

struct ShortcutActionInfo {
    ShortcutAction action;
    const char* name;        // the command-line name
    const char* title;       // English key
    const char* description; // English key
};

// The five in their fixed order.
const QList<ShortcutActionInfo>& shortcutActions();
std::optional<ShortcutAction> shortcutActionNamed(const QString& name);
const ShortcutActionInfo& shortcutActionInfo(ShortcutAction action);

// The kinds of network link this computer has: wired (neither radio),
// Wi-Fi and mobile broadband.
struct NetworkLinkKinds {
    bool wired = false;
    bool wifi = false;
    bool mobile = false;

    bool operator==(const NetworkLinkKinds&) const = default;
};

// The answers, from what the engines gave. No answer ever fails: what could
// not be read is said in the text (or counts as 0 where the action says so).
namespace ShortcutAnswers {
QString speedTestFailed();
QString speedTest(const NetworkSpeedTestResult& result);
QString noBattery();
// P % battery (state word)[, H % health][. time remaining]. On mains at 100 %
// the state word is "On AC power" rather than "Charging".
QString batteryStatus(const BatteryReading& reading);
// Today's total, then the share of each kind of link the computer has. The
// day's record keeps mobile traffic apart from all the rest, so wired and
// Wi-Fi share one figure, named after the kinds there are ("wired", "Wi-Fi",
// "wired and Wi-Fi"). Mobile traffic is named only where a mobile link exists
// or some was counted today.
QString dailyDataUsage(const DailyNetworkUsagePoint& today, const NetworkLinkKinds& links);
QString junkCleaned(quint64 freedBytes);
QString junkCleanDeclined();
// The clean was stopped (a termination signal) after `freedBytes`.
QString junkCleanStopped(quint64 freedBytes);
// The cleaner refused to work: nothing was cleaned, for `reason`.
QString junkCleanRefused(const QString& reason);
QString systemStatus(const std::optional<CPUSample>& cpu, const std::optional<MemorySample>& memory,
                     const std::optional<DiskSample>& disk);
// Memory in use as a percentage of the installed memory, clamped to 0...100;
// 0 without a reading, with no installed memory or for a value that is not a number.
double memoryUsePercent(const std::optional<MemorySample>& memory);
// Processor load, 100 - idle clamped to 0...100; 0 without a sample.
double processorLoadPercent(const std::optional<CPUSample>& cpu);
} // namespace ShortcutAnswers

// The junk categories the action cleans: every one but the developer-tool
// junk and the Trash, whatever the screens left selected.
QSet<QString> junkCategoriesToClean(const QList<JunkCategory>& categories);

// What an action answers, and whether it did what it was asked: a test that
// failed, a clean refused or declined did not (the command line then ends
// with a failure status).
struct ShortcutActionAnswer {
    QString text;
    bool succeeded = true;
    bool operator==(const ShortcutActionAnswer&) const = default;
};

// Runs the actions over the engines it is handed. Main thread; the work runs
// off it, and the answer arrives on it.
class ShortcutActionRunner : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        // A new tester's run with 5 s down over 4 connections, 4 s up over 2 and
        // 8 echoes; fails with any error.
        std::function<QFuture<NetworkSpeedTestResult>()> runSpeedTest;
        // Keeps the result in the network sessions' speed tests.
        std::function<QFuture<void>(const NetworkSpeedTestResult&)> recordSpeedTest;
        // The readers below may block; they are called off the main thread.
        std::function<std::optional<BatteryReading>()> readBattery;
        std::function<QFuture<DailyNetworkUsagePoint>()> todayUsage;
        // The kinds of link the computer's network interfaces are (a quick read
        // of the kernel's interface list, on the main thread); none when absent.
        std::function<NetworkLinkKinds()> readLinkKinds;
        std::function<QFuture<QList<JunkCategory>>()> scanJunk;
        std::function<QFuture<quint64>(const QSet<QString>&)> cleanCategories;
        // Asked on the main thread with what would be cleaned, before anything
        // is deleted; false leaves everything in place.
        std::function<bool(const QList<JunkCategory>& toClean)> confirmClean;
        // Why this process may not clean at all (it runs as root, say), asked
        // before the user is asked anything; none when cleaning may go ahead.
        std::function<std::optional<QString>()> cleanRefusal;
        // A processor sample over a short interval (two reads apart).
        std::function<std::optional<CPUSample>()> readCPU;
        std::function<std::optional<MemorySample>()> readMemory;
        std::function<std::optional<DiskSample>()> readDisk;
    };

    explicit ShortcutActionRunner(Dependencies dependencies, QObject* parent = nullptr);

    // Runs one action; `done` gets its answer on the main thread (unless the
    // runner is gone by then).
    void perform(ShortcutAction action, std::function<void(const ShortcutActionAnswer&)> done);

private:
    using Done = std::function<void(const ShortcutActionAnswer&)>;
    void runSpeedTest(Done done);
    void reportBattery(Done done);
    void reportDataUsage(Done done);
    void cleanJunk(Done done);
    void reportSystemStatus(Done done);

    Dependencies m_deps;
};

} // namespace quorvel
