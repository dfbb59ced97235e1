#pragma once

#include "QuorvelKit/Foundation/CapturedProcessOutput.h"
#include "QuorvelKit/Foundation/ProcessTermination.h"

#include <QString>
#include <QStringList>

namespace quorvel {

// Runs system tools for an engine, so tests can record what an engine runs
// (or prove that it runs nothing). The real runner is the deadline-bound
// helpers of ProcessHelpers.h, which they fail like.
class ToolRunner {
public:
    virtual ~ToolRunner() = default;

    virtual ProcessTermination run(const QString& executable, const QStringList& arguments, double timeoutSeconds) = 0;
    virtual CapturedProcessOutput runCapturingOutput(const QString& executable, const QStringList& arguments,
                                                     double timeoutSeconds) = 0;
};

class SystemToolRunner final : public ToolRunner {
public:
    ProcessTermination run(const QString& executable, const QStringList& arguments, double timeoutSeconds) override;
    CapturedProcessOutput runCapturingOutput(const QString& executable, const QStringList& arguments,
                                             double timeoutSeconds) override;
};

} // namespace quorvel
