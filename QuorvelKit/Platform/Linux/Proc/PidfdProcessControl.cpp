/*
 * Adapts ProcessHandle to the ControlledProcess interface, so that callers work with a process
 * without knowing about the handle behind it.
 */
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcessHandle.h"

namespace quorvel {

namespace {

// Owns the handle for as long as the object lives and forwards each call to it, keeping no state
// of its own.
class PidfdControlledProcess final : public ControlledProcess {
public:
    explicit PidfdControlledProcess(ProcessHandle handle) : m_handle(std::move(handle)) {}

    qint32 pid() const override { return m_handle.pid(); }
    qint32 parentPid() const override { return m_handle.parentPid(); }
    quint64 startTime() const override { return m_handle.startTime(); }
    QByteArray name() const override { return m_handle.name(); }
    std::optional<quint32> uid() const override { return m_handle.uid(); }
    bool sendSignal(int signal) const override { return m_handle.sendSignal(signal); }

private:
    ProcessHandle m_handle;
};

} // namespace

std::unique_ptr<ControlledProcess> PidfdProcessControl::open(qint32 pid, std::optional<quint64> expectedStartTime)
{
    // No handle means a null result, so callers have to test the pointer before use.
    std::optional<ProcessHandle> handle = ProcessHandle::open(pid, expectedStartTime);
    if (!handle)
        return nullptr;
    return std::make_unique<PidfdControlledProcess>(std::move(*handle));
}

} // namespace quorvel
