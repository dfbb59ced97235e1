#pragma once

#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ProcessManager;
class UserServiceRestarter;

// How restarting a file-sync client went.
enum class SyncClientRestart { restarted, noService, refused };

// What the smart insights card does for its buttons. Main thread only.
class InsightActions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isFrozen(qint32 pid) = 0;
    // Each answers whether it got through; the card says so.
    virtual bool freeze(const AggregatedProcessInfo& process) = 0;
    virtual bool resume(const AggregatedProcessInfo& process) = 0;
    // Ends the process at once (SIGKILL), as the card's "Quit" does.
    virtual bool terminate(const AggregatedProcessInfo& process) = 0;
    // How many applications were resumed.
    virtual int resumeAll() = 0;
    // Whether a memory purge can run here: without one the card offers none.
    virtual bool canPurgeMemory() const = 0;
    // The purge's outcome; none when it could not run.
    virtual QFuture<std::optional<RAMPurgeController::Result>> purgeMemory() = 0;
    // Whether a sync client can be restarted here: without a service manager
    // the card offers no restart.
    virtual bool canRestartSyncClient() const = 0;
    // Restarts the user service the process runs in.
    virtual QFuture<SyncClientRestart> restartSyncClient(const AggregatedProcessInfo& process) = 0;

signals:
    // The set of frozen applications changed: the card draws its badges anew.
    void frozenChanged();
};

// The application's actions: the process manager for the processes, the
// purge the popover's header runs too, and the user's service manager for a
// sync client (asked off the main thread: its calls wait on the bus).
class ProcessInsightActions final : public InsightActions {
    Q_OBJECT
public:
    using PurgeMemory = std::function<QFuture<std::optional<RAMPurgeController::Result>>()>;

    ProcessInsightActions(ProcessManager& manager, PurgeMemory purge, std::shared_ptr<UserServiceRestarter> services,
                          QObject* parent = nullptr);

    bool isFrozen(qint32 pid) override;
    bool freeze(const AggregatedProcessInfo& process) override;
    bool resume(const AggregatedProcessInfo& process) override;
    bool terminate(const AggregatedProcessInfo& process) override;
    int resumeAll() override;
    bool canPurgeMemory() const override { return static_cast<bool>(m_purge); }
    QFuture<std::optional<RAMPurgeController::Result>> purgeMemory() override;
    bool canRestartSyncClient() const override { return static_cast<bool>(m_services); }
    QFuture<SyncClientRestart> restartSyncClient(const AggregatedProcessInfo& process) override;

    // The service running `pid`, restarted; what a restart of a sync client does.
    static SyncClientRestart restartServiceOf(UserServiceRestarter& services, qint32 pid);

private:
    ProcessManager& m_manager;
    PurgeMemory m_purge;
    std::shared_ptr<UserServiceRestarter> m_services;
};

} // namespace quorvel
