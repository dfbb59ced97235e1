/*
 * Builds complete sync machines for tests, with real folder stores, settings and containers but
 * with time and delayed work under the test's control. A SyncMachine fills deps in its
 * constructor, a test may then change deps, and the first manager() call builds the manager from
 * them. Work the manager delays lands in the ManualScheduler and waits there until run() is called
 * with the same delay. Two machines see each other's entries when they use one sync folder and the
 * second joins the first one's account.
 */
#pragma once

#include "../Platform/CloudTestSupport.h"
#include "../support/FakeClipboard.h"
#include "../support/RecordingWidgetReloads.h"

#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace quorvel::test {

// Delayed work the manager schedules, run when the test says so.
class ManualScheduler {
public:
    // The returned function keeps a pointer to this scheduler, so the scheduler must stay in place
    // for as long as a manager may call it.
    CrossDeviceSyncManager::Scheduler scheduler()
    {
        return [this](int delayMs, std::function<void()> task) { m_tasks.append({delayMs, std::move(task)}); };
    }
    // Runs the tasks waiting with this delay (not those they schedule); how many ran.
    int run(int delayMs)
    {
        // Due tasks are moved out of the queue before the first one runs. A task may schedule more
        // work, and appending to m_tasks during the walk would invalidate the iterator.
        QList<std::pair<int, std::function<void()>>> due;
        for (auto it = m_tasks.begin(); it != m_tasks.end();) {
            if (it->first == delayMs) {
                due.append(std::move(*it));
                it = m_tasks.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& task : due)
            task.second();
        return static_cast<int>(due.size());
    }
    // Counts without running anything, so a test can check that work was queued and leave it
    // there.
    int waiting(int delayMs) const
    {
        return static_cast<int>(std::count_if(m_tasks.cbegin(), m_tasks.cend(),
                                              [delayMs](const auto& t) { return t.first == delayMs; }));
    }

private:
    QList<std::pair<int, std::function<void()>>> m_tasks;
};

// One machine of the user's account on a shared sync folder: its key-value
// store, settings, shared container and a manager over them. Nothing is
// started; tests call the passes themselves.
class SyncMachine {
public:
    SyncMachine(const QString& folder, const QString& writer, const QString& deviceID, const QString& machineName,
                ManualClock& clock, CloudMachine* joinAccountOf = nullptr)
        : m_account(joinAccountOf == nullptr)
    {
        // Joining comes before the key-value store is built, because the store takes its account
        // and options from m_account.
        if (joinAccountOf)
            m_account.joinAccountOf(*joinAccountOf);
        kvs = std::make_unique<FolderCloudKeyValueStore>(m_account.account(), folder, writer, m_account.options(clock));
        settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.ini")));
        container = std::make_unique<AppGroupContainer>(m_dir.filePath(QStringLiteral("group")));
        writer_ = std::make_shared<AppGroupWriter>(*container);
        widgets = std::make_shared<RecordingWidgetReloads>();
        name = machineName;
        deps.kvs = kvs.get();
        deps.settings = settings.get();
        deps.localDeviceID = deviceID;
        // The name is looked up at the time of the call, so a test can rename the machine by
        // changing name after the manager exists.
        deps.localDeviceName = [this] { return this->name; };
        deps.systemInfo.model = QStringLiteral("ThinkPad X1 Carbon");
        deps.systemInfo.osVersion = QStringLiteral("Debian GNU/Linux 12");
        deps.clock = [&clock] { return clock.now(); };
        deps.zone = QTimeZone::utc();
        deps.scheduler = scheduler.scheduler();
        deps.writer = writer_;
        deps.widgets = widgets;
        deps.evaluateChargeLimits = [this](const QList<EcosystemDeviceItem>& devices) { evaluations.append(devices); };
        deps.usbDevices = [this] { return usb; };
        deps.clipboard = &clipboard;
        deps.previewFolder = m_dir.filePath(QStringLiteral("quorvel-runtime"));
    }

    // Built on first use, which leaves a test time to change deps between constructing the machine
    // and this call. Later calls return the same manager.
    CrossDeviceSyncManager& manager()
    {
        if (!m_manager)
            m_manager = std::make_unique<CrossDeviceSyncManager>(deps);
        return *m_manager;
    }
    CloudMachine& account() { return m_account; }
    QString containerFile(const char* fileName) const { return container->fileURL(QString::fromLatin1(fileName)); }

    QString name;
    std::unique_ptr<FolderCloudKeyValueStore> kvs;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppGroupContainer> container;
    std::shared_ptr<AppGroupWriter> writer_;
    std::shared_ptr<RecordingWidgetReloads> widgets;
    ManualScheduler scheduler;
    QList<ConnectedDeviceInfo> usb;
    QList<QList<EcosystemDeviceItem>> evaluations;
    FakeClipboardSource clipboard;
    CrossDeviceSyncManager::Dependencies deps;

private:
    QTemporaryDir m_dir;
    CloudMachine m_account;
    // Declared last and so destroyed first, while the stores, the scheduler and the clipboard that
    // deps points to still exist.
    std::unique_ptr<CrossDeviceSyncManager> m_manager;
};

} // namespace quorvel::test
