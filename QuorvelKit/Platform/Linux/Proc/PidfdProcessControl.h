#pragma once

#include "QuorvelKit/Platform/ProcessControl.h"

namespace quorvel {

// Processes opened through pidfd handles (ProcessHandle): the process's facts
// come from /proc when it is opened, its signals go through the handle.
class PidfdProcessControl final : public ProcessControl {
public:
    std::unique_ptr<ControlledProcess> open(qint32 pid, std::optional<quint64> expectedStartTime) override;
};

} // namespace quorvel
