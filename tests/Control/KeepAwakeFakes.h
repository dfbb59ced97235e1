/*
 * Replaces what the keep-awake controller asks of the system with fakes, so that a test decides
 * the answers and moves time by hand. KeepAwakeRig owns the fakes and passes them to the
 * controller through dependencies(), partly as pointers and partly as closures that read the rig's
 * members at each call. A test then changes those members, sends events or fires timers, and reads
 * the logs and counters. Background work runs inside the call that starts it, so nothing here
 * needs waiting for.
 */
#pragma once

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/RepeatingTimer.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/ExternalVolumeSource.h"
#include "QuorvelKit/Platform/Linux/Storage/DriveAliveProbe.h"
#include "QuorvelKit/Platform/PowerAssertions.h"
#include "QuorvelKit/Platform/RunningApplicationMonitor.h"
#include "QuorvelKit/Platform/SessionEventSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserActivitySource.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>

namespace quorvel::test {

// Holds that count themselves: `live` is how many exist right now, and the
// log tells creations and releases apart in order.
class FakePowerAssertions final : public PowerAssertions {
public:
    // Refers back to its owner and writes to it when destroyed, so the FakePowerAssertions must
    // outlive its holds.
    class Hold final : public PowerAssertion {
    public:
        Hold(FakePowerAssertions& owner, int number) : m_owner(owner), m_number(number)
        {
            ++m_owner.live;
            m_owner.log.append(QStringLiteral("take %1").arg(number));
        }
        ~Hold() override
        {
            --m_owner.live;
            m_owner.log.append(QStringLiteral("release %1").arg(m_number));
        }

    private:
        FakePowerAssertions& m_owner;
        int m_number;
    };

    PowerAssertionResult create(const PowerAssertionRequest& request) override
    {
        // Recorded before the outcome is decided, so refused requests are listed as well.
        requests.append(request);
        // The log shows what was held when the request came.
        log.append(QStringLiteral("ask (%1 held)").arg(live));
        // Refuses one request and then clears itself, whereas failAlways stays until the test
        // resets it.
        if (failNext) {
            failNext = false;
            return {nullptr, failure};
        }
        if (failAlways)
            return {nullptr, failure};
        // Numbers start at 1 and a refused request uses none. Replacing a hold without a gap reads
        // "ask (1 held)", "take 2", "release 1" in the log; releasing first would show "ask (0
        // held)".
        return {std::make_unique<Hold>(*this, ++created), {}};
    }

    std::optional<QList<SleepInhibitor>> inhibitors() override { return listed; }

    int live = 0;
    int created = 0;
    bool failNext = false;
    bool failAlways = false;
    QString failure = QStringLiteral("logind is not available");
    QStringList log;
    QList<PowerAssertionRequest> requests;
    std::optional<QList<SleepInhibitor>> listed = QList<SleepInhibitor>{};
};

class FakeSessionEvents final : public SessionEventSource {
public:
    void start(Handler h) override { handler = std::move(h); }
    void stop() override { handler = nullptr; }
    bool isLocked() const override { return locked; }
    void send(SessionEvent event)
    {
        // Other events leave the lock state alone. It is set before the handler runs, so a handler
        // that asks isLocked() gets the new answer.
        if (event == SessionEvent::locked || event == SessionEvent::unlocked)
            locked = event == SessionEvent::locked;
        if (handler)
            handler(event);
    }

    Handler handler;
    bool locked = false;
};

class FakeRunningApplications final : public RunningApplicationMonitor {
public:
    QList<RunningApplication> runningApplications() const override { return apps; }

    // An empty id or name leaves that field unset, which is how a test makes an app that lacks
    // one.
    static RunningApplication app(qint32 pid, const QString& id, const QString& name)
    {
        RunningApplication a;
        a.pid = pid;
        if (!id.isEmpty())
            a.bundleIdentifier = id;
        if (!name.isEmpty())
            a.localizedName = name;
        a.isRegular = true;
        a.isFinishedLaunching = true;
        return a;
    }
    void launch(const RunningApplication& a)
    {
        // The list changes before the signal, so a listener that reads it finds the new app there;
        // quit() likewise removes first.
        apps.append(a);
        emit applicationLaunched(a);
    }
    void quit(qint32 pid)
    {
        for (qsizetype i = 0; i < apps.size(); ++i) {
            if (apps[i].pid == pid) {
                // Copied out of the list because the signal still needs it. An unknown pid emits
                // nothing, and with duplicates only the first goes.
                const RunningApplication gone = apps.takeAt(i);
                emit applicationTerminated(gone);
                return;
            }
        }
    }

    QList<RunningApplication> apps;
};

class FakeUserActivity final : public UserActivitySource {
public:
    std::optional<double> idleSeconds() override { return idle; }
    bool declareUserActivity() override
    {
        // Counted even when it fails. With idle set to nullopt, this and the pointer move both
        // report failure.
        ++declarations;
        return idle.has_value();
    }
    bool postZeroDistancePointerMove() override
    {
        ++pointerMoves;
        return idle.has_value();
    }

    std::optional<double> idle = 0;
    int declarations = 0;
    int pointerMoves = 0;
};

class FakeVolumes final : public ExternalVolumeSource {
public:
    QStringList writableExternalVolumes() override
    {
        ++reads;
        return volumes;
    }
    // The real probe, on the test's own folders.
    bool keepDriveAwake(const QString& mountPoint) override
    {
        // Logged before the probe runs, so a folder that could not be touched is listed too.
        touched.append(mountPoint);
        return DriveAliveProbe::touch(mountPoint);
    }
    QStringList volumes;
    QStringList touched;
    int reads = 0;
};

// Timers the test fires by hand; a fired tick may drop its own timer.
class FakeTimers {
public:
    // Shared by the list and the Timer handed out: destroying the Timer only clears `alive`, and
    // the entry stays in the list.
    struct Entry {
        std::chrono::milliseconds interval;
        std::function<void()> tick;
        bool alive = true;
    };
    class Timer final : public RepeatingTimer {
    public:
        explicit Timer(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
        ~Timer() override { m_entry->alive = false; }

    private:
        std::shared_ptr<Entry> m_entry;
    };

    RepeatingTimerFactory factory()
    {
        // The closure keeps a pointer to this object, so the factory must not be used after it is
        // gone.
        return [this](std::chrono::milliseconds interval, std::function<void()> tick) -> std::unique_ptr<RepeatingTimer> {
            auto entry = std::make_shared<Entry>(Entry{interval, std::move(tick)});
            m_entries.append(entry);
            return std::make_unique<Timer>(entry);
        };
    }
    // Running timers of this interval.
    int count(std::chrono::milliseconds interval) const
    {
        return static_cast<int>(std::count_if(m_entries.cbegin(), m_entries.cend(), [interval](const auto& e) {
            return e->alive && e->interval == interval;
        }));
    }
    // Fires every running timer of this interval once.
    void fire(std::chrono::milliseconds interval)
    {
        // A tick may start timers, which appends to m_entries; looping over a copy stays valid and
        // leaves the new ones for the next call. The copy also keeps an entry alive while its own
        // tick drops the timer.
        const auto entries = m_entries;
        for (const auto& e : entries)
            if (e->alive && e->interval == interval)
                e->tick();
    }

private:
    QList<std::shared_ptr<Entry>> m_entries;
};

// A controller over fakes, a settings file in a temporary folder, its own
// notification centre and a clock the test moves.
class KeepAwakeRig {
public:
    KeepAwakeRig() : settings(folder.filePath(QStringLiteral("quorvel.conf")))
    {
        QObject::connect(&notifications, &NotificationCenter::posted, &notifications,
                         [this](const QString& name, const QVariantMap&) { posted.append(name); });
    }

    // Public so that a test can change one dependency and build its own controller, which must not
    // outlive the rig.
    KeepAwakeController::Dependencies dependencies()
    {
        KeepAwakeController::Dependencies d;
        d.assertions = &assertions;
        // Reads `now` at each call, so advance() takes effect without telling the controller.
        d.clock = [this] { return now; };
        d.timers = timers.factory();
        d.timeZone = QTimeZone::utc();
        d.sessionEvents = &sessionEvents;
        d.applications = &applications;
        d.userActivity = &userActivity;
        d.volumes = volumes;
        d.runInBackground = [](std::function<void()> work) { work(); };
        d.isOnWiFi = [this] { return onWiFi; };
        d.currentSSID = [this] { return ssid; };
        d.isExternalDisplayConnected = [this] { return externalDisplay; };
        d.installedApplications = [this] { return installed; };
        d.ownApplicationId = QStringLiteral("quorvel");
        d.ownProcessId = 4000;
        return d;
    }

    KeepAwakeController& make()
    {
        // The new controller is complete before the old one is destroyed, so on a second call both
        // exist for a moment. References from an earlier make() are then dangling.
        controller = std::make_unique<KeepAwakeController>(settings, notifications, dependencies());
        return *controller;
    }

    // Moves the clock only; no timer fires.
    void advance(double seconds) { now = now.addingSeconds(seconds); }
    void tickCountdown(double seconds = 1)
    {
        // The clock moves first so that the tick sees the new time. However many seconds pass, it
        // is one tick: tickCountdown(60) acts like a single late one.
        advance(seconds);
        timers.fire(KeepAwakeController::countdownInterval);
    }

    QTemporaryDir folder;
    Settings settings;
    NotificationCenter notifications;
    QStringList posted;
    FakePowerAssertions assertions;
    FakeTimers timers;
    FakeSessionEvents sessionEvents;
    FakeRunningApplications applications;
    FakeUserActivity userActivity;
    std::shared_ptr<FakeVolumes> volumes = std::make_shared<FakeVolumes>();
    bool onWiFi = false;
    std::optional<QString> ssid;
    bool externalDisplay = false;
    QList<DesktopApplication> installed;
    // Monday 2024-03-04 10:00:00 UTC.
    Date now = Date::fromUnixSeconds(1709546400);
    // Declared last and so destroyed first, while the settings, notifications and fakes it uses
    // still exist.
    std::unique_ptr<KeepAwakeController> controller;
};

} // namespace quorvel::test
